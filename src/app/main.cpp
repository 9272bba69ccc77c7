// wavetrak: the desktop program.
#include <QApplication>
#include <QIcon>
#include <iostream>

#include "AppIcon.h"
#include "AppOptions.h"
#include "ProgramEntry.h"

int main(int argc, char** argv) {
    // The options first: --help, --version and a wrong option need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const wavetrak::ParsedAppOptions parsed = wavetrak::ParseAppOptions(arguments);
    if (!parsed.options) {
        std::cerr << "wavetrak: " << parsed.error.toStdString() << '\n' << wavetrak::AppUsage;
        return 2;
    }
    if (parsed.options->help) {
        std::cout << wavetrak::AppUsage;
        return 0;
    }
    if (parsed.options->version) {
        std::cout << "wavetrak " << WAVETRAK_VERSION << '\n';
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wavetrak"));
    QApplication::setApplicationVersion(QStringLiteral(WAVETRAK_VERSION));
    // The installed desktop entry and icon, so the desktop shows the program as its own.
    QApplication::setDesktopFileName(QStringLiteral("org.wavetrak.Wavetrak"));
    QApplication::setWindowIcon(wavetrak::WavetrakIcon());
    return wavetrak::RunWavetrak(application, *parsed.options);
}
