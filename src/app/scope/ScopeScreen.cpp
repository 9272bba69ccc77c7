#include "ScopeScreen.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace wavetrak {

namespace {

MouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        default:
            return MouseButton::Middle;
    }
}

int Coordinate(qreal value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace

// The picture in a child of its own: opaque, so a new picture repaints it alone and not the
// panels, tabs and window frame beneath. The screen itself is a row taller than the picture;
// that row still shows what lies beneath, as it always has.
class ScopeScreen::Picture : public QWidget {
  public:
    Picture(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
        setObjectName("ScopePicture");
        setAttribute(Qt::WA_OpaquePaintEvent, true);
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // A whole-number scale on high-density screens, never smoothed, so every picture
        // pixel stays a sharp block.
        const qreal ratio = devicePixelRatioF();
        const int factor = std::max(1, static_cast<int>(std::lround(ratio)));
        if (factor == 1) {
            painter.drawImage(QPoint(0, 0), image_);
            return;
        }
        QImage scaled =
            image_.scaled(image_.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        scaled.setDevicePixelRatio(factor);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPoint(0, 0), scaled);
    }

  private:
    const QImage& image_;
};

ScopeScreen::ScopeScreen(QWidget* parent)
    : QWidget(parent),
      image_(ScopeRaster::Width, ScopeRaster::Height, QImage::Format_RGB32),
      picture_(new Picture(image_, this)) {
    setObjectName("PaintBox1");
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    image_.fill(Qt::black);
    picture_->setGeometry(0, 0, ScopeRaster::Width, ScopeRaster::Height);
}

// While running most polled frames leave the picture as it was; those cost no repaint. The
// picture is held in the screen's own 32-bit format, so a paint only copies it.
void ScopeScreen::ShowRaster(const ScopeRaster& raster) {
    const auto rgb = raster.Rgb();
    constexpr std::size_t rowBytes = ScopeRaster::Width * 3;
    std::array<QRgb, ScopeRaster::Width> row{};
    bool changed = !picture_->isVisible();
    for (int y = 0; y < ScopeRaster::Height; ++y) {
        const std::uint8_t* from = rgb.data() + static_cast<std::size_t>(y) * rowBytes;
        for (std::size_t x = 0; x < row.size(); ++x, from += 3)
            row[x] = qRgb(from[0], from[1], from[2]);
        auto* to = reinterpret_cast<QRgb*>(image_.scanLine(y));
        if (std::equal(row.begin(), row.end(), to)) continue;
        std::copy(row.begin(), row.end(), to);
        changed = true;
    }
    if (!changed) return;
    picture_->show();
    picture_->update();
}

void ScopeScreen::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(ButtonOf(event->button()), Coordinate(event->position().x()),
                      Coordinate(event->position().y()));
}

void ScopeScreen::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(Coordinate(event->position().x()), Coordinate(event->position().y()));
}

void ScopeScreen::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(ButtonOf(event->button()), Coordinate(event->position().x()),
                       Coordinate(event->position().y()));
}

}  // namespace wavetrak
