/*
 * Shows a scope scene in a resizable window and turns mouse positions back into the screen's
 * pixels. Painting and mouse handling share Viewport, computed afresh from the current size and
 * pixel ratio, so a press always maps to what is drawn there. The scene is only pointed to, and is
 * read again at each repaint.
 */
#include "LargeScopeView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "SceneDrawing.h"
#include "ScopeScreen.h"

namespace wavetrak {

LargeScopeView::LargeScopeView(QMenu* popupMenu, QWidget* owner)
    : QWidget(owner, Qt::Window), popupMenu_(popupMenu) {
    setObjectName("LargeScopeView");
    setAttribute(Qt::WA_DeleteOnClose, true);
    // Qt then erases nothing before a paint, so paintEvent must cover the whole widget on both of
    // its paths.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(ScopeRaster::Width / 2, ScopeRaster::Height / 2);
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    const ViewSize start = LargeViewStartSize(available.width(), available.height());
    resize(start.width, start.height);
}

void LargeScopeView::ShowScene(const ScopeScene& scene) {
    scene_ = &scene;
    update();
}

QSize LargeScopeView::DeviceSize() const {
    const qreal ratio = devicePixelRatioF();
    // Rounded up so that the image reaches the last partial pixel: a width of 801 at ratio 1.25 is
    // 1001.25, giving 1002.
    return QSize(static_cast<int>(std::ceil(width() * ratio)),
                 static_cast<int>(std::ceil(height() * ratio)));
}

SceneViewport LargeScopeView::Viewport() const {
    const QSize device = DeviceSize();
    return FitViewport(device.width(), device.height());
}

void LargeScopeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!scene_) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.drawImage(QPointF(0, 0),
                      SceneImage(*scene_, DeviceSize(), Viewport(), devicePixelRatioF()));
}

RasterPoint LargeScopeView::ScreenPixelOf(const QMouseEvent* event) const {
    // Qt gives positions in logical pixels, while the viewport is in device pixels.
    const qreal ratio = devicePixelRatioF();
    return ScreenPixelAt(Viewport(), event->position().x() * ratio, event->position().y() * ratio);
}

void LargeScopeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        if (popupMenu_) popupMenu_->popup(event->globalPosition().toPoint());
        return;
    }
    const RasterPoint at = ScreenPixelOf(event);
    emit mousePressed(ButtonOf(event->button()), static_cast<int>(at.x), static_cast<int>(at.y));
}

void LargeScopeView::mouseMoveEvent(QMouseEvent* event) {
    const RasterPoint at = ScreenPixelOf(event);
    emit mouseMoved(static_cast<int>(at.x), static_cast<int>(at.y));
}

void LargeScopeView::mouseReleaseEvent(QMouseEvent* event) {
    const RasterPoint at = ScreenPixelOf(event);
    emit mouseReleased(ButtonOf(event->button()), static_cast<int>(at.x), static_cast<int>(at.y));
}

// The base class would treat this as another press; not calling it means the second press of a
// double click emits no mousePressed.
void LargeScopeView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) ToggleFullScreen();
}

void LargeScopeView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F11) {
        ToggleFullScreen();
    } else if (event->key() == Qt::Key_Escape && isFullScreen()) {
        showNormal();
    } else {
        // Escape outside full screen lands here too, with the keys this view does not use.
        QWidget::keyPressEvent(event);
    }
}

void LargeScopeView::ToggleFullScreen() {
    if (isFullScreen()) {
        showNormal();
    } else {
        showFullScreen();
    }
}

}  // namespace wavetrak
