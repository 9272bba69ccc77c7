// wavetrak_soak: the desktop program's main window running in one scope window against
// kx2600-sim paced at 921600 bit/s, for an hour or as long as asked, with a fault every few
// minutes in turn and, every ten minutes, a picture capture and a data-file save. Each minute
// it samples memory, descriptors, frames and CPU; at the end it prints the tables and a
// verdict. Run it under Xvfb (bench/soak.sh).
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "DemoDriver.h"
#include "DemoSimulator.h"
#include "TfrmOSCChild.h"
#include "link/Poller.h"

using namespace wavetrak;
using namespace wavetrak::bench;

namespace {

struct Options {
    int minutes = 60;
    int faultEverySeconds = 300;
    int savesEverySeconds = 600;
    bool usb = false;
};

struct Fault {
    const char* name;
    const char* words;  // for the simulator's faults file
    int seconds;
};

const std::vector<Fault>& FaultsInTurn(bool usb) {
    static const std::vector<Fault> serial{{"10 s of silence", "silent", 10},
                                           {"2 s of garbage", "garbage", 2},
                                           {"1-byte chunks for 30 s", "chunk 1", 30},
                                           {"10 % dropped for 30 s", "drop 0.1", 30}};
    static const std::vector<Fault> withUsb = [] {
        std::vector<Fault> all = serial;
        all.push_back({"unplug and replug (2 s)", "unplug 2000", 2});
        return all;
    }();
    return usb ? withUsb : serial;
}

struct Minute {
    int minute;
    double residentMb;
    int descriptors;
    double framesPerSecond;
    double cpuPercent;
};

struct FaultRun {
    std::string name;
    int start;
    int end;
    double recoveredAfter = -1;  // seconds from the end to the first refresh of a full second
};

struct Save {
    int second;
    bool pictureOk;
    bool dataOk;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--usb") {
            options.usb = true;
        } else if (arg == "--minutes" && hasValue) {
            options.minutes = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--fault-every" && hasValue) {
            options.faultEverySeconds = std::max(20, std::atoi(argv[++i]));
        } else if (arg == "--saves-every" && hasValue) {
            options.savesEverySeconds = std::max(30, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr,
                         "usage: wavetrak_soak [--minutes N] [--fault-every SECONDS] "
                         "[--saves-every SECONDS] [--usb]\n");
            return false;
        }
    }
    return true;
}

void WriteFaults(const std::string& path, const char* words) {
    std::ofstream(path + ".tmp") << words << '\n';
    std::rename((path + ".tmp").c_str(), path.c_str());
}

// After the cable is back, as a user would: wait until the program has found the device,
// close the boxes of the loss, then "Setup Para." and RUN again.
void RunAgainAfterReplug(TfrmMain& window, TfrmOSCChild& scope) {
    if (!QTest::qWaitFor([&] { return window.Link().UsbDeviceOpen(); }, 10000)) return;
    CloseMessageBoxes(window);
    if (PressWhenEnabled(scope, "Setup Para.", 5000)) PressWhenEnabled(scope, "RUN", 15000);
}

// Seconds from since until the first refresh that begins a second holding the capped number
// of refreshes (one fewer for the phase the window may cut); -1 while there is none yet.
double FirstRefreshOfAFullSecond(const std::vector<qint64>& times, qint64 since, qint64 now,
                                 double cap) {
    for (auto at = std::lower_bound(times.begin(), times.end(), since); at != times.end(); ++at) {
        const auto end = std::lower_bound(at, times.end(), *at + 1000);
        if (end - at >= cap - 1) return static_cast<double>(*at - since) / 1000.0;
        if (*at + 1000 > now) return -1;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    QApplication application(argc, argv);
    const QString bin = QCoreApplication::applicationDirPath();
    QTemporaryDir folder;
    const QString link = folder.filePath("kx");
    const std::string faultsFile = folder.filePath("faults").toStdString();
    WriteFaults(faultsFile, "");

    DemoSimulator sim(bin + "/kx2600-sim");
    QStringList simArguments{
        "--link", link, "--pace", "921600", "--faults-file", folder.filePath("faults")};
    if (options.usb) simArguments << "--usb";
    if (!sim.Start(simArguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(sim.Error()));
        return 1;
    }
    GlobalSettings settings;
    if (options.usb) {
        settings.UsbDevicePath = link.toStdString();
        settings.ComDevicePaths.fill(folder.filePath("no-port").toStdString());
    } else {
        settings.ComDevicePaths.fill(link.toStdString());
        settings.UsbDevicePath = folder.filePath("no-usb-device").toStdString();
    }
    QTemporaryDir windowFolder;
    std::unique_ptr<TfrmMain> window = StartWindow(windowFolder, settings, nullptr);
    if (!window) return 1;
    if (options.usb) window->USB1Click();
    TfrmOSCChild* scope = window->ScopeWindow(0);
    PressButton(*scope, "Setup Para.");
    if (!PressWhenEnabled(*scope, "RUN", 15000)) return 1;

    // Each refresh's time, so a recovery is timed to the refresh and not to the whole second.
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> refreshTimes;
    int refreshes = 0;
    auto lastTrace = scope->Frame().Ch1Data;
    QObject::connect(window.get(), &TfrmMain::frameLoaded, [&] {
        if (scope->Frame().Ch1Data == lastTrace) return;
        ++refreshes;
        refreshTimes.push_back(clock.elapsed());
        lastTrace = scope->Frame().Ch1Data;
    });

    const double cap = 1000.0 / (Poller::PollIntervalMs * Poller::PhaseCount);
    const std::vector<Fault>& faults = FaultsInTurn(options.usb);
    std::vector<Minute> minutes;
    std::vector<FaultRun> faultRuns;
    std::vector<Save> saves;
    std::size_t nextFault = 0;
    int faultEnds = -1;
    qint64 faultEndedAt = 0;
    int refreshesAtMinute = 0;
    double cpuAtMinute = CpuSeconds();
    const int total = options.minutes * 60;
    for (int second = 1; second <= total; ++second) {
        RunEventsFor(1000);
        // A fault is only begun when there is time after it to see the run recover.
        const Fault& due = faults[nextFault % faults.size()];
        if (second % options.faultEverySeconds == 0 && faultEnds < 0 &&
            second + due.seconds + 10 < total) {
            const Fault& fault = faults[nextFault++ % faults.size()];
            WriteFaults(faultsFile, fault.words);
            faultRuns.push_back({fault.name, second, second + fault.seconds});
            faultEnds = second + fault.seconds;
        }
        if (second == faultEnds) {
            WriteFaults(faultsFile, "");
            faultEnds = -1;
            faultEndedAt = clock.elapsed();
            refreshTimes.clear();  // only those after the end are looked at
            // A lost device ends the run; the time to recover includes the user's part.
            if (faultRuns.back().name.starts_with("unplug")) RunAgainAfterReplug(*window, *scope);
        }
        if (!faultRuns.empty() && faultRuns.back().recoveredAfter < 0 && faultEnds < 0 &&
            second > faultRuns.back().end) {
            const double at =
                FirstRefreshOfAFullSecond(refreshTimes, faultEndedAt, clock.elapsed(), cap);
            if (at >= 0) faultRuns.back().recoveredAfter = at;
        }
        // Half-way between faults, so a save never waits behind one; the first falls in the
        // first five minutes, so what a first capture and save allocate once is not counted
        // as growth.
        const int saveOffset = options.faultEverySeconds / 2;
        if (second % options.savesEverySeconds == saveOffset && faultEnds < 0) {
            const CaptureSaved saved = CaptureAndSave(
                *window, *scope, folder.filePath(QString("save-%1.DSO").arg(second)));
            saves.push_back({second, saved.pictureOk, saved.dataOk});
        }
        if (second % 60 == 0) {
            const double cpu = CpuSeconds();
            minutes.push_back({second / 60, ResidentKilobytes() / 1024.0, OpenDescriptors(),
                               (refreshes - refreshesAtMinute) / 60.0,
                               100.0 * (cpu - cpuAtMinute) / 60.0});
            refreshesAtMinute = refreshes;
            cpuAtMinute = cpu;
            const Minute& m = minutes.back();
            std::printf("minute %3d  RSS %6.1f MB  fds %3d  frames %4.2f/s  CPU %5.2f %%\n",
                        m.minute, m.residentMb, m.descriptors, m.framesPerSecond, m.cpuPercent);
            std::fflush(stdout);
        }
    }

    std::printf("\n| minute | RSS MB | fds | frames/s | CPU %% |\n|---|---|---|---|---|\n");
    for (const Minute& m : minutes)
        std::printf("| %d | %.1f | %d | %.2f | %.2f |\n", m.minute, m.residentMb, m.descriptors,
                    m.framesPerSecond, m.cpuPercent);
    std::printf("\n| fault | from s | to s | full rate again after s |\n|---|---|---|---|\n");
    bool recovered = true;
    for (const FaultRun& f : faultRuns) {
        std::printf("| %s | %d | %d | %.2f |\n", f.name.c_str(), f.start, f.end, f.recoveredAfter);
        recovered = recovered && f.recoveredAfter >= 0 && f.recoveredAfter <= 2;
    }
    std::printf("\n| save at s | picture | data file |\n|---|---|---|\n");
    bool savesIntact = true;
    for (const Save& s : saves) {
        std::printf("| %d | %s | %s |\n", s.second, s.pictureOk ? "intact" : "BAD",
                    s.dataOk ? "intact" : "BAD");
        savesIntact = savesIntact && s.pictureOk && s.dataOk;
    }
    // Memory and descriptors after the first five minutes (or the first minute of a short run).
    const std::size_t settled = std::min<std::size_t>(minutes.size() - 1, 4);
    double rssLow = 1e9, rssHigh = 0;
    int fdsLow = 1 << 20, fdsHigh = 0;
    for (std::size_t i = settled; i < minutes.size(); ++i) {
        rssLow = std::min(rssLow, minutes[i].residentMb);
        rssHigh = std::max(rssHigh, minutes[i].residentMb);
        fdsLow = std::min(fdsLow, minutes[i].descriptors);
        fdsHigh = std::max(fdsHigh, minutes[i].descriptors);
    }
    const bool memoryFlat = rssHigh - rssLow < 1.0;
    const bool descriptorsFlat = fdsHigh == fdsLow;
    std::printf(
        "\nverdict: no crash; recovery within 2 s after every fault: %s; memory flat "
        "(%.2f MB range): %s; descriptors flat (%d..%d): %s; saves intact: %s\n",
        recovered ? "yes" : "NO", rssHigh - rssLow, memoryFlat ? "yes" : "NO", fdsLow, fdsHigh,
        descriptorsFlat ? "yes" : "NO", savesIntact ? "yes" : "NO");
    const bool pass = recovered && memoryFlat && descriptorsFlat && savesIntact;
    std::printf("%s\n", pass ? "PASS" : "FAIL");
    window->close();
    return pass ? 0 : 1;
}
