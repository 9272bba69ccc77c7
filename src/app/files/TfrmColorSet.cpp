/*
 * Builds the colour dialog from one table, whose rows tie a caption and object names to a field of
 * DisplayColors, so painting, restoring defaults and saving are loops over the same rows. Colours
 * shown are kept in chosen_, which PaintSwatch fills together with the swatch, and a picked colour
 * reaches colors_ only on Close. The dialog holds colors_ by reference, so that object must
 * outlive it.
 */
#include "TfrmColorSet.h"

#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace wavetrak {
namespace {

struct ColorRow {
    const char* label;
    const char* swatch;
    const char* button;
    // A pointer to member, so a row can both read and write its field in whichever DisplayColors
    // it is applied to.
    ColorRef DisplayColors::*color;
};

// The position here is the row number that indexes swatches_, buttons_ and chosen_. A row missing
// from the end would still compile, with null pointers in it, so RowCount must change along with
// the table.
constexpr std::array<ColorRow, TfrmColorSet::RowCount> Rows{{
    {"Ch1 Color", "C1", "ToolbarButton972", &DisplayColors::Ch1},
    {"Ch2 Color", "C2", "ToolbarButton973", &DisplayColors::Ch2},
    {"Merge Color", "C3", "ToolbarButton974", &DisplayColors::Merge},
    {"Cursor Color", "C4", "ToolbarButton975", &DisplayColors::Cursor},
    {"Recall Color", "C5", "ToolbarButton976", &DisplayColors::Recall},
    {"Grid Color", "C6", "ToolbarButton977", &DisplayColors::Grid},
    {"GoNoGo", "C7", "ToolbarButton979", &DisplayColors::GoNoGo},
    // After the instrument's colours: the window's reference trace.
    {"Reference", "C8", "ToolbarButton980", &DisplayColors::Reference},
}};

constexpr int SwatchWidth = 70;
constexpr int SwatchHeight = 5;

// A thin dark line around the swatch, so a white or light colour stands out from the
// dialog's own light grey.
QFrame* SwatchFrame(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, QColor(64, 64, 64));
    frame->setPalette(palette);
    // 72 by 7 pixels: the 70 by 5 swatch sits at (1, 1) inside and leaves the line visible on all
    // four sides.
    frame->setFixedSize(SwatchWidth + 2, SwatchHeight + 2);
    return frame;
}

QPushButton* BlueButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setStyleSheet(QStringLiteral("color: blue;"));
    return button;
}

}  // namespace

// Red is the low byte, so 0x00FF8040 gives red 64, green 128, blue 255. The top byte is ignored.
QColor ToQColor(ColorRef color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// The reverse: red 64, green 128, blue 255 gives 0x00FF8040. Alpha is dropped and the top byte
// stays 0.
ColorRef ToColorRef(const QColor& color) {
    return static_cast<ColorRef>(color.red()) | static_cast<ColorRef>(color.green()) << 8 |
           static_cast<ColorRef>(color.blue()) << 16;
}

TfrmColorSet::TfrmColorSet(DisplayColors& colors, QWidget* parent)
    : QDialog(parent), colors_(colors) {
    setObjectName(QStringLiteral("frmColorSet"));
    setWindowTitle(QStringLiteral("Color Setting"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Closing deletes the dialog, so it must be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ClientWidth, ClientHeight);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 6);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(3);
    auto* heading = new QLabel(QStringLiteral("Color Setting"), this);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFrameShape(QFrame::Panel);
    heading->setFrameShadow(QFrame::Raised);
    heading->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    grid->addWidget(heading, 0, 0, 1, 3);

    for (int row = 0; row < RowCount; ++row) {
        const ColorRow& colorRow = Rows[static_cast<std::size_t>(row)];
        grid->addWidget(new QLabel(QString::fromLatin1(colorRow.label), this), row + 1, 0);
        auto* swatch = new QFrame(SwatchFrame(this));
        swatch->setObjectName(QString::fromLatin1(colorRow.swatch));
        swatch->setGeometry(1, 1, SwatchWidth, SwatchHeight);
        // A child widget otherwise leaves its background unpainted, and the palette colour set by
        // PaintSwatch would not show.
        swatch->setAutoFillBackground(true);
        swatches_[static_cast<std::size_t>(row)] = swatch;
        // The grid places the frame; the swatch moves with it as its child.
        grid->addWidget(swatch->parentWidget(), row + 1, 1);
        auto* button = BlueButton(QStringLiteral("C"), this);
        button->setObjectName(QString::fromLatin1(colorRow.button));
        button->setFixedSize(18, 20);
        buttons_[static_cast<std::size_t>(row)] = button;
        grid->addWidget(button, row + 1, 2);
        // The row is captured by value, because the loop variable is gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, row] { PickColor(row); });
        // Needs swatches_ filled for this row. It also seeds chosen_, so Close without a pick
        // writes the same colours back.
        PaintSwatch(row, colors_.*colorRow.color);
    }

    auto* defaults = BlueButton(QStringLiteral("&Default"), this);
    defaults->setObjectName(QStringLiteral("ToolbarButton978"));
    auto* close = BlueButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("ToolbarButton971"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addWidget(close);
    // The heading has grid row 0 and the colours rows 1 to 8, which leaves row 9 for these
    // buttons.
    grid->addLayout(buttons, RowCount + 1, 0, 1, 3);
    connect(defaults, &QPushButton::clicked, this, &TfrmColorSet::ToolbarButton978Click);
    connect(close, &QPushButton::clicked, this, &TfrmColorSet::ToolbarButton971Click);
}

void TfrmColorSet::PaintSwatch(int row, ColorRef color) {
    chosen_[static_cast<std::size_t>(row)] = color;
    QFrame* swatch = swatches_[static_cast<std::size_t>(row)];
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    swatch->setPalette(palette);
}

QColor TfrmColorSet::SwatchColor(int row) const {
    return ToQColor(chosen_[static_cast<std::size_t>(row)]);
}

void TfrmColorSet::PickColor(int row) {
    auto* picker = new QColorDialog(lastPicked_, this);
    picker->setObjectName(QStringLiteral("ColorDialog1"));
    picker->setOption(QColorDialog::DontUseNativeDialog);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QColorDialog::colorSelected, this, [this, row](const QColor& color) {
        lastPicked_ = color;
        PaintSwatch(row, ToColorRef(color));
    });
    // Returns at once, and the colour arrives later through colorSelected. Cancelling emits no
    // such signal, so the swatch and lastPicked_ stay as they were.
    picker->open();
}

void TfrmColorSet::ToolbarButton978Click() {
    // Written directly, so the close box does not bring the earlier colours back. Picks not yet
    // saved are lost as the swatches are repainted.
    colors_ = DisplayColors{};
    for (int row = 0; row < RowCount; ++row)
        PaintSwatch(row, colors_.*Rows[static_cast<std::size_t>(row)].color);
}

void TfrmColorSet::ToolbarButton971Click() {
    // Every row is written, including those not touched.
    for (int row = 0; row < RowCount; ++row)
        colors_.*Rows[static_cast<std::size_t>(row)].color = chosen_[static_cast<std::size_t>(row)];
    accept();
}

}  // namespace wavetrak
