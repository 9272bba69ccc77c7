/*
 * Joins a scope window's controls to its models and to the host with its instrument. Signals from
 * the controls and keys call a model, which returns an update, and the two Apply overloads carry
 * that out: one for the whole window, the other for the scope view it may contain. Frames enter
 * through LoadFrame and take the same way. Updates are where the models' requests reach the
 * instrument, while a few handlers, such as the setup button and the front panel keys, address it
 * directly. The spectrum page, the statistics strip and the analysis helper must exist before an
 * update with a part for them is applied.
 */
#include "TfrmOSCChild.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>

#include "ScopeScreen.h"
#include "ScopeWindowShow.h"
#include "SpectrumPage.h"
#include "StatisticsStrip.h"

namespace wavetrak {

namespace {

CalendarDate Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

// Has every bit set, so ShowScopeChanges treats each control as changed.
constexpr ScopeChange EverythingChanged = static_cast<ScopeChange>(~0u);

}  // namespace

// A negative number of history frames from the host is taken as 0; converted directly to
// std::size_t it would become an enormous count. keys_ and output_ are given c_ before the body
// fills it, so the body builds the controls first and calls Watch only later.
TfrmOSCChild::TfrmOSCChild(ScopeWindowHost& host, int slot, QWidget* parent)
    : QWidget(parent),
      host_(host),
      slot_(slot),
      window_(Today(), static_cast<std::size_t>(std::max(host.HistoryFrames(), 0)), trendLog_),
      model_(window_.View()),
      keys_(*this, c_, host, model_),
      contrast_(host),
      output_(*this, c_, host, model_, pictures_),
      historyExport_(*this) {
    setObjectName("frmOSCChild");
    // Has to come before the statistics strip is created, which reads the window's height in its
    // constructor and places itself below it.
    setFixedSize(ClientWidth, ClientHeight);
    // Filled by itself, so a changed reading repaints the window's own widgets and not the
    // frame and title bar of the window around it.
    setAutoFillBackground(true);
    c_ = BuildScopeWindowControls(this);
    const auto apply = [this](const ScopeWindowUpdate& update) { Apply(update); };
    spectrumPage_ = new SpectrumPage(*c_.PageControl1, window_, host_, apply);
    statisticsStrip_ = new StatisticsStrip(
        this, c_.TabSheet1, window_, [this] { return Running(); }, apply);
    SetNotesLines(model_.NotesLines());
    Connect();
    // Apply uses analysis_ without a null check, so an update with an analysis part can be applied
    // only from here on.
    analysis_ = std::make_unique<ScopeWindowAnalysis>(
        this, c_, window_, [this](const ScopeWindowUpdate& update) { Apply(update); });
    keys_.Watch();
    contrast_.Watch(*c_.ScrollBar1);
    // The model was created with its fresh frame loaded: every control shows it.
    ShowScopeChanges(c_, model_, EverythingChanged);
    ShowHistoryStrip(c_, window_.Strip(Running()));
    // Paints the first picture, once the controls already show the model's state.
    RefreshScope();
}

// Defined here because the unique_ptr holding the analysis needs the complete type to delete it.
TfrmOSCChild::~TfrmOSCChild() = default;

void TfrmOSCChild::Connect() {
    ConnectScopePage();
    ConnectHelpers();
    ConnectCapture();
    ConnectHistory();
    ConnectTrend();
}

void TfrmOSCChild::ConnectScopePage() {
    connect(c_.PaintBox1, &ScopeScreen::mousePressed, this, &TfrmOSCChild::PaintBox1MouseDown);
    connect(c_.PaintBox1, &ScopeScreen::mouseMoved, this,
            [this](int x, int y) { Apply(model_.MoveMouse(x, y)); });
    connect(c_.PaintBox1, &ScopeScreen::mouseReleased, this,
            [this](MouseButton button, int x, int y) { Apply(model_.ReleaseMouse(button, x, y)); });
    // The button's position in the array is the grid style sent to the model. The tag is captured
    // by value, since the loop variable is gone when a button is clicked.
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
    // Clicking another tab raises both this signal and tabBarClicked, so PageControl1Change can
    // run twice for one click. It asks for the shown page each time and ignores the index in the
    // signal.
    connect(c_.PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    // A press on the tabs, the shown one too, is the page shown again.
    connect(c_.PageControl1, &QTabWidget::tabBarClicked, this, [this] { PageControl1Change(); });
    connect(c_.ToolbarButton971, &QPushButton::clicked, this,
            [this] { host_.Instrument().StartSetup(slot_); });
    connect(c_.BitBtn1, &QPushButton::clicked, this, &TfrmOSCChild::RealTimeClick);
    connect(c_.LargeView1, &QAction::triggered, this, &TfrmOSCChild::LargeView1Click);
}

void TfrmOSCChild::ConnectHelpers() {
    connect(&keys_, &ScopeWindowKeys::copyPicturePressed, this, [this] { output_.CopyPicture(); });
    connect(&keys_, &ScopeWindowKeys::historyStepped, this,
            [this](int step) { Apply(window_.StepHistory(step, Running())); });
    connect(&keys_, &ScopeWindowKeys::frontPanelPressed, this, &TfrmOSCChild::ApplyFrontPanelPress);
    connect(c_.CopyPicture, &QAction::triggered, this, [this] { output_.CopyPicture(); });
    connect(c_.SavePictureAs, &QAction::triggered, this, [this] { output_.SavePictureAs(); });
    connect(c_.ExportData, &QAction::triggered, this, [this] { output_.Export(); });
    connect(c_.ScopeScreenCapture1, &QAction::triggered, this, [this] { output_.SaveScreenBmp(); });
    connect(c_.ScopeDMMDataSave1, &QAction::triggered, this, [this] { output_.SaveData(); });
}

// Updates the controls first, then the picture, and sends the instrument's command last. The
// changes are shown even when nothing is to be redrawn.
void TfrmOSCChild::Apply(const ScopeViewUpdate& update) {
    ShowScopeChanges(c_, model_, update.changes);
    if (update.redraw != RedrawNothing) {
        pictures_.Paint(model_, update, host_.Colors());
        scenes_.Paint(model_, update, host_.Colors());
        // The screen gets both the raster picture and the scene; the large view, if there is one,
        // gets the same scene and so stays in step with it.
        c_.PaintBox1->ShowPicture(pictures_.Screen(), scenes_.Screen());
        if (largeView_) largeView_->ShowScene(scenes_.Screen());
    }
    if (HasRedraw(update.redraw, RedrawPopupMenu)) {
        // popup returns at once, unlike exec, so a command in the same update is sent without
        // waiting for the menu to close. The position is that of the last mouse press, in the
        // screen's own coordinates until mapped here.
        c_.PopupMenu1->popup(c_.PaintBox1->mapToGlobal(popupAt_));
    }
    if (update.command) {
        host_.Instrument().SendValueCommand(update.command->value, update.command->code);
    }
}

void TfrmOSCChild::Apply(const ScopeWindowUpdate& update) {
    // A request to start replaces the rest of the update. If the instrument starts, the model's
    // RunStarted update is applied instead; if it doesn't, nothing changes in the window.
    // RunStarted must not ask for a start itself, or the two would call each other repeatedly.
    if (update.run == RunRequest::Start) {
        if (host_.Instrument().StartRun()) Apply(window_.RunStarted());
        return;
    }
    // Unlike a start, a stop goes on to the rest of the update, which is applied with the
    // instrument already told to stop.
    if (update.run == RunRequest::Stop) host_.Instrument().StopRun();
    if (update.runStartedHere) host_.RunStarted(slot_);
    // An empty optional means "leave as it is", which differs from a value of false, which
    // disables the controls.
    if (update.realTimeControlsEnabled) {
        host_.SetRealTimeControlsEnabled(*update.realTimeControlsEnabled);
    }
    if (update.enableScopeControls) host_.EnableScopeControls();
    if (update.hostControlsEnabled) host_.SetControlsEnabled(*update.hostControlsEnabled);
    ShowButtons(c_, update);
    if (update.view) Apply(*update.view);
    if (update.strip) ShowHistoryStrip(c_, *update.strip);
    if (update.analysis) analysis_->Show(*update.analysis);
    if (update.spectrum.redraw || update.spectrum.readouts) spectrumPage_->Show(update.spectrum);
    if (update.statistics) statisticsStrip_->Show();
    ApplyTrend(update.trend);
    if (update.loadPicture) ShowReceivedPicture();
}

// The same messages as the controls the keys stand for, through the same sending: a
// marker's command from the model as after a drag, the rest as the menus send them.
void TfrmOSCChild::ApplyFrontPanelPress(const FrontPanelPress& press) {
    // The parts of a press are independent and several may be set. The message goes out before the
    // model is told of the scale.
    if (press.marker) Apply(model_.StepMarker(press.marker->target, press.marker->steps));
    if (press.message) host_.Instrument().SendCommand(press.message->values, press.message->code);
    if (press.scale) Apply(model_.ScaleSent(*press.scale));
    if (press.levelToMiddle) Apply(model_.TriggerLevelSentToMiddle());
}

bool TfrmOSCChild::Running() const {
    return host_.Instrument().Running();
}

// One time stamp serves both the model and the signal, so a receiver of tracedFrameLoaded can
// match it to the frame the model took. The signal comes after Apply, when the controls have been
// updated for that frame.
void TfrmOSCChild::LoadFrame(const TScopeFrame& frame) {
    const ScopeInstrument& instrument = host_.Instrument();
    const qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    const ScopeWindowUpdate update =
        window_.FrameArrived(frame, instrument.Running(), instrument.TraceReplies(), stamp);
    Apply(update);
    if (update.tracedFrame) emit tracedFrameLoaded(slot_, stamp);
}

void TfrmOSCChild::SetMathMode(std::uint8_t mode) {
    Apply(model_.SetMathMode(mode));
}

void TfrmOSCChild::RefreshScope() {
    Apply(model_.RefreshScope());
    // The spectrum is repainted only while the model says it is shown, which saves the work when
    // another page is in front.
    if (window_.SpectrumView().Shown()) spectrumPage_->RefreshPicture();
}

const TScopeFrame& TfrmOSCChild::Frame() const {
    return model_.Frame();
}

std::vector<std::string> TfrmOSCChild::NotesLines() const {
    return NotesLinesOf(c_);
}

// Writes the memo and the model together so that they agree. The old text is replaced, and an
// empty list clears the memo.
void TfrmOSCChild::SetNotesLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) text << QString::fromStdString(line);
    c_.Memo1->setPlainText(text.join('\n'));
    model_.SetNotesLines(lines);
}

void TfrmOSCChild::PaintBox1MouseDown(MouseButton button, int x, int y) {
    // Stored before the model is asked, because the resulting update may open the popup menu at
    // this point.
    popupAt_ = QPoint(x, y);
    Apply(model_.PressMouse(button, x, y));
}

// Activation also counts as the current page being shown again, so the model can refresh what
// depends on it.
void TfrmOSCChild::FormActivate() {
    host_.ScopeWindowActivated(slot_);
    PageControl1Change();
}

void TfrmOSCChild::PageControl1Change() {
    Apply(window_.PageShown(ShownPage(c_), Running()));
}

// Receives presses on the window's own surface and those its child widgets leave unhandled, and
// treats them as activation.
void TfrmOSCChild::mousePressEvent(QMouseEvent* event) {
    FormActivate();
    QWidget::mousePressEvent(event);
}

// Both sides are told: the tab widget stops taking input, and the model knows that its pages are
// off.
void TfrmOSCChild::SetPagesEnabled(bool on) {
    c_.PageControl1->setEnabled(on);
    window_.SetPagesEnabled(on);
}

// The host learns of the closing first; the event is then accepted without condition, so nothing
// here can keep the window open.
void TfrmOSCChild::closeEvent(QCloseEvent* event) {
    host_.ScopeWindowClosed(slot_);
    event->accept();
}

}  // namespace wavetrak
