/*
 * Draws the report's page elements with QPainter, measuring fonts against the paged device rather
 * than the screen. TextHeight and DrawText both use ReportFont, so measured and drawn text agree.
 */
#include "PainterCanvas.h"

#include <QFontMetrics>
#include <QPen>

namespace wavetrak {

QFont ReportFont(int points) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    return font;
}

PainterCanvas::PainterCanvas(QPainter& painter, QPagedPaintDevice& device)
    : painter_(painter), device_(device) {
    painter_.setBackgroundMode(Qt::TransparentMode);
}

int PainterCanvas::PageWidth() const {
    return device_.width();
}

int PainterCanvas::PageHeight() const {
    return device_.height();
}

int PainterCanvas::TextHeight(int points) const {
    return QFontMetrics(ReportFont(points), &device_).height();
}

void PainterCanvas::DrawText(int x, int y, int points, std::string_view text) {
    const QFont font = ReportFont(points);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    const QFontMetrics metrics(font, &device_);
    // drawText expects the baseline, while y is the top: y 100 with an ascent of 40 draws at 140.
    painter_.drawText(x, y + metrics.ascent(),
                      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void PainterCanvas::FillRect(int left, int top, int right, int bottom) {
    // Right and bottom are exclusive: left 10 and right 15 fill 5 pixels, 10 to 14.
    painter_.fillRect(QRect(left, top, right - left, bottom - top), Qt::black);
}

void PainterCanvas::DrawRule(int x1, int x2, int y, int penWidth) {
    // The flat cap keeps a thick rule from reaching past x1 and x2.
    painter_.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(x1, y, x2, y);
}

void PainterCanvas::NewPage() {
    device_.newPage();
}

}  // namespace wavetrak
