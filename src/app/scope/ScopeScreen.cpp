#include "ScopeScreen.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "SceneDrawing.h"
#include "scope/render/SceneScaling.h"

namespace wavetrak {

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

namespace {

int Coordinate(qreal value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace

// The picture in a child of its own: opaque, so a new picture repaints it alone and not the
// panels, tabs and window frame beneath. The screen itself is a row taller than the picture;
// that row still shows what lies beneath, as it always has.
class ScopeScreen::Picture : public QWidget {
  public:
    explicit Picture(QWidget* parent) : QWidget(parent) {
        setObjectName("ScopePicture");
        setAttribute(Qt::WA_OpaquePaintEvent, true);
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        hide();
    }

    // Reads the picture's pixels where they lie.
    void Show(const ScopeRaster& picture, const ScopeScene* scene) {
        scene_ = scene;
        const auto* pixels = reinterpret_cast<const uchar*>(picture.Pixels().data());
        if (image_.constBits() != pixels) {
            image_ = QImage(pixels, ScopeRaster::Width, ScopeRaster::Height, ScopeRaster::Width * 4,
                            QImage::Format_RGB32);
        }
        show();
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // A whole-number scale on high-density screens, never smoothed, so every picture
        // pixel stays a sharp block. Stretching by a fractional ratio would make alternate
        // columns one and two device pixels wide: the scene is drawn at that ratio instead.
        // The painter's own scale: the screen's ratio, or that of the image the screen is
        // rendered into.
        const qreal ratio = painter.deviceTransform().m11();
        const std::optional<int> whole = WholePixelFactor(ratio);
        if (!whole && scene_) {
            const QSize device(static_cast<int>(std::ceil(width() * ratio)),
                               static_cast<int>(std::ceil(height() * ratio)));
            painter.drawImage(QPointF(0, 0),
                              SceneImage(*scene_, device, ViewportAtScale(ratio), ratio));
            return;
        }
        const int factor = whole.value_or(std::max(1, static_cast<int>(std::lround(ratio))));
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
    QImage image_;
    const ScopeScene* scene_ = nullptr;
};

ScopeScreen::ScopeScreen(QWidget* parent) : QWidget(parent), picture_(new Picture(this)) {
    setObjectName("PaintBox1");
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    picture_->setGeometry(0, 0, ScopeRaster::Width, ScopeRaster::Height);
}

// Shown from the first picture on; until then the screen shows what lies beneath, as it
// always has.
void ScopeScreen::ShowPicture(const ScopeRaster& picture) {
    picture_->Show(picture, nullptr);
}

void ScopeScreen::ShowPicture(const ScopeRaster& picture, const ScopeScene& scene) {
    picture_->Show(picture, &scene);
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
