// Which controls the user can reach during a transfer and while a window runs.
#include <QAbstractButton>

#include "DemoDriver.h"
#include "MainWindowHarness.h"
#include "TfrmOSCChild.h"

using namespace wavetrak;

namespace {

// These names are looked up as they stand, so they have to match the tool buttons' names exactly,
// including the full stops.
const QStringList TransferButtons{
    "New File",      "File Open.",     "File Save",      "Trigger Set 50%", "Auto Set",
    "Run/Stop",      "CH1 Couple",     "CH1 Display",    "CH2 Couple",      "CH2 Display",
    "Trigger Slope", "Trigger Couple", "Trigger Source", "Trigger Mode",    "Comm Port setup",
    "Color setup",   "Print"};
// Each entry is a menu and an item, divided at the first slash.
const QStringList TransferMenus{"File/New",
                                "File/Open",
                                "File/Save",
                                "File/Print",
                                "File/Print Setup",
                                "Control/CH 1",
                                "Control/CH 2",
                                "Control/Trigger",
                                "Control/Math",
                                "Control/Time",
                                "Control/Acquire",
                                "Control/Display",
                                "Control/Save",
                                "Control/Measure",
                                "Control/RUN/STOP",
                                "Config/Set Connection",
                                "Config/Comm. Port Setting"};
// What RUN locks is a part of the transfer lists: the controls for new and opened files and for
// the connection.
const QStringList RealTimeButtons{"New File", "File Open.", "Comm Port setup"};
const QStringList RealTimeMenus{"File/New", "File/Open", "Config/Set Connection",
                                "Config/Comm. Port Setting"};

// Cuts at the first slash only, so "Control/RUN/STOP" gives "Control" and "RUN/STOP". Without a
// slash the index is -1, and both halves are the whole name: "About" gives "About" twice.
QStringList Split(const QString& path) {
    // "Control/RUN/STOP" names one item.
    const qsizetype slash = path.indexOf('/');
    return {path.left(slash), path.mid(slash + 1)};
}

}  // namespace

// Compares lists of control names with the controls that are enabled at a given moment. The
// harness's clock is moved by hand, so time-outs of several seconds are reached without waiting
// for them.
class EnablingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowHarness> h_;

    // Tool buttons are tried first, so "Run/Stop" is found before its slash could be taken for a
    // menu path. An unknown name fails the test explicitly. Returning false alone would make a
    // misspelt name look like a disabled control and let the checks for an empty list pass.
    bool Enabled(const QString& name) const {
        if (QAction* button = h_->window->ToolButtonAction(name.toStdString()))
            return button->isEnabled();
        QAction* item = h_->MenuItem(Split(name));
        if (item == nullptr) QTest::qFail(qPrintable("no control " + name), __FILE__, __LINE__);
        return item != nullptr && item->isEnabled();
    }
    // Returns the names, in the order given, instead of a yes or no, so a failed comparison can
    // show which control is wrong.
    QStringList EnabledOf(const QStringList& names) const {
        QStringList enabled;
        for (const QString& name : names)
            if (Enabled(name)) enabled << name;
        return enabled;
    }

  private slots:
    void init() {
        h_ = std::make_unique<MainWindowHarness>();
        QVERIFY(h_->StartWithoutUsb());
    }
    void cleanup() { h_.reset(); }

    // "Setup Para." with a silent instrument: everything that starts a transfer is off
    // until the time-out ends the sequence; the colour menu item, About and Help stay.
    void controlsAreOffDuringATransfer() {
        TfrmOSCChild* window = h_->window->ScopeWindow(0);
        QVERIFY(PressButton(*window, "Setup Para."));
        QCOMPARE(EnabledOf(TransferButtons + TransferMenus), QStringList{});
        QVERIFY(Enabled("Config/Color Setting"));
        QVERIFY(Enabled("About") && Enabled("Help"));
        QVERIFY(h_->clock.AdvanceUntil([&] { return h_->BoxTexts().contains("Receive time out."); },
                                       5000));
        // The controls may come back later than the box appears, so the clock moves on until one
        // of them is enabled before the full lists are compared.
        QVERIFY(h_->clock.AdvanceUntil([&] { return Enabled("Control/Math"); }, 5000));
        QCOMPARE(EnabledOf(TransferButtons + TransferMenus), TransferButtons + TransferMenus);
    }

    // RUN turns off New, Open and the port settings until STOP.
    void realTimeRunLocksTheLinkSettings() {
        TfrmOSCChild* window = h_->window->ScopeWindow(0);
        QVERIFY(PressButton(*window, "Setup Para."));
        // The condition itself presses RUN and is tried again as the clock advances, until the
        // press succeeds. That cannot happen before the unanswered setup sequence has ended.
        QVERIFY(h_->clock.AdvanceUntil([&] { return PressButton(*window, "RUN"); }, 8000));
        QVERIFY(h_->window->Link().IsPolling());
        QCOMPARE(EnabledOf(RealTimeButtons + RealTimeMenus), QStringList{});
        // Saving, the maths menu item and Run/Stop stay within reach during a run, unlike during a
        // single transfer.
        QVERIFY(Enabled("File/Save") && Enabled("Control/Math") && Enabled("Run/Stop"));
        QVERIFY(PressButton(*window, "STOP"));
        QCOMPARE(EnabledOf(RealTimeButtons + RealTimeMenus), RealTimeButtons + RealTimeMenus);
    }

    // A scope window shown again brings back its controls, and only those.
    void enableScopeControlsEnablesOnlyItsList() {
        // Everything is turned off first, so whatever is enabled afterwards was enabled by the
        // second call.
        h_->window->SetControlsEnabled(false);
        h_->window->EnableScopeControls();
        // All twelve names have to come back enabled. The number must change with the list.
        QCOMPARE(
            EnabledOf({"New File", "File Open.", "CH1 Couple", "Trigger Mode", "Comm Port setup",
                       "Color setup", "File/Open", "File/New", "Control/CH 1", "Control/CH 2",
                       "Control/Trigger", "Config/Comm. Port Setting"})
                .size(),
            12);
        QCOMPARE(EnabledOf({"File Save", "Run/Stop", "Print", "File/Save", "Control/Math",
                            "Control/Time", "Config/Set Connection"}),
                 QStringList{});
    }

    // After Auto Set the reply may take seven seconds: no time-out at the usual half second.
    void autoSetWaitsLongerForItsReply() {
        h_->window->ToolButtonAction("Auto Set")->trigger();
        QCOMPARE(h_->Sent(22), MainWindowHarness::Message(174, {0, 190}));
        // Three times the usual half second, so the ordinary limit would have expired by now. The
        // longer limit still has to end in a time-out, which the next wait allows another eight
        // seconds for.
        h_->clock.Advance(1500);
        QVERIFY(!h_->BoxTexts().contains("Receive time out."));
        QVERIFY(h_->clock.AdvanceUntil([&] { return h_->BoxTexts().contains("Receive time out."); },
                                       8000));
    }
};

QTEST_MAIN(EnablingTest)
#include "EnablingTest.moc"
