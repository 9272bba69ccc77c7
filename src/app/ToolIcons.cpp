/*
 * Draws the toolbar icons in code, so no image files are needed. ToolIcon picks a drawing function
 * by the button's action, and for cycling buttons by its control id, then has it rendered at two
 * sizes. The drawing functions share one coordinate grid and leave scaling to Render. Within a
 * drawing later shapes cover earlier ones, so the order of the calls matters.
 */
#include "ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace wavetrak {
namespace {

// Side of the square grid that the drawings use, whatever the pixel size of the result.
constexpr int LogicalSize = 16;

using Drawing = std::function<void(QPainter&)>;

const QColor Ink(30, 30, 30);
const QColor Paper(250, 250, 245);
// The channel and trigger colours tie together buttons that belong to the same part of the
// instrument.
const QColor Ch1Colour(200, 150, 0);
const QColor Ch2Colour(0, 110, 200);
const QColor TriggerColour(190, 40, 40);

QPixmap Render(const Drawing& draw, int pixels) {
    QPixmap pixmap(pixels, pixels);
    // A new pixmap has undefined content, so it must be cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 32 pixels the factor is 2.0, so a line from 1 to 15 runs from 2 to 30. The conversion to
    // double keeps fractions: 24 pixels give 1.5, where integer division would give 1.
    painter.scale(pixels / double(LogicalSize), pixels / double(LogicalSize));
    draw(painter);
    return pixmap;
}

void Sheet(QPainter& p) {
    QPainterPath page;
    // Coordinates ending in .5 put a pen of width 1 on whole pixels at the small size: centred on
    // 3.5, it covers 3 to 4. The step from (10, 1.5) to (12.5, 4) cuts off the page's corner.
    page.moveTo(3.5, 1.5);
    page.lineTo(10, 1.5);
    page.lineTo(12.5, 4);
    page.lineTo(12.5, 14.5);
    page.lineTo(3.5, 14.5);
    page.closeSubpath();
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawPath(page);
}

void NewFile(QPainter& p) {
    // The sheet comes first, as its filled page would hide the trace.
    Sheet(p);
    p.setPen(QPen(QColor(0, 140, 0), 1.2));
    p.drawPolyline(QPolygonF({{4.5, 10}, {6, 7}, {7.5, 11}, {9, 6}, {11.5, 9}}));
}

void FileOpen(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(235, 200, 90));
    p.drawPolygon(
        QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
    // The lighter front overlaps the back of the folder, so it is drawn second.
    p.setBrush(QColor(250, 225, 130));
    p.drawPolygon(QPolygonF({{3.5, 7.5}, {15, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
}

void FileSave(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(60, 90, 170));
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 2.5, 7, 4.5));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(5, 9.5, 6, 4));
}

void Print(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(170, 170, 170));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
    // The lower sheet starts at 10.5, inside the body that reaches down to 12.5, and must follow
    // it to look as if it came out of the slot.
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
}

// The painter's scale applies to the font as well, so the size is chosen for the small grid and
// grows with the drawing. The text is centred on the whole icon, not on a shape, and the call
// leaves its own font and pen set in the painter.
void Text(QPainter& p, const QString& text, const QColor& colour, double size = 6.5) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(size);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(0, 0, LogicalSize, LogicalSize), Qt::AlignCenter, text);
}

void Boxed(QPainter& p, const QString& text, const QColor& colour) {
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    // With a pen of width 1 the frame's outer edge runs from 0 to 16 and just fills the grid; a
    // wider pen would be clipped.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2, 2);
    Text(p, text, colour);
}

void RunStop(QPainter& p) {
    // Without a pen the two shapes have no outline and keep their exact size.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 150, 0));
    p.drawPolygon(QPolygonF({{1.5, 3}, {7.5, 8}, {1.5, 13}}));
    p.setBrush(TriggerColour);
    p.drawRect(QRectF(9, 3.5, 5.5, 9));
}

void AutoSet(QPainter& p) {
    p.setPen(QPen(QColor(0, 110, 0), 1.3));
    // An open path is still filled when a brush is set, so the curve needs none.
    p.setBrush(Qt::NoBrush);
    QPainterPath wave;
    wave.moveTo(1, 11);
    wave.cubicTo(4, 2, 6, 2, 8, 8);
    wave.cubicTo(10, 14, 12, 14, 15, 5);
    p.drawPath(wave);
    Text(p, QStringLiteral("A"), Ink, 6);
}

void Trigger50(QPainter& p) {
    p.setPen(QPen(TriggerColour, 1.2));
    p.drawLine(QPointF(1, 8), QPointF(15, 8));
    p.setPen(QPen(Ink, 1.2));
    p.drawPolyline(QPolygonF({{2, 13}, {7, 13}, {7, 3}, {14, 3}}));
    Text(p, QStringLiteral("50"), TriggerColour, 5);
}

void CommPort(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(120, 120, 140));
    p.drawPolygon(QPolygonF({{1.5, 4.5}, {14.5, 4.5}, {12.5, 11.5}, {3.5, 11.5}}));
    p.setBrush(Paper);
    for (double x : {4.0, 6.5, 9.0, 11.5}) p.drawEllipse(QPointF(x, 7), 0.8, 0.8);
    // The lower row has one pin fewer, each sitting about halfway between two upper ones: 5.3 lies
    // between 4.0 and 6.5.
    for (double x : {5.3, 7.8, 10.3}) p.drawEllipse(QPointF(x, 9.3), 0.8, 0.8);
}

void Color(QPainter& p) {
    const QColor colours[] = {QColor(220, 40, 40), QColor(40, 170, 40), QColor(40, 80, 220),
                              QColor(240, 200, 0)};
    int i = 0;
    for (const QColor& c : colours) {
        p.setPen(QPen(Ink, 0.8));
        p.setBrush(c);
        // The remainder gives the column and the quotient the row. For i = 2 the square starts at
        // (1.5, 8.5), for i = 3 at (8.5, 8.5).
        p.drawRect(QRectF(1.5 + (i % 2) * 7, 1.5 + (i / 2) * 7, 6, 6));
        ++i;
    }
}

void About(QPainter& p) {
    p.setPen(QPen(QColor(0, 70, 170), 1.2));
    p.setBrush(QColor(225, 235, 255));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    Text(p, QStringLiteral("i"), QColor(0, 70, 170), 8);
}

void Help(QPainter& p) {
    p.setPen(QPen(QColor(0, 120, 60), 1.2));
    p.setBrush(QColor(225, 250, 235));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    Text(p, QStringLiteral("?"), QColor(0, 120, 60), 8);
}

Drawing CycleDrawing(ControlId id) {
    switch (id) {
        case ControlId::ToolCh1Couple:
            return [](QPainter& p) { Boxed(p, QStringLiteral("1~"), Ch1Colour); };
        case ControlId::ToolCh1Display:
            return [](QPainter& p) { Boxed(p, QStringLiteral("1"), Ch1Colour); };
        case ControlId::ToolCh2Couple:
            return [](QPainter& p) { Boxed(p, QStringLiteral("2~"), Ch2Colour); };
        case ControlId::ToolCh2Display:
            return [](QPainter& p) { Boxed(p, QStringLiteral("2"), Ch2Colour); };
        case ControlId::ToolTriggerMode:
            return [](QPainter& p) { Boxed(p, QStringLiteral("M"), TriggerColour); };
        case ControlId::ToolTriggerSource:
            return [](QPainter& p) { Boxed(p, QStringLiteral("S"), TriggerColour); };
        case ControlId::ToolTriggerCouple:
            return [](QPainter& p) { Boxed(p, QStringLiteral("C"), TriggerColour); };
        // Any id without a case above gets the slope drawing, so a new cycling button needs its
        // own case to look different.
        default:
            break;
    }
    // The trigger slope.
    return [](QPainter& p) {
        p.setPen(QPen(TriggerColour, 1.3));
        p.drawPolyline(QPolygonF({{2, 13}, {8, 13}, {8, 3}, {14, 3}}));
        // The two strokes form an arrow head on the edge. As y grows downwards, strokes running
        // from (8, 8) to y = 10 make it point up.
        p.drawLine(QPointF(8, 8), QPointF(6, 10));
        p.drawLine(QPointF(8, 8), QPointF(10, 10));
    };
}

Drawing DrawingFor(const ToolButton& button) {
    switch (button.action) {
        case ToolAction::NewFile:
            return NewFile;
        case ToolAction::FileOpen:
            return FileOpen;
        case ToolAction::FileSave:
            return FileSave;
        case ToolAction::Print:
            return Print;
        case ToolAction::Trigger50:
            return Trigger50;
        case ToolAction::RunStop:
            return RunStop;
        case ToolAction::AutoSet:
            return AutoSet;
        case ToolAction::Cycle:
            return CycleDrawing(button.id);
        case ToolAction::CommPort:
            return CommPort;
        case ToolAction::Color:
            return Color;
        case ToolAction::About:
            return About;
        case ToolAction::Help:
            return Help;
        case ToolAction::Separator:
            break;
    }
    // Separators get a drawing that paints nothing instead of an empty Drawing, because calling an
    // empty std::function throws. Their icon is fully transparent.
    return [](QPainter&) {};
}

}  // namespace

QIcon ToolIcon(const ToolButton& button) {
    const Drawing draw = DrawingFor(button);
    QIcon icon;
    // Both sizes are drawn afresh, 16 and 32 pixels, so that the icon has a sharp picture for
    // larger buttons or denser screens instead of an enlarged small one.
    icon.addPixmap(Render(draw, LogicalSize));
    icon.addPixmap(Render(draw, LogicalSize * 2));
    return icon;
}

}  // namespace wavetrak
