#include "TfrmOSCChild.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <utility>

#include "ScopeScreen.h"

namespace wavetrak {

namespace {

CalendarDate Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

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

constexpr ScopeChange EverythingChanged = static_cast<ScopeChange>(~0u);

}  // namespace

TfrmOSCChild::TfrmOSCChild(ScopeWindowHost& host, int slot, QWidget* parent)
    : QWidget(parent),
      host_(host),
      slot_(slot),
      model_(Today()),
      history_(static_cast<std::size_t>(std::max(host.HistoryFrames(), 0))) {
    setObjectName("frmOSCChild");
    setFixedSize(ClientWidth, ClientHeight);
    // Filled by itself, so a changed reading repaints the window's own widgets and not the
    // frame and title bar of the window around it.
    setAutoFillBackground(true);
    c_ = BuildScopeWindowControls(this);
    SetNotesLines(model_.NotesLines());
    Connect();
    WatchKeys();
    // The model was created with its fresh frame loaded: every control shows it.
    ShowChanges(EverythingChanged);
    RefreshScope();
}

TfrmOSCChild::~TfrmOSCChild() = default;

void TfrmOSCChild::Connect() {
    ConnectScopePage();
    ConnectCapture();
    ConnectPictures();
    ConnectHistory();
    ConnectTrend();
}

void TfrmOSCChild::ConnectScopePage() {
    connect(c_.PaintBox1, &ScopeScreen::mousePressed, this, &TfrmOSCChild::PaintBox1MouseDown);
    connect(c_.PaintBox1, &ScopeScreen::mouseMoved, this, &TfrmOSCChild::PaintBox1MouseMove);
    connect(c_.PaintBox1, &ScopeScreen::mouseReleased, this, &TfrmOSCChild::PaintBox1MouseUp);
    for (std::size_t tag = 0; tag < c_.GridButtons.size(); ++tag) {
        connect(c_.GridButtons[tag], &QRadioButton::clicked, this,
                [this, tag] { Apply(model_.SelectGridStyle(static_cast<int>(tag))); });
    }
    // "activated" fires for the user's choice only, so filling a list never re-enters.
    connect(c_.ComboBox1, &QComboBox::activated, this,
            [this](int index) { Apply(model_.SelectCursorType(index)); });
    connect(c_.ComboBox2, &QComboBox::activated, this,
            [this](int index) { Apply(model_.SelectChannel1Scale(index)); });
    connect(c_.ComboBox3, &QComboBox::activated, this,
            [this](int index) { Apply(model_.SelectChannel2Scale(index)); });
    connect(c_.ComboBox4, &QComboBox::activated, this,
            [this](int index) { Apply(model_.SelectTimeScale(index)); });
    connect(c_.Ch1Waveform, &QAction::triggered, this,
            [this] { Apply(model_.ToggleCh1Waveform()); });
    connect(c_.Ch2Waveform, &QAction::triggered, this,
            [this] { Apply(model_.ToggleCh2Waveform()); });
    connect(c_.ArithWaveform, &QAction::triggered, this,
            [this] { Apply(model_.ToggleMathWaveform()); });
    connect(c_.RecallWaveform, &QAction::triggered, this,
            [this] { Apply(model_.ToggleRecallWaveform()); });
    connect(c_.GoNogoRange, &QAction::triggered, this,
            [this] { Apply(model_.ToggleRangeDisplay()); });
    connect(c_.PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(c_.ToolbarButton971, &QPushButton::clicked, this, &TfrmOSCChild::ToolbarButton971Click);
    connect(c_.BitBtn1, &QPushButton::clicked, this, &TfrmOSCChild::RealTimeClick);
}

void TfrmOSCChild::Apply(const ScopeViewUpdate& update) {
    ShowChanges(update.changes);
    if (update.redraw != RedrawNothing) {
        pictures_.Paint(model_, update, host_.Colors());
        c_.PaintBox1->ShowPicture(pictures_.Screen());
    }
    if (HasRedraw(update.redraw, RedrawPopupMenu)) {
        c_.PopupMenu1->popup(c_.PaintBox1->mapToGlobal(popupAt_));
    }
    if (update.command) {
        host_.Instrument().SendValueCommand(update.command->value, update.command->code);
    }
}

// Refills only what the model changed, without running the controls' change handlers:
// these show the model's state, not a choice of the user.
void TfrmOSCChild::ShowChanges(ScopeChange changes) {
    const ScopeDisplayState& display = model_.Display();
    if (HasChange(changes, ChangedSettingsReadouts)) ShowSettingsReadouts();
    if (HasChange(changes, ChangedParameters)) ShowParameters();
    if (HasChange(changes, ChangedCursorReadouts)) ShowCursorReadouts();
    if (HasChange(changes, ChangedCh1VoltItems)) FillList(c_.ComboBox2, model_.Ch1VoltItems());
    if (HasChange(changes, ChangedCh2VoltItems)) FillList(c_.ComboBox3, model_.Ch2VoltItems());
    if (HasChange(changes, ChangedTimeItems)) FillList(c_.ComboBox4, model_.TimeItems());
    if (HasChange(changes, ChangedCh1VoltItems | ChangedCh2VoltItems | ChangedTimeItems |
                               ChangedSelections)) {
        Select(c_.ComboBox2, display.Ch1VoltSelection);
        Select(c_.ComboBox3, display.Ch2VoltSelection);
        Select(c_.ComboBox4, display.TimeSelection);
    }
    if (HasChange(changes, ChangedGridStyle) && display.GridStyle < c_.GridButtons.size()) {
        c_.GridButtons[display.GridStyle]->setChecked(true);
    }
    if (HasChange(changes, ChangedCursorType)) Select(c_.ComboBox1, display.Cursors.CursorType);
}

void TfrmOSCChild::ShowSettingsReadouts() {
    const SettingsReadouts& r = model_.Readouts();
    c_.C1A->setText(Text(r.C1A));
    c_.C1B->setText(Text(r.C1B));
    c_.C2A->setText(Text(r.C2A));
    c_.C2B->setText(Text(r.C2B));
    c_.CM1->setText(Text(r.CM1));
    c_.CM2->setText(Text(r.CM2));
    c_.Cm3->setText(Text(r.Cm3));
    c_.CM4->setText(Text(r.CM4));
    c_.CT1->setText(Text(r.CT1));
    c_.CT2->setText(Text(r.CT2));
}

void TfrmOSCChild::ShowParameters() {
    const ParameterLabels& parameters = model_.Parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        c_.Parameters[i]->setText(Text(parameters[i]));
    }
}

void TfrmOSCChild::ShowCursorReadouts() {
    const CursorReadouts& r = model_.CursorTexts();
    c_.C_DX->setText(Text(r.C_DX));
    c_.C_Freq->setText(Text(r.C_Freq));
    c_.C_X1->setText(Text(r.C_X1));
    c_.C_X2->setText(Text(r.C_X2));
    c_.C_DY->setText(Text(r.C_DY));
    c_.C_DY2->setText(Text(r.C_DY2));
}

// While running, a frame after a reply with channel samples brings new traces: it is
// kept in the history and logged. Any frame loaded ends the browsing of the history.
void TfrmOSCChild::LoadFrame(const TScopeFrame& frame) {
    const ScopeInstrument& instrument = host_.Instrument();
    const std::uint32_t traces = instrument.TraceReplies();
    const bool newTraces = instrument.Running() && traces != lastTraceReplies_;
    lastTraceReplies_ = traces;
    const bool wasBrowsing = std::exchange(browsing_, false);
    Apply(model_.LoadFrame(frame));
    if (newTraces) {
        KeepAcquiredFrame(QDateTime::currentMSecsSinceEpoch());
    } else if (wasBrowsing) {
        UpdateHistoryStrip();
    }
}

void TfrmOSCChild::SetMathMode(std::uint8_t mode) {
    Apply(model_.SetMathMode(mode));
}

void TfrmOSCChild::RefreshScope() {
    Apply(model_.RefreshScope());
}

const TScopeFrame& TfrmOSCChild::Frame() const {
    return model_.Frame();
}

std::vector<std::string> TfrmOSCChild::NotesLines() const {
    std::vector<std::string> lines;
    for (const QString& line : c_.Memo1->toPlainText().split('\n')) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

void TfrmOSCChild::SetNotesLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) text << Text(line);
    c_.Memo1->setPlainText(text.join('\n'));
    model_.SetNotesLines(lines);
}

void TfrmOSCChild::PaintBox1MouseDown(MouseButton button, int x, int y) {
    popupAt_ = QPoint(x, y);
    Apply(model_.PressMouse(button, x, y));
}

void TfrmOSCChild::PaintBox1MouseMove(int x, int y) {
    Apply(model_.MoveMouse(x, y));
}

void TfrmOSCChild::PaintBox1MouseUp(MouseButton button, int x, int y) {
    Apply(model_.ReleaseMouse(button, x, y));
}

void TfrmOSCChild::ScrollBar1Scroll() {
    const int position = c_.ScrollBar1->value();
    host_.Instrument().SendKnobCommand(static_cast<std::uint16_t>(position), KnobKind::Contrast);
    c_.ScrollBar1->setToolTip(QString("Contrast Setting (%1%)").arg(position));
}

void TfrmOSCChild::FormActivate() {
    host_.ScopeWindowActivated(slot_);
    PageControl1Change();
}

void TfrmOSCChild::PageControl1Change() {
    if (c_.PageControl1->currentWidget() == c_.TabSheet1) {
        host_.EnableScopeControls();
    } else if (c_.PageControl1->currentWidget() == c_.TabSheet2 && host_.Instrument().Running()) {
        RealTimeClick();
    }
}

void TfrmOSCChild::mousePressEvent(QMouseEvent* event) {
    FormActivate();
    QWidget::mousePressEvent(event);
}

void TfrmOSCChild::ToolbarButton971Click() {
    host_.Instrument().StartSetup(slot_);
}

void TfrmOSCChild::SetPagesEnabled(bool on) {
    c_.PageControl1->setEnabled(on);
}

void TfrmOSCChild::closeEvent(QCloseEvent* event) {
    host_.ScopeWindowClosed(slot_);
    event->accept();
}

}  // namespace wavetrak
