#pragma once

#include <QObject>

#include "remote/RemoteProgram.h"

namespace wavetrak {

class ControlServer;
class TfrmMain;
class TfrmOSCChild;

// The running program as automation clients reach it: the main window's scope windows
// through their public functions and buttons, the link through the same encoder and
// deferral as the menus, saves through the same file policy as File > Save. It hands the
// windows' new frames and the link's states to the control server's subscribers.
class MainWindowRemote : public QObject, public RemoteProgram {
    Q_OBJECT
  public:
    explicit MainWindowRemote(TfrmMain& window);

    // Frames and link states go to server's subscribers from now on.
    void PublishTo(ControlServer& server);

    std::vector<RemoteWindow> Windows() const override;
    std::optional<int> ActiveSlot() const override;
    const ScopeViewModel* View(int slot) const override;
    const ScopeRaster* Screen(int slot) const override;
    const FrameHistory* History(int slot) const override;
    RemoteError Run(int slot) override;
    RemoteError Stop(int slot) override;
    RemoteError Setup(int slot) override;
    RemoteError Capture(int slot) override;
    RemoteError Send(std::uint16_t code, std::span<const std::uint16_t> values) override;
    RemoteError Save(int slot, const std::string& path) override;

  private:
    TfrmOSCChild* Window(int slot) const;
    bool Runs(int slot) const;

    TfrmMain& main_;
};

}  // namespace wavetrak
