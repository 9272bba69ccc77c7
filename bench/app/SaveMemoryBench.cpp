// wavetrak_save_bench: resident memory over many data-file saves of the desktop program,
// run under Xvfb. File > Save is answered as a user would (the file chosen, the dialog
// accepted), each into a new name.
//   wavetrak_save_bench [SAVES]
// Prints the resident memory in kilobytes after every twentieth save.
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "BenchWindow.h"
#include "TfrmMain.h"

using namespace wavetrak;

namespace {

void SaveOnce(TfrmMain& window, const QString& path) {
    window.Save1Click();
    if (QPointer<QFileDialog> dialog = window.findChild<QFileDialog*>("SaveDialog1")) {
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog.data())->accept();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bench::RunEventsFor(20);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int saves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    QTemporaryDir folder;
    GlobalSettings settings;
    std::unique_ptr<TfrmMain> window = bench::StartWindow(folder, settings, nullptr);
    if (!window) return 1;
    bench::RunEventsFor(500);
    std::printf("saves rss_kb\n0 %ld\n", bench::ResidentKilobytes());
    for (int i = 1; i <= saves; ++i) {
        SaveOnce(*window, folder.filePath(QString("s%1.DSO").arg(i)));
        if (i % 20 == 0) {
            std::printf("%d %ld\n", i, bench::ResidentKilobytes());
            std::fflush(stdout);
        }
    }
    std::fflush(stdout);
    return 0;
}
