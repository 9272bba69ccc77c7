/*
 * Builds the serial port dialog and carries its choices back into the settings. The constructor
 * loads three radio groups from the stored values and gives the device picker its own copy of the
 * paths, so edits stay inside the dialog at first. A click on a COM name goes through
 * ShowDevicePath, which points the picker at that port. ToolbarButton971Click is the one place
 * that writes to the settings.
 */
#include "TfrmCommSet.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "TfrmCommSetDevices.h"

namespace wavetrak {
namespace {

// Button ids are the positions in items, so checkedId() is directly the number kept in the
// settings, and reordering a list would change what stored values mean. The group belongs to its
// box and goes away with it.
QButtonGroup* RadioGroup(QVBoxLayout& layout, const QString& title, const QStringList& items,
                         int columns, int height, int selected, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setFixedHeight(height);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(8, 2, 8, 2);
    grid->setVerticalSpacing(0);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], box);
        group->addButton(radio, i);
        // Fills row by row: with 3 columns, item 4 ("19200 bps") lands in row 1, column 1.
        grid->addWidget(radio, i / columns, i % columns);
    }
    // A stored value outside the list selects nothing.
    if (QAbstractButton* button = group->button(selected)) button->setChecked(true);
    layout.addWidget(box);
    return group;
}

}  // namespace

TfrmCommSet::TfrmCommSet(GlobalSettings& settings, QWidget* parent,
                         const std::filesystem::path& deviceRoot,
                         std::optional<std::string> deviceForThisRun)
    : QDialog(parent), settings_(settings), deviceFixed_(deviceForThisRun.has_value()) {
    setObjectName(QStringLiteral("frmCommSet"));
    setWindowTitle(QStringLiteral("Comm. Port Setup."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The dialog deletes itself once closed, so it has to be created with new, and the settings it
    // refers to must outlive it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ClientWidth, ClientHeight);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 6);
    layout->setSpacing(2);
    port_ = RadioGroup(*layout, QStringLiteral("Comm Port"),
                       {QStringLiteral("COM 1"), QStringLiteral("COM 2"), QStringLiteral("COM 3"),
                        QStringLiteral("COM 4")},
                       4, 57, settings.Port, this);
    baud_ = RadioGroup(
        *layout, QStringLiteral("Baud Rate"),
        {QStringLiteral("1200 bps"), QStringLiteral("2400 bps"), QStringLiteral("4800 bps"),
         QStringLiteral("9600 bps"), QStringLiteral("19200 bps"), QStringLiteral("38400 bps")},
        3, 75, settings.BaudRate, this);
    parity_ = RadioGroup(*layout, QStringLiteral("Parity"),
                         {QStringLiteral("NONE"), QStringLiteral("EVEN"), QStringLiteral("ODD")}, 3,
                         53, settings.Parity, this);
    layout->addStretch();

    auto* bottom = new QHBoxLayout;
    devicePath_ = new QLabel(this);
    devicePath_->setObjectName(QStringLiteral("DevicePath"));
    bottom->addWidget(devicePath_);
    std::array<std::string, ComPortCount> shownPaths = settings.ComDevicePaths;
    // Only the local copy is filled, so every COM name shows this run's device while the stored
    // paths stay untouched.
    if (deviceForThisRun) shownPaths.fill(*deviceForThisRun);
    devices_ = new ComDevicePicker(shownPaths, deviceRoot, this);
    bottom->addWidget(devices_, 1);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setFixedSize(82, 22);
    close->setStyleSheet(QStringLiteral("color: blue;"));
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(close, &QPushButton::clicked, this, &TfrmCommSet::ToolbarButton971Click);
    connect(port_, &QButtonGroup::idClicked, this, &TfrmCommSet::ShowDevicePath);
    // idClicked comes from user clicks only, so the port selected at the start has to be shown by
    // hand.
    ShowDevicePath();
}

// The device file that the chosen COM name stands for on this system, to pick from the
// serial devices present.
void TfrmCommSet::ShowDevicePath() {
    const int port = port_->checkedId();
    devices_->ShowPort(port);
    // ShowPort enables the picker for a valid port, so a fixed device must disable it again
    // afterwards, on each change of port.
    if (deviceFixed_) devices_->setEnabled(false);
    // checkedId() is -1 when no button is checked; the label is then emptied, just as the picker
    // is.
    if (port < 0 || static_cast<std::size_t>(port) >= settings_.ComDevicePaths.size()) {
        devicePath_->clear();
        return;
    }
    // Ids count from 0 and COM names from 1: id 2 reads "COM 3 =".
    devicePath_->setText(QStringLiteral("COM %1 =").arg(port + 1));
}

void TfrmCommSet::ToolbarButton971Click() {
    // A group with nothing chosen keeps its stored value.
    if (port_->checkedId() >= 0) settings_.Port = static_cast<std::uint8_t>(port_->checkedId());
    // Without the check, the -1 of an empty group would be stored as 255.
    if (baud_->checkedId() >= 0) settings_.BaudRate = static_cast<std::uint8_t>(baud_->checkedId());
    if (parity_->checkedId() >= 0)
        settings_.Parity = static_cast<std::uint8_t>(parity_->checkedId());
    settings_.StopBits = 0;
    // With a fixed device the picker holds that device under every COM name, and storing it would
    // overwrite the user's own paths.
    if (!deviceFixed_) settings_.ComDevicePaths = devices_->Paths();
    accept();
}

}  // namespace wavetrak
