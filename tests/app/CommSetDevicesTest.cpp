// The port dialog's device picker against a fake /dev and /sys tree.
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "TfrmCommSet.h"
#include "TfrmCommSetDevices.h"
#include "files/SettingsFile.h"

namespace {

namespace fs = std::filesystem;

constexpr char StableName[] = "/dev/serial/by-id/usb-FTDI_KX2600_A9X1-if00-port0";

// One FTDI converter with a stable name, as the kernel lays it out.
void MakeConverter(const fs::path& root) {
    const fs::path usb = root / "sys/devices/pci0000:00/usb1/1-2";
    const fs::path port = usb / "1-2:1.0/ttyUSB0";
    fs::create_directories(port / "tty/ttyUSB0");
    std::ofstream(usb / "idVendor") << "0403\n";
    std::ofstream(usb / "product") << "KX2600 USB Interface\n";
    fs::create_directory_symlink("../../..", port / "tty/ttyUSB0/device");
    fs::create_directories(root / "sys/class/tty");
    fs::create_directory_symlink(fs::relative(port / "tty/ttyUSB0", root / "sys/class/tty"),
                                 root / "sys/class/tty/ttyUSB0");
    fs::create_directories(root / "dev/serial/by-id");
    std::ofstream(root / "dev/ttyUSB0");
    fs::create_symlink("../../ttyUSB0", root / fs::path(StableName).relative_path());
}

QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

}  // namespace

class CommSetDevicesTest : public QObject {
    Q_OBJECT

    QTemporaryDir root_;

  private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        MakeConverter(root_.path().toStdString());
        // A terminal that is there but is no serial device of the list.
        fs::create_directories(fs::path(root_.path().toStdString()) / "dev/pts");
        std::ofstream(fs::path(root_.path().toStdString()) / "dev/pts/3");
    }

    // COM 1 stands for a port that is not there: it is shown first, the present devices
    // follow with their product names, and picking one stores it for COM 1 only. A device
    // that exists but is not in the list (a terminal) is shown as it is.
    void PickedDeviceIsStoredForTheChosenComName() {
        wavetrak::GlobalSettings settings;
        settings.Port = 0;
        settings.ComDevicePaths[1] = "/dev/pts/3";
        auto* dialog = new wavetrak::TfrmCommSet(settings, nullptr, root_.path().toStdString());
        auto* picker = dialog->findChild<wavetrak::ComDevicePicker*>();
        QVERIFY(picker);
        QCOMPARE(Items(*picker), QStringList({"/dev/ttyS0 (not present)",
                                              QString(StableName) + " \u2014 KX2600 USB Interface",
                                              "/dev/ttyUSB0 \u2014 KX2600 USB Interface"}));
        QCOMPARE(picker->currentIndex(), 0);
        picker->setCurrentIndex(1);
        emit picker->activated(1);
        // Another COM name shows its own device; coming back shows the pick.
        dialog->RadioGroup1().button(2)->click();
        QCOMPARE(picker->currentText(), QStringLiteral("/dev/ttyS2 (not present)"));
        dialog->RadioGroup1().button(1)->click();
        QCOMPARE(picker->currentText(), QStringLiteral("/dev/pts/3"));
        dialog->RadioGroup1().button(0)->click();
        QCOMPARE(picker->currentIndex(), picker->findData(QString(StableName)));
        dialog->ToolbarButton971Click();
        QCOMPARE(settings.ComDevicePaths[0], std::string(StableName));
        QCOMPARE(settings.ComDevicePaths[2], std::string("/dev/ttyS2"));
        QCOMPARE(settings.Port, std::uint8_t(0));

        // It goes to the settings file under "[Port Devices]".
        QTemporaryDir folder;
        const fs::path file = fs::path(folder.path().toStdString()) / "KX2600.ini";
        QVERIFY(wavetrak::SaveSettingsFile(settings, file).ok());
        QCOMPARE(wavetrak::LoadSettingsFile(file).settings.ComDevicePaths[0],
                 std::string(StableName));
    }

    void TypedPathIsStoredLikeAPickedOne_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a terminal not in the list") << " /dev/pts/7 "
                                                    << "/dev/pts/7";
        QTest::newRow("a listed device's path") << StableName << StableName;
    }

    // A pseudo-terminal, a symbolic link or a device not plugged in yet can be typed in.
    void TypedPathIsStoredLikeAPickedOne() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        wavetrak::GlobalSettings settings;
        settings.Port = 1;
        auto* dialog = new wavetrak::TfrmCommSet(settings, nullptr, root_.path().toStdString());
        auto* picker = dialog->findChild<wavetrak::ComDevicePicker*>();
        QVERIFY(picker && picker->lineEdit());
        picker->lineEdit()->selectAll();
        QTest::keyClicks(picker->lineEdit(), typed);
        QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        QCOMPARE(picker->count(), 3);  // typing adds nothing to the list
        dialog->ToolbarButton971Click();
        QCOMPARE(settings.ComDevicePaths[1], stored.toStdString());
        QCOMPARE(settings.ComDevicePaths[0], std::string("/dev/ttyS0"));
    }

    void CloseBoxStoresNoPick() {
        wavetrak::GlobalSettings settings;
        auto* dialog = new wavetrak::TfrmCommSet(settings, nullptr, root_.path().toStdString());
        auto* picker = dialog->findChild<wavetrak::ComDevicePicker*>();
        QVERIFY(picker);
        picker->setCurrentIndex(2);
        emit picker->activated(2);
        dialog->close();
        QCOMPARE(settings.ComDevicePaths[0], std::string("/dev/ttyS0"));
    }
};

QTEST_MAIN(CommSetDevicesTest)
#include "CommSetDevicesTest.moc"
