/*
 * Copies texts, selections and enabled states from the view model and the window's updates into
 * the widgets, and reads the shown page and the notes back out. ShowScopeChanges goes by change
 * flags and ShowButtons by optional fields, so a control that neither names is left alone. Lists
 * and the slider are changed under a QSignalBlocker, since their handlers would otherwise take a
 * refresh for the user's choice. The functions keep no state of their own and need the controls to
 * have been built.
 */
#include "ScopeWindowShow.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>

#include "CaptionColor.h"

namespace wavetrak {
namespace {

const QColor RunColor(0, 0, 255);
const QColor StopColor(255, 0, 0);

// Reads the bytes as UTF-8; file names go through QFile::decodeName instead, as in ShowTrendState.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Clearing a box and adding its first item both move the current index, to -1 and then to 0, which
// would be signalled as two changes. The box is left on its first item, so a Select has to follow.
void FillList(QComboBox* box, const SelectorItems& items) {
    const QSignalBlocker blocker(box);
    box->clear();
    for (const std::string& item : items) box->addItem(Text(item));
}

// NoSelection (-1) leaves the list without a selection.
void Select(QComboBox* box, int index) {
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

void ShowSettingsReadouts(const ScopeWindowControls& c, const SettingsReadouts& r) {
    c.C1A->setText(Text(r.C1A));
    c.C1B->setText(Text(r.C1B));
    c.C2A->setText(Text(r.C2A));
    c.C2B->setText(Text(r.C2B));
    c.CM1->setText(Text(r.CM1));
    c.CM2->setText(Text(r.CM2));
    c.Cm3->setText(Text(r.Cm3));
    c.CM4->setText(Text(r.CM4));
    c.CT1->setText(Text(r.CT1));
    c.CT2->setText(Text(r.CT2));
}

void ShowParameters(const ScopeWindowControls& c, const ParameterLabels& parameters) {
    // Index i runs as in BuildParameterInformation, nine values of CH 1 and then nine of CH 2, so
    // parameters[9] is "P.P" of CH 2.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        c.Parameters[i]->setText(Text(parameters[i]));
    }
}

void ShowCursorReadouts(const ScopeWindowControls& c, const CursorReadouts& r) {
    c.C_DX->setText(Text(r.C_DX));
    c.C_Freq->setText(Text(r.C_Freq));
    c.C_X1->setText(Text(r.C_X1));
    c.C_X2->setText(Text(r.C_X2));
    c.C_DY->setText(Text(r.C_DY));
    c.C_DY2->setText(Text(r.C_DY2));
}

void ShowCaption(QPushButton* button, const ButtonCaption& caption) {
    button->setText(Text(caption.text));
    SetEnabledTextColor(button, caption.alert ? StopColor : RunColor);
}

// A template because it serves both a slider and a menu action, which share no base class with
// these methods.
template <typename Control>
void SetEnabled(Control* control, bool on) {
    if (control->isEnabled() != on) control->setEnabled(on);
}

}  // namespace

void ShowScopeChanges(const ScopeWindowControls& c, const ScopeViewModel& model,
                      ScopeChange changes) {
    const ScopeDisplayState& display = model.Display();
    if (HasChange(changes, ChangedSettingsReadouts)) ShowSettingsReadouts(c, model.Readouts());
    if (HasChange(changes, ChangedParameters)) ShowParameters(c, model.Parameters());
    if (HasChange(changes, ChangedCursorReadouts)) ShowCursorReadouts(c, model.CursorTexts());
    if (HasChange(changes, ChangedCh1VoltItems)) FillList(c.ComboBox2, model.Ch1VoltItems());
    if (HasChange(changes, ChangedCh2VoltItems)) FillList(c.ComboBox3, model.Ch2VoltItems());
    if (HasChange(changes, ChangedTimeItems)) FillList(c.ComboBox4, model.TimeItems());
    // Must come after the fills, which lose the selection: if the CH 1 list is refilled while item
    // 3 is selected, the box stands on item 0 until Select puts it back on 3. Setting the other
    // two boxes again changes nothing.
    if (HasChange(changes, ChangedCh1VoltItems | ChangedCh2VoltItems | ChangedTimeItems |
                               ChangedSelections)) {
        Select(c.ComboBox2, display.Ch1VoltSelection);
        Select(c.ComboBox3, display.Ch2VoltSelection);
        Select(c.ComboBox4, display.TimeSelection);
    }
    // A style without a button is ignored and the checked button stays: with three buttons, 2
    // selects "FULL" and 3 does nothing. setChecked emits toggled but not clicked.
    if (HasChange(changes, ChangedGridStyle) && display.GridStyle < c.GridButtons.size()) {
        c.GridButtons[display.GridStyle]->setChecked(true);
    }
    if (HasChange(changes, ChangedCursorType)) Select(c.ComboBox1, display.Cursors.CursorType);
}

// An empty optional means no change, not off, so an update can carry a new caption without
// touching the enabled state.
void ShowButtons(const ScopeWindowControls& c, const ScopeWindowUpdate& update) {
    if (update.runCaption) ShowCaption(c.BitBtn1, *update.runCaption);
    if (update.runEnabled) c.BitBtn1->setEnabled(*update.runEnabled);
    if (update.setupCaption) ShowCaption(c.ToolbarButton971, *update.setupCaption);
    if (update.setupEnabled) c.ToolbarButton971->setEnabled(*update.setupEnabled);
    if (update.capture) {
        c.BMPSave->setEnabled(update.capture->saveEnabled);
        c.BMPCapt->setEnabled(update.capture->captureEnabled);
    }
}

void ShowHistoryStrip(const ScopeWindowControls& c, const HistoryStrip& strip) {
    const QString text = Text(strip.text);
    if (c.HistoryLabel->text() != text) c.HistoryLabel->setText(text);
    // The range is set before the value, which the slider clamps to it: going from a maximum of 10
    // to 20 with value 15, the other order would stop at 10. The blocker also covers the value
    // change that a shrinking range causes by itself.
    if (c.HistorySlider->maximum() != strip.maximum || c.HistorySlider->value() != strip.value) {
        const QSignalBlocker blocker(c.HistorySlider);
        c.HistorySlider->setRange(0, strip.maximum);
        c.HistorySlider->setValue(strip.value);
    }
    SetEnabled(c.HistorySlider, strip.sliderEnabled);
    SetEnabled(c.ExportHistory1, strip.exportEnabled);
}

void ShowTrendState(const ScopeWindowControls& c, const TrendLogState& state) {
    c.StartTrendLog1->setEnabled(state.startEnabled);
    c.StopTrendLog1->setEnabled(state.stopEnabled);
    // The strings can hold a path in the file system's own encoding, which decodeName turns into
    // readable characters; Text would take the bytes for UTF-8.
    c.TrendFile->setText(QFile::decodeName(QByteArray::fromStdString(state.text)));
    c.TrendFile->setToolTip(QFile::decodeName(QByteArray::fromStdString(state.file)));
}

ScopePage ShownPage(const ScopeWindowControls& c) {
    const QWidget* page = c.PageControl1->currentWidget();
    if (page == c.TabSheet2) return ScopePage::ImageView;
    if (page == c.TabSheet3) return ScopePage::Notes;
    if (page == c.TabSheet4) return ScopePage::Trend;
    // Any page other than the three tested above counts as the scope, so a new tab needs its own
    // test, or ScopeWindowKeys would take "Copy Picture" keys on it.
    return ScopePage::Scope;
}

std::vector<std::string> NotesLinesOf(const ScopeWindowControls& c) {
    std::vector<std::string> lines;
    // Empty lines are kept, and a final line break adds one: "a\n" gives "a" and "", and an empty
    // memo gives a single empty line, not an empty vector.
    for (const QString& line : c.Memo1->toPlainText().split('\n')) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

}  // namespace wavetrak
