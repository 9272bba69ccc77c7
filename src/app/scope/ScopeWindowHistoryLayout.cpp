// The controls a scope window has beyond its original form: the history strip, the
// "Trend" page and the popup items that go with them.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QTabWidget>

#include "ScopeScreen.h"
#include "ScopeWindowControls.h"
#include "TrendPlot.h"
#include "control/FrontPanelKeys.h"
#include "scope/trend/TrendLine.h"

namespace wavetrak {
namespace {

// The front-panel keys come from FrontPanelKeyNames, so the tip follows that table; the two
// history keys are added by hand at the end. Names are converted by pointer and length and need no
// terminating null.
QString KeysToolTip() {
    QString tip = "Keys while the picture has the focus:";
    for (const FrontPanelKeyName& key : FrontPanelKeyNames()) {
        tip += QString("\n%1\t%2")
                   .arg(QString::fromUtf8(key.name.data(), key.name.size()),
                        QString::fromUtf8(key.does.data(), key.does.size()));
    }
    return tip + "\n, and .\tstep back and forth through the history (stopped)";
}

void BuildHistoryStrip(QWidget* page, ScopeWindowControls& c) {
    c.HistorySlider = new QSlider(Qt::Horizontal, page);
    c.HistorySlider->setObjectName("HistorySlider");
    // Narrower than the row, so the "Statistics" toggle has its place beside it.
    c.HistorySlider->setGeometry(6, 432, 220, 20);
    // A single position and disabled, as there are no frames to step through yet.
    c.HistorySlider->setRange(0, 0);
    c.HistorySlider->setEnabled(false);
    c.HistorySlider->setToolTip("Frame history of this window (stopped: drag, or , and . keys)");
    c.HistoryLabel = new QLabel(page);
    c.HistoryLabel->setObjectName("HistoryLabel");
    // The slider ends at 6 + 220 = 226, which leaves 88 pixels before this label for the toggle.
    c.HistoryLabel->setGeometry(314, 432, 270, 20);
    c.HistoryLabel->setFixedSize(270, 20);  // a new count never asks for a new layout
}

void BuildTrendPage(QTabWidget* pages, ScopeWindowControls& c) {
    // Made without a parent; addTab hands it to the tab widget.
    c.TabSheet4 = new QWidget;
    c.TabSheet4->setObjectName("TabSheet4");
    pages->addTab(c.TabSheet4, "Trend");
    auto* caption = new QLabel("Measurement", c.TabSheet4);
    caption->setGeometry(8, 10, 84, 22);
    c.TrendChoice = new QComboBox(c.TabSheet4);
    c.TrendChoice->setObjectName("TrendChoice");
    c.TrendChoice->setGeometry(96, 8, 180, 24);
    // Items are added in label order, so an item's index in the list is its parameter label's
    // index; sorting or inserting items would break that.
    for (std::size_t label = 0; label < ParameterLabelCount; ++label) {
        c.TrendChoice->addItem(QString::fromStdString(TrendColumnName(label)));
    }
    c.TrendFile = new QLabel("No trend log", c.TabSheet4);
    c.TrendFile->setObjectName("TrendFile");
    c.TrendFile->setGeometry(286, 10, 300, 22);
    c.TrendFile->setFixedSize(300, 22);
    c.TrendPlot1 = new TrendPlot(c.TabSheet4);
    c.TrendPlot1->setObjectName("TrendPlot1");
    // Ends at 40 + 412 = 452, level with the foot of the history strip (432 + 20).
    c.TrendPlot1->setGeometry(4, 40, 588, 412);
}

}  // namespace

// Needs the controls of BuildScopeWindowControls in place, since it uses the picture, combo boxes,
// pages and popup menu without checking them for null.
void BuildHistoryControls(ScopeWindowControls& c) {
    // A plain widget takes no keyboard focus by default; this lets the picture get it by click or
    // Tab.
    c.PaintBox1->setFocusPolicy(Qt::StrongFocus);
    c.PaintBox1->setToolTip(KeysToolTip());
    const QString volts =
        "\n+ and - on the picture: the instrument's volts per division of "
        "the selected channel";
    c.ComboBox2->setToolTip("CH1 volts per division of the display" + volts);
    c.ComboBox3->setToolTip("CH2 volts per division of the display" + volts);
    c.ComboBox4->setToolTip(
        "Time per division of the display\nPageUp and PageDown on the picture: the "
        "instrument's time per division");
    BuildHistoryStrip(c.TabSheet1, c);
    BuildTrendPage(c.PageControl1, c);
    c.PopupMenu1->addSeparator();
    c.ExportHistory1 = c.PopupMenu1->addAction("Export History...");
    c.ExportHistory1->setEnabled(false);
    c.StartTrendLog1 = c.PopupMenu1->addAction("Start Trend Log...");
    c.StopTrendLog1 = c.PopupMenu1->addAction("Stop Trend Log");
    // No log is running at first, so only starting one is offered.
    c.StopTrendLog1->setEnabled(false);
}

}  // namespace wavetrak
