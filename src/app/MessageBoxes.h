#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "link/UserMessages.h"

class QWidget;

namespace wavetrak {

// Message boxes with an OK button, shown window-modal on the main window and never with
// a nested event loop: the caller (often the link, mid-message) goes on at once and the
// box stays up until the user closes it.
//
// A box telling of the link failing closes by itself once the link is back (bytes came
// after a time-out, or the link's state says it answers again), and the refusal for want
// of a connection names the port.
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

    // The device the serial link uses, named in a refusal for want of a connection.
    void SetPortName(std::function<QString()> devicePath) { devicePath_ = std::move(devicePath); }
    void BytesReceived();
    void LinkStateShown(const QString& state);

  private:
    struct Pending {
        QMessageBox::Icon icon;
        QString text;
    };

    void Show(QMessageBox::Icon icon, const QString& text);
    QMessageBox* Open(const Pending& pending);
    void ShowNextStartupBox();
    void EndStartup();
    void CloseOutOfDate(const std::function<bool(std::string_view)>& outOfDate);

    QWidget& parent_;
    bool startup_ = true;
    QPointer<QMessageBox> shown_;  // the start-up box that is up
    std::deque<Pending> waiting_;
    std::function<void()> afterStartup_;
    std::function<QString()> devicePath_;
    std::vector<QPointer<QMessageBox>> open_;  // every box that is up
};

}  // namespace wavetrak
