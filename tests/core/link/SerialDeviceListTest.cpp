#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "link/SerialDeviceList.h"

namespace wavetrak {
namespace {

namespace fs = std::filesystem;

// A small /dev and /sys as the kernel lays them out: class/tty entries are links into the
// device tree, a tty's "device" link points at its port, and the USB device with idVendor
// and product sits a level or two above.
class FakeSystem {
  public:
    void Node(const std::string& name) { Write("dev/" + name, ""); }

    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((root_ / file).parent_path());
        std::ofstream(root_ / file) << text;
    }

    // A relative link, as /dev/serial/by-id and sysfs use.
    void Link(const std::string& from, const std::string& to) {
        const fs::path link = root_ / from;
        fs::create_directories(link.parent_path());
        fs::create_directories(root_ / to);
        fs::create_directory_symlink(fs::relative(root_ / to, link.parent_path()), link);
    }

    // A tty whose port folder is `port` in the device tree.
    void Tty(const std::string& name, const std::string& port) {
        const std::string ttyFolder = port + "/tty/" + name;
        Link("sys/class/tty/" + name, ttyFolder);
        Link(ttyFolder + "/device", port);
    }

    void UsbDevice(const std::string& folder, const std::string& product) {
        Write(folder + "/idVendor", "0403\n");
        Write(folder + "/product", product);
    }

    void ByIdName(const std::string& name, const std::string& kernelName) {
        fs::create_directories(root_ / "dev/serial/by-id");
        fs::create_symlink("../../" + kernelName, root_ / "dev/serial/by-id" / name);
    }

    const fs::path& Root() const { return root_.path(); }

  private:
    TempFolder root_;
};

constexpr char Usb1[] = "sys/devices/pci0000:00/0000:00:14.0/usb1/1-2";
constexpr char Usb2[] = "sys/devices/pci0000:00/0000:00:14.0/usb1/1-3";

void BuildBenchComputer(FakeSystem& sys) {
    // An FTDI converter (usb-serial: port folder below the interface) with a stable name.
    sys.UsbDevice(Usb1, "KX2600 USB Interface\n");
    sys.Tty("ttyUSB0", std::string(Usb1) + "/1-2:1.0/ttyUSB0");
    sys.Node("ttyUSB0");
    sys.ByIdName("usb-FTDI_KX2600_A9X1-if00-port0", "ttyUSB0");
    // A stable name whose device has gone.
    sys.ByIdName("usb-Gone_Adapter-if00-port0", "ttyUSB7");
    // Two more converters, numbered past 9, and a CDC-ACM device (tty on the interface).
    for (const char* name : {"ttyUSB10", "ttyUSB2"}) {
        sys.Tty(name, std::string(Usb2) + "/1-3:1.0/" + name);
        sys.Node(name);
    }
    sys.UsbDevice(Usb2, "Two\tPort\x01 Adapter  ");
    sys.UsbDevice("sys/devices/pci0000:00/0000:00:14.0/usb1/1-4", "Bench Meter");
    sys.Tty("ttyACM0", "sys/devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.0");
    sys.Node("ttyACM0");
    // Legacy ports: ttyS0 and ttyS12 are real UARTs; ttyS1 is a placeholder of the 8250
    // driver (type 0); ttyS2 has no sysfs entry; ttyS3 has no driver.
    for (const char* name : {"ttyS0", "ttyS1", "ttyS2", "ttyS3", "ttyS12"}) sys.Node(name);
    sys.Tty("ttyS0", "sys/devices/pnp0/00:01");
    sys.Link("sys/devices/pnp0/00:01/driver", "sys/bus/pnp/drivers/serial");
    sys.Write("sys/class/tty/ttyS0/type", "4\n");
    sys.Tty("ttyS12", "sys/devices/pci0000:00/0000:00:16.3");
    sys.Link("sys/devices/pci0000:00/0000:00:16.3/driver", "sys/bus/pci/drivers/serial");
    sys.Write("sys/class/tty/ttyS12/type", "4\n");
    sys.Tty("ttyS1", "sys/devices/platform/serial8250");
    sys.Link("sys/devices/platform/serial8250/driver", "sys/bus/platform/drivers/serial8250");
    sys.Write("sys/class/tty/ttyS1/type", "0\n");
    sys.Tty("ttyS3", "sys/devices/platform/other");
    sys.Write("sys/class/tty/ttyS3/type", "4\n");
    // Not serial devices of ours.
    sys.Node("ttyUSBx");
    sys.Node("tty1");
}

TEST(SerialDeviceList, StableNamesFirstThenKernelNamesOfRealDevices) {
    FakeSystem sys;
    BuildBenchComputer(sys);
    struct Expected {
        const char* path;
        const char* kernelName;
        const char* product;
    };
    const Expected expected[] = {
        {"/dev/serial/by-id/usb-FTDI_KX2600_A9X1-if00-port0", "ttyUSB0", "KX2600 USB Interface"},
        {"/dev/ttyUSB0", "ttyUSB0", "KX2600 USB Interface"},
        {"/dev/ttyUSB2", "ttyUSB2", "TwoPort Adapter"},
        {"/dev/ttyUSB10", "ttyUSB10", "TwoPort Adapter"},
        {"/dev/ttyACM0", "ttyACM0", "Bench Meter"},
        {"/dev/ttyS0", "ttyS0", ""},
        {"/dev/ttyS12", "ttyS12", ""},
    };
    const std::vector<SerialDevice> devices = ListSerialDevices(sys.Root());
    ASSERT_EQ(devices.size(), std::size(expected));
    for (std::size_t i = 0; i < devices.size(); ++i) {
        EXPECT_EQ(devices[i].path, expected[i].path) << i;
        EXPECT_EQ(devices[i].kernelName, expected[i].kernelName) << i;
        EXPECT_EQ(devices[i].product, expected[i].product) << i;
    }
}

TEST(SerialDeviceList, AnEmptyOrMissingTreeListsNothing) {
    TempFolder empty;
    EXPECT_TRUE(ListSerialDevices(empty.path()).empty());
    EXPECT_TRUE(ListSerialDevices(empty / "no-such-root").empty());
}

TEST(SerialDeviceList, AProductNameIsOneShortLine) {
    FakeSystem sys;
    sys.UsbDevice(Usb1, std::string(200, 'A') + "\nsecond line");
    sys.Tty("ttyUSB0", std::string(Usb1) + "/1-2:1.0/ttyUSB0");
    sys.Node("ttyUSB0");
    const std::vector<SerialDevice> devices = ListSerialDevices(sys.Root());
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].product, std::string(64, 'A'));
}

TEST(SerialDeviceList, LabelShowsTheProductWhenThereIsOne) {
    EXPECT_EQ(SerialDeviceLabel({"/dev/ttyUSB0", "ttyUSB0", "KX2600 USB Interface"}),
              "/dev/ttyUSB0 \u2014 KX2600 USB Interface");
    EXPECT_EQ(SerialDeviceLabel({"/dev/ttyS0", "ttyS0", ""}), "/dev/ttyS0");
}

}  // namespace
}  // namespace wavetrak
