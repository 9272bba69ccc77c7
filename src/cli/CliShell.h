#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "link/CaptureView.h"
#include "link/FrameTarget.h"
#include "link/PictureFile.h"
#include "link/ShellControls.h"
#include "link/StatusPanel.h"
#include "link/UserMessages.h"

namespace wavetrak::cli {

// The windowless shell around the link: message boxes become lines on the error stream,
// the scope window is a slot that keeps the last frame, the picture goes to a file.
class CliShell : public UserMessages,
                 public StatusPanel,
                 public ShellControls,
                 public FrameTarget,
                 public CaptureView,
                 public PictureFile {
  public:
    explicit CliShell(std::ostream& errors) : errors_(errors) {}

    void SetPicturePath(std::filesystem::path path) { picturePath_ = std::move(path); }

    // What happened so far.
    bool setupRunning = false;
    bool pictureShown = false;
    bool pictureWritten = false;
    std::optional<TScopeFrame> frame;
    long framesLoaded = 0;
    // The last frame rate measured ("FrameRate = n"); a cleared label leaves it.
    std::string frameRate;
    // Also told of every frame the link passes on, when set.
    std::function<void(const TScopeFrame&)> frameWatcher;

    void ShowError(std::string_view text) override;
    void ShowInformation(std::string_view text) override;

    void SetTxStr(std::string_view) override {}
    void SetTxTotal(std::string_view) override {}
    void SetRxTotal(std::string_view) override {}
    void SetFrameRate(std::string_view text) override;

    void SetControlsEnabled(bool) override {}
    void SetupStarted(int) override { setupRunning = true; }
    void SetupFinished(int) override { setupRunning = false; }

    void LoadFrame(const TScopeFrame& loaded) override {
        frame = loaded;
        ++framesLoaded;
        if (frameWatcher) frameWatcher(loaded);
    }

    bool ShowReceivedPicture() override;
    void EnableTargetCapture() override {}

    bool WritePicture(std::span<const std::uint8_t> bytes) override;

  private:
    std::ostream& errors_;
    std::filesystem::path picturePath_;
};

}  // namespace wavetrak::cli
