#pragma once

#include <QDialog>

namespace wavetrak {

// "About": the program's picture, name and version, and "&Close".
class TfrmAbout : public QDialog {
    Q_OBJECT
  public:
    static constexpr int ClientWidth = 289;
    static constexpr int ClientHeight = 167;

    explicit TfrmAbout(QWidget* parent = nullptr);
};

}  // namespace wavetrak
