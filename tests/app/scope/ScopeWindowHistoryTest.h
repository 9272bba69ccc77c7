#pragma once

#include "ScopeWindowFixture.h"

namespace wavetrak::testing {

// Beyond the window's original form: the frame history, the trend log and the front
// panel on the picture's keys.
class ScopeWindowHistoryTest : public ScopeWindowFixture {
    Q_OBJECT

  private slots:
    void historyKeepsTracedFramesAndIsBrowsedWhenStopped();
    void historySizeComesFromTheHost();
    void exportHistoryWritesAFolderWithItsIndex();
    void trendLogWritesOneLinePerTracedFrame();
    void trendLogFailuresLeaveTheRunGoing_data();
    void trendLogFailuresLeaveTheRunGoing();
    void pictureKeysSendTheirControlsCommands_data();
    void pictureKeysSendTheirControlsCommands();
    void analysisItemsEndThePopupAndReachTheModel();
    void maskFailureStopsTheRunAsTheButtonWould();

  private:
    TfrmOSCChild* OpenRunning(int slot);
    // A reply with new traces at the level given, then the polling tick that passes it on.
    void Acquire(int level);
    // A polling tick that passes the same traces on again.
    void Repeat();
};

}  // namespace wavetrak::testing
