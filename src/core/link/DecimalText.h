#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace wavetrak {

// The decimal digits of a count, held without a heap string: the status panel's counters
// change with every message.
class DecimalText {
  public:
    explicit DecimalText(std::uint64_t value)
        : size_(static_cast<std::size_t>(
              std::to_chars(digits_.data(), digits_.data() + digits_.size(), value).ptr -
              digits_.data())) {}
    std::string_view View() const { return {digits_.data(), size_}; }

  private:
    std::array<char, 20> digits_{};
    std::size_t size_;
};

inline void AppendDecimal(std::string& text, std::uint64_t value) {
    text.append(DecimalText(value).View());
}

}  // namespace wavetrak
