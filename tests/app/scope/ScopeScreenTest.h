#pragma once

#include "ScopeWindowFixture.h"

namespace wavetrak::testing {

// The scope page: the screen against the engine, the mouse, the slider, the popup, the
// readouts and the keys.
class ScopeScreenTest : public ScopeWindowFixture {
    Q_OBJECT

  private slots:
    void screenShowsTheEngineBitmap();
    void polledFrameRefillsOnlyWhatChanged();
    void unchangedPictureIsNotRepainted();
    void textsFitTheirControls();
    void highDensityScreenShowsWholePixelBlocks();
    void triggerMarkerDragSendsOneCommandOnRelease();
    void contrastSliderSendsOnRelease();
    void contrastWheelSendsOnceItRests();
    void popupMenuHoldsItsItemsInOrder();
    void notesMemoKeepsItsEditingKeys_data();
    void notesMemoKeepsItsEditingKeys();

  private:
    void ExpectScreenMatches(const ScopeRaster& expected);
};

}  // namespace wavetrak::testing
