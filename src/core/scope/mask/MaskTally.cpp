/*
 * Counts each tested frame as passed or failed; only a failure with stopOnFailure_ set asks the
 * run to stop.
 */
#include "scope/mask/MaskTally.h"

namespace wavetrak {

MaskDecision MaskTally::Count(const MaskResult& result) {
    if (result.passed) {
        ++passed_;
        return MaskDecision::KeepRunning;
    }
    ++failed_;
    return stopOnFailure_ ? MaskDecision::Stop : MaskDecision::KeepRunning;
}

void MaskTally::Reset() {
    passed_ = 0;
    failed_ = 0;
}

}  // namespace wavetrak
