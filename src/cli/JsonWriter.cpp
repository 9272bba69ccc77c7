/*
 * Streams a flat JSON object straight to the output without collecting its members first. Each
 * member goes through Key, which places the separator, and keys and text values go through
 * WriteJsonString for quoting.
 */
#include "JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace wavetrak::cli {

JsonObjectWriter::JsonObjectWriter(std::ostream& out) : out_(out) {
    out_ << "{";
}

JsonObjectWriter::~JsonObjectWriter() {
    out_ << (first_ ? "}\n" : "\n}\n");
}

void JsonObjectWriter::Key(std::string_view key) {
    // The comma goes before each member after the first, so none trails at the end.
    out_ << (first_ ? "\n  " : ",\n  ");
    first_ = false;
    WriteJsonString(out_, key);
    out_ << ": ";
}

void JsonObjectWriter::Number(std::string_view key, long value) {
    Key(key);
    out_ << value;
}

void JsonObjectWriter::Number(std::string_view key, double value) {
    Key(key);
    // JSON has no number form for NaN or infinity.
    if (!std::isfinite(value)) {
        out_ << "null";
        return;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    out_ << buffer;
}

void JsonObjectWriter::String(std::string_view key, std::string_view value) {
    Key(key);
    WriteJsonString(out_, value);
}

void WriteJsonString(std::ostream& out, std::string_view text) {
    out << '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out << escape;
        } else {
            out << c;
        }
    }
    out << '"';
}

}  // namespace wavetrak::cli
