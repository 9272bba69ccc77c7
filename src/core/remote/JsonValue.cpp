/*
 * Parses a JSON text into a JsonValue tree by recursive descent, or reports the first error with
 * its byte position. ReadJson runs one JsonReader over the text; ReadValue picks the reading
 * method from the next character, and objects and arrays call it again for their contents. The
 * methods share the position at_, which only a successful read leaves just past what was read. A
 * false return means that error_ is set, and it is passed straight up.
 */
#include "remote/JsonValue.h"

#include <charconv>
#include <cstdint>

namespace wavetrak {

// Searches in the order of the text, so of several members with the same name the first one is
// found. The pointer is valid only while members stays unchanged.
const JsonValue* JsonValue::Member(std::string_view key) const {
    for (const auto& [name, value] : members) {
        if (name == key) return &value;
    }
    return nullptr;
}

namespace {

class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    JsonReadResult ReadWhole() {
        JsonReadResult result;
        SkipBlanks();
        // After a failure the value may hold the part read so far, so the error has to be looked
        // at first; it is empty on success.
        if (ReadValue(result.value, 0)) {
            SkipBlanks();
            if (at_ != text_.size()) Fail("text after the value");
        }
        result.error = error_;
        return result;
    }

  private:
    bool Fail(std::string_view what) {
        // Only the first failure is recorded, with the position where it was noticed.
        if (error_.empty()) error_ = std::string(what) + " at byte " + std::to_string(at_);
        return false;
    }
    bool AtEnd() const { return at_ >= text_.size(); }
    // The end reads as '\0', which matches no character the grammar expects, so callers can test
    // Peek without a separate end check.
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++at_;
    }
    bool Expect(char c) {
        if (Peek() != c) return Fail(std::string("expected '") + c + "'");
        ++at_;
        return true;
    }
    bool Word(std::string_view word) {
        // substr stops at the end of the text, so a cut-off word such as "tru" just fails to
        // match. Letters after the word are left for the caller: "truex" fails there as unexpected
        // text.
        if (text_.substr(at_, word.size()) != word) return Fail("expected a value");
        at_ += word.size();
        return true;
    }

    bool ReadValue(JsonValue& value, std::size_t depth) {
        // Limits the recursion, and with it the stack that a deeply nested text can use. The
        // outermost value has depth 0, and plain values count as a level too.
        if (depth >= JsonDepthLimit) return Fail("nested too deep");
        switch (Peek()) {
            case '{':
                value.kind = JsonValue::Kind::Object;
                return ReadObject(value, depth);
            case '[':
                value.kind = JsonValue::Kind::Array;
                return ReadArray(value, depth);
            case '"':
                value.kind = JsonValue::Kind::String;
                return ReadString(value.text);
            case 't':
                value.kind = JsonValue::Kind::Bool;
                value.boolean = true;
                return Word("true");
            case 'f':
                value.kind = JsonValue::Kind::Bool;
                return Word("false");
            case 'n':
                // Neither the kind for null nor the boolean for false is assigned here; both keep
                // what a fresh JsonValue holds, so value has to be newly made.
                return Word("null");
            default:
                value.kind = JsonValue::Kind::Number;
                return ReadNumber(value);
        }
    }

    bool ReadObject(JsonValue& value, std::size_t depth) {
        ++at_;
        SkipBlanks();
        if (Peek() == '}') {
            ++at_;
            return true;
        }
        for (;;) {
            SkipBlanks();
            std::string key;
            if (Peek() != '"') return Fail("expected a member name");
            if (!ReadString(key)) return false;
            SkipBlanks();
            if (!Expect(':')) return false;
            SkipBlanks();
            JsonValue member;
            if (!ReadValue(member, depth + 1)) return false;
            // Duplicate names are not refused; each member is kept in the order read.
            value.members.push_back({std::move(key), std::move(member)});
            SkipBlanks();
            if (Peek() == ',') {
                ++at_;
                // A name must follow the comma, so {"a":1,} fails at the brace.
                continue;
            }
            return Expect('}');
        }
    }

    bool ReadArray(JsonValue& value, std::size_t depth) {
        ++at_;
        SkipBlanks();
        if (Peek() == ']') {
            ++at_;
            return true;
        }
        for (;;) {
            SkipBlanks();
            JsonValue item;
            // After a comma this fails on ']', so [1,] is refused as well.
            if (!ReadValue(item, depth + 1)) return false;
            value.items.push_back(std::move(item));
            SkipBlanks();
            if (Peek() == ',') {
                ++at_;
                continue;
            }
            return Expect(']');
        }
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    void SkipDigits() {
        while (IsDigit(Peek())) ++at_;
    }

    // Checks the JSON form by hand before converting, because from_chars also takes forms that
    // JSON does not have, such as "inf" or "1.".
    bool ReadNumber(JsonValue& value) {
        const std::size_t start = at_;
        if (Peek() == '-') ++at_;
        if (Peek() == '0') {
            // Nothing may follow a leading zero but a fraction or exponent: of 01 only the 0 is
            // read, and the caller then fails on the 1.
            ++at_;
        } else if (IsDigit(Peek())) {
            SkipDigits();
        } else {
            return Fail("expected a value");
        }
        if (Peek() == '.') {
            ++at_;
            if (!IsDigit(Peek())) return Fail("expected a digit");
            SkipDigits();
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            if (Peek() == '+' || Peek() == '-') ++at_;
            if (!IsDigit(Peek())) return Fail("expected a digit");
            SkipDigits();
        }
        // The exact spelling is kept beside the double, so the number can be written back
        // unchanged.
        value.text = std::string(text_.substr(start, at_ - start));
        const auto [end, error] =
            std::from_chars(value.text.data(), value.text.data() + value.text.size(), value.number);
        // Out of range reads as no number at all rather than as some other one.
        if (error != std::errc() || end != value.text.data() + value.text.size())
            return Fail("number out of range");
        return true;
    }

    bool ReadHex4(std::uint32_t& code) {
        // The length is tested once for all four digits, so the loop can index without checking
        // for the end.
        if (at_ + 4 > text_.size()) return Fail("short \\u escape");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            code <<= 4;
            if (IsDigit(c)) {
                code |= static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                code |= static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                code |= static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                return Fail("bad \\u escape");
            }
        }
        return true;
    }

    // Each continuation byte carries six bits, the first byte the rest: 0xE9 becomes 0xC3 0xA9.
    static void AppendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool ReadUnicodeEscape(std::string& out) {
        std::uint32_t code = 0;
        if (!ReadHex4(code)) return false;
        // A low surrogate is valid only as the second half of a pair, which the branch below
        // reads; one met first has no partner.
        if (code >= 0xDC00 && code <= 0xDFFF) return Fail("lone surrogate");
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (text_.substr(at_, 2) != "\\u") return Fail("lone surrogate");
            at_ += 2;
            if (!ReadHex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("lone surrogate");
            // Each half gives ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
        return true;
    }

    bool ReadEscape(std::string& out) {
        if (AtEnd()) return Fail("unterminated string");
        const char c = text_[at_++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                return ReadUnicodeEscape(out);
            default:
                // Steps back so that the error names the byte of the wrong character and not the
                // one after it.
                --at_;
                return Fail("bad escape");
        }
    }

    // Starts on the opening quote, which the caller has already seen, and appends the decoded text
    // to out. Bytes from 0x80 up are copied as they are, without a check that they form valid
    // UTF-8.
    bool ReadString(std::string& out) {
        ++at_;
        for (;;) {
            if (AtEnd()) return Fail("unterminated string");
            const char c = text_[at_];
            // An escaped quote does not end the string here, since ReadEscape has already consumed
            // it along with its backslash.
            if (c == '"') {
                ++at_;
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
            ++at_;
            if (c == '\\') {
                if (!ReadEscape(out)) return false;
            } else {
                out += c;
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string error_;
};

}  // namespace

// The reader only views text, which therefore has to stay alive and unchanged until this call
// returns.
JsonReadResult ReadJson(std::string_view text) {
    return JsonReader(text).ReadWhole();
}

}  // namespace wavetrak
