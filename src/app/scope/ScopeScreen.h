#pragma once

#include <QImage>
#include <QWidget>

#include "scope/ScopeRaster.h"
#include "scope/ScopeViewUpdate.h"

namespace wavetrak {

// PaintBox1: shows the scope picture at (0, 0), pixel for pixel, and reports the mouse in
// picture coordinates. It holds the picture, which the engine draws into; painting only
// copies it to the window, since its pixels are already in the screen's format.
class ScopeScreen : public QWidget {
    Q_OBJECT
  public:
    explicit ScopeScreen(QWidget* parent = nullptr);

    // The picture shown. Call PictureChanged once it has been drawn.
    ScopeRaster& Raster() { return raster_; }
    const ScopeRaster& Raster() const { return raster_; }
    void PictureChanged();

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
    ScopeRaster raster_;
    Picture* picture_;
};

}  // namespace wavetrak
