/*
 * Emits a JSON object whose braces follow the writer's lifetime: the constructor opens it, the
 * number and string calls add members, and the destructor closes it.
 */
#pragma once

#include <ostream>
#include <string_view>

namespace wavetrak::cli {

// Writes one flat JSON object, member by member.
class JsonObjectWriter {
  public:
    explicit JsonObjectWriter(std::ostream& out);
    ~JsonObjectWriter();
    // Copying is barred, as the copy's destructor would write a second closing brace.
    JsonObjectWriter(const JsonObjectWriter&) = delete;
    JsonObjectWriter& operator=(const JsonObjectWriter&) = delete;

    void Number(std::string_view key, long value);
    void Number(std::string_view key, double value);
    void String(std::string_view key, std::string_view value);

  private:
    void Key(std::string_view key);
    // Must outlive the writer, whose destructor still writes to it.
    std::ostream& out_;
    bool first_ = true;
};

void WriteJsonString(std::ostream& out, std::string_view text);

}  // namespace wavetrak::cli
