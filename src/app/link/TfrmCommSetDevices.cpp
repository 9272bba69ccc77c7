#include "TfrmCommSetDevices.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace wavetrak {

ComDevicePicker::ComDevicePicker(const std::array<std::string, ComPortCount>& paths,
                                 const std::filesystem::path& deviceRoot, QWidget* parent)
    : QComboBox(parent), paths_(paths), root_(deviceRoot), present_(ListSerialDevices(deviceRoot)) {
    setObjectName(QStringLiteral("ComDevicePicker"));
    setToolTip(QStringLiteral("Device behind the chosen COM name: pick one or type its path"));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // What is typed stays as typed: no completion turns it into another entry.
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, &ComDevicePicker::Pick);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComDevicePicker::Type);
}

void ComDevicePicker::ShowPort(int port) {
    const QSignalBlocker quiet(this);
    clear();
    port_ = port >= 0 && static_cast<std::size_t>(port) < paths_.size() ? port : -1;
    setEnabled(port_ >= 0);
    if (port_ < 0) return;
    const std::string& current = paths_[static_cast<std::size_t>(port_)];
    bool currentPresent = false;
    for (const SerialDevice& device : present_) {
        addItem(QString::fromStdString(SerialDeviceLabel(device)),
                QString::fromStdString(device.path));
        currentPresent = currentPresent || device.path == current;
    }
    if (!currentPresent && !current.empty()) {
        std::error_code error;
        const bool exists =
            std::filesystem::exists(root_ / std::filesystem::path(current).relative_path(), error);
        const QString path = QString::fromStdString(current);
        insertItem(0, exists ? path : QStringLiteral("%1 (not present)").arg(path), path);
    }
    setCurrentIndex(findData(QString::fromStdString(current)));
    // The list shows whole names; the box itself may cut them.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 8);
}

void ComDevicePicker::Pick(int index) {
    if (port_ < 0 || index < 0) return;
    // Return after typing a path names the entry shown before: the typed path stands.
    if (lineEdit()->text() != itemText(index)) {
        Type(lineEdit()->text());
        return;
    }
    paths_[static_cast<std::size_t>(port_)] = itemData(index).toString().toStdString();
}

// The text of a listed entry stands for its device; anything else is taken as a path.
void ComDevicePicker::Type(const QString& text) {
    const QString path = text.trimmed();
    if (port_ < 0 || path.isEmpty()) return;
    const int listed = findText(text);
    paths_[static_cast<std::size_t>(port_)] =
        (listed >= 0 ? itemData(listed).toString() : path).toStdString();
}

}  // namespace wavetrak
