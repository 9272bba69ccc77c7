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
    const QImage& Image() const { return image_; }

  signals:
    void mousePressed(wavetrak::MouseButton button, int x, int y);
    void mouseMoved(int x, int y);
    void mouseReleased(wavetrak::MouseButton button, int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage image_;
};

// The picture as an image of the same size and pixels.
QImage RasterImage(const ScopeRaster& raster);

}  // namespace wavetrak
