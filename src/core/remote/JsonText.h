#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wavetrak {

// Builds one compact JSON text, value by value: the replies and events of the control
// socket. The caller opens and closes objects and arrays in order; members and items get
// their commas from here.
class JsonText {
  public:
    JsonText& BeginObject();
    JsonText& EndObject();
    JsonText& BeginArray();
    JsonText& EndArray();
    // The name of the next member of the open object.
    JsonText& Key(std::string_view key);
    JsonText& String(std::string_view text);
    JsonText& Integer(std::int64_t value);
    // A number as the shortest text that reads back as the same double; null when it is
    // not finite (JSON has no NaN).
    JsonText& Number(double value);
    JsonText& Bool(bool value);
    JsonText& Null();
    // A value already written as JSON text.
    JsonText& Raw(std::string_view json);

    const std::string& Text() const { return text_; }
    std::string Take() { return std::move(text_); }

  private:
    void BeforeValue();
    std::string text_;
    bool needComma_ = false;
};

struct JsonValue;

// A value read back as compact JSON; numbers keep the text they were written with.
void AppendJsonValue(JsonText& json, const JsonValue& value);

// text between quotes, with quotes, backslashes and control characters escaped.
void AppendJsonString(std::string& out, std::string_view text);

// The shortest decimal text that reads back as value (no NaN or infinity: the caller
// decides what those are).
std::string ShortestNumberText(double value);

}  // namespace wavetrak
