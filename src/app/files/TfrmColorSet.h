#pragma once

#include <QColor>
#include <QDialog>
#include <array>

#include "base/GlobalSettings.h"

class QFrame;
class QPushButton;

namespace wavetrak {

// "Color Setting": seven swatches of the instrument's colours and the reference's after
// them (the dialog a row taller for it), each with a "C" button that picks a new colour for the
// swatch. "&Close" copies the swatches into the display colours; "&Default" sets the
// default colours at once; the window's close box copies nothing.
class TfrmColorSet : public QDialog {
    Q_OBJECT
  public:
    static constexpr int ClientWidth = 187;
    // 224 for the seven rows, and a row for the reference.
    static constexpr int ClientHeight = 224 + 22;
    static constexpr int RowCount = 8;

    TfrmColorSet(DisplayColors& colors, QWidget* parent = nullptr);

    QColor SwatchColor(int row) const;
    QPushButton& ColorButton(int row) const { return *buttons_[row]; }

    // "C" of a row: the colour picker, which starts from the colour chosen last.
    void PickColor(int row);
    void ToolbarButton978Click();  // "&Default"
    void ToolbarButton971Click();  // "&Close"

  private:
    void PaintSwatch(int row, ColorRef color);

    DisplayColors& colors_;
    std::array<QFrame*, RowCount> swatches_{};
    std::array<QPushButton*, RowCount> buttons_{};
    std::array<ColorRef, RowCount> chosen_{};
    QColor lastPicked_ = Qt::black;
};

// 0x00BBGGRR, red in the low byte, to and from the toolkit's colour.
QColor ToQColor(ColorRef color);
ColorRef ToColorRef(const QColor& color);

}  // namespace wavetrak
