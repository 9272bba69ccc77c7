/*
 * Chains two signals of the main window into button presses, the end of the setup leading to RUN.
 * Buttons are found by their exact caption, so a changed caption breaks the chain without an
 * error.
 */
#include "DemoDriver.h"

#include <QAbstractButton>

#include "TfrmMain.h"
#include "TfrmOSCChild.h"

namespace wavetrak {

bool PressButton(QWidget& parent, const QString& caption) {
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>()) {
        if (button->text() == caption && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

DemoDriver::DemoDriver(TfrmMain& window) : QObject(&window), window_(window) {
    connect(&window_, &TfrmMain::startupFinished, this, &DemoDriver::PressSetup);
    connect(&window_, &TfrmMain::setupFinished, this, &DemoDriver::PressRun);
}

void DemoDriver::PressSetup() {
    if (TfrmOSCChild* first = window_.ScopeWindow(0))
        PressButton(*first, QStringLiteral("Setup Para."));
}

void DemoDriver::PressRun(int slot) {
    // Once RUN was pressed, later setups leave it alone. A press that found no enabled button
    // keeps running_ false, so the next setup of slot 0 tries again.
    if (running_ || slot != 0) return;
    TfrmOSCChild* first = window_.ScopeWindow(0);
    if (first == nullptr) return;
    running_ = PressButton(*first, QStringLiteral("RUN"));
}

}  // namespace wavetrak
