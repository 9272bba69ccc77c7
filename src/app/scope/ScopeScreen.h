#pragma once

#include <QImage>
#include <QWidget>

#include "scope/ScopeRaster.h"
#include "scope/ScopeViewUpdate.h"

namespace wavetrak {

// PaintBox1: shows the scope picture at (0, 0), pixel for pixel, and reports the mouse in
// picture coordinates. Painting only copies; the picture is drawn by the engine.
class ScopeScreen : public QWidget {
    Q_OBJECT
  public:
    explicit ScopeScreen(QWidget* parent = nullptr);

    // Takes a copy of the picture and repaints when it differs from the one shown.
    void ShowRaster(const ScopeRaster& raster);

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
    QImage image_;
    Picture* picture_;
};

}  // namespace wavetrak
