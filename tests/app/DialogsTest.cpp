// The port and colour dialogs: what "&Close", "&Default" and the close box keep.
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <fstream>

#include "MainWindowHarness.h"
#include "TfrmAbout.h"
#include "TfrmColorSet.h"
#include "TfrmCommSet.h"
#include "TfrmOSCChild.h"

using namespace wavetrak;

namespace {

// Deleting a closed dialog can be put off until the event loop runs, and until then it is still a
// child that findChild would return. Sending the pending deletions first means a test that opens
// the same kind of dialog twice gets the second one. The result is null when there is no such
// dialog or when it does not reach the screen in time.
template <typename Dialog>
Dialog* OpenDialog(wavetrak::TfrmMain& window) {
    // Dialogs closed before are gone first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Dialog* dialog = window.findChild<Dialog*>();
    if (dialog != nullptr && !QTest::qWaitForWindowExposed(dialog)) return nullptr;
    return dialog;
}

}  // namespace

// Records the URLs the desktop would be asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    // QDesktopServices calls this by its name, given as "open", through Qt's meta-object system.
    // It therefore has to stay a slot that takes a QUrl.
    void open(const QUrl& url) { opened << url; }
};

// Drives the dialogs of a running main window and checks what each way of closing them leaves in
// the window's settings and on the port. A fresh harness for each test keeps a colour or port
// choice from reaching the next one. The tests reach controls by object name or by button index,
// so renaming or reordering controls breaks them.
class DialogsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowHarness> h_;

  private slots:
    // The starting values are chosen so that a later check can tell "stored" from "untouched".
    // Stop bits start at 3 because "&Close" writes 0, and baud rate 2 and parity 1 differ from the
    // 5 and 2 that the tests pick.
    void init() {
        h_ = std::make_unique<MainWindowHarness>();
        h_->settings.Port = 0;
        h_->settings.BaudRate = 2;
        h_->settings.Parity = 1;
        h_->settings.StopBits = 3;
        QVERIFY(h_->StartWithoutUsb());
    }
    void cleanup() { h_.reset(); }

    void portDialogShowsTheStoredSettingsAndDevice() {
        h_->window->CommPortSetting1Click();
        auto* dialog = OpenDialog<TfrmCommSet>(*h_->window);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Comm. Port Setup."));
        QCOMPARE(dialog->size(), QSize(320, 224));
        QCOMPARE(dialog->RadioGroup1().checkedId(), 0);
        QCOMPARE(dialog->RadioGroup2().checkedId(), 2);
        QCOMPARE(dialog->RadioGroup3().checkedId(), 1);
        QCOMPARE(dialog->RadioGroup2().checkedButton()->text(), QStringLiteral("4800 bps"));
        // Port numbers count from 0 and the names shown count from 1, so Port 0 reads "COM 1".
        QCOMPARE(dialog->findChild<QLabel*>("DevicePath")->text(), QStringLiteral("COM 1 ="));
        QCOMPARE(dialog->findChild<QComboBox*>("ComDevicePicker")->currentText(),
                 QString::fromStdString(h_->pty.SlavePath()));
    }

    // "&Close" stores the choice and stop bits 0; the port is opened again either way.
    void portDialogCloseStores() {
        h_->window->CommPortSetting1Click();
        auto* dialog = OpenDialog<TfrmCommSet>(*h_->window);
        dialog->RadioGroup2().button(5)->click();
        dialog->RadioGroup3().button(2)->click();
        // A lookup without a name takes the first push button found in the dialog, so this relies
        // on that one being "&Close". Another push button ahead of it would be clicked instead.
        dialog->findChild<QPushButton*>()->click();
        QCOMPARE(int(h_->window->Settings().BaudRate), 5);
        QCOMPARE(int(h_->window->Settings().Parity), 2);
        QCOMPARE(int(h_->window->Settings().StopBits), 0);
        // The port is opened again some time after the click, so its state is polled for up to
        // three seconds. Parity 2 is odd and the run began with even, so PARODD appears only once
        // the new settings are in force. The speed is read after that.
        QVERIFY(WaitFor([&] { return h_->pty.ClientSettings().c_cflag & PARODD; }, 3000));
        const termios port = h_->pty.ClientSettings();
        QCOMPARE(cfgetospeed(&port), speed_t(B38400));
    }

    // Changes the baud rate from 2 to 5 and then closes without "&Close". Stop bits still at 3
    // show that the storing step did not run at all, since it would have set them to 0.
    void portDialogCloseBoxStoresNothing() {
        h_->window->CommPortSetting1Click();
        auto* dialog = OpenDialog<TfrmCommSet>(*h_->window);
        dialog->RadioGroup2().button(5)->click();
        dialog->close();
        QApplication::processEvents();
        QCOMPARE(int(h_->window->Settings().BaudRate), 2);
        QCOMPARE(int(h_->window->Settings().StopBits), 3);
        // Re-opened with the unchanged settings: 4800 bit/s, even parity.
        const termios port = h_->pty.ClientSettings();
        QCOMPARE(cfgetospeed(&port), speed_t(B4800));
        // A pseudo-terminal drops PARENB but keeps PARODD, which tells even from odd.
        QVERIFY(!(port.c_cflag & PARODD));
    }

    // A run with a device of its own behind every COM name (the demo): the dialog shows it
    // whatever the COM name, "&Close" keeps it and leaves the stored devices alone.
    void portDialogShowsAndKeepsThisRunsDevice() {
        // The device for this run has to be set before Start, so the harness that init already
        // started is dropped and a separate one is built.
        h_.reset();
        MainWindowHarness demo;
        // A stored device that differs from the pseudo-terminal lets the check after closing show
        // that the run's device was not written over it.
        demo.settings.ComDevicePaths[0] = "/dev/ttyS0";
        demo.deviceForThisRun = demo.pty.SlavePath();
        QVERIFY(demo.Start());
        demo.window->CommPortSetting1Click();
        auto* dialog = OpenDialog<TfrmCommSet>(*demo.window);
        QVERIFY(dialog != nullptr);
        auto* picker = dialog->findChild<QComboBox*>("ComDevicePicker");
        const QString device = QString::fromStdString(demo.pty.SlavePath());
        QCOMPARE(picker->currentText(), device);
        QVERIFY(!picker->isEnabled());
        dialog->RadioGroup1().button(2)->click();
        QCOMPARE(picker->currentText(), device);
        dialog->ToolbarButton971Click();
        // Only the device is fixed for the run. The COM name picked in the dialog is still stored,
        // here index 2 for COM 3.
        QCOMPARE(int(demo.window->Settings().Port), 2);
        QCOMPARE(demo.window->Settings().ComDevicePaths[0], std::string("/dev/ttyS0"));
        QCOMPARE(demo.window->Settings().ComDevicePaths[2], std::string("/dev/ttyS2"));
        demo.SentWithin(300);
        demo.window->Link().SendCommand(std::vector<std::uint16_t>{1}, 4);
        // The expected text is built from the same number 4 and word 1 as the command. A match
        // shows that the link still works after the dialog closed with another COM name.
        const std::string sent = MainWindowHarness::Message(4, {1});
        QCOMPARE(demo.Sent(sent.size()), sent);
    }

    // "C" on Ch2, red, then the close box: nothing changes, every window is redrawn.
    void colourCloseBoxDropsThePicks() {
        h_->window->ColorSetting1Click();
        auto* dialog = OpenDialog<TfrmColorSet>(*h_->window);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Color Setting"));
        QCOMPARE(dialog->size(), QSize(187, 224 + 22));  // a row for the reference
        dialog->ColorButton(1).click();
        // The picker is looked up right after the click, so the click has to return while the
        // picker is still open. A picker that blocked until it was answered would leave the test
        // hanging.
        auto* picker = dialog->findChild<QColorDialog*>();
        QVERIFY(picker != nullptr);
        // The first picker of a dialog starts at black, not at the channel's stored colour, which
        // is white here.
        QCOMPARE(picker->currentColor(), QColor(Qt::black));
        picker->setCurrentColor(Qt::red);
        picker->accept();
        // Accepting the picker changes the swatch at once, while the settings stay as they were
        // until the dialog stores them.
        QCOMPARE(dialog->SwatchColor(1), QColor(Qt::red));
        dialog->close();
        QApplication::processEvents();
        QCOMPARE(h_->window->Settings().Colors.Ch2, ColorRef{0xFFFFFF});
    }

    // Buttons are numbered from 0 and swatch names from C1, so button 5 sets the grid, and button
    // 7 belongs to C8, the reference. Cancelling the picker for button 0 has to leave channel 1
    // white although another colour is stored in the same visit.
    void colourClosePutsThePicksInEffect() {
        h_->window->ColorSetting1Click();
        auto* dialog = OpenDialog<TfrmColorSet>(*h_->window);
        dialog->ColorButton(5).click();
        auto* picker = dialog->findChild<QColorDialog*>();
        picker->setCurrentColor(QColor(0x11, 0x22, 0x33));
        picker->accept();
        // The next pick starts from the last colour chosen.
        dialog->ColorButton(0).click();
        QCOMPARE(dialog->findChild<QColorDialog*>()->currentColor(), QColor(0x11, 0x22, 0x33));
        dialog->findChild<QColorDialog*>()->reject();
        dialog->ToolbarButton971Click();
        // ColorRef keeps red in the lowest byte and blue in the third, the reverse of the usual
        // RGB notation. Red 0x11, green 0x22 and blue 0x33 therefore become 0x332211.
        QCOMPARE(h_->window->Settings().Colors.Grid, ColorRef{0x332211});
        QCOMPARE(h_->window->Settings().Colors.Ch1, ColorRef{0xFFFFFF});
        // The reference's row, last.
        h_->window->ColorSetting1Click();
        dialog = OpenDialog<TfrmColorSet>(*h_->window);
        QCOMPARE(dialog->findChild<QFrame*>("C8")->size(), QSize(70, 5));
        // Both positions are mapped to the dialog's own coordinates, so the comparison holds even
        // if the two frames have different parents.
        QVERIFY(dialog->findChild<QFrame*>("C8")->mapTo(dialog, QPoint()).y() >
                dialog->findChild<QFrame*>("C7")->mapTo(dialog, QPoint()).y());
        dialog->ColorButton(7).click();
        dialog->findChild<QColorDialog*>()->setCurrentColor(QColor(0x44, 0x55, 0x66));
        dialog->findChild<QColorDialog*>()->accept();
        dialog->ToolbarButton971Click();
        QCOMPARE(h_->window->Settings().Colors.Reference, ColorRef{0x665544});
    }

    // "&Default" takes effect at once, so the close box after it keeps the defaults.
    void colourDefaultStaysAfterTheCloseBox() {
        h_->window->ColorSetting1Click();
        auto* dialog = OpenDialog<TfrmColorSet>(*h_->window);
        dialog->ColorButton(0).click();
        dialog->findChild<QColorDialog*>()->setCurrentColor(Qt::green);
        dialog->findChild<QColorDialog*>()->accept();
        dialog->ToolbarButton971Click();
        // Green is stored first so that "&Default" has something to undo. Its value reads the same
        // in either byte order.
        QCOMPARE(h_->window->Settings().Colors.Ch1, ColorRef{0x00FF00});
        h_->window->ColorSetting1Click();
        dialog = OpenDialog<TfrmColorSet>(*h_->window);
        dialog->ToolbarButton978Click();
        // Checked while the dialog is still open, which shows that the defaults do not wait for it
        // to close.
        QCOMPARE(h_->window->Settings().Colors.Ch1, ColorRef{0xFFFFFF});
        dialog->close();
        QApplication::processEvents();
        QCOMPARE(h_->window->Settings().Colors.Ch1, ColorRef{0xFFFFFF});
        QCOMPARE(h_->window->Settings().Colors.Grid, ColorRef{0x777777});
    }

    // A thin dark line frames each swatch, so a white one shows on the light dialog; the
    // swatch inside keeps its 70 by 5 pixels.
    void whiteSwatchStandsOutFromTheDialog() {
        h_->window->ColorSetting1Click();
        auto* dialog = OpenDialog<TfrmColorSet>(*h_->window);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->SwatchColor(0), QColor(Qt::white));
        auto* swatch = dialog->findChild<QFrame*>("C1");
        QCOMPARE(swatch->size(), QSize(70, 5));
        const QImage picture = dialog->grab().toImage();
        // The middle of the 70 by 5 swatch. Mapped points are used directly as pixels of the
        // grabbed picture, which holds at a device pixel ratio of 1.
        const QPoint inside = swatch->mapTo(dialog, QPoint(35, 2));
        QCOMPARE(picture.pixelColor(inside), QColor(Qt::white));
        // One point just beyond the middle of each edge. The swatch covers x 0 to 69 and y 0 to 4,
        // so -1, 70, -1 and 5 are the first pixels outside it. Lightness runs from 0 to 255, and
        // below 100 counts as dark.
        for (const QPoint& outside : {QPoint(-1, 2), QPoint(70, 2), QPoint(35, -1), QPoint(35, 5)})
            QVERIFY2(picture.pixelColor(swatch->mapTo(dialog, outside)).lightness() < 100,
                     qPrintable(QString("%1,%2").arg(outside.x()).arg(outside.y())));
    }

    void aboutShowsNameAndVersion() {
        h_->window->Aboutkx2600Click();
        auto* about = OpenDialog<TfrmAbout>(*h_->window);
        QVERIFY(about != nullptr);
        QCOMPARE(about->windowTitle(), QStringLiteral("About"));
        QCOMPARE(about->size(), QSize(289, 167));
        QCOMPARE(about->findChild<QLabel*>("ProductName")->text(), QStringLiteral("Wavetrak"));
        QCOMPARE(about->findChild<QLabel*>("Version")->text(), QStringLiteral("Version 1.50"));
        QVERIFY(about->findChild<QLabel*>("BuildVersion")->text().contains(WAVETRAK_VERSION));
    }

    // Asks for help twice, first with no manual in the data folder and then with one. The file is
    // created while the window is already running, so the program has to look for it at each
    // request and not just at start-up.
    void helpOpensTheManualOrSaysItIsMissing() {
        UrlRecorder recorder;
        // File URLs now go to the recorder, so the test starts no browser.
        QDesktopServices::setUrlHandler("file", &recorder, "open");
        h_->window->Help1Click();
        QCOMPARE(recorder.opened.size(), 0);
        QCOMPARE(h_->BoxTexts().size(), 1);
        QVERIFY(h_->BoxTexts().front().startsWith("The manual was not found"));
        h_->CloseBoxes();
        const auto manual = h_->Folder() / "manual" / "index.html";
        std::filesystem::create_directories(manual.parent_path());
        std::ofstream(manual) << "<html></html>";
        // The second request is the Ctrl+H key typed into Edit1, so the shortcut also has to work
        // while that field receives the keys.
        QTest::keyClick(h_->window->Status().Edit1(), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(recorder.opened,
                 QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(manual.string()))});
        // The handler applies to the whole process, so it is removed before later tests run.
        QDesktopServices::unsetUrlHandler("file");
    }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
