/*
 * Helpers that start a main window in a folder of its own, work its buttons and dialogs as a user
 * would, and read the process's CPU time, memory and descriptors from the system. Waiting is done
 * by running Qt events, so the window stays alive while a helper waits, and these calls belong on
 * the GUI thread. CpuPercentOver measures across such a wait; CaptureAndSave strings the button
 * and dialog helpers together and compares the files with what the window holds.
 */
#include "BenchWindow.h"

#include <sys/resource.h>
#include <unistd.h>
#include <QElapsedTimer>

#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "D2xxBackendChoice.h"
#include "DemoDriver.h"
#include "TfrmOSCChild.h"
#include "files/DataCommands.h"
#include "files/SettingsFile.h"

namespace wavetrak::bench {
namespace {

// Seconds since this process started, from the kernel's own count.
double SecondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    // The program name, in brackets, may itself hold spaces or brackets, so the fields are counted
    // from the last bracket; the text after it begins with field 3.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    unsigned long long startTicks = 0;
    // Field 22 is the start time in clock ticks since boot. At 100 ticks a second, 500000 ticks
    // and an uptime of 5000.42 s give 0.42 s.
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22) startTicks = std::stoull(field);
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A file that is missing or cannot be opened gives an empty string, which lets callers poll for
// one that is yet to be written.
std::string FileBytes(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

double CpuSeconds() {
    // User and system time of all threads of this process; a simulator running as a process of its
    // own is not counted.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double CpuPercentOver(int seconds) {
    const double before = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    RunEventsFor(seconds * 1000);
    // Divides by the time that really passed, as the event loop may end late: 0.6 s of CPU over 20
    // s is 3 %. Several busy threads can take it above 100.
    return 100.0 * (CpuSeconds() - before) / (clock.elapsed() / 1000.0);
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// The descriptor that the listing itself holds open is counted too, so compare two results instead
// of reading one as exact.
int OpenDescriptors() {
    std::error_code failed;
    int count = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", failed);
         !failed && it != std::filesystem::directory_iterator(); it.increment(failed)) {
        ++count;
    }
    return count;
}

void RunEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

std::unique_ptr<TfrmMain> StartWindow(const QTemporaryDir& folder, const GlobalSettings& settings,
                                      double* startSeconds) {
    const std::filesystem::path root = folder.path().toStdString();
    MainWindowSetup setup;
    setup.settingsFile = root / "KX2600.ini";
    SaveSettingsFile(settings, setup.settingsFile);
    setup.dataFolder = root / "data";
    setup.manualFile = root / "manual.html";
    setup.usbBackendFactory = &ChooseD2xxBackend;
    auto window = std::make_unique<TfrmMain>(std::move(setup));
    bool started = false;
    // Connected before the window is shown, so a signal sent during show is not missed.
    QObject::connect(window.get(), &TfrmMain::startupFinished, [&started] { started = true; });
    window->show();
    // "USB is not available." holds the start-up back until it is closed, as a user would.
    const auto startedOnceBoxesClosed = [&] {
        CloseMessageBoxes(*window);
        return started;
    };
    if (!QTest::qWaitForWindowExposed(window.get()) || !QTest::qWaitFor(startedOnceBoxesClosed))
        return nullptr;
    // Counted from the start of the process, so it is a start-up time only for the first window a
    // program opens.
    if (startSeconds != nullptr) *startSeconds = SecondsSinceProcessStart();
    return window;
}

void CloseMessageBoxes(QWidget& window) {
    for (QMessageBox* box : window.findChildren<QMessageBox*>())
        if (box->isVisible()) box->close();
}

bool PressWhenEnabled(QWidget& window, const QString& caption, int limitMs) {
    // The condition does the pressing: it is tried again until a press succeeds, and the wait ends
    // there, so the button is pressed once.
    return QTest::qWaitFor([&] { return PressButton(window, caption); }, limitMs);
}

void SaveThroughDialog(TfrmMain& window, const QString& path) {
    window.Save1Click();
    if (QPointer<QFileDialog> dialog = window.findChild<QFileDialog*>("SaveDialog1")) {
        dialog->selectFile(path);
        // QFileDialog makes accept protected, while in QDialog it is public; the call still
        // reaches the file dialog's own version.
        static_cast<QDialog*>(dialog.data())->accept();
        // It deletes itself later, which an event loop does only for a later made in it or
        // in one it runs inside: this code runs in none, so the deletion is asked for here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

CaptureSaved CaptureAndSave(TfrmMain& window, TfrmOSCChild& scope, const QString& dataFile) {
    CaptureSaved saved;
    // Stopped first, so that the frame compared with the saved file further down is not replaced
    // by a newer one.
    PressWhenEnabled(scope, "STOP", 5000);
    const QString picture = window.PictureFilePath();
    // Without this a picture left by an earlier capture would pass for the new one.
    QFile::remove(picture);
    if (PressWhenEnabled(scope, "&Capture", 5000)) {
        // Waits up to 15 seconds for a picture of at least 1000 bytes; after that, only the "BM" a
        // bitmap file begins with is checked.
        for (int i = 0; i < 150 && FileBytes(picture).size() < 1000; ++i) RunEventsFor(100);
        saved.pictureOk = FileBytes(picture).rfind("BM", 0) == 0;
        // The capture gives its controls back when it is done.
        for (int i = 0; i < 50 && !scope.Controls().BMPCapt->isEnabled(); ++i) RunEventsFor(100);
    }
    SaveThroughDialog(window, dataFile);
    const auto frame = FrameBytes(scope.Frame());
    saved.dataOk = FileBytes(dataFile) ==
                   std::string(reinterpret_cast<const char*>(frame.data()), frame.size());
    PressWhenEnabled(scope, "RUN", 5000);
    return saved;
}

}  // namespace wavetrak::bench
