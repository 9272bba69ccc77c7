// wavetrak_history_bench: what the frame history and the trend log cost the desktop program
// against kx2600-sim (paced at 921600 bit/s), run under Xvfb (bench/history-bench.sh).
//   wavetrak_history_bench
//       CPU per cent while running with history and trend log off and on, alternating in
//       one run, and resident memory with the history of eleven scope windows full.
//   wavetrak_history_bench --trend-run SECONDS LOG.csv PICTURE_FOLDER
//       a run of SECONDS with the trend log on; prints the frames that brought new traces
//       (the log must have one line for each), then saves pictures of the trend plot and
//       of a window stepped back in its history.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>

#include "BenchWindow.h"
#include "DemoDriver.h"
#include "DemoSimulator.h"
#include "ScopeScreen.h"
#include "TfrmMain.h"
#include "TfrmOSCChild.h"

using namespace wavetrak;

namespace {

// Each measurement here drives a real main window against the one simulator that main starts and
// keeps alive until the measurement returns. A measurement opens its window through StartWindow in
// a temporary folder of its own, gets scope window 0 running with SetupAndRun, and takes its
// figures while the event loop turns. The CPU comparison comes first and the memory test follows
// only if it returned 0. Failures travel up as return values and become the exit status.
constexpr int PhaseSeconds = 20;

// Returns 1 so that a caller can report and leave in one statement.
int Failed(const char* what) {
    std::fprintf(stderr, "wavetrak_history_bench: %s\n", what);
    return 1;
}
// Also the divisor of the averages. Two rounds of an off and an on phase make 2 x 2 x 20 s = 80 s
// of measuring, settling time not counted.
constexpr int Rounds = 2;

// Null when the window did not come up, so callers test it first. They declare the folder before
// the window, so the window is destroyed while its data folder still exists. A historyFrames of 0
// is the "off" case of the CPU comparison.
std::unique_ptr<TfrmMain> StartWindow(const QTemporaryDir& folder, const QString& terminal,
                                      int historyFrames) {
    GlobalSettings settings;
    settings.ComDevicePaths.fill(terminal.toStdString());
    settings.UsbDevicePath = (folder.path() + "/no-usb-device").toStdString();
    settings.HistoryFrames = historyFrames;
    std::unique_ptr<TfrmMain> window = bench::StartWindow(folder, settings, nullptr);
    // The same size every time, so that painting costs are comparable between phases.
    if (window) window->setGeometry(0, 0, 1000, 720);
    return window;
}

// The result rests on RUN alone: false when it was not enabled within 15 s of pressing the set-up
// button.
bool SetupAndRun(TfrmOSCChild& scope) {
    PressButton(scope, "Setup Para.");
    return bench::PressWhenEnabled(scope, "RUN", 15000);
}

// "Start Trend Log..." of the popup menu, its file chosen.
bool StartTrendLog(TfrmOSCChild& scope, const QString& path) {
    scope.Controls().StartTrendLog1->trigger();
    auto* dialog = scope.findChild<QFileDialog*>("TrendLogDialog");
    if (dialog == nullptr) return false;
    // Emitting the signal stands in for a choice in the dialog, so its file list need not load.
    // The handler has to open the log during this call, because IsOpen is read with no event loop
    // run in between.
    emit dialog->fileSelected(path);
    dialog->close();
    return scope.TrendLog().IsOpen();
}

int CpuOnAndOff(const QString& terminal) {
    // Indexed by the inner loop's variable: 0 is off, 1 is on.
    double sums[2] = {0, 0};
    for (int round = 0; round < Rounds; ++round) {
        for (int on = 0; on < 2; ++on) {
            // A new folder and window for each phase, so no history, log or settings carry over
            // from the one before.
            QTemporaryDir folder;
            std::unique_ptr<TfrmMain> window = StartWindow(folder, terminal, on ? 500 : 0);
            if (!window) return Failed("the main window did not start");
            TfrmOSCChild& scope = *window->ScopeWindow(0);
            if (!SetupAndRun(scope)) return Failed("no RUN after Setup Para.");
            if (on && !StartTrendLog(scope, folder.filePath("trend.csv")))
                return Failed("the trend log did not start");
            // Lets start-up work settle, so it does not count in the measured seconds.
            bench::RunEventsFor(2000);
            const double cpu = bench::CpuPercentOver(PhaseSeconds);
            sums[on] += cpu;
            std::printf(
                "round %d, history and trend log %-3s: %.2f %% of a core, %zu frames kept, "
                "%llu lines\n",
                round + 1, on ? "on" : "off", cpu, scope.History().Size(),
                static_cast<unsigned long long>(scope.TrendLog().Lines()));
            PressButton(scope, "STOP");
            window->close();
        }
    }
    // For example, off phases of 4.0 and 4.2 average 4.1, on phases of 4.6 and 4.8 average 4.7,
    // and the difference printed is 0.6. The target is only printed; the return value does not
    // depend on it.
    const double off = sums[0] / Rounds, on = sums[1] / Rounds;
    std::printf(
        "CPU while running, %d x %d s each: off %.2f %%, on %.2f %%, difference %.2f %% "
        "of a core (target < 1 %%)\n",
        Rounds, PhaseSeconds, off, on, on - off);
    return 0;
}

// Eleven windows; each frame with new traces is handed to all of them, as if each ran,
// until every history is full.
int MemoryWithFullHistories(const QString& terminal) {
    QTemporaryDir folder;
    std::unique_ptr<TfrmMain> window = StartWindow(folder, terminal, 500);
    if (!window) return Failed("the main window did not start");
    for (int i = 1; i < 11; ++i) window->New1Click();
    QTest::qWait(500);
    // Taken once all eleven windows exist, so the growth up to the second reading leaves out the
    // cost of creating them.
    const long before = bench::ResidentKilobytes();
    TfrmOSCChild& first = *window->ScopeWindow(0);
    QObject::connect(window.get(), &TfrmMain::frameLoaded, [&] {
        for (std::uint8_t slot = 0; slot < 11; ++slot) {
            if (TfrmOSCChild* scope = window->ScopeWindow(slot))
                scope->LoadFrame(window->Link().ReceiveFrame());
        }
    });
    if (!SetupAndRun(first)) return Failed("no RUN after Setup Para.");
    // Waits up to ten minutes while events, and so frames, keep coming. A timeout still prints the
    // figures, marked "NOT full", and makes the function return 1.
    const bool full = QTest::qWaitFor(
        [&] {
            for (std::uint8_t slot = 0; slot < 11; ++slot) {
                const TfrmOSCChild* scope = window->ScopeWindow(slot);
                // A missing window counts as not full here, whereas the handler above just passes
                // over it.
                if (scope == nullptr || scope->History().Size() < scope->History().Capacity())
                    return false;
            }
            return true;
        },
        600000);
    const long after = bench::ResidentKilobytes();
    // Megabytes for 500 entries, counting only the entry type's own size. If an entry took 4096
    // bytes, this would be 1.95 and the printed target 80 + 11 x 1.95 = 101.5 MB.
    const double ring = 500.0 * sizeof(HistoryEntry) / (1024.0 * 1024.0);
    std::printf(
        "resident memory, 11 windows:  %.1f MB with empty histories, %.1f MB with all "
        "%s (target < 80 MB + 11 x %.1f MB = %.1f MB)\n",
        before / 1024.0, after / 1024.0, full ? "full" : "NOT full", ring, 80 + 11 * ring);
    PressButton(first, "STOP");
    window->close();
    return full ? 0 : 1;
}

int TrendRun(const QString& terminal, int seconds, const QString& log, const QString& pictures) {
    QTemporaryDir folder;
    std::unique_ptr<TfrmMain> window = StartWindow(folder, terminal, 500);
    if (!window) return Failed("the main window did not start");
    TfrmOSCChild& scope = *window->ScopeWindow(0);
    long loads = 0, traced = 0;
    std::uint32_t seen = window->Link().TraceReplies();
    QObject::connect(window.get(), &TfrmMain::frameLoaded, [&] {
        ++loads;
        const std::uint32_t replies = window->Link().TraceReplies();
        // A load counts only while polling and when the reply counter has moved since the previous
        // load. With seen at 7, loads that find 7, 8, 8 and 9 add two.
        if (window->Link().IsPolling() && replies != seen) ++traced;
        seen = replies;
    });
    if (!SetupAndRun(scope)) return Failed("no RUN after Setup Para.");
    // From here on every frame with new traces is logged.
    traced = 0;
    // The baseline is renewed together with the count, just before the log starts, so set-up
    // frames are left out. The loads counter is not reset and still includes them.
    seen = window->Link().TraceReplies();
    if (!StartTrendLog(scope, log)) return Failed("the trend log did not start");
    const double cpu = bench::CpuPercentOver(seconds);
    scope.Controls().StopTrendLog1->trigger();
    std::printf("run of %d s: frame loads %ld, traced frames %ld, log lines %llu, CPU %.2f %%\n",
                seconds, loads, traced, static_cast<unsigned long long>(scope.TrendLog().Lines()),
                cpu);
    std::printf("traced frames %ld\n", traced);

    const ScopeWindowControls& c = scope.Controls();
    window->MdiArea().setActiveSubWindow(window->MdiArea().subWindowList().front());
    // The constant serves directly as a row number, so the order of the choice's entries has to
    // agree with it.
    c.TrendChoice->setCurrentIndex(CMEANCH1);
    c.PageControl1->setCurrentWidget(c.TabSheet4);
    QTest::qWait(300);
    scope.grab().save(pictures + "/trend-plot.png");
    // The run ends before the keys are sent, so new frames do not arrive while the window steps
    // back.
    PressButton(scope, "STOP");
    c.PageControl1->setCurrentWidget(c.TabSheet1);
    c.PaintBox1->setFocus();
    for (int i = 0; i < 40; ++i) QTest::keyClick(c.PaintBox1, Qt::Key_Comma);
    QTest::qWait(300);
    scope.grab().save(pictures + "/history-step-back.png");
    const bool everyFrameLogged = traced == static_cast<long>(scope.TrendLog().Lines());
    window->close();
    return everyFrameLogged ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The simulator program is expected in the same folder as this executable.
    DemoSimulator sim(QCoreApplication::applicationDirPath() + "/kx2600-sim");
    if (!sim.Start({"--pace", "921600"})) {
        std::fprintf(stderr, "%s\n", qPrintable(sim.Error()));
        return 1;
    }
    if (argc == 5 && std::string(argv[1]) == "--trend-run") {
        return TrendRun(sim.TerminalPath(), std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]));
    }
    // Any other argument list ends here with status 2, which keeps wrong usage apart from a failed
    // measurement's 1.
    if (argc != 1) {
        std::fprintf(stderr,
                     "usage: wavetrak_history_bench [--trend-run SECONDS LOG.csv FOLDER]\n");
        return 2;
    }
    if (const int failed = CpuOnAndOff(sim.TerminalPath())) return failed;
    return MemoryWithFullHistories(sim.TerminalPath());
}
