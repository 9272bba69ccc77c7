// wavetrak_analysis_bench: what persistence of 100 frames and the mask test cost the desktop
// program against kx2600-sim (paced at 921600 bit/s), run under Xvfb
// (bench/analysis-bench.sh): CPU per cent while running with both off and on, alternating
// in one run; the traced frames a second of each.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchWindow.h"
#include "DemoDriver.h"
#include "DemoSimulator.h"
#include "TfrmMain.h"
#include "TfrmOSCChild.h"

using namespace wavetrak;

namespace {

// Two rounds of an off and an on phase make 80 seconds of measuring, besides the start-ups.
constexpr int PhaseSeconds = 20;
constexpr int Rounds = 2;

int Failed(const char* what) {
    std::fprintf(stderr, "wavetrak_analysis_bench: %s\n", what);
    return 1;
}

// Persistence of the last 100 frames and the mask test around the frame shown, as the
// popup menu sets them.
bool SwitchAnalysisOn(TfrmOSCChild& scope) {
    // Triggering a checkable item toggles it, so this is meant for a window where both are still
    // off: a second call would switch them off again and return false.
    const ScopeWindowAnalysis& items = scope.Analysis();
    items.SetAsReference->trigger();
    // Picked by its place in the menu, so a change in the order of the entries changes the number
    // of frames tested.
    items.PersistenceFrames->actions().at(1)->trigger();  // 100
    items.Persistence->trigger();
    items.MaskSettings->trigger();
    // The dialog can be found here only because the trigger above returns while it is still open.
    auto* dialog = scope.findChild<QDialog*>("MaskDialog");
    if (dialog == nullptr) return false;
    dialog->findChild<QDoubleSpinBox*>("MaskVolts")->setValue(0.3);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    items.MaskTest->trigger();
    return items.Persistence->isChecked() && items.MaskTest->isChecked();
}

// Each phase gets its own folder, settings and window, so nothing kept by one phase weighs on the
// next. Off and on take turns within a round, which spreads a slow drift in the machine's load
// over both sums.
int CpuOnAndOff(const QString& terminal) {
    double sums[2] = {0, 0};
    for (int round = 0; round < Rounds; ++round) {
        for (int on = 0; on < 2; ++on) {
            // Declared before the window, so the folder is removed only after the window is
            // destroyed.
            QTemporaryDir folder;
            GlobalSettings settings;
            settings.ComDevicePaths.fill(terminal.toStdString());
            settings.UsbDevicePath = (folder.path() + "/no-usb-device").toStdString();
            std::unique_ptr<TfrmMain> window = bench::StartWindow(folder, settings, nullptr);
            if (!window) return Failed("the main window did not start");
            window->setGeometry(0, 0, 1000, 720);
            TfrmOSCChild& scope = *window->ScopeWindow(0);
            PressButton(scope, "Setup Para.");
            if (!bench::PressWhenEnabled(scope, "RUN", 15000))
                return Failed("no RUN after Setup Para.");
            // Lets the run settle, so that its start is not part of the measured time.
            bench::RunEventsFor(2000);
            if (on && !SwitchAnalysisOn(scope)) return Failed("the analysis did not switch on");
            // The growth of the history over the phase is taken as the number of traced frames:
            // 200 more entries in 20 seconds print as 10.0 frames/s.
            const std::size_t keptBefore = scope.History().Size();
            const double cpu = bench::CpuPercentOver(PhaseSeconds);
            const double seconds = PhaseSeconds;
            sums[on] += cpu;
            const MaskTally& tally = scope.WindowModel().MaskCounts();
            std::printf(
                "round %d, persistence 100 and mask test %-3s: %.2f %% of a core, %.1f traced "
                "frames/s, %zu frames in the persistence, mask %llu passed %llu failed\n",
                round + 1, on ? "on" : "off", cpu,
                static_cast<double>(scope.History().Size() - keptBefore) / seconds,
                scope.WindowModel().Persistence().Frames(),
                static_cast<unsigned long long>(tally.Passed()),
                static_cast<unsigned long long>(tally.Failed()));
            PressButton(scope, "STOP");
            window->close();
        }
    }
    // sums[0] holds the off phases and sums[1] the on phases, so two off phases of 3.0 and 3.2 %
    // give 3.1 %.
    const double off = sums[0] / Rounds, on = sums[1] / Rounds;
    std::printf(
        "CPU while running, %d x %d s each: off %.2f %%, on %.2f %%, difference %.2f %% "
        "of a core (target < 0.5 %%)\n",
        Rounds, PhaseSeconds, off, on, on - off);
    // The target is only printed; a difference above it does not change the exit code.
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // QApplication has already removed the options it knows, such as -platform, from argc;
    // whatever is left is refused.
    if (argc != 1) {
        std::fprintf(stderr, "usage: wavetrak_analysis_bench\n");
        return 2;
    }
    // Lives until main returns, and so outlasts the windows connected to its terminal.
    DemoSimulator sim(QCoreApplication::applicationDirPath() + "/kx2600-sim");
    if (!sim.Start({"--pace", "921600"})) {
        std::fprintf(stderr, "%s\n", qPrintable(sim.Error()));
        return 1;
    }
    return CpuOnAndOff(sim.TerminalPath());
}
