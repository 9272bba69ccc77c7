#pragma once

#include "link/CaptureView.h"
#include "link/FrameTarget.h"
#include "link/LinkInput.h"
#include "link/LinkOutput.h"
#include "link/LinkTimer.h"
#include "link/PictureFile.h"
#include "link/ShellControls.h"
#include "link/StatusPanel.h"
#include "link/UsbDevice.h"
#include "link/UserMessages.h"

namespace wavetrak {

// Everything the link reaches outside itself. The shell owns the objects and keeps
// them alive as long as the link.
struct LinkPorts {
    LinkOutput& output;
    LinkTimer& replyTimer;  // the reply time-out
    LinkTimer& pollTimer;   // real-time polling
    UserMessages& messages;
    StatusPanel& status;
    ShellControls& controls;
    FrameTarget& frames;
    CaptureView& capture;
    PictureFile& pictureFile;
    UsbDevice& usb;
    LinkInput& input;         // the transports' reading
    LinkTimer& pictureTimer;  // the steps of a USB picture capture
};

}  // namespace wavetrak
