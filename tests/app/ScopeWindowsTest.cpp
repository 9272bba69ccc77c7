// The table of scope windows as the user meets it: numbers, reuse, the limit, the keys.
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>

#include "AppIcon.h"
#include "MainWindowHarness.h"
#include "TfrmOSCChild.h"

namespace {

QStringList Titles(wavetrak::TfrmMain& window) {
    QStringList titles;
    for (QMdiSubWindow* sub : window.MdiArea().subWindowList()) titles << sub->windowTitle();
    titles.sort();
    return titles;
}

QMdiSubWindow* SubWindowTitled(wavetrak::TfrmMain& window, const QString& title) {
    for (QMdiSubWindow* sub : window.MdiArea().subWindowList())
        if (sub->windowTitle() == title) return sub;
    return nullptr;
}

void CloseWindow(wavetrak::TfrmMain& window, const QString& title) {
    QMdiSubWindow* sub = SubWindowTitled(window, title);
    QVERIFY2(sub != nullptr, qPrintable(title));
    sub->close();
    QApplication::processEvents();
}

void CloseAll(wavetrak::TfrmMain& window) {
    for (QMdiSubWindow* sub : window.MdiArea().subWindowList()) sub->close();
    QApplication::processEvents();
}

}  // namespace

class ScopeWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowHarness> h_;

  private slots:
    void init() {
        h_ = std::make_unique<MainWindowHarness>();
        QVERIFY(h_->StartWithoutUsb());
    }
    void cleanup() { h_.reset(); }

    void firstStartShowsWindowOneAndTheTitle() {
        QCOMPARE(h_->window->windowTitle(), QStringLiteral("Wavetrak "));
        QCOMPARE(Titles(*h_->window), QStringList{"Wavetrak - 1"});
    }

    // A run from the build folder has no installed icon: the built-in one stands in, for
    // the main window and the scope windows' title bars alike.
    void theProgramIconIsBuiltIn() {
        QVERIFY(wavetrak::WavetrakIcon().availableSizes().contains(QSize(16, 16)));
    }

    // After closing windows 1 and 2 of three, New takes the lowest free numbers first.
    void newReusesTheLowestFreeSlot() {
        h_->window->New1Click();
        h_->window->New1Click();
        QCOMPARE(Titles(*h_->window),
                 (QStringList{"Wavetrak - 1", "Wavetrak - 2", "Wavetrak - 3"}));
        CloseWindow(*h_->window, "Wavetrak - 1");
        CloseWindow(*h_->window, "Wavetrak - 2");
        QCOMPARE(h_->window->New1Click(), std::optional<std::uint8_t>(0));
        QCOMPARE(h_->window->New1Click(), std::optional<std::uint8_t>(1));
        QCOMPARE(Titles(*h_->window),
                 (QStringList{"Wavetrak - 1", "Wavetrak - 2", "Wavetrak - 3"}));
        QCOMPARE(int(h_->window->Windows().Slots().ActiveSlot()), 1);
        QCOMPARE(int(h_->window->Windows().Slots().TargetSlot()), 1);
    }

    // Eleven at most: the twelfth is refused with a message and nothing changes.
    void twelfthWindowIsRefused() {
        for (int i = 1; i < 11; ++i) QVERIFY(h_->window->New1Click().has_value());
        QCOMPARE(h_->window->MdiArea().subWindowList().size(), 11);
        QVERIFY(h_->BoxTexts().isEmpty());
        QCOMPARE(h_->window->New1Click(), std::nullopt);
        QCOMPARE(h_->window->MdiArea().subWindowList().size(), 11);
        QCOMPARE(h_->BoxTexts(), QStringList{"No more than 11 scope windows can be open."});
        QCOMPARE(int(h_->window->Windows().Slots().ActiveSlot()), 10);
    }

    // With no window open, Timer2 hands the focus to Edit1 within a second, so Ctrl+N works.
    void ctrlNWithNoWindowOpen() {
        h_->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h_->window.get()));
        CloseAll(*h_->window);
        QVERIFY(h_->window->MdiArea().subWindowList().isEmpty());
        QVERIFY(
            h_->clock.AdvanceUntil([&] { return h_->window->Status().Edit1()->hasFocus(); }, 1500));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Titles(*h_->window), QStringList{"Wavetrak - 1"});
    }

    // Keys work whether or not their menu item is enabled.
    void shortcutsIgnoreTheEnabledState() {
        h_->window->SetControlsEnabled(false);
        QVERIFY(!h_->window->Menus().newItem->isEnabled());
        QTest::keyClick(h_->window->Status().Edit1(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(h_->window->MdiArea().subWindowList().size(), 2);
    }

    // Activating a window makes it the one Save acts on.
    void activatingAWindowMakesItCurrent() {
        h_->window->New1Click();
        QCOMPARE(int(h_->window->Windows().Slots().ActiveSlot()), 1);
        h_->window->MdiArea().setActiveSubWindow(SubWindowTitled(*h_->window, "Wavetrak - 1"));
        QCOMPARE(int(h_->window->Windows().Slots().ActiveSlot()), 0);
        QCOMPARE(int(h_->window->Windows().Slots().TargetSlot()), 0);
    }

    // While window 1 runs, a window opened with Ctrl+N and then clicked becomes the one Save
    // acts on, but the polled frames stay with window 1; closing it leaves the run going.
    void theWindowThatRunsKeepsItsFrames() {
        wavetrak::TfrmMain& main = *h_->window;
        wavetrak::TfrmOSCChild* first = main.ScopeWindow(0);
        first->SetupFinished();
        QTest::mouseClick(first->Controls().BitBtn1, Qt::LeftButton);
        QVERIFY(main.Link().IsPolling());
        main.Link().SetReceiveField(&wavetrak::TScopeFrame::TimeBase, 17);
        QTest::keyClick(main.Status().Edit1(), Qt::Key_N, Qt::ControlModifier);
        wavetrak::TfrmOSCChild* second = main.ScopeWindow(1);
        QVERIFY(second != nullptr);
        main.MdiArea().setActiveSubWindow(SubWindowTitled(main, "Wavetrak - 2"));
        QCOMPARE(int(main.Windows().Slots().ActiveSlot()), 1);
        QSignalSpy loaded(&main, &wavetrak::TfrmMain::frameLoaded);
        QVERIFY(h_->clock.AdvanceUntil([&] { return loaded.count() > 0; }, 3000));
        QCOMPARE(int(first->Frame().TimeBase), 17);
        QCOMPARE(int(second->Frame().TimeBase), 0);

        CloseWindow(main, "Wavetrak - 2");
        QVERIFY(main.Link().IsPolling());
        QCOMPARE(first->Controls().BitBtn1->text(), QStringLiteral("STOP"));
        main.Link().SetReceiveField(&wavetrak::TScopeFrame::TimeBase, 18);
        loaded.clear();
        QVERIFY(h_->clock.AdvanceUntil([&] { return loaded.count() > 0; }, 3000));
        QCOMPARE(int(first->Frame().TimeBase), 18);
        QTest::mouseClick(first->Controls().BitBtn1, Qt::LeftButton);
        QVERIFY(!main.Link().IsPolling());
    }

    // Save and Print on a closed current window: a message, no dialog.
    void commandsOnAClosedCurrentWindowOnlyTellSo() {
        CloseAll(*h_->window);
        h_->window->Save1Click();
        h_->window->Print1Click();
        QCOMPARE(h_->BoxTexts(),
                 (QStringList{"No scope window is selected.", "No scope window is selected."}));
        QVERIFY(h_->window->findChildren<QDialog*>().size() == 2);  // just the two boxes
    }

    // A saved or opened window is titled with its file, in the MDI area too.
    void savedAndOpenedWindowsShowTheirFile() {
        const QString path = QString::fromStdString((h_->Folder() / "run1.DSO").string());
        h_->window->Save1Click();
        QFileDialog* save = h_->window->findChild<QFileDialog*>();
        QVERIFY(save != nullptr);
        emit save->fileSelected(path);
        save->close();
        QCOMPARE(Titles(*h_->window), QStringList{path});

        h_->window->Load1Click();
        QFileDialog* open = nullptr;
        for (QFileDialog* dialog : h_->window->findChildren<QFileDialog*>())
            if (dialog->isVisible()) open = dialog;
        QVERIFY(open != nullptr);
        emit open->fileSelected(path);
        QCOMPARE(Titles(*h_->window), (QStringList{path, path}));
    }

    void arrangingKeepsEverythingInsideTheMainWindow_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
        QTest::newRow("eleven") << 11;
    }

    // New, Tile and Cascade move the fixed-size windows within the area: the main window
    // keeps its size, every window's frame stays inside, and a tile starts at the top.
    void arrangingKeepsEverythingInsideTheMainWindow() {
        QFETCH(int, count);
        wavetrak::TfrmMain& main = *h_->window;
        main.resize(1280, 800);
        QApplication::processEvents();
        const QSize size = main.size();
        const QRect area = main.MdiArea().viewport()->rect();
        const auto allInside = [&] {
            for (QMdiSubWindow* sub : main.MdiArea().subWindowList())
                if (!area.contains(sub->geometry())) return false;
            return true;
        };
        for (int i = 1; i < count; ++i) {
            main.New1Click();
            QVERIFY2(allInside(), qPrintable(QString("window %1").arg(i + 1)));
        }
        main.Tile1Click();
        QApplication::processEvents();
        QCOMPARE(main.size(), size);
        QVERIFY(allInside());
        QCOMPARE(main.MdiArea().subWindowList(QMdiArea::CreationOrder).front()->pos(),
                 QPoint(0, 0));
        main.Cascade1Click();
        QApplication::processEvents();
        QCOMPARE(main.size(), size);
        QVERIFY(allInside());
    }

    void windowsMenuListsTheOpenWindows() {
        h_->window->New1Click();
        QMenu* menu = h_->window->Menus().windows;
        emit menu->aboutToShow();
        QStringList captions;
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) captions << QString(action->text()).remove('&');
        QCOMPARE(captions, (QStringList{"Cascade", "Tile", "1 Wavetrak - 1", "2 Wavetrak - 2"}));
    }
};

QTEST_MAIN(ScopeWindowsTest)
#include "ScopeWindowsTest.moc"
