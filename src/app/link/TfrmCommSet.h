#pragma once

#include <QDialog>
#include <filesystem>
#include <optional>
#include <string>

#include "base/GlobalSettings.h"

class QButtonGroup;
class QLabel;

namespace wavetrak {

class ComDevicePicker;

// "Comm. Port Setup.": port, baud rate and parity as radio groups. "&Close" stores the
// choice into the settings (and stop bits 0); the window's close box stores nothing.
class TfrmCommSet : public QDialog {
    Q_OBJECT
  public:
    static constexpr int ClientWidth = 320;
    static constexpr int ClientHeight = 224;

    // The device picker lists the serial devices under deviceRoot (the system's "/"). A
    // run with a device of its own behind every COM name (the demo) shows that device and
    // keeps the stored ones as they are.
    TfrmCommSet(GlobalSettings& settings, QWidget* parent = nullptr,
                const std::filesystem::path& deviceRoot = "/",
                std::optional<std::string> deviceForThisRun = std::nullopt);

    QButtonGroup& RadioGroup1() const { return *port_; }
    QButtonGroup& RadioGroup2() const { return *baud_; }
    QButtonGroup& RadioGroup3() const { return *parity_; }

    // "&Close".
    void ToolbarButton971Click();

  private:
    void ShowDevicePath();

    GlobalSettings& settings_;
    QButtonGroup* port_;
    QButtonGroup* baud_;
    QButtonGroup* parity_;
    QLabel* devicePath_;
    ComDevicePicker* devices_;
    bool deviceFixed_;
};

}  // namespace wavetrak
