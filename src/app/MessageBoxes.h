#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>

#include "link/UserMessages.h"

class QWidget;

namespace wavetrak {

// Message boxes with an OK button, shown window-modal on the main window and never with
// a nested event loop: the caller (often the link, mid-message) goes on at once and the
// box stays up until the user closes it.
//
// The boxes of the start-up come one at a time, in the order they were raised: each opens
// when the one before it has closed. AfterStartupBoxes ends that and then goes on with the
// start-up; from there on every box opens at once.
class MessageBoxes : public UserMessages {
  public:
    explicit MessageBoxes(QWidget& parent) : parent_(parent) {}

    void ShowError(std::string_view text) override;
    void ShowInformation(std::string_view text) override;
    void Error(const QString& text);
    void Information(const QString& text);

    // Calls then (from the event loop) once every start-up box has been closed.
    void AfterStartupBoxes(std::function<void()> then);

  private:
    struct Pending {
        QMessageBox::Icon icon;
        QString text;
    };

    void Show(QMessageBox::Icon icon, const QString& text);
    QMessageBox* Open(const Pending& pending);
    void ShowNextStartupBox();
    void EndStartup();

    QWidget& parent_;
    bool startup_ = true;
    QPointer<QMessageBox> shown_;  // the start-up box that is up
    std::deque<Pending> waiting_;
    std::function<void()> afterStartup_;
};

}  // namespace wavetrak
