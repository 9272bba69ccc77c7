#include "ScopeScreen.h"

#include <QMouseEvent>
#include <QPainter>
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

QImage RasterImage(const ScopeRaster& raster) {
    QImage image(ScopeRaster::Width, ScopeRaster::Height, QImage::Format_RGB888);
    const auto rgb = raster.Rgb();
    constexpr std::size_t rowBytes = ScopeRaster::Width * 3;
    for (int y = 0; y < ScopeRaster::Height; ++y) {
        std::memcpy(image.scanLine(y), rgb.data() + static_cast<std::size_t>(y) * rowBytes,
                    rowBytes);
    }
    return image;
}

ScopeScreen::ScopeScreen(QWidget* parent) : QWidget(parent) {
    setObjectName("PaintBox1");
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// While running most polled frames leave the picture as it was; those cost no repaint.
void ScopeScreen::ShowRaster(const ScopeRaster& raster) {
    QImage image = RasterImage(raster);
    if (image == image_) return;
    image_ = std::move(image);
    update();
}

void ScopeScreen::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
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
