// wavetrak_spectrum_cpu_bench: what the Spectrum page and the measurement statistics cost the
// desktop program against kx2600-sim (paced at 921600 bit/s), run under Xvfb
// (bench/spectrum-bench.sh): CPU per cent while running with both off (the "Scope" page
// shown, no statistics) and both on (the "Spectrum" page shown and live, the statistics
// strip shown), alternating in one run, with the spectra taken and the frames counted.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchWindow.h"
#include "DemoDriver.h"
#include "DemoSimulator.h"
#include "SpectrumPage.h"
#include "StatisticsStrip.h"
#include "TfrmMain.h"
#include "TfrmOSCChild.h"

using namespace wavetrak;

namespace {

// Measured seconds of one phase. Two rounds of two phases give 2 x 2 x 20 = 80 s of measuring,
// with 2 s of settling before each phase and the window's start on top.
constexpr int PhaseSeconds = 20;
constexpr int Rounds = 2;

int Failed(const char* what) {
    std::fprintf(stderr, "wavetrak_spectrum_cpu_bench: %s\n", what);
    return 1;
}

// Runs off then on within each round, so a slow drift of the machine's load falls on both and not
// on one alone. Each phase gets its own window and settings folder, so nothing switched on in one
// phase carries over into the next. A window that does not start or a RUN that cannot be pressed
// ends the bench with 1, without the averages.
int CpuOnAndOff(const QString& terminal) {
    // Indexed by on: sums[0] gathers the percentages with both off, sums[1] those with both on.
    double sums[2] = {0, 0};
    for (int round = 0; round < Rounds; ++round) {
        for (int on = 0; on < 2; ++on) {
            QTemporaryDir folder;
            GlobalSettings settings;
            settings.ComDevicePaths.fill(terminal.toStdString());
            // A name inside the new, empty folder, so there is no device at that path and the
            // terminal is the one to use.
            settings.UsbDevicePath = (folder.path() + "/no-usb-device").toStdString();
            std::unique_ptr<TfrmMain> window = bench::StartWindow(folder, settings, nullptr);
            if (!window) return Failed("the main window did not start");
            // The same size in each phase, so that the area to paint does not differ between the
            // figures compared.
            window->setGeometry(0, 0, 1000, 900);
            TfrmOSCChild& scope = *window->ScopeWindow(0);
            PressButton(scope, "Setup Para.");
            if (!bench::PressWhenEnabled(scope, "RUN", 15000))
                return Failed("no RUN after Setup Para.");
            if (on) {
                scope.Statistics().Toggle->click();
                scope.Controls().PageControl1->setCurrentWidget(&scope.Spectrum());
            }
            // Starting the run and changing the page cost CPU of their own; this lets them pass
            // before anything is counted.
            bench::RunEventsFor(2000);
            // Both counts are taken just before the measured span and subtracted after it, so the
            // spectra and frames of the settling time stay out.
            const std::uint64_t spectraBefore = scope.Spectrum().Model().Transforms();
            const std::uint64_t framesBefore = scope.Statistics().Model().Statistics().Frames();
            const double cpu = bench::CpuPercentOver(PhaseSeconds);
            sums[on] += cpu;
            std::printf(
                "round %d, spectrum page and statistics %-3s: %.2f %% of a core, %llu spectra, "
                "%llu frames with new traces\n",
                round + 1, on ? "on" : "off", cpu,
                static_cast<unsigned long long>(scope.Spectrum().Model().Transforms() -
                                                spectraBefore),
                static_cast<unsigned long long>(scope.Statistics().Model().Statistics().Frames() -
                                                framesBefore));
            // Ends this run before the next phase opens a window on the same terminal.
            PressButton(scope, "STOP");
            window->close();
        }
    }
    // The mean over the rounds: off phases of 10.0 and 10.4 add up to 20.8 and give 10.2.
    const double off = sums[0] / Rounds, on = sums[1] / Rounds;
    std::printf(
        "CPU while running, %d x %d s each: off %.2f %%, on %.2f %%, difference %.2f %% "
        "of a core (target < 0.3 %%)\n",
        Rounds, PhaseSeconds, off, on, on - off);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Made before argc is looked at, because QApplication takes Qt's own options, such as
    // -platform, out of argc and argv.
    QApplication application(argc, argv);
    if (argc != 1) {
        std::fprintf(stderr, "usage: wavetrak_spectrum_cpu_bench\n");
        return 2;
    }
    DemoSimulator sim(QCoreApplication::applicationDirPath() + "/kx2600-sim");
    if (!sim.Start({"--pace", "921600"})) {
        std::fprintf(stderr, "%s\n", qPrintable(sim.Error()));
        return 1;
    }
    return CpuOnAndOff(sim.TerminalPath());
}
