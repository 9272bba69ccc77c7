/*
 * Creates the scope windows and keeps them, the menus and the toolbars in step with the link. The
 * slot table is the shared state: its active window is the one the user works in, its target
 * window the one that receives acquisitions, and the two may differ. Starting a run or a setup
 * sequence sets the target, and frames arriving later follow it. Controls are switched in groups,
 * so the calls that disable and enable a group must pair up.
 */
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "TfrmMain.h"
#include "TfrmOSCChild.h"
#include "control/ControlEnabling.h"
#include "control/ControlMenuTable.h"
#include "files/FileIo.h"

namespace wavetrak {
namespace {

constexpr char PictureFileName[] = "Test.BMP";

}  // namespace

// The lowest free slot gets a new, shown window titled with its number; with all eleven
// in use nothing is created.
std::optional<std::uint8_t> TfrmMain::CreateScopeWindow() {
    // This only looks for a slot; it is taken by table_.Add below, which also supplies the title.
    const std::optional<std::uint8_t> free = table_.Slots().LowestFreeSlot();
    if (!free) {
        messages_.ShowInformation(TooManyScopeWindowsText);
        return std::nullopt;
    }
    auto* window = new TfrmOSCChild(*this, *free);
    connect(window, &TfrmOSCChild::tracedFrameLoaded, this, &TfrmMain::tracedFrameLoaded);
    // A window opened during a run starts with its setup disabled, matching what
    // SetRealTimeControlsEnabled does to the windows already open.
    window->SetSetupEnabled(!Link().IsPolling());
    const ScopeSlotClaim claim = table_.Add(window, CurrentRun());
    QMdiSubWindow* sub = mdiArea_->addSubWindow(
        window, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QString::fromStdString(claim.title));
    sub->show();
    // At the next place of the cascade, on the screen whatever the toolkit would choose.
    const PlacePoint place =
        CascadePlace(static_cast<std::size_t>(mdiArea_->subWindowList().size() - 1), AreaSize(),
                     {sub->width(), sub->height()}, CascadeStep());
    // The new window is already in the list, hence the index of size minus one: the first window
    // gets place 0, the third gets place 2.
    sub->move(place.x, place.y);
    mdiArea_->setActiveSubWindow(sub);
    return claim.slot;
}

std::optional<std::uint8_t> TfrmMain::New1Click() {
    return CreateScopeWindow();
}

bool TfrmMain::RequireActiveWindow() {
    if (ActiveWindow() != nullptr) return true;
    messages_.ShowInformation(NoScopeWindowText);
    return false;
}

void TfrmMain::ScopeWindowActivated(int slot) {
    table_.Activate(static_cast<std::uint8_t>(slot), CurrentRun());
}

void TfrmMain::RunStarted(int slot) {
    table_.SetTarget(static_cast<std::uint8_t>(slot));
}

void TfrmMain::ScopeWindowClosed(int slot) {
    // Remove decides whether this close has to end the run. When it returns false, the run and the
    // controls are left as they are.
    if (!table_.Remove(static_cast<std::uint8_t>(slot), CurrentRun())) return;
    Instrument().StopRun();
    SetRealTimeControlsEnabled(true);
}

// Groups are bits, and a control may belong to several. A rule with groups 3 answers to group 1
// and to group 2, but not to group 4.
void TfrmMain::SetGroupEnabled(std::uint8_t group, bool on) {
    for (const ControlEnablingRule& rule : ControlEnablingRules()) {
        if ((rule.groups & group) == 0) continue;
        if (QAction* control = ControlAction(rule.control)) control->setEnabled(on);
    }
}

// The menus are searched before the toolbars, so an id found in both yields the menu item. Null
// means that neither has it, and SetGroupEnabled then skips the control.
QAction* TfrmMain::ControlAction(ControlId id) const {
    if (QAction* item = menus_.Item(id)) return item;
    for (const auto& [button, action] : toolButtons_) {
        if (button->id == id) return action;
    }
    return nullptr;
}

void TfrmMain::EnableScopeControls() {
    SetGroupEnabled(OnScopePage, true);
    // All but " 2 ns" and " 5 ns".
    for (std::size_t i = 2; i < menus_.timeScale.size(); ++i) menus_.timeScale[i]->setEnabled(true);
}

// Only the active window has its pages switched, while SetRealTimeControlsEnabled reaches all open
// windows.
void TfrmMain::SetControlsEnabled(bool on) {
    SetGroupEnabled(OffDuringTransfer, on);
    if (TfrmOSCChild* window = ActiveWindow()) window->SetPagesEnabled(on);
}

void TfrmMain::SetRealTimeControlsEnabled(bool on) {
    SetGroupEnabled(OffWhileRunning, on);
    table_.ForEach([on](std::uint8_t, TfrmOSCChild& window) { window.SetSetupEnabled(on); });
}

void TfrmMain::RunEnded() {
    table_.ForEach([](std::uint8_t, TfrmOSCChild& window) { window.ShowRunStopped(); });
    SetRealTimeControlsEnabled(true);
}

void TfrmMain::SetupStarted(int slot) {
    // The target is set first, so that frames and captures arriving during the sequence go to the
    // window that began it.
    table_.SetTarget(static_cast<std::uint8_t>(slot));
    table_.ForEach([](std::uint8_t, TfrmOSCChild& window) { window.setEnabled(false); });
    if (TfrmOSCChild* window = table_.At(static_cast<std::uint8_t>(slot))) window->SetupStarted();
    // Qt keeps override cursors on a stack, so each call here needs its one restoreOverrideCursor
    // in SetupFinished; otherwise the wait cursor stays.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TfrmMain::SetupFinished(int slot) {
    QApplication::restoreOverrideCursor();
    table_.ForEach([](std::uint8_t, TfrmOSCChild& window) { window.setEnabled(true); });
    // The lookup gives null if the slot is empty by now. The signal is emitted even so.
    if (TfrmOSCChild* window = table_.At(static_cast<std::uint8_t>(slot))) window->SetupFinished();
    emit setupFinished(slot);
}

// Without a target window the frame is dropped, but frameLoaded is still emitted.
void TfrmMain::LoadFrame(const TScopeFrame& frame) {
    if (TfrmOSCChild* window = table_.TargetWindow()) window->LoadFrame(frame);
    emit frameLoaded();
}

// The picture goes to the active window, unlike frames, which go to the target. False means that
// no window could show it.
bool TfrmMain::ShowReceivedPicture() {
    TfrmOSCChild* window = ActiveWindow();
    return window != nullptr && window->ShowReceivedPicture();
}

void TfrmMain::EnableTargetCapture() {
    if (TfrmOSCChild* window = table_.TargetWindow()) window->EnableCapture();
}

QString TfrmMain::PictureFilePath() const {
    return QString::fromStdString((dataFolder_ / PictureFileName).string());
}

bool TfrmMain::WritePicture(std::span<const std::uint8_t> bytes) {
    // The error is ignored because a folder that could not be made lets the write below fail, and
    // that failure is reported.
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder_, ignored);
    const FileStatus status =
        WriteWholeFile(dataFolder_ / PictureFileName,
                       std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (status.ok()) return true;
    messages_.Error(QString::fromStdString(FileErrorMessage(status)));
    return false;
}

// The poll shows "USB device is disable." itself, after this.
void TfrmMain::UsbDeviceLost() {
    // The run button is reset in the active window only; the setup controls come back in all
    // windows.
    if (TfrmOSCChild* window = ActiveWindow()) window->ResetRunButton();
    SetRealTimeControlsEnabled(true);
}

}  // namespace wavetrak
