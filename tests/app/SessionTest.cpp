// The last acquisition carried across runs, the link chosen from it, the settings at exit.
#include <sys/stat.h>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <fstream>
#include <iterator>

#include "MainWindowHarness.h"
#include "TfrmOSCChild.h"
#include "files/DataFile.h"
#include "files/NotesFile.h"

using namespace wavetrak;
namespace fs = std::filesystem;

namespace {

// Builds the acquisition the tests store as session data. The link flag is the part that steers
// the restore: 0 leads to the serial link, 1 to USB if a device is present.
TScopeFrame SessionFrame(std::uint8_t linkFlag) {
    TScopeFrame frame = ZeroFrame();
    frame.Ch1VoltDiv = 7;
    frame.TimeBase = 17;
    // The ramp repeats every 50 samples, from 100 to 149, so sample 0 is 100, sample 50 is 100
    // again and sample 499 is 149. A zero frame could not pass for it.
    for (std::size_t i = 0; i < 500; ++i)
        frame.Ch1Data[i] = static_cast<std::uint16_t>(100 + i % 50);
    frame.LinkFlag = linkFlag;
    return frame;
}

// Reads in binary mode, so line ends and zero bytes come back as stored. A file that cannot be
// opened gives an empty string, which then fails the caller's comparison instead of throwing.
std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

// Every test builds its own harness, and with it a fresh temporary folder, so no session or
// settings file passes from one test to the next. Whatever a run should find at start has to be in
// place before Start is called.
class SessionTest : public QObject {
    Q_OBJECT

  private slots:
    // USB ends up selected only when the frame's flag is 1 and a device is present. The serial
    // rows keep a device present to show that presence alone does not select it.
    void restoresFrameNotesAndLink_data() {
        QTest::addColumn<int>("linkFlag");
        QTest::addColumn<bool>("usbPresent");
        QTest::addColumn<bool>("withNotes");
        QTest::addColumn<bool>("usbSelected");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("serial frame with notes") << 0 << true << true << false << QStringList{};
        QTest::newRow("serial frame without notes") << 0 << true << false << false << QStringList{};
        QTest::newRow("USB frame, device present") << 1 << true << true << true << QStringList{};
        QTest::newRow("USB frame, no device")
            << 1 << false << false << false << QStringList{"USB is not available."};
    }

    void restoresFrameNotesAndLink() {
        QFETCH(int, linkFlag);
        QFETCH(bool, usbPresent);
        QFETCH(bool, withNotes);
        QFETCH(bool, usbSelected);
        QFETCH(QStringList, boxes);
        MainWindowHarness h;
        h.usb.present = usbPresent;
        // Start creates the settings folder but not the data folder, so the test makes it before
        // writing into it.
        fs::create_directories(h.DataFolder());
        const TScopeFrame frame = SessionFrame(static_cast<std::uint8_t>(linkFlag));
        QVERIFY(WriteDataFile(h.DataFolder() / "OSCTEMP.DSO", frame).ok());
        const NotesLines notes{"Run 7", "probe on TP3"};
        if (withNotes) QVERIFY(WriteNotesFile(h.DataFolder() / "OSCTEMP.TXT", notes).ok());
        QVERIFY(h.Start());

        // Start closes the boxes that come up before the restore and keeps their texts in
        // startupBoxes. BoxTexts lists those still open, so the next check shows that the restore
        // itself raised none.
        QCOMPARE(h.startupBoxes, boxes);
        QVERIFY(h.BoxTexts().isEmpty());
        TfrmOSCChild* window = h.window->ScopeWindow(0);
        QVERIFY(window != nullptr);
        QCOMPARE(h.window->MdiArea().subWindowList().front()->windowTitle(),
                 QStringLiteral("Wavetrak - 1"));
        // The window derives its maths and display state on loading; the acquisition is as saved.
        QCOMPARE(window->Frame().Ch1VoltDiv, frame.Ch1VoltDiv);
        QCOMPARE(window->Frame().TimeBase, frame.TimeBase);
        // The last sample of the ramp, 149, shows that the channel data was carried through to its
        // end.
        QCOMPARE(window->Frame().Ch1Data[499], frame.Ch1Data[499]);
        // The flag stays as saved even when the link falls back: with a USB frame and no device it
        // is still 1 while the serial link is in use.
        QCOMPARE(window->Frame().LinkFlag, frame.LinkFlag);
        if (withNotes) {
            QCOMPARE(window->NotesLines(), notes);
        } else {
            QCOMPARE(window->NotesLines().size(), std::size_t{1});  // the new window's dated line
        }
        QCOMPARE(h.window->Link().UsbSelected(), usbSelected);
        QCOMPARE(h.window->Menus().usb->isChecked(), usbSelected);
        QCOMPARE(h.window->Menus().comm->isChecked(), !usbSelected);
        // The menu item is enabled by the device's presence, not by the choice of link: with a
        // serial frame and a device it is enabled but unchecked.
        QCOMPARE(h.window->Menus().usb->isEnabled(), usbPresent);
    }

    void startupBoxesComeOneByOneBeforeTheWindow_data() {
        QTest::addColumn<bool>("plainFile");
        QTest::addColumn<QString>("says");
        QTest::newRow("no such port") << false << "does not exist";
        QTest::newRow("a plain file") << true << "is not a device";
    }

    // The serial port's error, then "USB is not available.": one at a time, each after the
    // one before was closed, and only then the session's window.
    void startupBoxesComeOneByOneBeforeTheWindow() {
        QFETCH(bool, plainFile);
        QFETCH(QString, says);
        MainWindowHarness h;
        h.usb.present = false;
        const fs::path port = h.Folder() / "port";
        // The temporary stream is destroyed at the end of the statement, so the file is written
        // and closed before Start. In the other row nothing is created and the path stays missing.
        if (plainFile) std::ofstream(port) << "not a terminal";
        // Replaces the pseudo-terminal's path set by the harness. It must happen before Start,
        // which writes the settings to the file the window reads.
        h.settings.ComDevicePaths[0] = port.string();
        QVERIFY(h.Start());
        QCOMPARE(h.startupBoxes.size(), 2);
        QVERIFY2(h.startupBoxes[0].contains(QString::fromStdString(port.string()) + " " + says),
                 qPrintable(h.startupBoxes[0]));
        QCOMPARE(h.startupBoxes[1], QStringLiteral("USB is not available."));
        QVERIFY(!h.startupBoxesCrowded);
        QCOMPARE(h.window->MdiArea().subWindowList().size(), 1);
    }

    // A settings file that is a pipe holds nothing up: the start-up says which file and
    // why among its other boxes, and the defaults are used.
    void settingsFileThatIsAPipeIsNamedAtStart() {
        MainWindowHarness h;
        // Otherwise Start would save the harness's settings to the very path where the pipe is
        // put.
        h.writeSettings = false;
        fs::create_directories(h.SettingsFile().parent_path());
        // A plain open for reading on a pipe waits for a writer, and none ever comes here, so a
        // start that opened it that way would hang.
        QCOMPARE(::mkfifo(h.SettingsFile().c_str(), 0644), 0);
        QVERIFY(h.Start());
        // Guards the index below, since reading element 0 of an empty list is undefined.
        QVERIFY(!h.startupBoxes.isEmpty());
        QCOMPARE(h.startupBoxes[0],
                 QString::fromStdString("The settings file " + h.SettingsFile().string() +
                                        " cannot be read: it is a named pipe, "
                                        "not a file. The defaults are used."));
        QVERIFY(!h.startupBoxesCrowded);
        QCOMPARE(h.window->MdiArea().subWindowList().size(), 1);
    }

    // A device present but no session file: the device stays open, the serial link is
    // chosen, and choosing USB later needs no new open.
    void noSessionFileSelectsSerialEvenWithUsb() {
        MainWindowHarness h;
        QVERIFY(h.Start());
        QVERIFY(h.BoxTexts().isEmpty());
        QVERIFY(h.window->ScopeWindow(0) != nullptr);
        QVERIFY(!h.window->Link().UsbSelected());
        QVERIFY(h.window->Link().UsbDeviceOpen());
        // Counted after the start, so only an open caused by the menu choice would change it.
        const int opens = h.usb.openAttempts;
        h.window->Menus().usb->trigger();
        QVERIFY(h.window->Link().UsbSelected());
        QCOMPARE(h.usb.openAttempts, opens);
    }

    // One byte either side of the 18120 a data file holds, and an empty file. Empty differs from
    // absent: an absent file gives a new window, an empty one is refused and gives none.
    void wrongSizeIsRefused_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("one short") << 18119;
        QTest::newRow("one long") << 18121;
        QTest::newRow("empty") << 0;
    }

    void wrongSizeIsRefused() {
        QFETCH(int, size);
        MainWindowHarness h;
        fs::create_directories(h.DataFolder());
        std::ofstream(h.DataFolder() / "OSCTEMP.DSO", std::ios::binary)
            << std::string(static_cast<std::size_t>(size), '\x01');
        QVERIFY(h.Start());
        const std::string file = (h.DataFolder() / "OSCTEMP.DSO").string();
        // Start closes boxes only until startupFinished has come; this one is still up after it
        // returns, so it is looked for in BoxTexts and not in startupBoxes.
        QCOMPARE(h.BoxTexts(), QStringList{QString::fromStdString(
                                   "Data isn't verified..\n" + file + " holds " +
                                   std::to_string(size) + " bytes; a data file holds 18120.")});
        QVERIFY(h.window->MdiArea().subWindowList().isEmpty());
        QVERIFY(!h.window->Link().UsbSelected());
        QVERIFY(h.window->Menus().comm->isChecked());
    }

    // At exit: the current window's frame and notes, then the settings file.
    void exitSavesSessionThenSettings() {
        MainWindowHarness h;
        QVERIFY(h.StartWithoutUsb());
        // The new window becomes the current one, so the exit must save slot 1 and not the first
        // window.
        h.window->New1Click();
        TfrmOSCChild* second = h.window->ScopeWindow(1);
        second->LoadFrame(SessionFrame(0));
        second->SetNotesLines({"kept at exit"});
        // Start has already written this file; removing it proves that the one read below was
        // written at exit.
        fs::remove(h.SettingsFile());
        h.window->Exit1Click();
        QVERIFY(h.window->QuitRequested());
        QVERIFY(!h.window->isVisible());
        QCOMPARE(FileBytes(h.DataFolder() / "OSCTEMP.DSO").size(), std::size_t{18120});
        // Compared with the window's own frame, not with SessionFrame(0), because loading derives
        // further fields. The explicit length keeps the zero bytes, which would otherwise end the
        // string early.
        QCOMPARE(
            FileBytes(h.DataFolder() / "OSCTEMP.DSO").substr(0, 18120),
            std::string(reinterpret_cast<const char*>(FrameBytes(second->Frame()).data()), 18120));
        QCOMPARE(FileBytes(h.DataFolder() / "OSCTEMP.TXT"), std::string("kept at exit\r\n"));
        const std::string ini = FileBytes(h.SettingsFile());
        for (const char* key :
             {"Port=", "Baud rates=", "Parity Bits=", "Stop Bits=", "Ch1 Color=", "Ch2 Color=",
              "Merge Color=", "Cursor Color=", "Recall Color=", "Grid Color=", "GoNoGo Color=",
              "Reference Color=", "Level=", "Wave Form=", "Wavetrak notes="})
            QVERIFY2(ini.find(key) != std::string::npos, key);
        QCOMPARE(h.usb.open, false);
    }

    // With no window open at exit, the previous run's session files stay as they were.
    void exitWithNoWindowKeepsTheOldSession() {
        MainWindowHarness h;
        h.usb.present = false;
        fs::create_directories(h.DataFolder());
        QVERIFY(WriteDataFile(h.DataFolder() / "OSCTEMP.DSO", SessionFrame(0)).ok());
        // Taken before the start, so a rewrite at any point of the run, not just at exit, would
        // show.
        const std::string before = FileBytes(h.DataFolder() / "OSCTEMP.DSO");
        QVERIFY(h.Start());
        h.CloseBoxes();
        h.window->MdiArea().closeAllSubWindows();
        QApplication::processEvents();
        h.window->close();
        QVERIFY(!h.window->isVisible());
        QCOMPARE(FileBytes(h.DataFolder() / "OSCTEMP.DSO"), before);
    }

    // A settings file that cannot be written keeps the program open and the device open,
    // names the file, leaves no quit behind, and offers to exit without saving.
    void unwritableSettingsKeepTheWindowOpen() {
        MainWindowHarness h;
        QVERIFY(h.Start());
        // The file from Start has to go first, as a folder cannot be created where a file stands.
        fs::remove(h.SettingsFile());
        fs::create_directories(h.SettingsFile());  // a folder where the file should go
        h.window->Exit1Click();
        QCOMPARE(h.BoxTexts(),
                 QStringList{QString::fromStdString(
                     "Unable to write to KX2600.ini\n" + h.SettingsFile().string() +
                     " is a folder.\n\nExit without saving the session and settings?")});
        QVERIFY(h.window->isVisible());
        QVERIFY(!h.window->QuitRequested());
        QVERIFY(h.usb.open);
        // Closing the box without choosing to exit leaves the program running, so the next attempt
        // has to ask again.
        h.CloseBoxes();

        // close returns false when the window declines to close. This attempt takes the window's
        // own close instead of the Exit command, and meets the same question.
        QVERIFY(!h.window->close());
        auto* box = h.window->findChild<QMessageBox*>("ExitWithoutSavingBox");
        QVERIFY(box);
        QPushButton* exit = nullptr;
        for (QAbstractButton* button : box->buttons())
            if (button->text() == "Exit Without Saving") exit = qobject_cast<QPushButton*>(button);
        QVERIFY(exit);
        exit->click();
        QApplication::processEvents();
        QVERIFY(!h.window->isVisible());
        QVERIFY(!h.usb.open);
        // The folder is still in place, so exiting without saving did not replace what stood at
        // the settings path.
        QVERIFY(fs::is_directory(h.SettingsFile()));
    }
};

// Supplies a main function with the application object that widgets need, and runs the private
// slots as tests, a slot with a matching _data function once for each of its rows.
QTEST_MAIN(SessionTest)
#include "SessionTest.moc"
