#pragma once

#include "ScopeWindowFixture.h"

namespace wavetrak::testing {

// What reaches beyond the window: setup and run/stop on the shared link, the picture
// capture, the saves and the close.
class ScopeWindowRunTest : public ScopeWindowFixture {
    Q_OBJECT

  private slots:
    void setupParaShowsLoadingUntilTheSequenceEnds();
    void runStopCaptionsFollowTheClicksOfEachWindow();
    void aDisabledRunButtonLooksDisabled();
    void eachCaptionColourKeepsOnePalette();
    void imageViewPageStopsTheRun();
    void serialCaptureShowsThePictureWhenItArrives();
    void saveAsWritesTheWholePicture();
    void usbCaptureEndsWhenTheTransferReports_data();
    void usbCaptureEndsWhenTheTransferReports();
    void waveformCaptureSavesTheScopeBitmap();
    void unwritableFileShowsTheErrorAndChangesNothing_data();
    void unwritableFileShowsTheErrorAndChangesNothing();
    void dataSaveWritesFrameAndNotesAndRetitles();
    void closingFreesTheSlotAndStopsTheRun();
};

}  // namespace wavetrak::testing
