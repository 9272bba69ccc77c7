#include "MessageOutput.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <iostream>

namespace {

bool displayNamed() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal")) return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The named platforms with "offscreen" as the last resort, so a display that cannot be reached
// leaves a working application whose platform says there is nothing to show on.
QByteArray platformsWithFallback() {
    QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (platforms.isEmpty()) {
        platforms = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "wayland;xcb";
    }
    return platforms + ";offscreen";
}

void discardQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

void writeToStandardError(std::string_view text) {
    std::cerr << text << '\n' << std::flush;
}

}  // namespace

void showMessage(int& argc, char** argv, std::string_view text, MessageKind kind, bool guiAllowed) {
    if (!guiAllowed || !displayNamed()) {
        writeToStandardError(text);
        return;
    }
    qputenv("QT_QPA_PLATFORM", platformsWithFallback());
    // Trying a display that is not there is not worth a diagnostic: the text then goes to
    // standard error instead.
    const QtMessageHandler previousHandler = qInstallMessageHandler(discardQtMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(previousHandler);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        writeToStandardError(text);
        return;
    }
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    QStringLiteral("WavetrakUSB"),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
