/*
 * Keeps the latest frames in a ring and remembers which one is shown. The vector grows to its
 * capacity, after which each push overwrites the oldest entry and moves the start on by one. Ages
 * count from the oldest, so 0 is the oldest and size - 1 the newest, and stepping back lowers the
 * age. Each stored frame makes the newest the shown one.
 */
#include "scope/history/FrameHistory.h"

#include <sys/mman.h>
#include <unistd.h>
#include <algorithm>
#include <cstdint>

namespace wavetrak {

FrameHistory::FrameHistory(std::size_t capacity) : capacity_(std::min(capacity, MaxCapacity)) {}

bool FrameHistory::Push(std::span<const std::uint8_t> record, std::int64_t stampMs) {
    if (record.size() != ScopeFrameSize) return false;
    Push(FrameFromBytes(record.data()), stampMs);
    return true;
}

void FrameHistory::Push(const TScopeFrame& frame, std::int64_t stampMs) {
    if (capacity_ == 0) return;
    // Reserving the full capacity at the first push means later ones never reallocate, so entries
    // stay at their addresses; an unused history takes no such memory.
    if (entries_.capacity() < capacity_) entries_.reserve(capacity_);
    // Copied once, straight into its place: a frame is 18 KB.
    if (entries_.size() < capacity_) {
        // The reserved place has never been written: its pages are backed in one go.
        PopulateForWrite(entries_.data() + entries_.size(), sizeof(HistoryEntry));
        entries_.emplace_back(frame, stampMs);
        ++size_;
    } else {
        // Full: the newest takes the oldest's place.
        entries_[first_].frame = frame;
        entries_[first_].stampMs = stampMs;
        // Advanced only after the write, as first_ names the slot being replaced. With capacity 3,
        // a fourth push fills slot 0 and leaves slot 1 as the oldest.
        first_ = (first_ + 1) % capacity_;
    }
    ShowNewest();
}

void FrameHistory::Clear() {
    entries_.clear();
    first_ = 0;
    size_ = 0;
    shown_ = 0;
}

const HistoryEntry* FrameHistory::At(std::size_t age) const {
    // Also keeps an empty history from reaching the modulo by zero below.
    if (age >= size_) return nullptr;
    return &entries_[(first_ + age) % entries_.size()];
}

std::optional<std::size_t> FrameHistory::ShownAge() const {
    // An empty history and the oldest entry both have shown_ at 0; the empty optional tells them
    // apart.
    if (size_ == 0) return std::nullopt;
    return shown_;
}

const HistoryEntry* FrameHistory::Shown() const {
    return At(shown_);
}

const HistoryEntry* FrameHistory::StepBack() {
    if (size_ == 0 || shown_ == 0) return nullptr;
    --shown_;
    return Shown();
}

const HistoryEntry* FrameHistory::StepForward() {
    if (size_ == 0 || shown_ + 1 >= size_) return nullptr;
    ++shown_;
    return Shown();
}

const HistoryEntry* FrameHistory::ShowAge(std::size_t age) {
    if (size_ == 0) return nullptr;
    shown_ = std::min(age, size_ - 1);
    return Shown();
}

void FrameHistory::ShowNewest() {
    shown_ = size_ == 0 ? 0 : size_ - 1;
}

bool PopulateForWrite(void* begin, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    if (begin == nullptr || size == 0) return false;
    static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned start, so the address is rounded down; the mask relies on the
    // page size being a power of two. Populating leaves the contents of the pages as they are.
    const auto first = reinterpret_cast<std::uintptr_t>(begin) & ~(pageSize - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(begin) + size;
    return madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0;
#else
    (void)begin;
    (void)size;
    // Push ignores the result: without populating, the pages are backed as they are first written.
    return false;
#endif
}

}  // namespace wavetrak
