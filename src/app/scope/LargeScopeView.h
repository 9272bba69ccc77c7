#pragma once

#include <QWidget>

#include "scope/render/SceneScaling.h"
#include "scope/render/ScopeScene.h"
#include "scope/view/ScopeViewUpdate.h"

class QMenu;

namespace wavetrak {

// "Large View": a scope window's screen in a window of its own, which the user sizes or
// makes full screen (F11 or a double click; Escape leaves it). It draws the screen's scene
// at the device's own pixels, fitted and centred, and reports the mouse in the screen's
// pixels as PaintBox1 does, so a drag there moves the same cursors and markers. The right
// button opens the scope window's popup menu where it is pressed.
class LargeScopeView : public QWidget {
    Q_OBJECT
  public:
    // A window of the owner's, closed with it; it deletes itself when closed.
    LargeScopeView(QMenu* popupMenu, QWidget* owner);

    // Shows the scene, and repaints; the scene must stay until another is shown or the view
    // is gone.
    void ShowScene(const ScopeScene& scene);

    // Where the screen's pixels fall on this window's device pixels.
    SceneViewport Viewport() const;

  signals:
    void mousePressed(wavetrak::MouseButton button, int x, int y);
    void mouseMoved(int x, int y);
    void mouseReleased(wavetrak::MouseButton button, int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QSize DeviceSize() const;
    RasterPoint ScreenPixelOf(const QMouseEvent* event) const;
    void ToggleFullScreen();

    QMenu* popupMenu_;
    const ScopeScene* scene_ = nullptr;
};

}  // namespace wavetrak
