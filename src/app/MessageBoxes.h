#pragma once

#include <QString>

#include "link/UserMessages.h"

class QWidget;

namespace wavetrak {

// Message boxes with an OK button, shown window-modal on the main window and never with
// a nested event loop: the caller (often the link, mid-message) goes on at once and the
// box stays up until the user closes it.
class MessageBoxes : public UserMessages {
  public:
    explicit MessageBoxes(QWidget& parent) : parent_(parent) {}

    void ShowError(std::string_view text) override;
    void ShowInformation(std::string_view text) override;
    void Error(const QString& text);
    void Information(const QString& text);

  private:
    QWidget& parent_;
};

}  // namespace wavetrak
