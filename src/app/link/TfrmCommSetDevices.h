#pragma once

#include <QComboBox>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "base/GlobalSettings.h"
#include "link/SerialDeviceList.h"

namespace wavetrak {

// The port dialog's choice of the device behind each COM name: the serial devices present,
// stable names first, with the device the COM name stands for now kept at the top when it is
// not one of them (marked "(not present)" when it does not exist at all). A path typed in
// (a pseudo-terminal, a symbolic link, a device not plugged in yet) is a choice like a
// picked one. The choices are the dialog's until it stores them.
class ComDevicePicker : public QComboBox {
    Q_OBJECT
  public:
    ComDevicePicker(const std::array<std::string, ComPortCount>& paths,
                    const std::filesystem::path& deviceRoot, QWidget* parent = nullptr);

    // Shows the choice for COM port (0-based); a port out of range shows nothing.
    void ShowPort(int port);
    const std::array<std::string, ComPortCount>& Paths() const { return paths_; }

  private:
    void Pick(int index);
    void Type(const QString& text);

    std::array<std::string, ComPortCount> paths_;
    std::filesystem::path root_;
    std::vector<SerialDevice> present_;
    int port_ = -1;
};

}  // namespace wavetrak
