#pragma once

#include "base/ScopeFrame.h"

namespace wavetrak {

// The scope window in TargetSlot, which receives acquisitions.
class FrameTarget {
  public:
    virtual ~FrameTarget() = default;
    // The window copies the frame; the link keeps its own ReceiveFrame.
    virtual void LoadFrame(const TScopeFrame& frame) = 0;
};

}  // namespace wavetrak
