#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include "ScopeScreen.h"
#include "ScopeScreenTest.h"
#include "scope/render/ScreenGeometry.h"

namespace wavetrak::testing {

void ScopeScreenTest::ExpectScreenMatches(const ScopeRaster& expected) {
    TfrmOSCChild* window = host_->Window(0);
    const QImage shown = window->Controls().PaintBox1->grab().toImage();
    QCOMPARE(shown.size(), QSize(321, 255));
    for (int y = 0; y < ScopeRaster::Height; ++y) {
        for (int x = 0; x < 321; ++x) {
            if (shown.pixelColor(x, y) != ColorOf(expected.Pixel(x, y))) {
                QFAIL(qPrintable(QString("pixel %1,%2 differs").arg(x).arg(y)));
            }
        }
    }
}

// The window draws nothing itself: after each kind of change its screen is the engine's
// picture of the same operations, pixel for pixel.
void ScopeScreenTest::screenShowsTheEngineBitmap() {
    TfrmOSCChild* window = Open(0);
    const ScopeWindowControls& c = window->Controls();
    ScopeViewModel reference({2026, 1, 1});
    ScopeRaster bitmap, screen;
    const auto engine = [&](const ScopeViewUpdate& update) {
        reference.Paint(update, host_->colors, bitmap, screen);
    };

    const TScopeFrame frame = SampleFrame();
    window->LoadFrame(frame);
    engine(reference.LoadFrame(frame));
    ExpectScreenMatches(screen);
    QCOMPARE(c.C1A->text().toStdString(), reference.Readouts().C1A);
    QCOMPARE(c.ComboBox4->count(), static_cast<int>(reference.TimeItems().size()));

    QTest::mouseClick(c.GridButtons[1], Qt::LeftButton);
    engine(reference.SelectGridStyle(1));
    ExpectScreenMatches(screen);

    c.ComboBox1->setFocus();
    QTest::keyClick(c.ComboBox1, Qt::Key_End);
    QCOMPARE(c.ComboBox1->currentText(), QString("Pair"));
    engine(reference.SelectCursorType(3));
    ExpectScreenMatches(screen);
    QCOMPARE(c.C_DX->text().toStdString(), reference.CursorTexts().C_DX);

    const QPoint marker(5, PositionToY(reference.Display().Ch1Position));
    Drag(c.PaintBox1, marker, QPoint(5, 100));
    engine(reference.PressMouse(MouseButton::Left, marker.x(), marker.y()));
    engine(reference.MoveMouse(5, (marker.y() + 100) / 2));
    engine(reference.MoveMouse(5, 100));
    engine(reference.ReleaseMouse(MouseButton::Left, 5, 100));
    ExpectScreenMatches(screen);
    QCOMPARE(window->Model().Display().Ch1Position, YToLevel(100));

    // A cursor drag draws on a picture the screen holds apart from the scene while it lasts;
    // after the release the screen shows the scene's picture again.
    SendMouse(c.PaintBox1, QEvent::MouseButtonPress, QPoint(201, 151), Qt::LeftButton,
              Qt::LeftButton);
    const ScopeViewUpdate pressed = reference.PressMouse(MouseButton::Left, 201, 151);
    QCOMPARE(pressed.redraw, RedrawSceneWithoutCursors);
    engine(pressed);
    SendMouse(c.PaintBox1, QEvent::MouseMove, QPoint(240, 170), Qt::NoButton, Qt::LeftButton);
    engine(reference.MoveMouse(240, 170));
    ExpectScreenMatches(screen);
    SendMouse(c.PaintBox1, QEvent::MouseButtonRelease, QPoint(240, 170), Qt::LeftButton,
              Qt::NoButton);
    engine(reference.ReleaseMouse(MouseButton::Left, 240, 170));
    ExpectScreenMatches(screen);
}

// During RUN a frame arrives every few ticks: the lists are rebuilt only when their items
// change, and the user's choice of scale gives way to the frame's own without any change
// handler running.
void ScopeScreenTest::polledFrameRefillsOnlyWhatChanged() {
    TfrmOSCChild* window = Open(0);
    const ScopeWindowControls& c = window->Controls();
    TScopeFrame frame = SampleFrame();
    window->LoadFrame(frame);
    c.ComboBox2->setFocus();
    QTest::keyClick(c.ComboBox2, Qt::Key_Up);
    QCOMPARE(window->Model().Display().Ch1VoltSelection, frame.Ch1VoltDiv - 1);

    QSignalSpy voltItems(c.ComboBox2->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy timeItems(c.ComboBox4->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy chosen(c.ComboBox2, &QComboBox::activated);
    window->LoadFrame(frame);
    QCOMPARE(c.ComboBox2->currentIndex(), int(frame.Ch1VoltDiv));
    QCOMPARE(voltItems.count(), 0);
    QCOMPARE(timeItems.count(), 0);

    frame.TimeBase = static_cast<std::uint8_t>(frame.TimeBase - 1);
    window->LoadFrame(frame);
    QCOMPARE(c.ComboBox4->count(), frame.TimeBase + 1);
    QCOMPARE(c.ComboBox4->currentIndex(), int(frame.TimeBase));
    QCOMPARE(voltItems.count(), 0);
    QCOMPARE(chosen.count(), 0);
}

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

// Most frames polled in while running leave the picture as it was: the screen is not
// repainted for them, and is again as soon as the trace moves.
void ScopeScreenTest::unchangedPictureIsNotRepainted() {
    TfrmOSCChild* window = Open(0);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The picture is a child of the screen of its own, painted alone.
    auto* picture = window->Controls().PaintBox1->findChild<QWidget*>("ScopePicture");
    QVERIFY(picture != nullptr);
    PaintCounter counter;
    picture->installEventFilter(&counter);
    TScopeFrame frame = SampleFrame();
    window->LoadFrame(frame);
    QTRY_VERIFY(counter.paints > 0);

    counter.paints = 0;
    window->LoadFrame(frame);
    window->LoadFrame(frame);
    QTest::qWait(100);
    QCOMPARE(counter.paints, 0);

    frame.Ch1Data[100] = static_cast<std::uint8_t>(frame.Ch1Data[100] + 40);
    window->LoadFrame(frame);
    QTRY_VERIFY(counter.paints > 0);
    ExpectScreenMatches([&] {
        ScopeViewModel reference({2026, 1, 1});
        ScopeRaster bitmap, picture;
        reference.Paint(reference.LoadFrame(frame), host_->colors, bitmap, picture);
        return picture;
    }());
}

// The widest texts the readouts take: the largest probe and scale, a time base with a
// two-decimal text, an EXT trigger level, a selected cursor type; and a full-scale square
// wave with an extreme trigger level for the parameter and level readouts.
void ScopeScreenTest::textsFitTheirControls() {
    TfrmOSCChild* window = Open(0);
    TScopeFrame wide = SampleFrame();
    wide.Ch1Probe = wide.Ch2Probe = 3;
    wide.Ch1VoltDiv = wide.Ch2VoltDiv = 10;
    wide.TimeBase = 6;
    wide.TrigSource = 2;
    wide.TrigLevel = 0;
    wide.TrigMode = 2;
    TScopeFrame extreme = SampleFrame();
    extreme.Ch1Probe = 3;
    extreme.Ch1VoltDiv = 10;
    extreme.TrigLevel = 125;
    for (std::size_t i = 0; i < 500; ++i) extreme.Ch1Data[i] = (i / 25) % 2 ? 26 : 250;

    for (const TScopeFrame& frame : {wide, extreme}) {
        window->LoadFrame(frame);
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(needed <= label->contentsRect().width(),
                     qPrintable(label->objectName() + ": " + label->text()));
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const QString shown = QString(button->text()).remove('&');
            if (shown.isEmpty()) continue;
            const int needed = button->fontMetrics().horizontalAdvance(shown) + 24;
            QVERIFY2(needed <= button->width(), qPrintable(button->text()));
        }
    }
}

// On a screen of twice the density every picture pixel is a 2 x 2 block of its colour:
// scaled by a whole factor, never smoothed.
void ScopeScreenTest::highDensityScreenShowsWholePixelBlocks() {
    TfrmOSCChild* window = Open(0);
    window->LoadFrame(SampleFrame());
    ScopeScreen* screen = window->Controls().PaintBox1;
    QImage target(screen->size() * 2, QImage::Format_RGB32);
    target.setDevicePixelRatio(2);
    target.fill(Qt::gray);
    screen->render(&target);

    const ScopeRaster& picture = window->ScopeBitmap();
    for (int y = 0; y < ScopeRaster::Height; ++y) {
        for (int x = 0; x < 321; ++x) {
            const QColor colour = ColorOf(picture.Pixel(x, y));
            for (const QPoint& at : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y + 1)}) {
                if (target.pixelColor(at) != colour) {
                    QFAIL(qPrintable(QString("pixel %1,%2 differs").arg(x).arg(y)));
                }
            }
        }
    }
}

void ScopeScreenTest::triggerMarkerDragSendsOneCommandOnRelease() {
    TfrmOSCChild* window = Open(0);
    TScopeFrame frame = SampleFrame();
    frame.HorzPos = 100;  // the marker at x 125, clear of the channel markers
    window->LoadFrame(frame);
    ScopeScreen* screen = window->Controls().PaintBox1;
    const QPoint marker(TrigPosToX(window->Model().Display().TriggerPosition), 5);

    SendMouse(screen, QEvent::MouseButtonPress, marker, Qt::LeftButton, Qt::LeftButton);
    SendMouse(screen, QEvent::MouseMove, QPoint(150, 5), Qt::NoButton, Qt::LeftButton);
    SendMouse(screen, QEvent::MouseMove, QPoint(230, 40), Qt::NoButton, Qt::LeftButton);
    QVERIFY(Sent().empty());
    SendMouse(screen, QEvent::MouseButtonRelease, QPoint(200, 40), Qt::LeftButton, Qt::NoButton);

    // x 200 is trigger position round(195 / 1.2) = 162 (half to even).
    QCOMPARE(Sent(), std::vector<std::string>{ValueMessage(43, 162)});
    QCOMPARE(window->Model().Display().TriggerPosition, 162);
}

void ScopeScreenTest::contrastSliderSendsOnRelease() {
    TfrmOSCChild* window = Open(0);
    QScrollBar* slider = window->Controls().ScrollBar1;
    QCOMPARE(slider->toolTip(), QString("Contrast Setting (40%)"));
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Vertical;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.pageStep = slider->pageStep();
    option.singleStep = slider->singleStep();
    const QPoint handle =
        slider->style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, slider)
            .center();

    SendMouse(slider, QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton);
    for (int dy = 10; dy <= 60; dy += 10) {
        SendMouse(slider, QEvent::MouseMove, handle + QPoint(0, dy), Qt::NoButton, Qt::LeftButton);
    }
    QVERIFY(slider->value() > 40);
    QVERIFY(Sent().empty());
    SendMouse(slider, QEvent::MouseButtonRelease, handle + QPoint(0, 60), Qt::LeftButton,
              Qt::NoButton);

    const int position = slider->value();
    QCOMPARE(Sent(), std::vector<std::string>{ValueMessage(119, position)});
    QCOMPARE(slider->toolTip(), QString("Contrast Setting (%1%)").arg(position));
}

// The wheel has no release: the value goes out once, when the wheel has rested.
void ScopeScreenTest::contrastWheelSendsOnceItRests() {
    TfrmOSCChild* window = Open(0);
    QScrollBar* slider = window->Controls().ScrollBar1;
    const QPoint centre = slider->rect().center();
    for (int notch = 0; notch < 3; ++notch) {
        QWheelEvent wheel(centre, slider->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
    }
    const int position = slider->value();
    QVERIFY(position > 40);
    QVERIFY(Sent().empty());
    QTRY_COMPARE(Sent(), std::vector<std::string>{ValueMessage(119, position)});
    QCOMPARE(slider->toolTip(), QString("Contrast Setting (%1%)").arg(position));
}

void ScopeScreenTest::popupMenuHoldsItsItemsInOrder() {
    TfrmOSCChild* window = Open(0);
    const ScopeWindowControls& c = window->Controls();
    QStringList items;
    for (QAction* action : c.PopupMenu1->actions()) {
        items << (action->isSeparator() ? QString("-") : action->text()) +
                     (action->isVisible() ? "" : " (hidden)");
    }
    QCOMPARE(items, QStringList({"Wavetrak Data Save",
                                 "Waveform Capture",
                                 "-",
                                 "CH1 Waveform ON/OFF",
                                 "CH2 Waveform ON/OFF",
                                 "Arith Waveform ON/OFF",
                                 "Recall Waveform ON/OFF (hidden)",
                                 "Go-Nogo Range ON/OFF (hidden)",
                                 "-",
                                 "Copy Picture",
                                 "Save Picture As...",
                                 "Export...",
                                 "-",
                                 "Export History...",
                                 "Start Trend Log...",
                                 "Stop Trend Log",
                                 "-",
                                 "Large View",
                                 "-",
                                 "Set as Reference",
                                 "Load Reference...",
                                 "Clear Reference",
                                 "Persistence",
                                 "Persistence Frames",
                                 "Clear Persistence",
                                 "Gate",
                                 "Mask Test...",
                                 "Mask Test"}));
    QCOMPARE(c.CopyPicture->shortcut(), QKeySequence("Ctrl+Shift+C"));

    SendMouse(c.PaintBox1, QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton,
              Qt::RightButton);
    QTRY_VERIFY(c.PopupMenu1->isVisible());
    c.PopupMenu1->hide();

    c.Ch1Waveform->trigger();
    QCOMPARE(window->Frame().Ch1Off, 1);
}

// While the notes memo has the focus, Ctrl+C/X/V/A/Z edit the notes; the other Ctrl keys,
// and every Ctrl key elsewhere in the window, are the main window's shortcuts, whether it
// takes them as shortcuts of its actions or from the window's key preview.
void ScopeScreenTest::notesMemoKeepsItsEditingKeys_data() {
    QTest::addColumn<bool>("inMemo");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("reachesMainWindow");
    QTest::newRow("Ctrl+X in the memo cuts") << true << int(Qt::Key_X) << false;
    QTest::newRow("Ctrl+A in the memo selects") << true << int(Qt::Key_A) << false;
    QTest::newRow("Ctrl+N in the memo is New") << true << int(Qt::Key_N) << true;
    QTest::newRow("Ctrl+X on the scope page is Exit") << false << int(Qt::Key_X) << true;
}

void ScopeScreenTest::notesMemoKeepsItsEditingKeys() {
    QFETCH(bool, inMemo);
    QFETCH(int, key);
    QFETCH(bool, reachesMainWindow);
    QWidget mainWindow;
    auto* window = new TfrmOSCChild(*host_, 0, &mainWindow);
    host_->windows[0] = window;
    QAction shortcut(&mainWindow);
    shortcut.setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key(key)));
    mainWindow.addAction(&shortcut);
    QSignalSpy triggered(&shortcut, &QAction::triggered);
    mainWindow.show();
    QApplication::setActiveWindow(&mainWindow);
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));

    const ScopeWindowControls& c = window->Controls();
    QWidget* focus = c.ComboBox1;
    if (inMemo) {
        c.PageControl1->setCurrentWidget(c.TabSheet3);
        c.Memo1->setPlainText("notes");
        c.Memo1->selectAll();
        focus = c.Memo1;
    }
    focus->setFocus();
    QTRY_VERIFY(focus->hasFocus());

    QTest::keyClick(focus, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(triggered.count() == 1, reachesMainWindow);
    if (inMemo && key == Qt::Key_X) QCOMPARE(c.Memo1->toPlainText(), QString());

    // The same key without an action of the main window goes through the key preview.
    mainWindow.removeAction(&shortcut);
    host_->shortcuts.clear();
    QTest::keyClick(focus, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(host_->shortcuts == std::vector<int>{key}, reachesMainWindow);
    if (!reachesMainWindow) QVERIFY(host_->shortcuts.empty());
}

}  // namespace wavetrak::testing
