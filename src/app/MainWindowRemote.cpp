/*
 * Carries out remote requests by turning a slot number into a scope window, then reading that
 * window's data or clicking its buttons. The read methods answer null or nullopt for a slot
 * without a window, while the methods that act on a slot use the window unchecked, so the caller
 * must make sure of the slot first. An empty RemoteError means success and a text is the refusal.
 * After a click, success tells only that the button was pressed.
 */
#include "MainWindowRemote.h"

#include <QFileInfo>
#include <QPushButton>

#include "ControlServer.h"
#include "TfrmMain.h"
#include "TfrmOSCChild.h"
#include "files/DataCommands.h"
#include "files/FileIo.h"
#include "scope/trend/TrendLine.h"

namespace wavetrak {

MainWindowRemote::MainWindowRemote(TfrmMain& window) : QObject(&window), main_(window) {}

void MainWindowRemote::PublishTo(ControlServer& server) {
    // The server is the connection's context object, so the connection ends with it and the
    // captured reference is not used afterwards.
    connect(&main_, &TfrmMain::tracedFrameLoaded, &server, [this, &server](int slot, qint64 stamp) {
        const ScopeViewModel* view = View(slot);
        if (view == nullptr) return;
        // As the trend log stamps its lines.
        server.PublishFrame(slot, QString::fromStdString(LocalTimeStamp(stamp)),
                            view->Parameters());
    });
    connect(&main_.Status(), &StatusPanelWidget::linkStateShown, &server,
            &ControlServer::PublishLink);
}

TfrmOSCChild* MainWindowRemote::Window(int slot) const {
    // The range is checked before the cast, which would wrap: 256 would become slot 0 and reach
    // the wrong window.
    if (slot < 0 || slot >= static_cast<int>(ScopeSlotCount)) return nullptr;
    return main_.ScopeWindow(static_cast<std::uint8_t>(slot));
}

// The one run goes to the window that started it (TargetSlot).
bool MainWindowRemote::Runs(int slot) const {
    // With a run going and target slot 2, this is true for 2 and false for the others; with no run
    // it is false for all.
    return main_.Instrument().Running() && main_.Windows().Slots().TargetSlot() == slot;
}

std::vector<RemoteWindow> MainWindowRemote::Windows() const {
    std::vector<RemoteWindow> windows;
    main_.Windows().ForEach([&](std::uint8_t slot, const TfrmOSCChild& window) {
        windows.push_back({slot, window.windowTitle().toStdString(), Runs(slot)});
    });
    return windows;
}

std::optional<int> MainWindowRemote::ActiveSlot() const {
    const std::uint8_t slot = main_.Windows().Slots().ActiveSlot();
    // The active slot number may have no window behind it; that counts as no active slot.
    if (Window(slot) == nullptr) return std::nullopt;
    return slot;
}

const ScopeViewModel* MainWindowRemote::View(int slot) const {
    const TfrmOSCChild* window = Window(slot);
    // The pointer is borrowed from the window, so fetch it again for each request rather than
    // keeping it.
    return window != nullptr ? &window->Model() : nullptr;
}

const ScopeRaster* MainWindowRemote::Screen(int slot) const {
    const TfrmOSCChild* window = Window(slot);
    return window != nullptr ? &window->ScopeBitmap() : nullptr;
}

// The window's RUN/STOP button, pressed as the user would: the window decides the rest.
const FrameHistory* MainWindowRemote::History(int slot) const {
    const TfrmOSCChild* window = Window(slot);
    return window != nullptr ? &window->History() : nullptr;
}

RemoteError MainWindowRemote::Run(int slot) {
    // One button serves RUN and STOP, so a click on a running window would stop it; a repeated Run
    // therefore succeeds without a click.
    if (Runs(slot)) return std::nullopt;
    if (main_.Instrument().Running()) return "another window runs";
    QPushButton* button = Window(slot)->Controls().BitBtn1;
    // click() on a disabled button does nothing, so without this test the client would be told of
    // a success.
    if (!button->isEnabled()) return "RUN is not available now";
    button->click();
    return std::nullopt;
}

RemoteError MainWindowRemote::Stop(int slot) {
    // The mirror of Run: here a click on an idle window would start it.
    if (!Runs(slot)) return std::nullopt;
    QPushButton* button = Window(slot)->Controls().BitBtn1;
    if (!button->isEnabled()) return "STOP is not available now";
    button->click();
    return std::nullopt;
}

RemoteError MainWindowRemote::Setup(int slot) {
    QPushButton* button = Window(slot)->Controls().ToolbarButton971;
    if (!button->isEnabled()) return "\"Setup Para.\" is not available now";
    button->click();
    return std::nullopt;
}

RemoteError MainWindowRemote::Capture(int slot) {
    QPushButton* button = Window(slot)->Controls().BMPCapt;
    if (!button->isEnabled()) return "\"&Capture\" is not available now";
    button->click();
    return std::nullopt;
}

RemoteError MainWindowRemote::Send(std::uint16_t code, std::span<const std::uint16_t> values) {
    // No outcome is read back, so success means only that the command was handed to the link.
    main_.Link().SendCommand(values, code);
    return std::nullopt;
}

RemoteError MainWindowRemote::Save(int slot, const std::string& path) {
    TfrmOSCChild* window = Window(slot);
    const FileStatus saved = SaveFrameAndNotes(path, window->Frame(), window->NotesLines());
    // The title changes only after a good save, so on failure it keeps its former text. Clients
    // see the new one through Windows().
    if (!saved.ok()) return FileErrorMessage(saved);
    window->setWindowTitle(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
    return std::nullopt;
}

}  // namespace wavetrak
