// The desktop program against kx2600-sim on a pseudo-terminal, as a user drives it.
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <fstream>
#include <map>
#include <memory>

#include "D2xxBackendChoice.h"
#include "DemoDriver.h"
#include "DemoSimulator.h"
#include "MainWindowHarness.h"
#include "TfrmOSCChild.h"

using namespace wavetrak;

namespace {

// The simulator's settings as its state file lists them, by name.
std::map<std::string, int> SimState(const std::filesystem::path& file) {
    std::map<std::string, int> state;
    std::ifstream in(file);
    std::string name;
    int value = 0;
    while (in >> name >> value) state[name] = value;
    return state;
}

}  // namespace

// The main window with the simulator behind its serial port, or behind its USB converter.
class SimHarness {
  public:
    explicit SimHarness(const QStringList& simOptions, bool usb = false)
        : sim_(qEnvironmentVariable("WAVETRAK_TEST_BIN") + "/kx2600-sim") {
        const QStringList args =
            simOptions + QStringList{"--state-file", QString::fromStdString(StateFile().string())};
        started_ = sim_.Start(usb ? args + QStringList{"--usb"} : args);
        // The real instrument's pace: Qt's timers, not the manual clock.
        h.onManualClock = false;
        if (usb) {
            h.settings.UsbDevicePath = sim_.TerminalPath().toStdString();
            h.settings.ComDevicePaths[0] = h.pty.SlavePath();
        } else {
            h.settings.ComDevicePaths[0] = sim_.TerminalPath().toStdString();
        }
    }

    bool Start() {
        if (!started_) {
            QTest::qFail(qPrintable(sim_.Error()), __FILE__, __LINE__);
            return false;
        }
        if (!h.Start(UsbBackends::Real)) return false;
        // Without the simulator behind it the USB converter is not there.
        if (h.settings.UsbDevicePath.empty()) {
            if (h.startupBoxes != QStringList{"USB is not available."}) {
                QTest::qFail(qPrintable(h.startupBoxes.join('|')), __FILE__, __LINE__);
                return false;
            }
        }
        return true;
    }
    std::filesystem::path StateFile() const { return h.Folder() / "sim-state"; }
    TfrmOSCChild& Window1() { return *h.window->ScopeWindow(0); }
    bool Setup() {
        if (!PressButton(Window1(), "Setup Para.")) return false;
        return QTest::qWaitFor([&] { return PressButtonEnabled("RUN"); }, 15000);
    }
    bool PressButtonEnabled(const QString& caption) {
        for (QAbstractButton* b : Window1().findChildren<QAbstractButton*>())
            if (b->text() == caption) return b->isEnabled();
        return false;
    }

    MainWindowHarness h;

  private:
    DemoSimulator sim_;
    bool started_ = false;
};

class EndToEndTest : public QObject {
    Q_OBJECT

  private slots:
    // "Setup Para." reads the instrument's settings and traces into window 1.
    void setupParaFillsWindowOne() {
        SimHarness s({"--steady"});
        QVERIFY(s.Start());
        QVERIFY(s.Setup());
        QVERIFY2(s.h.BoxTexts().isEmpty(), qPrintable(s.h.BoxTexts().join('|')));
        const TScopeFrame& frame = s.Window1().Frame();
        const std::map<std::string, int> state = SimState(s.StateFile());
        QCOMPARE(int(frame.Ch1VoltDiv), state.at("Ch1VoltDiv"));
        QCOMPARE(int(frame.Ch2VoltDiv), state.at("Ch2VoltDiv"));
        QCOMPARE(int(frame.TimeBase), state.at("TimeBase"));
        QCOMPARE(int(frame.TrigSource), state.at("TrigSource"));
        const auto [low, high] =
            std::minmax_element(frame.Ch1Data.begin(), frame.Ch1Data.begin() + 500);
        QVERIFY(*high - *low > 50);  // a sine of three volts at one volt a division
        // A command from the menu reaches the instrument.
        s.h.MenuItem({"Control", "CH 1", "Volt Division", "0.5 V"})->trigger();
        QVERIFY(
            QTest::qWaitFor([&] { return SimState(s.StateFile()).at("Ch1VoltDiv") == 7; }, 5000));
    }

    // RUN acquires continuously and shows the frame rate; the traces move.
    void runShowsFrameRateAndLiveTraces() {
        // Paced so that a trace reply outlasts a polling tick: the rate shows only after a wait.
        SimHarness s({"--pace", "115200"});
        QVERIFY(s.Start());
        QVERIFY(s.Setup());
        const auto first = s.Window1().Frame().Ch1Data;
        QVERIFY(PressButton(s.Window1(), "RUN"));
        const QRegularExpression rate("^FrameRate = ([0-9]+)");
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto match = rate.match(s.h.window->Status().Label1()->text());
                return match.hasMatch() && match.captured(1).toInt() > 0;
            },
            10000));
        QVERIFY(s.Window1().Frame().Ch1Data != first);
        QVERIFY(PressButton(s.Window1(), "STOP"));
        QVERIFY(s.h.BoxTexts().isEmpty());
    }

    void silentInstrumentTimesOut() {
        SimHarness s({"--silent"});
        QVERIFY(s.Start());
        QVERIFY(PressButton(s.Window1(), "Setup Para."));
        QVERIFY(QTest::qWaitFor([&] { return s.h.BoxTexts() == QStringList{"Receive time out."}; },
                                8000));
    }

    void pictureCapture_data() {
        QTest::addColumn<bool>("usb");
        QTest::newRow("serial") << false;
        QTest::newRow("USB") << true;
    }

    // "&Capture" writes the instrument's screen picture to Test.BMP in the data folder.
    void pictureCapture() {
        QFETCH(bool, usb);
        SimHarness s({"--steady"}, usb);
        QVERIFY(s.Start());
        if (usb) s.h.window->Menus().usb->trigger();
        QCOMPARE(s.h.window->Link().UsbSelected(), usb);
        QVERIFY(PressButton(s.Window1(), "&Capture"));
        const QString picture = s.h.window->PictureFilePath();
        QVERIFY(QTest::qWaitFor([&] { return QFile(picture).size() > 1000; }, 15000));
        QFile file(picture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(2), QByteArray("BM"));
        QVERIFY(
            QTest::qWaitFor([&] { return PressButtonEnabledOn(s.Window1(), "&Capture"); }, 5000));
        QVERIFY(s.h.BoxTexts().isEmpty());
    }

    // The cable pulled while running: one "disable" box, polling stopped; back: one "enabled".
    void usbUnplugAndReturn() {
        SimHarness s({"--unplug-after", "30", "--return-after", "800"}, true);
        QVERIFY(s.Start());
        s.h.window->Menus().usb->trigger();
        QVERIFY(s.Setup());
        QVERIFY(PressButton(s.Window1(), "RUN"));
        QVERIFY(QTest::qWaitFor([&] { return s.h.BoxTexts().contains("USB device is disable."); },
                                15000));
        QVERIFY(!s.h.window->Link().IsPolling());
        QVERIFY(s.PressButtonEnabled("Setup Para."));
        QVERIFY(QTest::qWaitFor([&] { return s.h.BoxTexts().contains("USB device is enabled."); },
                                15000));
        // The request in flight when the cable went may also end in a time-out box.
        QCOMPARE(s.h.BoxTexts().count("USB device is disable."), 1);
        QCOMPARE(s.h.BoxTexts().count("USB device is enabled."), 1);
        QVERIFY(s.h.BoxTexts().indexOf("USB device is disable.") <
                s.h.BoxTexts().indexOf("USB device is enabled."));
        QVERIFY(s.h.window->Menus().newItem->isEnabled());
    }

    // The instrument goes away while RUN is on (the simulator ends, its terminal and link
    // with it): one box, RUN again, "disconnected", nothing written while it is gone; a
    // new simulator on the same path is taken up again by itself.
    void serialPortLostAndBack() {
        MainWindowHarness h;
        h.onManualClock = false;  // the real instrument's pace
        const QString link = QString::fromStdString((h.Folder() / "kx").string());
        const QString program = qEnvironmentVariable("WAVETRAK_TEST_BIN") + "/kx2600-sim";
        auto sim = std::make_unique<DemoSimulator>(program);
        QVERIFY2(sim->Start({"--link", link, "--steady"}), qPrintable(sim->Error()));
        h.settings.ComDevicePaths[0] = link.toStdString();
        QVERIFY(h.Start(UsbBackends::Real));
        h.CloseBoxes();  // "USB is not available."
        TfrmOSCChild& window = *h.window->ScopeWindow(0);
        auto* state = h.window->findChild<QLabel*>("LinkState");
        auto* sent = h.window->findChild<QLabel*>("TXTot");
        QVERIFY(state && sent);
        QCOMPARE(state->text(), QString("connected"));
        QVERIFY(PressButton(window, "Setup Para."));
        QVERIFY(QTest::qWaitFor([&] { return PressButtonEnabledOn(window, "RUN"); }, 15000));
        QVERIFY(PressButton(window, "RUN"));
        QVERIFY(QTest::qWaitFor([&] { return sent->text().toInt() > 200; }, 10000));

        sim.reset();
        const QString lost = "The connection to " + link + " was lost.";
        QVERIFY(QTest::qWaitFor([&] { return h.BoxTexts().contains(lost); }, 10000));
        QVERIFY(PressButtonEnabledOn(window, "RUN"));
        QCOMPARE(state->text(), QString("disconnected"));
        QVERIFY(h.window->Status().Label1()->text() == "FrameRate = ");
        // The link's own count: the panel shows it a little later.
        const std::uint32_t sentWhenLost = h.window->Link().TxTotal();
        QTest::qWait(2500);
        QCOMPARE(h.window->Link().TxTotal(), sentWhenLost);
        QCOMPARE(h.BoxTexts().count(lost), 1);

        DemoSimulator again(program);
        QVERIFY2(again.Start({"--link", link, "--steady"}), qPrintable(again.Error()));
        QVERIFY(QTest::qWaitFor([&] { return state->text() == "connected"; }, 5000));
        QVERIFY(h.BoxTexts().contains("The connection to " + link + " is back."));
    }

  private:
    static bool PressButtonEnabledOn(QWidget& window, const QString& caption) {
        for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
            if (b->text() == caption) return b->isEnabled();
        return false;
    }
};

QTEST_MAIN(EndToEndTest)
#include "EndToEndTest.moc"
