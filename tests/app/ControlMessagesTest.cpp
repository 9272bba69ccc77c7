// Every control item of the menus and toolbars against the bytes it puts on the link.
#include <QElapsedTimer>
#include <QLabel>
#include <QToolBar>
#include <chrono>
#include <thread>

#include "MainWindowHarness.h"
#include "StatusPanelWidget.h"
#include "TfrmOSCChild.h"

using Values = std::vector<std::uint16_t>;
// Lets addColumn and QFETCH carry the vector as a test column. The macro specialises a Qt
// template, so it has to stand outside every namespace, ahead of the anonymous one below.
Q_DECLARE_METATYPE(Values)

namespace {

// A submenu whose items send the code with the listed values in menu order (or 0, 1, 2
// ... when no values are listed).
struct SubmenuCase {
    // Path below "Control"; the data function puts that first element in front.
    QStringList submenu;
    std::uint16_t code;
    // The order matters: with no values listed, the position of a caption is the value its item
    // must send.
    QStringList captions;
    // Either empty or parallel to captions, entry by entry. Each entry belongs to a message of its
    // own; the entries are not sent together.
    Values values;
};

// Position and memory number agree, so "Mem. 3" sends 3 where the plain index is used. The recall
// submenus put "OFF" in front, which shifts the positions, and therefore list their values.
const QStringList Memories{"Mem. 0", "Mem. 1", "Mem. 2", "Mem. 3", "Mem. 4",
                           "Mem. 5", "Mem. 6", "Mem. 7", "Mem. 8", "Mem. 9"};
// Used for both channels. The position is the value sent, so "0.1 V" stands for 5 and "5 V" for
// 10.
const QStringList Volts{"2 mV",  "5 mV",  "10 mV", "20 mV", "50 mV", "0.1 V",
                        "0.2 V", "0.5 V", "1 V",   "2 V",   "5 V"};
const QStringList Probes{"X 1", "X 10", "X 100", "X 1000"};

// Built on the first call, when the caption lists above are already initialised. Order differs
// between submenus: a channel's "Display" has ON first, so ON is 0, while "PK Detect" and
// "Persist" have OFF first, so OFF is 0. Both recall submenus share code 71 and tell the channel
// by the value: memory n is 2n for CH1 and 2n + 1 for CH2, so "Mem. 3" gives 6 or 7, and 255 is
// OFF for either.
const std::vector<SubmenuCase>& SubmenuCases() {
    static const std::vector<SubmenuCase> cases{
        {{"CH 1", "Display"}, 4, {"ON", "OFF"}, {}},
        {{"CH 1", "Coupling"}, 2, {"AC", "DC", "GND"}, {}},
        {{"CH 1", "Volt Division"}, 6, Volts, {}},
        {{"CH 1", "Ch1 Probe"}, 10, Probes, {}},
        {{"CH 2", "Display"}, 24, {"ON", "OFF"}, {}},
        {{"CH 2", "Coupling"}, 22, {"AC", "DC", "GND"}, {}},
        {{"CH 2", "Volt Division"}, 26, Volts, {}},
        {{"CH 2", "Ch2 Probe"}, 30, Probes, {}},
        {{"Math", "Arithmetic"},
         53,
         {"OFF", "Ch1 + Ch2", "Ch1 - Ch2", "Ch2 - Ch1", "Inverse Ch1", "Inverse Ch2"},
         {}},
        {{"Math", "FFT Window"}, 141, {"Rectangular", "Hamming", "Hanning"}, {}},
        {{"Math", "FFT Source"}, 143, {"CH1", "CH2"}, {}},
        {{"Time", "Reference"}, 41, {"Left", "Center", "Right"}, {}},
        {{"Time", "Scale"},
         33,
         {" 2 ns",  " 5 ns", "10 ns", "20 ns", "50 ns", "0.1 us", "0.25us", "0.5 us",
          "1 us",   "2 us",  "5 us",  "10 us", "20 us", "50 us",  "0.1 ms", "0.2 ms",
          "0.5 ms", "1 ms",  "2 ms",  "5 ms",  "10 ms", "20 ms",  "50 ms",  "0.1 s",
          "0.2 s",  "0.5 s", "1 s",   "2 s",   "5 s"},
         {}},
        {{"Trigger", "Coupling"}, 85, {"AC", "DC", "LF-REJ", "HF-REJ"}, {}},
        {{"Trigger", "Slope"}, 91, {"Rising", "Falling"}, {}},
        {{"Trigger", "Mode"}, 81, {"Auto", "Normal", "Single"}, {}},
        {{"Trigger", "Source"}, 83, {"CH 1", "CH 2", "EXT", "LINE"}, {}},
        {{"Acquire", "PK Detect"}, 121, {"OFF", "ON"}, {}},
        {{"Acquire", "Average"},
         125,
         {"OFF", "AVG 2", "AVG 4", "AVG 8", "AVG 16", "AVG 32", "AVG 64", "AVG 128"},
         {}},
        {{"Acquire", "Persist"}, 117, {"OFF", "ON"}, {}},
        {{"Display", "Type"}, 113, {"Dots", "Vectors"}, {}},
        {{"Display", "Format"}, 115, {"YT", "XY"}, {}},
        {{"Display", "Grid"}, 111, {"Full", "Cross", "Board"}, {}},
        {{"Save", "Save Setup"}, 73, Memories, {}},
        {{"Save", "Recall Setup"}, 74, Memories, {}},
        {{"Save", "Save Waveform"}, 72, Memories, {}},
        {{"Save", "Recall CH1"},
         71,
         QStringList{"OFF"} + Memories,
         {255, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18}},
        {{"Save", "Recall CH2"},
         71,
         QStringList{"OFF"} + Memories,
         {255, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19}},
        {{"Measure"},
         61,
         {"OFF", "Peak to Peak", "RMS", "Mean", "Frequency", "Rise Time", "Fall Time", "Period",
          "+Width", "-Width", "Duty"},
         {}},
    };
    return cases;
}

// Items whose message is not the submenu's code with a tag.
struct ItemCase {
    // Full path below "Control", down to the item itself, which may sit one to three levels deep.
    QStringList path;
    std::uint16_t code;
    // The whole payload of one message, unlike the values of a SubmenuCase, where each entry is a
    // message of its own.
    Values values;
};

// "Set Level to 50%" sits in the "Mode" submenu beside Auto, Normal and Single, yet sends code 174
// with two values instead of code 81 with its position. That is why it can't be a row of the
// submenu table. "TV Line" and "TV Field" share code 89 and differ in the value alone.
const std::vector<ItemCase>& ItemCases() {
    static const std::vector<ItemCase> cases{
        {{"Math", "FFT Execute"}, 145, {0}},
        {{"Trigger", "Type", "Edge"}, 87, {0}},
        {{"Trigger", "Type", "TV Line"}, 89, {1}},
        {{"Trigger", "Type", "TV Field"}, 89, {0}},
        {{"Trigger", "Mode", "Set Level to 50%"}, 174, {0, 238}},
        {{"RUN/STOP"}, 174, {0, 188}},
    };
    return cases;
}

}  // namespace

// One harness, and so one main window, serves all the tests here. What a test leaves behind, such
// as a reported setting or an open box, is still there for the next one, so each test sets up or
// clears what it depends on.
class ControlMessagesTest : public QObject {
    Q_OBJECT
    MainWindowHarness h_;

  private slots:
    void initTestCase() {
        // Has to be set before Start, so that the window comes up with no USB instrument and the
        // messages go over the pseudo-terminal.
        h_.usb.present = false;
        QVERIFY(h_.Start());
    }

    // Runs before every test function and every data row. The bytes read are dropped, so that a
    // late message of the row before is not taken for the answer to this one.
    void init() { h_.SentWithin(20); }

    void menuItemSendsItsMessage_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("code");
        QTest::addColumn<Values>("values");
        for (const SubmenuCase& c : SubmenuCases()) {
            for (qsizetype i = 0; i < c.captions.size(); ++i) {
                const QStringList path =
                    QStringList{"Control"} + c.submenu + QStringList{c.captions[i]};
                // With no list the position is the value: "0.1 V" at position 5 sends 5. With a
                // list the position picks from it: in "Recall CH2", "Mem. 2" is at position 3 and
                // sends 5.
                const std::uint16_t value = c.values.empty()
                                                ? static_cast<std::uint16_t>(i)
                                                : c.values[static_cast<std::size_t>(i)];
                // The joined path names the row, so a failure tells which item is wrong. The code
                // is cast because the type streamed in must be exactly the column's type, int.
                // Values{value} is a vector with one element, not one of that length.
                QTest::newRow(qPrintable(path.join(" > "))) << path << int(c.code) << Values{value};
            }
        }
        // These rows pass their values on whole, since a message here may carry two of them.
        for (const ItemCase& c : ItemCases()) {
            const QStringList path = QStringList{"Control"} + c.path;
            QTest::newRow(qPrintable(path.join(" > "))) << path << int(c.code) << c.values;
        }
    }

    void menuItemSendsItsMessage() {
        QFETCH(QStringList, path);
        QFETCH(int, code);
        QFETCH(Values, values);
        QAction* item = h_.MenuItem(path);
        // The check returns from the test when the path leads nowhere, so the trigger below never
        // runs on a null item.
        QVERIFY2(item != nullptr, qPrintable(path.join(" > ")));
        item->trigger();
        const std::string expected =
            MainWindowHarness::Message(static_cast<std::uint16_t>(code), values);
        // Asks for just as many bytes as expected, so the comparison covers one message. Whatever
        // might follow it is dropped by init before the next row.
        QCOMPARE(h_.Sent(expected.size()), expected);
    }

    // All three buttons use code 174 with a first value of 0; the second value tells the actions
    // apart. The first two must send the same as their menu items in ItemCases.
    void toolButtonSendsItsMessage_data() {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("code");
        QTest::addColumn<Values>("values");
        QTest::newRow("Trigger Set 50%") << "Trigger Set 50%" << 174 << Values{0, 238};
        QTest::newRow("Run/Stop") << "Run/Stop" << 174 << Values{0, 188};
        QTest::newRow("Auto Set") << "Auto Set" << 174 << Values{0, 190};
    }

    void toolButtonSendsItsMessage() {
        QFETCH(QString, hint);
        QFETCH(int, code);
        QFETCH(Values, values);
        h_.window->ToolButtonAction(hint.toStdString())->trigger();
        const std::string expected =
            MainWindowHarness::Message(static_cast<std::uint16_t>(code), values);
        QCOMPARE(h_.Sent(expected.size()), expected);
    }

    // Each cycling button continues from what the instrument last reported; the reply
    // that reports it is the setting's code one lower.
    void cyclingButtonContinuesFromTheReport_data() {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("reportCode");
        QTest::addColumn<int>("reported");
        QTest::addColumn<int>("code");
        QTest::addColumn<Values>("sent");
        // The positions are those of the menu: AC 0, DC 1, GND 2. After a report of DC the first
        // press sends 2, the second wraps to 0 and the third sends 1.
        QTest::newRow("CH1 Couple after DC") << "CH1 Couple" << 1 << 1 << 2 << Values{2, 0, 1};
        QTest::newRow("CH2 Couple after GND") << "CH2 Couple" << 21 << 2 << 22 << Values{0, 1, 2};
        QTest::newRow("CH1 Display after OFF") << "CH1 Display" << 3 << 1 << 4 << Values{0, 1, 0};
        QTest::newRow("CH2 Display after ON") << "CH2 Display" << 23 << 0 << 24 << Values{1, 0, 1};
        QTest::newRow("Trigger Mode after Normal")
            << "Trigger Mode" << 80 << 1 << 81 << Values{2, 0, 1};
        // LINE is the last of four sources, so the first press already wraps to 0. Five presses go
        // once round and wrap again.
        QTest::newRow("Trigger Source after LINE")
            << "Trigger Source" << 82 << 3 << 83 << Values{0, 1, 2, 3, 0};
        QTest::newRow("Trigger Couple after LF-REJ")
            << "Trigger Couple" << 84 << 2 << 85 << Values{3, 0};
        QTest::newRow("Trigger Slope after Rising")
            << "Trigger Slope" << 90 << 0 << 91 << Values{1, 0};
    }

    void cyclingButtonContinuesFromTheReport() {
        QFETCH(QString, hint);
        QFETCH(int, reportCode);
        QFETCH(int, reported);
        QFETCH(int, code);
        QFETCH(Values, sent);
        const std::string report = MainWindowHarness::Message(
            static_cast<std::uint16_t>(reportCode), {static_cast<std::uint16_t>(reported)});
        // Read before the report is sent, because the wait below looks for this count plus the
        // length of the report.
        const std::uint32_t received = h_.window->Link().RxTotal();
        h_.pty.Send(report);
        // The button may be pressed only after the window has read the whole report; pressed
        // sooner, it would continue from the setting known before.
        QVERIFY(
            WaitFor([&] { return h_.window->Link().RxTotal() == received + report.size(); }, 3000));
        // No report is sent between the presses, so from the second one on the button has to
        // continue from the value it sent itself. Each message is read before the next press,
        // which keeps them apart.
        for (std::uint16_t value : sent) {
            h_.window->ToolButtonAction(hint.toStdString())->trigger();
            const std::string expected =
                MainWindowHarness::Message(static_cast<std::uint16_t>(code), {value});
            QCOMPARE(h_.Sent(expected.size()), expected);
        }
    }

    // The maths mode of the target window changes at once, before any acquisition.
    void arithmeticSetsTheTargetWindowsMathMode() {
        wavetrak::TfrmOSCChild* target =
            h_.window->ScopeWindow(h_.window->Windows().Slots().TargetSlot());
        QVERIFY(target != nullptr);
        h_.MenuItem({"Control", "Math", "Arithmetic", "Ch1 - Ch2"})->trigger();
        // "Ch1 - Ch2" is the third caption of its submenu, hence 2. The pseudo-terminal sends no
        // reply, so the mode checked next can come from the command alone.
        QCOMPARE(h_.Sent(18), MainWindowHarness::Message(53, {2}));
        QCOMPARE(int(target->Frame().MathMode), 2);
        h_.MenuItem({"Control", "Math", "Arithmetic", "OFF"})->trigger();
        QCOMPARE(int(target->Frame().MathMode), 0);
    }

    // The last transfer in the status panel names the message's start and end characters.
    void lastTransferIsReadable() {
        h_.MenuItem({"Control", "CH 1", "Display", "OFF"})->trigger();
        // Waits until the message is out before the label is read. Its 18 characters are the start
        // character, four groups of four hex digits and the end character; the label gives the
        // same number in brackets.
        QCOMPARE(h_.Sent(18), MainWindowHarness::Message(4, {1}));
        // Shown within a quarter of a second: the panel is not repainted for every message.
        QTRY_COMPARE(h_.window->Status().findChild<QLabel*>("TxStr")->text(),
                     QStringLiteral("<STX>0004000400010009<ETX>(18)"));
    }

    // While reports keep coming, the byte counts are shown in a paint pass the window makes
    // anyway once they are due, and not sooner: a running scope's traces then bring the only
    // passes there are.
    void transferCountsJoinTheWindowsPaintPass() {
        wavetrak::StatusPanelWidget& status = h_.window->Status();
        auto* sent = status.findChild<QLabel*>("TXTot");
        QVERIFY(QTest::qWaitForWindowExposed(h_.window.get()));
        status.SetTxTotal("100");
        // Once the first count is on show, a new waiting time has begun for the next one, and the
        // timer below measures from here.
        QTRY_COMPARE(sent->text(), QStringLiteral("100"));
        QElapsedTimer sinceShown;
        sinceShown.start();
        // Sends the update request straight to the window, so the paint pass is over when the call
        // returns and the label can be read at once.
        auto pass = [&] {
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(h_.window.get(), &request);
        };
        status.SetTxTotal("200");
        pass();
        // On a slow machine the refresh time may have run out by now, and then the old count need
        // not still be there.
        if (sinceShown.elapsed() < wavetrak::StatusPanelWidget::TransferRefreshMs)
            QCOMPARE(sent->text(), QStringLiteral("100"));
        // No event is handled while waiting, so only the pass can show the count.
        std::this_thread::sleep_for(
            std::chrono::milliseconds(wavetrak::StatusPanelWidget::TransferRefreshMs + 20));
        // The count is due by now, but without a pass it must still be the old one.
        QCOMPARE(sent->text(), QStringLiteral("100"));
        pass();
        QCOMPARE(sent->text(), QStringLiteral("200"));
    }

    // "&Control" and "&Config" share their letter: Alt+C opens Control, the letter again
    // (with or without Alt) the next menu of that letter, round and round.
    void menusOfOneLetterTakeTurns() {
        h_.CloseBoxes();  // a box of an earlier command would take the keys
        QWidget* main = h_.window.get();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        // Gives the title of the menu that is open, or an empty string when no popup is open or
        // the popup is not a menu.
        const auto open = [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu ? menu->title() : QString();
        };
        QTest::keyClick(main, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(open(), QStringLiteral("&Control"));
        // From here on the keys go to the open popup, not to the main window. It is looked up anew
        // each time, because every turn puts another menu in its place.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_C);
        QTRY_COMPARE(open(), QStringLiteral("&Config"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(open(), QStringLiteral("&Control"));
        // Closes the last menu, so that it doesn't take the input of the tests that follow.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }

    void toolbarsAreMovableAndKeepTheirButtons() {
        const QList<QToolBar*> bars = h_.window->findChildren<QToolBar*>();
        QStringList titles;
        for (QToolBar* bar : bars) {
            if (!bar->windowTitle().isEmpty()) titles << bar->windowTitle();
        }
        // Compares the order as well as the names: findChildren lists the bars in child order. A
        // toolbar without a title is left out here and in the loop below.
        QCOMPARE(titles, (QStringList{"Control Tool", "Trigger Tool", "Config Tool"}));
        for (QToolBar* bar : bars) {
            if (bar->windowTitle().isEmpty()) continue;
            QVERIFY(bar->isMovable());
            QCOMPARE(bar->allowedAreas(), Qt::AllToolBarAreas);
            // Qt offers this action in the main window's context menu; hidden, it gives the user
            // no way to switch a bar off there.
            QVERIFY(!bar->toggleViewAction()->isVisible());
            for (QAction* action : bar->actions()) {
                // A separator has no button of the fixed size, so it is passed over.
                if (action->isSeparator()) continue;
                QCOMPARE(bar->widgetForAction(action)->size(), QSize(23, 22));
                QCOMPARE(action->toolTip(), action->objectName());
            }
        }
    }
};

// Creates the QApplication before the test object, which the harness member needs because it is
// built together with that object.
QTEST_MAIN(ControlMessagesTest)
#include "ControlMessagesTest.moc"
