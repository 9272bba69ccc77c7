/*
 * Paints the items of a scope scene in device pixels, either on a given painter or on a new image.
 * DrawScene visits the items in the scene's order, and std::visit picks the ScenePainter overload
 * for each item's type. Positions pass through the viewport on the way, so the items themselves
 * stay in screen pixels. Since later items paint over earlier ones, the order of the visit
 * matters.
 */
#include "SceneDrawing.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <cmath>
#include <type_traits>
#include <variant>

#include "scope/render/MarkerFont.h"

namespace wavetrak {
namespace {

// The height of a marker's character in screen pixels, as the vector picture writes it.
constexpr double MarkTextPixels = 10.0;

// Red is in the lowest byte, then green, then blue: 0x0080FF gives red 255, green 128, blue 0.
QColor ColorOf(ColorRef color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// Right and bottom are exclusive: left 10 and right 14 give a width of 4, covering pixels 10 to
// 13.
QRect RectOf(const DeviceRect& r) {
    return QRect(static_cast<int>(r.left), static_cast<int>(r.top),
                 static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top));
}

QPointF PointOf(const SceneViewport& viewport, RasterPoint pixel) {
    const DevicePoint p = DevicePointOf(viewport, pixel);
    return {p.x, p.y};
}

QPen PenOf(const SceneViewport& viewport, ColorRef color) {
    return QPen(ColorOf(color), viewport.penWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
}

// A new alternative in SceneItem needs an overload here. Pen, brush and font stay set from one
// item to the next, so each overload sets what it uses.
class ScenePainter {
  public:
    ScenePainter(QPainter& painter, const SceneViewport& viewport)
        : painter_(painter), viewport_(viewport) {}

    void operator()(const SceneBox& item) { Fill(item.box, item.color); }

    void operator()(const SceneBoxes& item) {
        const QColor color = ColorOf(item.color);
        for (const PixelBox& box : item.boxes) {
            painter_.fillRect(RectOf(DeviceBoxOf(viewport_, box)), color);
        }
    }

    void operator()(const SceneTrace& item) {
        // Unjoined points become separate boxes, each one screen pixel in size before scaling;
        // item.start plays no part.
        if (!item.joined) {
            const QColor color = ColorOf(item.color);
            for (const RasterPoint& p : item.points) {
                painter_.fillRect(RectOf(DeviceBoxOf(viewport_, {p.x, p.y, p.x + 1, p.y + 1})),
                                  color);
            }
            return;
        }
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(item.points.size()) + 1);
        // The line begins at start, ahead of the points, hence the one extra place reserved. With
        // no points there is only this one, and nothing is drawn.
        line << PointOf(viewport_, item.start);
        for (const RasterPoint& p : item.points) line << PointOf(viewport_, p);
        painter_.setPen(PenOf(viewport_, item.color));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPolyline(line);
    }

    void operator()(const SceneTriangle& item) {
        QPolygonF corners;
        for (const RasterPoint& p : item.corners) corners << PointOf(viewport_, p);
        painter_.setPen(PenOf(viewport_, item.color));
        painter_.setBrush(ColorOf(item.color));
        painter_.drawPolygon(corners);
    }

    void operator()(const ChannelMark& mark) {
        const QRect cell = RectOf(DeviceBoxOf(
            viewport_, {mark.left, mark.top, mark.left + GlyphWidth, mark.top + GlyphHeight}));
        painter_.fillRect(cell, ColorOf(mark.color));
        QFont font("Liberation Sans");
        font.setStyleHint(QFont::SansSerif);
        // Qt needs a pixel size above zero. A scale of 1.5 gives 15; a scale of 0.04 rounds to 0
        // and is raised to 1.
        font.setPixelSize(
            std::max(1, static_cast<int>(std::lround(MarkTextPixels * viewport_.scale))));
        painter_.setFont(font);
        painter_.setPen(ColorOf(Complement(mark.color)));
        painter_.drawText(cell, Qt::AlignCenter, QString(QChar(mark.label)));
    }

    // An intensity map: one image pixel a screen pixel, drawn scaled and smoothed.
    void operator()(const ScenePixels& item) {
        const auto width = static_cast<int>(item.box.right - item.box.left);
        const auto height = static_cast<int>(item.box.bottom - item.box.top);
        // The loops below index both arrays by the box's size, so a map whose arrays do not match
        // it exactly is skipped whole.
        if (width <= 0 || height <= 0 ||
            item.colors.size() !=
                static_cast<std::size_t>(width) * static_cast<std::size_t>(height) ||
            item.painted.size() != item.colors.size()) {
            return;
        }
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                // Rows follow one another from the top: with a width of 20, x 3 in row 2 is index
                // 43.
                const std::size_t i =
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x);
                // Unpainted pixels are transparent, so whatever was drawn before shows through.
                line[x] = item.painted[i] != 0 ? ColorOf(item.colors[i]).rgba() : qRgba(0, 0, 0, 0);
            }
        }
        // Keeps the smoothing hint from reaching the items drawn after this one.
        painter_.save();
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter_.drawImage(RectOf(DeviceBoxOf(viewport_, item.box)), image);
        painter_.restore();
    }

  private:
    void Fill(const PixelBox& box, ColorRef color) {
        painter_.fillRect(RectOf(DeviceBoxOf(viewport_, box)), ColorOf(color));
    }

    QPainter& painter_;
    // Held by reference, so the viewport must outlive this object; DrawScene uses it only within
    // its own call.
    const SceneViewport& viewport_;
};

}  // namespace

void DrawScene(QPainter& painter, const ScopeScene& scene, const SceneViewport& viewport) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    ScenePainter draw(painter, viewport);
    scene.VisitItems([&](const SceneItem& item) { std::visit(draw, item); });
    painter.restore();
}

QImage SceneImage(const ScopeScene& scene, QSize deviceSize, const SceneViewport& viewport,
                  qreal devicePixelRatio) {
    QImage image(deviceSize, QImage::Format_RGB32);
    // A new QImage has undefined contents, and the scene need not cover all of it.
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        DrawScene(painter, scene, viewport);
    }
    // Set only after drawing: a painter on an image of ratio 2 would double every coordinate,
    // putting device pixel 100 at 200.
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

}  // namespace wavetrak
