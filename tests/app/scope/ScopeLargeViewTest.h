#pragma once

#include "ScopeWindowFixture.h"

namespace wavetrak::testing {

// The screen drawn from its shapes: in the "Large View" window at any size, and on the
// scope window at a fractional device pixel ratio.
class ScopeLargeViewTest : public ScopeWindowFixture {
    Q_OBJECT

  private slots:
    void largeViewShowsTheLiveScreenAndDragsItsCursors();
    void fractionalRatioDrawsEvenColumns();
};

}  // namespace wavetrak::testing
