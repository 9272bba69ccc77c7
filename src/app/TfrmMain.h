#pragma once

#include <QMainWindow>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "D2xxBackend.h"
#include "LinkTransports.h"
#include "MainMenus.h"
#include "MessageBoxes.h"
#include "ScopeWindowHost.h"
#include "StatusPanelWidget.h"
#include "base/GlobalSettings.h"
#include "control/ToolbarTable.h"
#include "scope/window/ScopeWindowPlaces.h"
#include "scope/window/ScopeWindowTable.h"

class QMdiArea;
class QMdiSubWindow;

namespace wavetrak {

class ReportPrinting;
class TfrmOSCChild;

// Where the main window finds its files and devices; the composition root fills it.
struct MainWindowSetup {
    std::filesystem::path settingsFile;  // "KX2600.ini"
    std::filesystem::path dataFolder;    // session files and "Test.BMP"
    std::filesystem::path manualFile;    // the HTML manual beside the program
    // Chooses the USB converter's layer from the settings just read.
    std::function<std::unique_ptr<D2xxBackend>(const GlobalSettings&)> usbBackendFactory;
    // A serial device used for this run instead of the ports of the settings, which are
    // then neither applied nor changed; the USB probe is skipped too (the demo).
    std::optional<std::string> serialDeviceOverride;
    // The timers of the link and of the window's Timer2: Qt's, or a test's manual clock. It
    // outlives the window.
    ShellTimers* linkTimers = &QtShellTimers();
};

// The main window: menus, toolbars, status panel and the MDI area with up to eleven scope
// windows; it owns the instrument link and serves the link's and the scope windows'
// ports. Construction is the start-up up to the first show; the first show restores the
// session and selects the link; closing saves the session and the settings.
class TfrmMain : public QMainWindow,
                 public ScopeWindowHost,
                 private ShellControls,
                 private FrameTarget,
                 private CaptureView,
                 private PictureFile {
    Q_OBJECT
  public:
    explicit TfrmMain(MainWindowSetup setup, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // --- Commands of the menus, toolbars and keys ---
    std::optional<std::uint8_t> New1Click();
    void Load1Click();
    void Save1Click();
    void Print1Click();
    void PrintSetup1Click();
    void Exit1Click();
    void Cascade1Click();
    void Tile1Click();
    void USB1Click();
    void Com1Click();
    void CommPortSetting1Click();
    void ColorSetting1Click();
    void Aboutkx2600Click();
    void Help1Click();
    void ControlItemClick(const ControlRow& row, std::uint16_t tag);
    // Ctrl+H, N, O, S, P, X, C; false for any other key.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);

    // --- State, for the program's parts and for tests ---
    const ScopeWindowTable<TfrmOSCChild>& Windows() const { return table_; }
    TfrmOSCChild* ScopeWindow(std::uint8_t slot) const { return table_.At(slot); }
    QMdiArea& MdiArea() const { return *mdiArea_; }
    StatusPanelWidget& Status() const { return *status_; }
    const MainMenuItems& Menus() const { return menus_; }
    QAction* ToolButtonAction(std::string_view hint) const;
    const GlobalSettings& Settings() const { return settings_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    bool QuitRequested() const { return quitRequested_; }

    // --- ScopeWindowHost ---
    InstrumentLink& Link() { return transports_->Link(); }
    ScopeInstrument& Instrument() override { return *scopeInstrument_; }
    const DisplayColors& Colors() const override { return settings_.Colors; }
    int HistoryFrames() const override { return settings_.HistoryFrames; }
    void ScopeWindowActivated(int slot) override;
    void RunStarted(int slot) override;
    void EnableScopeControls() override;
    void SetControlsEnabled(bool on) override;
    void SetRealTimeControlsEnabled(bool on) override;
    QString PictureFilePath() const override;
    bool ShortcutKey(int key) override;
    void ScopeWindowClosed(int slot) override;

  signals:
    // The first show has restored the session and selected the link.
    void startupFinished();
    // An acquisition was handed to the window in TargetSlot.
    void frameLoaded();
    // The setup sequence of the window in slot has ended.
    void setupFinished(int slot);
    // The window in slot loaded a frame with new traces, received at stampMs.
    void tracedFrameLoaded(int slot, qint64 stampMs);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Start-up and shut-down steps.
    void FormCreate();
    void OpenSerialPort();
    // The device file behind the chosen serial port.
    std::string SerialDevicePath() const;
    void ProbeUsbDevice();
    void FormShow();
    std::optional<TScopeFrame> RestoreSession();
    // The error text naming the file and the cause, or none when both were saved.
    std::optional<QString> SaveSessionAndSettings();
    void OfferExitWithoutSaving(const QString& error);
    void Timer2Timer();

    // Construction of the window's parts.
    void BuildMenus();
    void BuildToolbars();
    QAction* AddToolButton(QToolBar& bar, const ToolButton& button);
    void RunToolAction(const ToolButton& button);
    void FillWindowsMenu();
    QList<QMdiSubWindow*> ArrangedWindows() const;
    PlaceSize AreaSize() const;
    int CascadeStep() const;

    std::optional<std::uint8_t> CreateScopeWindow();
    RunState CurrentRun() { return Link().IsPolling() ? RunState::Running : RunState::Stopped; }
    TfrmOSCChild* ActiveWindow() const { return table_.ActiveWindow(); }
    bool RequireActiveWindow();
    ReportPrinting& Printing();
    void OpenDataFile(const QString& path);
    void SaveDataFile(const QString& path);
    // Every control of the ControlEnabling group.
    void SetGroupEnabled(std::uint8_t group, bool on);
    QAction* ControlAction(ControlId id) const;
    void UsbDeviceLost();

    // ShellControls, FrameTarget, CaptureView, PictureFile of the link.
    void SetupStarted(int slot) override;
    void SetupFinished(int slot) override;
    void RunEnded() override;
    void LoadFrame(const TScopeFrame& frame) override;
    bool ShowReceivedPicture() override;
    void EnableTargetCapture() override;
    bool WritePicture(std::span<const std::uint8_t> bytes) override;

    std::filesystem::path settingsFile_;
    std::filesystem::path dataFolder_;
    std::filesystem::path manualFile_;
    std::optional<std::string> serialDeviceOverride_;
    std::function<std::unique_ptr<D2xxBackend>(const GlobalSettings&)> usbBackendFactory_;
    ShellTimers& linkTimers_;
    GlobalSettings settings_;

    MessageBoxes messages_;
    QMdiArea* mdiArea_ = nullptr;
    StatusPanelWidget* status_ = nullptr;
    MainMenuItems menus_;
    std::vector<std::pair<const ToolButton*, QAction*>> toolButtons_;
    std::unique_ptr<LinkTransports> transports_;
    ScopeWindowTable<TfrmOSCChild> table_;
    // Timer2: hands the keyboard focus to Edit1 while no scope window is open.
    std::unique_ptr<ShellTimer> timer2_;
    ReportPrinting* printing_ = nullptr;  // made at the first Print or Print Setup
    bool sessionPending_ = true;
    bool quitRequested_ = false;
    bool exitWithoutSaving_ = false;
    std::unique_ptr<LinkScopeInstrument> scopeInstrument_;
};

}  // namespace wavetrak
