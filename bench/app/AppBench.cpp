// wavetrak_app_bench: the desktop program's main window against kx2600-sim, measured from one
// run: start-up time, CPU while running, trace refreshes per second, idle CPU with USB selected
// and resident memory with eleven scope windows. Run it under Xvfb (bench/wavetrak-bench.sh).
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "BenchWindow.h"
#include "D2xxBackendChoice.h"
#include "DemoDriver.h"
#include "DemoSimulator.h"
#include "TfrmMain.h"
#include "TfrmOSCChild.h"
#include "files/SettingsFile.h"
#include "link/Poller.h"

using namespace wavetrak;
using namespace wavetrak::bench;

namespace {

constexpr int RunSeconds = 30;
constexpr int PaintCountSeconds = 10;
constexpr int IdleSeconds = 10;

// Counts the paint events of every widget, by class. Installed only while counting: a filter on
// the whole application sees every event and would add to the CPU measured.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The repaint manager asks the top-level window for a pass that paints every dirty
        // widget at once.
        if (event->type() == QEvent::UpdateRequest) ++passes;
        if (event->type() == QEvent::Paint) {
            ++total;
            ++byClass[std::string(watched->metaObject()->className()) + ":" +
                      watched->objectName().toStdString()];
        }
        return false;
    }
    int total = 0;
    int passes = 0;
    std::map<std::string, int> byClass;
};

void PrintPaints(const PaintCounter& counter, int seconds) {
    std::vector<std::pair<int, std::string>> classes;
    for (const auto& [name, count] : counter.byClass) classes.emplace_back(count, name);
    std::sort(classes.rbegin(), classes.rend());
    std::printf("widget paints while running:    %.2f /s", counter.total / double(seconds));
    for (std::size_t i = 0; i < std::min<std::size_t>(classes.size(), 40); ++i)
        std::printf("%s %s %.2f", i == 0 ? " (" : ",", classes[i].second.c_str(),
                    classes[i].first / double(seconds));
    std::printf("%s\n", classes.empty() ? "" : ")");
    std::printf("paint passes while running:     %.2f /s\n", counter.passes / double(seconds));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString bin = QCoreApplication::applicationDirPath();
    QTemporaryDir folder;

    // Serial link to a simulator paced at the USB converter's 921600 bit/s.
    DemoSimulator serialSim(bin + "/kx2600-sim");
    if (!serialSim.Start({"--pace", "921600"})) {
        std::fprintf(stderr, "%s\n", qPrintable(serialSim.Error()));
        return 1;
    }
    GlobalSettings settings;
    settings.ComDevicePaths.fill(serialSim.TerminalPath().toStdString());
    settings.UsbDevicePath = (folder.path() + "/no-usb-device").toStdString();
    double startSeconds = 0;
    std::unique_ptr<TfrmMain> window = StartWindow(folder, settings, &startSeconds);
    if (!window) return 1;
    std::printf("start to main window shown:     %.3f s (target < 0.5 s)\n", startSeconds);

    TfrmOSCChild* first = window->ScopeWindow(0);
    PressButton(*first, "Setup Para.");
    if (!PressWhenEnabled(*first, "RUN", 15000)) return 1;
    int loads = 0;
    int traceRefreshes = 0;
    auto lastTrace = first->Frame().Ch1Data;
    QObject::connect(window.get(), &TfrmMain::frameLoaded, [&] {
        ++loads;
        if (first->Frame().Ch1Data != lastTrace) {
            ++traceRefreshes;
            lastTrace = first->Frame().Ch1Data;
        }
    });
    const double runningCpu = CpuPercentOver(RunSeconds);
    const double cap = 1000.0 / (Poller::PollIntervalMs * Poller::PhaseCount);
    std::printf("CPU while running (%d s):       %.2f %% of a core (target < 5 %%)\n", RunSeconds,
                runningCpu);
    std::printf(
        "trace refreshes:                %.2f /s (design cap %.2f /s); frame loads %.2f /s\n",
        traceRefreshes / double(RunSeconds), cap, loads / double(RunSeconds));
    // A displayed frame is one that changed the traces; the CPU of all the others is its cost too.
    if (traceRefreshes > 0)
        std::printf("CPU per displayed frame:        %.3f ms\n",
                    runningCpu * 10.0 * RunSeconds / traceRefreshes);

    const int refreshesBeforeCount = traceRefreshes;
    PaintCounter paints;
    application.installEventFilter(&paints);
    RunEventsFor(PaintCountSeconds * 1000);
    application.removeEventFilter(&paints);
    PrintPaints(paints, PaintCountSeconds);
    std::printf("trace refreshes while counting: %.2f /s\n",
                (traceRefreshes - refreshesBeforeCount) / double(PaintCountSeconds));
    PressButton(*first, "STOP");

    // Eleven scope windows open.
    for (int i = 1; i < 11; ++i) window->New1Click();
    QTest::qWait(500);
    // The first window's frame history holds what it received while running: memory the
    // program is meant to take, given apart so trees with and without it compare.
    const double residentMb = ResidentKilobytes() / 1024.0;
    const std::size_t kept = first->History().Size();
    const double historyMb = kept * sizeof(HistoryEntry) / (1024.0 * 1024.0);
    std::printf(
        "resident memory, 11 windows:    %.1f MB (target < 80 MB); %.1f MB without the "
        "%zu frames of history (%.1f MB)\n",
        residentMb, residentMb - historyMb, kept, historyMb);
    window->close();
    window.reset();

    // Idle with the USB link selected: the simulator as the converter, nothing running.
    DemoSimulator usbSim(bin + "/kx2600-sim");
    if (!usbSim.Start({"--usb", "--pace", "921600"})) return 1;
    QTemporaryDir usbFolder;
    settings.UsbDevicePath = usbSim.TerminalPath().toStdString();
    window = StartWindow(usbFolder, settings, nullptr);
    if (!window) return 1;
    window->USB1Click();
    QTest::qWait(1000);
    std::printf("CPU idle with USB (%d s):       %.2f %% of a core (target < 0.5 %%)\n",
                IdleSeconds, CpuPercentOver(IdleSeconds));
    window->close();
    return 0;
}
