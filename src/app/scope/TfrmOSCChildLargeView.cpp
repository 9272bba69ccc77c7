#include "TfrmOSCChild.h"

namespace wavetrak {

// Opens the screen in a window of its own, or brings the open one forward. Its mouse
// goes to the same model as the screen's, so a drag there is a drag on the screen.
void TfrmOSCChild::LargeView1Click() {
    if (!largeView_) {
        largeView_ = new LargeScopeView(c_.PopupMenu1, this);
        largeView_->setWindowTitle(QString("Wavetrak - %1 - Large View").arg(slot_ + 1));
        connect(
            largeView_, &LargeScopeView::mousePressed, this,
            [this](MouseButton button, int x, int y) { Apply(model_.PressMouse(button, x, y)); });
        connect(largeView_, &LargeScopeView::mouseMoved, this,
                [this](int x, int y) { Apply(model_.MoveMouse(x, y)); });
        connect(
            largeView_, &LargeScopeView::mouseReleased, this,
            [this](MouseButton button, int x, int y) { Apply(model_.ReleaseMouse(button, x, y)); });
    }
    largeView_->ShowScene(scenes_.Screen());
    largeView_->show();
    largeView_->raise();
    largeView_->activateWindow();
}

}  // namespace wavetrak
