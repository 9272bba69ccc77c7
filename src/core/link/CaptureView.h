#pragma once

namespace wavetrak {

// The picture-capture controls of the scope windows, as far as the link touches them.
class CaptureView {
  public:
    virtual ~CaptureView() = default;
    // The window in ActiveSlot loads the picture file just written ("Test.bmp") into its
    // picture view and enables its "Save &As" and "&Capture" buttons. Returns false when
    // the picture could not be loaded (the shell has then shown its error box).
    virtual bool ShowReceivedPicture() = 0;
    // A capture waiting for its picture has been given up: the window in TargetSlot
    // enables its "&Capture" button again.
    virtual void EnableTargetCapture() = 0;
};

}  // namespace wavetrak
