/*
 * Builds the whole dialog in its constructor, placing the widgets by pixel coordinates and not by
 * a layout, which the fixed size allows. The picture is painted at run time, so no image file is
 * needed.
 */
#include "TfrmAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <cmath>

namespace wavetrak {
namespace {

// A small scope screen with two traces.
QPixmap VersionPicture() {
    QPixmap picture(64, 48);
    picture.fill(QColor(20, 30, 40));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::DotLine));
    // Grid lines every 8 pixels, leaving out the edges: x runs from 8 to 56 and y from 8 to 40.
    for (int x = 8; x < 64; x += 8) painter.drawLine(x, 0, x, 48);
    for (int y = 8; y < 48; y += 8) painter.drawLine(0, y, 64, y);
    QPainterPath sine;
    sine.moveTo(0, 16);
    // Two periods over 64 pixels, 10 high around y = 16. Pixel y grows downwards, so the sine is
    // subtracted: x = 8 is a quarter period, sin is 1 and y is 6, the first crest. The divisor
    // must stay 64.0, as a whole-number division would give 0 for each x below 64.
    for (int x = 0; x <= 64; ++x) sine.lineTo(x, 16 - 10 * std::sin(x / 64.0 * 2 * 3.14159 * 2));
    painter.setPen(QPen(QColor(240, 210, 0), 1.5));
    painter.drawPath(sine);
    painter.setPen(QPen(QColor(0, 200, 255), 1.5));
    // Square wave of 16-pixel steps between y = 40 and y = 28, clear of the sine, which goes no
    // lower than y = 26.
    painter.drawPolyline(
        QPolygon({{0, 40}, {16, 40}, {16, 28}, {32, 28}, {32, 40}, {48, 40}, {48, 28}, {64, 28}}));
    return picture;
}

}  // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The dialog deletes itself on closing, so it has to be created with new and not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ClientWidth, ClientHeight);

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(8, 8, ClientWidth - 16, 113);
    // The picture and the labels are children of the panel, so their coordinates count from its
    // corner and not from the dialog's.
    auto* image = new QLabel(panel);
    image->setObjectName(QStringLiteral("VersionImage"));
    image->setPixmap(VersionPicture());
    image->setGeometry(12, 12, 64, 48);
    auto* name = new QLabel(QStringLiteral("Wavetrak"), panel);
    name->setObjectName(QStringLiteral("ProductName"));
    QFont big = name->font();
    big.setPointSize(14);
    big.setBold(true);
    name->setFont(big);
    name->setGeometry(92, 14, 170, 26);
    auto* version = new QLabel(QStringLiteral("Version 1.50"), panel);
    version->setObjectName(QStringLiteral("Version"));
    version->setGeometry(92, 44, 170, 18);
    // WAVETRAK_VERSION has to expand to a string literal, since QStringLiteral builds its data at
    // compile time.
    auto* build =
        new QLabel(QStringLiteral("Build %1").arg(QStringLiteral(WAVETRAK_VERSION)), panel);
    build->setObjectName(QStringLiteral("BuildVersion"));
    build->setGeometry(92, 64, 170, 18);

    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    QFont bold = close->font();
    bold.setBold(true);
    close->setFont(bold);
    // Centred: (289 - 82) / 2 gives x = 103. The panel ends at y = 121, which leaves 10 pixels
    // above the button and 10 below it.
    close->setGeometry((ClientWidth - 82) / 2, 131, 82, 26);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace wavetrak
