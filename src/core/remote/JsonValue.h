#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wavetrak {

struct JsonMember;

// One value of a request line: what an automation client may send, and no more.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    // A string's text (UTF-8), or a number as it was written.
    std::string text;
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;

    // The first member of that name, or none (also for a value that is no object).
    const JsonValue* Member(std::string_view key) const;
    bool IsString() const { return kind == Kind::String; }
    bool IsNumber() const { return kind == Kind::Number; }
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

// Nesting deeper than this is refused: a client's line must not run the reader's stack
// down.
inline constexpr std::size_t JsonDepthLimit = 32;

struct JsonReadResult {
    JsonValue value;
    // Empty when the text was one JSON value; otherwise what was wrong and where.
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads text as one JSON value with blanks around it and nothing else (RFC 8259; a
// string's \u escapes become UTF-8, a lone surrogate is refused).
JsonReadResult ReadJson(std::string_view text);

}  // namespace wavetrak
