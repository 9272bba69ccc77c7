/*
 * Reads this process's CPU time, memory, descriptors and age from the system, and brings up a main
 * window for the benches to drive. StartWindow writes the settings file before it creates the
 * window, then runs the event loop until the window is exposed and its start-up has finished,
 * closing message boxes on the way. The temporary folder belongs to the caller and must outlive
 * the window, whose settings and data paths lie in it.
 */
#include "BenchWindow.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QEventLoop>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "D2xxBackendChoice.h"
#include "DemoDriver.h"
#include "files/SettingsFile.h"

namespace wavetrak::bench {
namespace {

// Seconds since this process started, from the kernel's own count.
double SecondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    // The program name stands in brackets and may itself hold spaces or brackets, so the split
    // starts after the last one. The first field read is then number 3, and number 22 is the start
    // time in clock ticks since boot. At 100 ticks a second, 2500 ticks with an uptime of 25.31 s
    // give 0.31 s.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22) startTicks = std::stoull(field);
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The number follows the six characters of the label; stol skips the blanks before it and
    // stops at the unit. Zero means that no such line was found.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

int OpenDescriptors() {
    std::error_code failed;
    int count = 0;
    // The count includes the descriptor that the iteration itself holds open on the folder. An
    // error ends the loop and leaves the count reached so far.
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
    // Connected before show(), so a signal sent while the window is being shown is not missed.
    QObject::connect(window.get(), &TfrmMain::startupFinished, [&started] { started = true; });
    window->show();
    // "USB is not available." holds the start-up back until it is closed, as a user would.
    const auto startedOnceBoxesClosed = [&] {
        CloseMessageBoxes(*window);
        return started;
    };
    if (!QTest::qWaitForWindowExposed(window.get()) || !QTest::qWaitFor(startedOnceBoxesClosed))
        return nullptr;
    if (startSeconds != nullptr) *startSeconds = SecondsSinceProcessStart();
    return window;
}

void CloseMessageBoxes(QWidget& window) {
    for (QMessageBox* box : window.findChildren<QMessageBox*>())
        if (box->isVisible()) box->close();
}

bool PressWhenEnabled(QWidget& window, const QString& caption, int limitMs) {
    // The press is itself the condition being waited for: it is tried again until it succeeds
    // once, and then the wait ends.
    return QTest::qWaitFor([&] { return PressButton(window, caption); }, limitMs);
}

}  // namespace wavetrak::bench
