#pragma once

#include <QImage>
#include <QWidget>

#include "scope/render/ScopeRaster.h"
#include "scope/render/ScopeScene.h"
#include "scope/view/ScopeViewUpdate.h"

namespace wavetrak {

// The button of a mouse event as the view model takes it.
MouseButton ButtonOf(Qt::MouseButton button);

// PaintBox1: shows the scope picture at (0, 0), pixel for pixel, and reports the mouse in
// picture coordinates. It shows the picture where it lies: painting only copies it to the
// window, since its pixels are already in the screen's format. At a fractional device
// pixel ratio it draws the picture's scene at the device's own pixels instead.
class ScopeScreen : public QWidget {
    Q_OBJECT
  public:
    explicit ScopeScreen(QWidget* parent = nullptr);

    // Shows the picture, and repaints; the picture and its scene must stay until another is
    // shown or the screen is gone.
    void ShowPicture(const ScopeRaster& picture, const ScopeScene& scene);
    // A picture without a scene (the spectrum's) is stretched at a fractional ratio.
    void ShowPicture(const ScopeRaster& picture);

  signals:
    void mousePressed(wavetrak::MouseButton button, int x, int y);
    void mouseMoved(int x, int y);
    void mouseReleased(wavetrak::MouseButton button, int x, int y);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    class Picture;
    Picture* picture_;
};

}  // namespace wavetrak
