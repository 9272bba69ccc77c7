// Usage: wavetrak_scope_window_shot DATAFILE PNGFILE [PAGE]
#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

#include "FakeScopeHost.h"
#include "base/GlobalSettings.h"
#include "files/DataFile.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Counted after the application object is made, because QApplication takes the options it
    // knows out of argc and argv.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DATAFILE PNGFILE [PAGE]\n", argv[0]);
        return 2;
    }
    const wavetrak::FrameFileResult read = wavetrak::ReadDataFile(argv[1]);
    if (!read.frame) {
        std::fprintf(stderr, "%s\n", read.error.c_str());
        return 1;
    }
    QTemporaryDir dir;
    wavetrak::testing::FakeScopeHost host(dir.filePath("Test.BMP"));
    host.colors = wavetrak::GlobalSettings{}.Colors;
    wavetrak::TfrmOSCChild* window = host.Create(0);
    window->setWindowTitle("Wavetrak - 1");
    window->LoadFrame(*read.frame);
    // A PAGE that is not a number is read by atoi as 0, which selects the first page.
    if (argc > 3) window->Controls().PageControl1->setCurrentIndex(std::atoi(argv[3]));
    window->show();
    application.processEvents();
    const bool saved = window->grab().save(argv[2]);
    // Deleted while the host and its folder, both local to main, still exist.
    delete window;
    return saved ? 0 : 1;
}
