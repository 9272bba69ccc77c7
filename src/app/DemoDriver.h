#pragma once

#include <QObject>

namespace wavetrak {

class TfrmMain;

// Presses "Setup Para." in scope window 1 once the main window has started, then RUN
// when the setup sequence has filled the window: live traces without a hand on the mouse.
class DemoDriver : public QObject {
    Q_OBJECT
  public:
    explicit DemoDriver(TfrmMain& window);

  private:
    void PressSetup();
    void PressRun(int slot);

    TfrmMain& window_;
    bool running_ = false;
};

// Presses the enabled button with this caption in the widget, if there is one.
bool PressButton(QWidget& parent, const QString& caption);

}  // namespace wavetrak
