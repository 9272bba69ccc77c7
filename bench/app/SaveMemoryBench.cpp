// wavetrak_save_bench: resident memory over many data-file saves of the desktop program,
// run under Xvfb. File > Save is answered as a user would (the file chosen, the dialog
// accepted).
//   wavetrak_save_bench [SAVES] [--one-name] [--capture] [--every N]
// Each save goes into a new name, so the folder the dialog lists grows by a file a save;
// with --one-name into the same name, the file removed before each save so the dialog asks
// nothing. With --capture the window runs against kx2600-sim (921600 bit/s, history off so
// its filling is not counted) and each save is the soak's: STOP, "&Capture", File > Save,
// RUN, with a second of running between. Prints the resident memory in kilobytes and the
// heap in use after every Nth save (20 unless told), and at the end both again once the
// allocator has given back what it holds free.
#include <malloc.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BenchWindow.h"
#include "DemoDriver.h"
#include "DemoSimulator.h"
#include "TfrmMain.h"
#include "TfrmOSCChild.h"

using namespace wavetrak;

namespace {

struct Options {
    int saves = 200;
    bool oneName = false;
    bool capture = false;
    int every = 20;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--one-name") == 0) {
            options.oneName = true;
        } else if (std::strcmp(argv[i], "--capture") == 0) {
            options.capture = true;
        } else if (std::strcmp(argv[i], "--every") == 0 && i + 1 < argc) {
            options.every = std::max(1, std::atoi(argv[++i]));
        } else if (argv[i][0] != '-') {
            options.saves = std::max(1, std::atoi(argv[i]));
        } else {
            std::fprintf(stderr,
                         "usage: wavetrak_save_bench [SAVES] [--one-name] [--capture] "
                         "[--every N]\n");
            return false;
        }
    }
    return true;
}

// Bytes the allocator has handed out and not had back, whatever the arenas hold besides.
long HeapInUseKilobytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks / 1024);
}

QString SavePath(const QTemporaryDir& folder, const Options& options, int save) {
    if (!options.oneName) return folder.filePath(QString("s%1.DSO").arg(save));
    const QString path = folder.filePath("s.DSO");
    QFile::remove(path);
    QFile::remove(folder.filePath("s.TXT"));
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    QApplication app(argc, argv);
    QTemporaryDir folder;
    QTemporaryDir saveFolder;
    GlobalSettings settings;
    DemoSimulator sim(QCoreApplication::applicationDirPath() + "/kx2600-sim");
    if (options.capture) {
        const QString link = folder.filePath("kx");
        if (!sim.Start({"--link", link, "--pace", "921600"})) {
            std::fprintf(stderr, "%s\n", qPrintable(sim.Error()));
            return 1;
        }
        settings.ComDevicePaths.fill(link.toStdString());
        settings.UsbDevicePath = folder.filePath("no-usb-device").toStdString();
        settings.HistoryFrames = 0;
    }
    std::unique_ptr<TfrmMain> window = bench::StartWindow(folder, settings, nullptr);
    if (!window) return 1;
    TfrmOSCChild* scope = window->ScopeWindow(0);
    if (options.capture) {
        PressButton(*scope, "Setup Para.");
        if (!bench::PressWhenEnabled(*scope, "RUN", 15000)) return 1;
    }
    bench::RunEventsFor(500);
    std::printf("saves rss_kb heap_kb\n0 %ld %ld\n", bench::ResidentKilobytes(),
                HeapInUseKilobytes());
    int bad = 0;
    for (int i = 1; i <= options.saves; ++i) {
        const QString path = SavePath(saveFolder, options, i);
        if (options.capture) {
            bench::RunEventsFor(1000);
            const bench::CaptureSaved saved = bench::CaptureAndSave(*window, *scope, path);
            bad += saved.pictureOk && saved.dataOk ? 0 : 1;
        } else {
            bench::SaveThroughDialog(*window, path);
            bad += QFile::exists(path) ? 0 : 1;
        }
        bench::RunEventsFor(20);
        if (i % options.every == 0) {
            std::printf("%d %ld %ld\n", i, bench::ResidentKilobytes(), HeapInUseKilobytes());
            std::fflush(stdout);
        }
    }
    // What the allocator holds free beside what is in use, given back to tell the two apart.
    malloc_trim(0);
    std::printf("trimmed %ld %ld\n", bench::ResidentKilobytes(), HeapInUseKilobytes());
    if (bad > 0) std::printf("saves that failed: %d\n", bad);
    return bad > 0 ? 1 : 0;
}
