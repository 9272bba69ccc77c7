#pragma once

#include "ScopeWindowFixture.h"

namespace wavetrak::testing {

// The analysis beside the screen: the "Spectrum" page and the statistics strip.
class ScopeWindowAnalysisTest : public ScopeWindowFixture {
    Q_OBJECT

  private slots:
    void spectrumPageFollowsTrendAndRedrawsOnItsChoices();
    void statisticsToggleGrowsTheWindowAndResetClearsTheTable();

  private:
    TfrmOSCChild* OpenRunning(int slot);
    // A reply with new traces: CH1 a sine of `period` points, CH2 a square of 100 points.
    void Acquire(double period);
};

}  // namespace wavetrak::testing
