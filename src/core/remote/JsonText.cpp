/*
 * Writes JSON text piece by piece and turns a parsed JsonValue back into text. Each value or key
 * first passes BeforeValue, which places the comma, and then appends to text_. One needComma_ flag
 * serves all nesting levels: a container just opened needs no comma, and one just closed is itself
 * an item that the next one must be separated from.
 */
#include "remote/JsonText.h"

#include <charconv>
#include <cmath>

#include "remote/JsonValue.h"

namespace wavetrak {

// For {"a":1,"b":2} the flag is off at "a", off again after its colon, on after 1, and so puts the
// comma before "b".
void JsonText::BeforeValue() {
    if (needComma_) text_ += ',';
    needComma_ = true;
}

JsonText& JsonText::BeginObject() {
    BeforeValue();
    text_ += '{';
    needComma_ = false;
    return *this;
}

JsonText& JsonText::EndObject() {
    text_ += '}';
    needComma_ = true;
    return *this;
}

JsonText& JsonText::BeginArray() {
    BeforeValue();
    text_ += '[';
    needComma_ = false;
    return *this;
}

JsonText& JsonText::EndArray() {
    text_ += ']';
    needComma_ = true;
    return *this;
}

JsonText& JsonText::Key(std::string_view key) {
    BeforeValue();
    AppendJsonString(text_, key);
    text_ += ':';
    // The value after the colon must not get a comma; writing it turns the flag on again.
    needComma_ = false;
    return *this;
}

JsonText& JsonText::String(std::string_view text) {
    BeforeValue();
    AppendJsonString(text_, text);
    return *this;
}

JsonText& JsonText::Integer(std::int64_t value) {
    BeforeValue();
    text_ += std::to_string(value);
    return *this;
}

JsonText& JsonText::Number(double value) {
    BeforeValue();
    text_ += std::isfinite(value) ? ShortestNumberText(value) : "null";
    return *this;
}

JsonText& JsonText::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

JsonText& JsonText::Null() {
    BeforeValue();
    text_ += "null";
    return *this;
}

JsonText& JsonText::Raw(std::string_view json) {
    BeforeValue();
    // The text goes in unchecked, so it has to be one complete JSON value.
    text_ += json;
    return *this;
}

void AppendJsonValue(JsonText& json, const JsonValue& value) {
    switch (value.kind) {
        case JsonValue::Kind::Null:
            json.Null();
            return;
        case JsonValue::Kind::Bool:
            json.Bool(value.boolean);
            return;
        case JsonValue::Kind::Number:
            // The number's own text is used, so 1.0 stays 1.0 and long integers keep digits that a
            // double would lose.
            json.Raw(value.text);
            return;
        case JsonValue::Kind::String:
            json.String(value.text);
            return;
        case JsonValue::Kind::Array:
            json.BeginArray();
            for (const JsonValue& item : value.items) AppendJsonValue(json, item);
            json.EndArray();
            return;
        case JsonValue::Kind::Object:
            json.BeginObject();
            for (const auto& [key, member] : value.members) {
                json.Key(key);
                AppendJsonValue(json, member);
            }
            json.EndObject();
            return;
    }
}

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // character below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string ShortestNumberText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

}  // namespace wavetrak
