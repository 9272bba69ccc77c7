#pragma once

#include <cstdint>

#include "scope/mask/MaskTest.h"

namespace wavetrak {

// What the running window does after a tested frame.
enum class MaskDecision { KeepRunning, Stop };

// The counts of a mask test over a run: frames passed and failed, and whether the run
// stops at a failure.
class MaskTally {
  public:
    explicit MaskTally(bool stopOnFailure = false) : stopOnFailure_(stopOnFailure) {}

    MaskDecision Count(const MaskResult& result);
    void Reset();
    void SetStopOnFailure(bool stop) { stopOnFailure_ = stop; }

    std::uint64_t Passed() const { return passed_; }
    std::uint64_t Failed() const { return failed_; }
    bool StopOnFailure() const { return stopOnFailure_; }

  private:
    bool stopOnFailure_;
    std::uint64_t passed_ = 0;
    std::uint64_t failed_ = 0;
};

}  // namespace wavetrak
