#pragma once

#include <array>
#include <cstddef>

namespace wavetrak {

// A list of at most Capacity values held in place, for the shapes of a frame, which are
// worked out on every render and must not allocate. A value added beyond the capacity is
// dropped: every caller adds at most Capacity by construction, and should one ever not,
// nothing is written past the end.
template <typename T, std::size_t Capacity>
class InlineList {
  public:
    constexpr void push_back(const T& value) {
        if (size_ < Capacity) items_[size_++] = value;
    }
    constexpr void clear() { size_ = 0; }

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    static constexpr std::size_t capacity() { return Capacity; }

    // For i < size().
    constexpr const T& operator[](std::size_t i) const { return items_[i]; }
    constexpr const T* data() const { return items_.data(); }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + size_; }

  private:
    std::array<T, Capacity> items_{};
    std::size_t size_ = 0;
};

}  // namespace wavetrak
