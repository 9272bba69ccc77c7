/*
 * Shows a table of measurement statistics in a strip at the foot of the scope window, and makes
 * the window taller while the strip is visible. The toggle and the reset button only ask the model
 * and pass its update to apply_; the strip appears, disappears or refreshes when the owner then
 * calls Show. Choosing the other table calls Show directly, as the model's state doesn't change.
 * The height the window has at construction is kept as the height without the strip, so the window
 * must have its final size by then.
 */
#include "StatisticsStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <vector>

#include "CaptionColor.h"
#include "ReadingBackground.h"

namespace wavetrak {
namespace {

constexpr int ValueFontPixels = 9;  // as the parameter table's values
// Column c starts at 50 + 59c, so the ninth starts at 522 and, 55 wide, ends at 577, inside the
// box of 583. A wider step or another column needs a wider box.
constexpr int FirstColumn = 50;
constexpr int ColumnWidth = 59;
constexpr int FirstRow = 62;
constexpr int RowStep = 12;
constexpr int ChannelGap = 4;

QLabel* Cell(QWidget* parent, const QString& text, int left, int top, int width,
             Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(left, top, width, RowStep);
    // Fixed, so a new figure repaints the label alone and never asks for a new layout.
    label->setFixedSize(width, RowStep);
    label->setAlignment(alignment | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPixelSize(ValueFontPixels);
    label->setFont(font);
    return label;
}

// Rows are 12 apart, with 4 more pixels before the second channel's block. With six rows to a
// channel, row 5 is at 62 + 60 = 122 and row 6 at 62 + 72 + 4 = 138.
int RowTop(std::size_t row) {
    return FirstRow + static_cast<int>(row) * RowStep +
           (row >= StatisticsRowsPerChannel ? ChannelGap : 0);
}

}  // namespace

StatisticsStrip::StatisticsStrip(QWidget* window, QWidget* scopePage, ScopeWindowModel& model,
                                 std::function<bool()> running, ApplyUpdate apply)
    : QWidget(window),
      window_(window),
      windowHeight_(window->height()),
      model_(model),
      running_(std::move(running)),
      apply_(std::move(apply)) {
    setObjectName("StatisticsStrip");
    setGeometry(0, windowHeight_, window->width(), StripHeight);
    // Belongs to the scope page and not to the strip, so it stays in reach while the strip is
    // hidden.
    Toggle = new QCheckBox("Statistics", scopePage);
    Toggle->setObjectName("StatisticsToggle");
    Toggle->setGeometry(232, 432, 78, 20);
    Toggle->setToolTip(
        "Statistics of the measurements since RUN or Reset (stopped: of the history)");
    BuildTable();
    std::vector<QLabel*> readings{Note};
    for (const auto& row : Cells) readings.insert(readings.end(), row.begin(), row.end());
    FillWithWindowColour(*window, readings);
    Connect();
    // An explicit hide is needed: a child not hidden by itself would appear together with its
    // window.
    hide();
}

void StatisticsStrip::BuildTable() {
    auto* box = new QGroupBox("Measurement Statistics", this);
    box->setObjectName("StatisticsBox");
    box->setGeometry(0, 2, 583, StripHeight - 4);
    TableChoice = new QComboBox(box);
    TableChoice->setObjectName("StatisticsTableChoice");
    TableChoice->setGeometry(8, 18, 170, 24);
    TableChoice->addItems({"Parameter Information", "More Measurements"});
    Reset = new QPushButton("Reset", box);
    Reset->setObjectName("StatisticsReset");
    Reset->setGeometry(186, 18, 64, 24);
    Note = new QLabel(box);
    Note->setObjectName("StatisticsNote");
    Note->setGeometry(258, 20, 318, 20);
    Note->setFixedSize(318, 20);
    const QColor blue(0, 0, 255);
    for (std::size_t c = 0; c < Headers.size(); ++c) {
        Headers[c] = Cell(box, "", FirstColumn + static_cast<int>(c) * ColumnWidth, FirstRow - 16,
                          ColumnWidth - 4, Qt::AlignRight);
        Headers[c]->setObjectName(QString("StatisticsHeader%1").arg(c));
        QFont font = Headers[c]->font();
        // Replaces the 9 pixels that Cell has just set; the headers are larger than the values
        // below them.
        font.setPixelSize(12);
        Headers[c]->setFont(font);
        SetEnabledTextColor(Headers[c], blue);
    }
    // Read once for the row names. Show never rewrites them, so both tables must have the same
    // rows in the same order; the headers, cells and note stay empty until Show fills them.
    const StatisticsTableTexts texts = model_.StatisticsView().Table(StatisticsSet::Parameters);
    for (std::size_t row = 0; row < Cells.size(); ++row) {
        // The channel on the first row of its block, so the names fit the parameter
        // table's first column.
        const QString channel = row % StatisticsRowsPerChannel != 0 ? ""
                                : row < StatisticsRowsPerChannel    ? "CH1 "
                                                                    : "CH2 ";
        // The names cover one channel and are used again for the second by the remainder: with six
        // rows to a channel, row 7 takes name 1 and has no prefix, while row 6 takes name 0 behind
        // "CH2 ".
        RowNames[row] = Cell(
            box, channel + QString::fromStdString(texts.rowNames[row % StatisticsRowsPerChannel]),
            8, RowTop(row), 42, Qt::AlignLeft);
        RowNames[row]->setObjectName(QString("StatisticsRow%1").arg(row));
        for (std::size_t c = 0; c < Cells[row].size(); ++c) {
            Cells[row][c] = Cell(box, "", FirstColumn + static_cast<int>(c) * ColumnWidth,
                                 RowTop(row), ColumnWidth - 4, Qt::AlignRight);
        }
    }
}

// running_ is called at each click and not stored, so the model gets the state of that moment.
void StatisticsStrip::Connect() {
    connect(Toggle, &QCheckBox::toggled, this,
            [this](bool on) { apply_(model_.ShowStatistics(on, running_())); });
    connect(Reset, &QPushButton::clicked, this, [this] { apply_(model_.ResetStatistics()); });
    connect(TableChoice, &QComboBox::activated, this, [this] { Show(); });
}

// Brings the strip in line with the model, and can be called after every update: the window is
// resized only when the visibility differs, and a hidden strip returns before any table is made.
void StatisticsStrip::Show() {
    const bool shown = model_.StatisticsView().Shown();
    if (shown != isVisible()) {
        setVisible(shown);
        FitWindow();
    }
    if (!shown) return;
    // Anything but index 1, a list without a selection included, shows the parameter table.
    const StatisticsTableTexts table = model_.StatisticsView().Table(
        TableChoice->currentIndex() == 1 ? StatisticsSet::More : StatisticsSet::Parameters);
    for (std::size_t c = 0; c < Headers.size(); ++c)
        Headers[c]->setText(QString::fromStdString(table.headers[c]));
    for (std::size_t row = 0; row < Cells.size(); ++row) {
        for (std::size_t c = 0; c < Cells[row].size(); ++c)
            Cells[row][c]->setText(QString::fromStdString(table.cells[row][c]));
    }
    Note->setText(QString::fromStdString(table.note));
}

// The window is of a fixed size; the sub-window around it follows.
void StatisticsStrip::FitWindow() {
    // Computed from the stored height and not the present one, so repeated toggling doesn't add
    // up: a base of 500 gives 720 with the strip and 500 again without it.
    window_->setFixedSize(window_->width(), windowHeight_ + (isVisible() ? StripHeight : 0));
    // The cast gives null when the window doesn't sit in an MDI sub-window, and then there is no
    // frame to adjust.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window_->parentWidget())) frame->adjustSize();
}

}  // namespace wavetrak
