#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/ScopeFrame.h"

namespace wavetrak {

// One kept frame and when it arrived, in milliseconds since the epoch.
struct HistoryEntry {
    // For emplace_back: the frame is copied straight into its place.
    HistoryEntry(const TScopeFrame& received, std::int64_t stamp)
        : frame(received), stampMs(stamp) {}
    TScopeFrame frame;
    std::int64_t stampMs = 0;
};

// The frames a running window received, newest last, at most Capacity() of them: when it
// is full the oldest is dropped. Memory is taken at the first frame, once, so a window
// that never runs costs nothing and a full one costs exactly its capacity.
//
// A stopped window browses it: the shown position starts at the newest frame and steps
// back and forth, stopping at either end.
class FrameHistory {
  public:
    static constexpr std::size_t DefaultCapacity = 500;
    static constexpr std::size_t MaxCapacity = 5000;

    // A capacity above MaxCapacity is taken as MaxCapacity; one of 0 keeps nothing.
    explicit FrameHistory(std::size_t capacity = DefaultCapacity);

    // Keeps a copy of the record with its time stamp and shows the newest frame again.
    // Bytes that are not one whole record are refused (false) and nothing changes.
    bool Push(std::span<const std::uint8_t> record, std::int64_t stampMs);
    void Push(const TScopeFrame& frame, std::int64_t stampMs);
    void Clear();

    std::size_t Size() const { return size_; }
    std::size_t Capacity() const { return capacity_; }
    bool Empty() const { return size_ == 0; }
    // Entry by age, 0 the oldest; none outside 0 .. Size() - 1.
    const HistoryEntry* At(std::size_t age) const;

    // The position shown, by age; none while the history is empty.
    std::optional<std::size_t> ShownAge() const;
    const HistoryEntry* Shown() const;
    bool ShowingNewest() const { return size_ == 0 || shown_ + 1 == size_; }
    // Move the shown position by one; the frame now shown, or none when it did not move.
    const HistoryEntry* StepBack();
    const HistoryEntry* StepForward();
    // Jump to an age (clamped to the kept frames); the frame now shown.
    const HistoryEntry* ShowAge(std::size_t age);
    void ShowNewest();

  private:
    std::size_t capacity_;
    std::vector<HistoryEntry> entries_;  // a ring: the oldest at first_
    std::size_t first_ = 0;
    std::size_t size_ = 0;
    std::size_t shown_ = 0;
};

// Backs the pages a range of untouched memory lies on, in one call, before it is written.
// Each page of a fresh allocation otherwise takes a fault of its own at its first write; on a
// virtual machine, copying a frame into fresh pages costs about twice as much that way. Only
// the pages the range touches are backed, so resident memory grows by no more than the writes
// would make it. False, and nothing done, where the kernel cannot (Linux before 5.14) or the range
// is empty: the writes then fault as usual.
bool PopulateForWrite(void* begin, std::size_t size);

}  // namespace wavetrak
