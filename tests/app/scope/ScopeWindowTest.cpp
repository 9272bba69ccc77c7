/*
 * Tests the scope window as a whole against a fake host: its drawing, mouse and keyboard handling,
 * the commands it sends, and its captures, saves and closing. init makes a fresh folder and host
 * for each run of a test, Open puts a window into one of the host's slots, and cleanup takes them
 * down in reverse order. Input arrives as synthetic events or direct calls to the link; results
 * are read from the controls, from the lists the host records and from the written files. Drawing
 * is judged by a second view model that is taken through the same operations as the window.
 */
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "FakeScopeHost.h"
#include "ScopeScreen.h"
#include "files/DataFile.h"
#include "link/PictureBuffer.h"
#include "scope/BmpImage.h"
#include "scope/ScreenGeometry.h"

namespace wavetrak::testing {
namespace {

// A command message of one value as the instrument reads it.
std::string ValueMessage(int code, int value) {
    // The fields are the code, a fixed 0004, the value and a sum, each of four digits, between the
    // bytes 2 and 3. Code 43 with value 162 becomes 0043 0004 0162 0209, as 43 + 4 + 162 = 209.
    return QString::asprintf("\x02%04d0004%04d%04d\x03", code, value, code + 4 + value)
        .toStdString();
}

// Delivers the event at once, without the event queue, so its effect can be checked on the next
// line. As in real Qt events, button is the one that changed, NoButton for a move, and held is the
// state after the event: a release of the left button passes NoButton as held.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Four events, with one stop halfway. Code that replays a drag on the reference model has to make
// the same four calls.
void Drag(QWidget* widget, QPoint from, QPoint to) {
    SendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The instrument's screen picture: a 320 x 240 monochrome bitmap file of 9662 bytes.
QByteArray InstrumentPicture() {
    // A row of 320 one-bit pixels takes 40 bytes, so 240 rows take 9600; the headers and the
    // two-colour table add 62, which makes 9662.
    QImage image(320, 240, QImage::Format_Mono);
    image.fill(0);
    // Every eighth row is set, so the picture is not uniform and a shifted or cut transfer would
    // differ from it.
    for (int y = 0; y < 240; y += 8) {
        for (int x = 0; x < 320; ++x) image.setPixel(x, y, 1);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The picture reply of the serial link: one three-digit field per byte.
std::string PictureReply(const QByteArray& picture) {
    // The literals are split because a hex escape takes in all hex digits that follow it; written
    // together, the digits of the code would become part of the first byte.
    std::string reply =
        "\x02"
        "0166"
        "0000";
    for (char byte : picture) {
        // The cast keeps bytes above 127 positive: 0xFF must become 255, not -001. The picture of
        // 9662 bytes gives 28986 digits.
        reply += QString::asprintf("%03d", static_cast<unsigned char>(byte)).toStdString();
    }
    return reply + "\x03";
}

TScopeFrame SampleFrame() {
    FrameFileResult read = ReadDataFile(WAVETRAK_SAMPLE_FILE);
    // Without the sample no test makes sense, so the program ends here with the reader's message
    // instead of using an empty result.
    if (!read.frame) qFatal("sample frame: %s", read.error.c_str());
    return *read.frame;
}

}  // namespace

// The class is both the test object and its fixture. Qt Test calls every private slot as a test,
// except init, cleanup and the _data functions, which it runs around them.
class ScopeWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void screenShowsTheEngineBitmap();
    void polledFrameRefillsOnlyWhatChanged();
    void textsFitTheirControls();
    void highDensityScreenShowsWholePixelBlocks();
    void triggerMarkerDragSendsOneCommandOnRelease();
    void contrastSliderSendsOnRelease();
    void popupMenuHoldsItsItemsInOrder();
    void setupParaShowsLoadingUntilTheSequenceEnds();
    void runStopCaptionsFollowTheClicksOfEachWindow();
    void imageViewPageStopsTheRun();
    void serialCaptureShowsThePictureWhenItArrives();
    void saveAsWritesTheWholePicture();
    void usbCaptureEndsWhenTheTransferReports_data();
    void usbCaptureEndsWhenTheTransferReports();
    void waveformCaptureSavesTheScopeBitmap();
    void unwritableFileShowsTheErrorAndChangesNothing_data();
    void unwritableFileShowsTheErrorAndChangesNothing();
    void dataSaveWritesFrameAndNotesAndRetitles();
    void notesMemoKeepsItsEditingKeys_data();
    void notesMemoKeepsItsEditingKeys();
    void closingFreesTheSlotAndStopsTheRun();

  private:
    // Shows the window in the slot given and leaves its ownership with the fixture, so tests must
    // not delete it.
    TfrmOSCChild* Open(int slot);
    // A reference to the host's growing list: messages sent later appear in it, and nothing clears
    // it during a test.
    const std::vector<std::string>& Sent() { return host_->output.serial; }
    // Works on the window in slot 0 only.
    void ExpectScreenMatches(const ScopeRaster& expected);
    void ReceivePicture(const QByteArray& picture);

    // Deletes its files when it goes, so it has to outlive the host and the windows that use paths
    // in it.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FakeScopeHost> host_;
    // Declared last, so even without cleanup the windows would be destroyed before the host they
    // refer to.
    std::vector<std::unique_ptr<QWidget>> owned_;
};

// Runs before every test and again before every data row, so no row sees the files, messages or
// windows of another.
void ScopeWindowTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    host_ = std::make_unique<FakeScopeHost>(dir_->filePath("Test.BMP"));
    // The low byte of a colour is red, so 0x00FFFF is yellow and 0x0000FF is red. The seven values
    // all differ, so an element drawn in another's colour shows up in the pixel comparison.
    host_->colors = {.Ch1 = 0x00FFFF,
                     .Ch2 = 0xFFFF00,
                     .Merge = 0xFF00FF,
                     .Cursor = 0xFFFFFF,
                     .Recall = 0x00FF00,
                     .Grid = 0x808080,
                     .GoNoGo = 0x0000FF};
}

void ScopeWindowTest::cleanup() {
    // The windows hold a reference to the host, so they must go first; the folder goes last.
    owned_.clear();
    host_.reset();
    dir_.reset();
}

TfrmOSCChild* ScopeWindowTest::Open(int slot) {
    TfrmOSCChild* window = host_->Create(slot);
    owned_.emplace_back(window);
    window->show();
    return window;
}

void ScopeWindowTest::ReceivePicture(const QByteArray& picture) {
    const std::string reply = PictureReply(picture);
    // The whole reply arrives in one call. The link is given a view of the local string, which
    // lives until the call returns.
    host_->link.COMMReceiveData(
        {reinterpret_cast<const std::uint8_t*>(reply.data()), reply.size()});
}

// The check macros return from this helper only. After a mismatch the test counts as failed, but
// its remaining steps still run.
void ScopeWindowTest::ExpectScreenMatches(const ScopeRaster& expected) {
    TfrmOSCChild* window = host_->Window(0);
    const QImage shown = window->Controls().PaintBox1->grab().toImage();
    QCOMPARE(shown.size(), QSize(321, 255));
    for (int y = 0; y < ScopeRaster::Height; ++y) {
        for (int x = 0; x < 321; ++x) {
            const ColorRef want = expected.Pixel(x, y);
            const QColor got = shown.pixelColor(x, y);
            // Takes the colour apart with red in the low byte and blue in the third. The first
            // pixel that differs ends the comparison, so a wrong screen does not flood the log.
            if (got != QColor(want & 0xFF, (want >> 8) & 0xFF, (want >> 16) & 0xFF)) {
                QFAIL(qPrintable(QString("pixel %1,%2 differs").arg(x).arg(y)));
            }
        }
    }
}

// The window draws nothing itself: after each kind of change its screen is the engine's
// picture of the same operations, pixel for pixel.
void ScopeWindowTest::screenShowsTheEngineBitmap() {
    TfrmOSCChild* window = Open(0);
    const ScopeWindowControls& c = window->Controls();
    // A model of its own, not the window's. The updates build on each other, so every step taken
    // on the window must be repeated here in the same order before the next comparison.
    ScopeViewModel reference({2026, 1, 1});
    ScopeRaster bitmap, screen;
    // Both pictures are kept between calls, since an update need not repaint everything.
    const auto engine = [&](const ScopeViewUpdate& update) {
        reference.Paint(update, host_->colors, bitmap, screen);
    };

    const TScopeFrame frame = SampleFrame();
    window->LoadFrame(frame);
    engine(reference.LoadFrame(frame));
    ExpectScreenMatches(screen);
    // Beyond the pixels, the texts and list lengths must come from the same model results.
    QCOMPARE(c.C1A->text().toStdString(), reference.Readouts().C1A);
    QCOMPARE(c.ComboBox4->count(), static_cast<int>(reference.TimeItems().size()));

    QTest::mouseClick(c.GridButtons[1], Qt::LeftButton);
    engine(reference.RadioButton3Click(1));
    ExpectScreenMatches(screen);

    c.ComboBox1->setFocus();
    // End picks the last entry of the closed list. Its index 3 is what the reference model is
    // given below.
    QTest::keyClick(c.ComboBox1, Qt::Key_End);
    QCOMPARE(c.ComboBox1->currentText(), QString("Pair"));
    engine(reference.ComboBox1Change(3));
    ExpectScreenMatches(screen);
    QCOMPARE(c.C_DX->text().toStdString(), reference.CursorTexts().C_DX);

    // The marker is grabbed at its present height, which depends on the loaded frame, so it is
    // computed and not written as a number.
    const QPoint marker(5, PositionToY(reference.Display().Ch1Position));
    Drag(c.PaintBox1, marker, QPoint(5, 100));
    engine(reference.PaintBox1MouseDown(MouseButton::Left, marker.x(), marker.y()));
    engine(reference.PaintBox1MouseMove(5, (marker.y() + 100) / 2));
    engine(reference.PaintBox1MouseMove(5, 100));
    engine(reference.PaintBox1MouseUp(MouseButton::Left, 5, 100));
    ExpectScreenMatches(screen);
    // The position comes from the height where the button was released, converted back to a level.
    QCOMPARE(window->Model().Display().Ch1Position, YToLevel(100));
}

// During RUN a frame arrives every few ticks: the lists are rebuilt only when their items
// change, and the user's choice of scale gives way to the frame's own without any change
// handler running.
void ScopeWindowTest::polledFrameRefillsOnlyWhatChanged() {
    TfrmOSCChild* window = Open(0);
    const ScopeWindowControls& c = window->Controls();
    TScopeFrame frame = SampleFrame();
    window->LoadFrame(frame);
    c.ComboBox2->setFocus();
    // Up moves the choice to the entry before, so the sample's scale must not be the first one.
    // This makes the user's choice differ from the frame's.
    QTest::keyClick(c.ComboBox2, Qt::Key_Up);
    QCOMPARE(window->Model().Display().Ch1VoltSelection, frame.Ch1VoltDiv - 1);

    // The spies start after the key press, so they count only what loading frames causes. A refill
    // of a list would insert rows in its model.
    QSignalSpy voltItems(c.ComboBox2->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy timeItems(c.ComboBox4->model(), &QAbstractItemModel::rowsInserted);
    // QComboBox emits activated for a choice by the user and not when code sets the index, so a
    // count of 0 shows that no load was taken for a choice.
    QSignalSpy chosen(c.ComboBox2, &QComboBox::activated);
    window->LoadFrame(frame);
    QCOMPARE(c.ComboBox2->currentIndex(), int(frame.Ch1VoltDiv));
    QCOMPARE(voltItems.count(), 0);
    QCOMPARE(timeItems.count(), 0);

    // The list of time bases depends on the frame's own: it ends at that entry. One lower gives
    // one item fewer, with the last one selected, while the voltage list must stay untouched.
    frame.TimeBase = static_cast<std::uint8_t>(frame.TimeBase - 1);
    window->LoadFrame(frame);
    QCOMPARE(c.ComboBox4->count(), frame.TimeBase + 1);
    QCOMPARE(c.ComboBox4->currentIndex(), int(frame.TimeBase));
    QCOMPARE(voltItems.count(), 0);
    QCOMPARE(chosen.count(), 0);
}

// The widest texts the readouts take: the largest probe and scale, a time base with a
// two-decimal text, an EXT trigger level, a selected cursor type; and a full-scale square
// wave with an extreme trigger level for the parameter and level readouts.
void ScopeWindowTest::textsFitTheirControls() {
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
    // The level changes every 25 samples: 0 to 24 are 250, 25 to 49 are 26, and so on, which makes
    // ten full periods in 500 samples.
    for (std::size_t i = 0; i < 500; ++i) extreme.Ch1Data[i] = (i / 25) % 2 ? 26 : 250;

    for (const TScopeFrame& frame : {wide, extreme}) {
        window->LoadFrame(frame);
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            // A label without text has nothing that could be cut off, such as one that only shows
            // a picture.
            if (label->text().isEmpty()) continue;
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(needed <= label->contentsRect().width(),
                     qPrintable(label->objectName() + ": " + label->text()));
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            // The & marks the shortcut letter and is not drawn as a character, so it must not
            // count towards the width.
            const QString shown = QString(button->text()).remove('&');
            if (shown.isEmpty()) continue;
            // The 24 pixels leave room beside the text for the button's own frame and margins.
            const int needed = button->fontMetrics().horizontalAdvance(shown) + 24;
            QVERIFY2(needed <= button->width(), qPrintable(button->text()));
        }
    }
}

// On a screen of twice the density every picture pixel is a 2 x 2 block of its colour:
// scaled by a whole factor, never smoothed.
void ScopeWindowTest::highDensityScreenShowsWholePixelBlocks() {
    TfrmOSCChild* window = Open(0);
    window->LoadFrame(SampleFrame());
    ScopeScreen* screen = window->Controls().PaintBox1;
    // Twice as many pixels each way with a ratio of 2, so the widget still draws in its usual
    // coordinates. The ratio has to be set before rendering.
    QImage target(screen->size() * 2, QImage::Format_RGB32);
    target.setDevicePixelRatio(2);
    // Gray is none of the colours set in init, so a part left unpainted is noticed.
    target.fill(Qt::gray);
    screen->render(&target);

    const ScopeRaster& picture = window->ScopeBitmap();
    for (int y = 0; y < ScopeRaster::Height; ++y) {
        for (int x = 0; x < 321; ++x) {
            const ColorRef want = picture.Pixel(x, y);
            const QColor colour(want & 0xFF, (want >> 8) & 0xFF, (want >> 16) & 0xFF);
            // Two opposite corners of each block are enough: for x 10, y 3 they are (20, 6) and
            // (21, 7). Smoothing would mix a neighbour's colour into at least one of them at an
            // edge.
            for (const QPoint& at : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y + 1)}) {
                if (target.pixelColor(at) != colour) {
                    QFAIL(qPrintable(QString("pixel %1,%2 differs").arg(x).arg(y)));
                }
            }
        }
    }
}

void ScopeWindowTest::triggerMarkerDragSendsOneCommandOnRelease() {
    TfrmOSCChild* window = Open(0);
    TScopeFrame frame = SampleFrame();
    frame.HorzPos = 100;  // the marker at x 125, clear of the channel markers
    window->LoadFrame(frame);
    ScopeScreen* screen = window->Controls().PaintBox1;
    // Taken from the model after loading, since the press must hit the marker to start a drag.
    const QPoint marker(TrigPosToX(window->Model().Display().TriggerPosition), 5);

    SendMouse(screen, QEvent::MouseButtonPress, marker, Qt::LeftButton, Qt::LeftButton);
    SendMouse(screen, QEvent::MouseMove, QPoint(150, 5), Qt::NoButton, Qt::LeftButton);
    // The last move ends beyond the release point. At x 230 the position would be above 162, so
    // the check below shows that the release point counts and not the last move.
    SendMouse(screen, QEvent::MouseMove, QPoint(230, 40), Qt::NoButton, Qt::LeftButton);
    QVERIFY(Sent().empty());
    SendMouse(screen, QEvent::MouseButtonRelease, QPoint(200, 40), Qt::LeftButton, Qt::NoButton);

    // x 200 is trigger position round(195 / 1.2) = 162 (half to even).
    QCOMPARE(Sent(), std::vector<std::string>{ValueMessage(43, 162)});
    QCOMPARE(window->Model().Display().TriggerPosition, 162);
}

void ScopeWindowTest::contrastSliderSendsOnRelease() {
    TfrmOSCChild* window = Open(0);
    QScrollBar* slider = window->Controls().ScrollBar1;
    QCOMPARE(slider->toolTip(), QString("Contrast Setting (40%)"));
    // The option is filled by hand because initStyleOption is protected. Range, position and page
    // step decide where the style draws the handle; with default values its centre would be
    // computed for another position.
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

    // The press must land on the handle itself. In the groove it would page the bar instead of
    // starting a drag.
    SendMouse(slider, QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton);
    for (int dy = 10; dy <= 60; dy += 10) {
        SendMouse(slider, QEvent::MouseMove, handle + QPoint(0, dy), Qt::NoButton, Qt::LeftButton);
    }
    QVERIFY(slider->value() > 40);
    QVERIFY(Sent().empty());
    // Released where the last move ended, so the value no longer changes between the check above
    // and the message.
    SendMouse(slider, QEvent::MouseButtonRelease, handle + QPoint(0, 60), Qt::LeftButton,
              Qt::NoButton);

    const int position = slider->value();
    // The value is read from the bar and not fixed, because the distance per step depends on the
    // style's handle and groove.
    QCOMPARE(Sent(), std::vector<std::string>{ValueMessage(119, position)});
    QCOMPARE(slider->toolTip(), QString("Contrast Setting (%1%)").arg(position));
}

void ScopeWindowTest::popupMenuHoldsItsItemsInOrder() {
    TfrmOSCChild* window = Open(0);
    const ScopeWindowControls& c = window->Controls();
    QStringList items;
    for (QAction* action : c.PopupMenu1->actions()) {
        // Separators become a dash and hidden items keep their place with a mark, so one list
        // comparison covers order, grouping and visibility.
        items << (action->isSeparator() ? QString("-") : action->text()) +
                     (action->isVisible() ? "" : " (hidden)");
    }
    QCOMPARE(items,
             QStringList({"Wavetrak Data Save", "Waveform Capture", "-", "CH1 Waveform ON/OFF",
                          "CH2 Waveform ON/OFF", "Arith Waveform ON/OFF",
                          "Recall Waveform ON/OFF (hidden)", "Go-Nogo Range ON/OFF (hidden)"}));

    SendMouse(c.PaintBox1, QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton,
              Qt::RightButton);
    // The menu may open only when events are processed, so this waits for it. It is hidden again
    // because an open popup takes the input meant for the window.
    QTRY_VERIFY(c.PopupMenu1->isVisible());
    c.PopupMenu1->hide();

    c.Ch1Waveform->trigger();
    // Triggering an item changes the flag in the window's own frame; 1 means that the trace is
    // off.
    QCOMPARE(window->Frame().Ch1Off, 1);
}

void ScopeWindowTest::setupParaShowsLoadingUntilTheSequenceEnds() {
    TfrmOSCChild* window = Open(2);
    const ScopeWindowControls& c = window->Controls();
    QCOMPARE(window->NotesLines().front().rfind("Wavetrak - Notes..   ", 0), 0u);
    QTest::mouseClick(c.ToolbarButton971, Qt::LeftButton);
    QCOMPARE(c.ToolbarButton971->text(), QString("LOADING  ..."));
    QCOMPARE(c.ToolbarButton971->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    // The first command goes out with the click; the rest of the sequence moves on by replies or
    // time-outs.
    QVERIFY(!Sent().empty());

    // A silent instrument: every wait of the sequence ends with its time-out.
    for (int expiry = 0; expiry < 100 && !host_->link.SetupIdle(); ++expiry) {
        // Each call plays one expired wait. The loop stops once the link is idle, and the check
        // after it fails if 100 expiries were not enough.
        host_->link.Timer1Timer();
    }
    QVERIFY(host_->link.SetupIdle());
    QCOMPARE(c.ToolbarButton971->text(), QString("Setup Para."));
    QCOMPARE(c.ToolbarButton971->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    QVERIFY(c.BitBtn1->isEnabled());
}

// One acquisition timer for all windows; each caption tells what its own last click did.
void ScopeWindowTest::runStopCaptionsFollowTheClicksOfEachWindow() {
    TfrmOSCChild* first = Open(0);
    TfrmOSCChild* second = Open(1);
    QPushButton* run1 = first->Controls().BitBtn1;
    QPushButton* run2 = second->Controls().BitBtn1;
    QVERIFY(!run1->isEnabled());
    // Both windows are made ready without a setup sequence, so the link has sent nothing and the
    // check at the end can demand an empty list.
    first->SetupFinished();
    second->SetupFinished();
    // Joins text and colour into one string, so a row of the table can state both and a failure
    // prints both.
    const auto caption = [](QPushButton* button) {
        return button->text() + " " + button->palette().color(QPalette::ButtonText).name();
    };

    struct Step {
        QPushButton* clicked;
        bool polling;
        QString first, second;
    };
    // The steps build on each other. Each click reverses the shared polling, and the window that
    // was not clicked keeps its caption even when that no longer matches the polling.
    const Step steps[] = {
        {run1, true, "STOP #ff0000", "RUN #0000ff"},
        {run2, false, "STOP #ff0000", "RUN #0000ff"},
        {run1, true, "STOP #ff0000", "RUN #0000ff"},
        {run1, false, "RUN #0000ff", "RUN #0000ff"},
    };
    for (const Step& step : steps) {
        QTest::mouseClick(step.clicked, Qt::LeftButton);
        QCOMPARE(host_->link.IsPolling(), step.polling);
        // back() needs at least one entry, which the first click has provided by now.
        QCOMPARE(host_->realTimeControlsEnabled.back(), !step.polling);
        QCOMPARE(caption(run1), step.first);
        QCOMPARE(caption(run2), step.second);
        QCOMPARE(first->Controls().ToolbarButton971->isEnabled(), caption(run1).startsWith("RUN"));
    }
    QVERIFY(Sent().empty());
}

void ScopeWindowTest::imageViewPageStopsTheRun() {
    TfrmOSCChild* window = Open(0);
    const ScopeWindowControls& c = window->Controls();
    window->SetupFinished();
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    QVERIFY(host_->link.IsPolling());

    c.PageControl1->setCurrentWidget(c.TabSheet2);
    QVERIFY(!host_->link.IsPolling());
    QCOMPARE(c.BitBtn1->text(), QString("RUN"));
    // One entry for the start and one for the stop: leaving the scope page ends the run just as a
    // click on STOP would.
    QCOMPARE(host_->realTimeControlsEnabled, std::vector<bool>({false, true}));

    c.PageControl1->setCurrentWidget(c.TabSheet1);
    QCOMPARE(host_->scopeControlsEnabled, 1);
}

void ScopeWindowTest::serialCaptureShowsThePictureWhenItArrives() {
    TfrmOSCChild* window = Open(0);
    const ScopeWindowControls& c = window->Controls();
    QTest::mouseClick(c.BMPCapt, Qt::LeftButton);

    QCOMPARE(Sent(), std::vector<std::string>{ValueMessage(166, 0)});
    QVERIFY(!c.BMPCapt->isEnabled());
    // Capture and save are both blocked until the reply is complete, so no second request can
    // start in between and no half picture be saved.
    QVERIFY(!c.BMPSave->isEnabled());
    QCOMPARE(host_->controlsEnabled, std::vector<bool>{false});
    QVERIFY(c.Image5->pixmap().isNull());

    ReceivePicture(InstrumentPicture());

    QCOMPARE(c.Image5->pixmap().size(), QSize(320, 240));
    QVERIFY(c.BMPCapt->isEnabled());
    QVERIFY(c.BMPSave->isEnabled());
    QCOMPARE(host_->controlsEnabled, std::vector<bool>({false, true}));
}

void ScopeWindowTest::saveAsWritesTheWholePicture() {
    TfrmOSCChild* window = Open(0);
    const ScopeWindowControls& c = window->Controls();
    const QByteArray picture = InstrumentPicture();
    // The link's picture length and the test picture must agree, otherwise a failure below would
    // say nothing about the save.
    QCOMPARE(picture.size(), static_cast<qsizetype>(PictureBytes));
    QTest::mouseClick(c.BMPCapt, Qt::LeftButton);
    ReceivePicture(picture);

    QTest::mouseClick(c.BMPSave, Qt::LeftButton);
    auto* dialog = window->findChild<QFileDialog*>("SaveDialog2");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Waveform Capture Save"));
    QCOMPARE(dialog->defaultSuffix(), QString("BMP"));
    QCOMPARE(dialog->nameFilters(), QStringList{"BMP Files (*.BMP)"});
    dialog->selectFile(dir_->filePath("picture"));
    // The cast reaches the public accept of QDialog; virtual dispatch then runs the file dialog's
    // version, which adds the suffix and reports the file.
    static_cast<QDialog*>(dialog)->accept();

    QFile saved(dir_->filePath("picture.BMP"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), picture);
}

// On USB the transfer runs between events and reports once; a failure leaves the
// previous picture and "Save &As" as they were and re-enables "&Capture".
void ScopeWindowTest::usbCaptureEndsWhenTheTransferReports_data() {
    QTest::addColumn<bool>("received");
    QTest::newRow("received") << true;
    QTest::newRow("failed") << false;
}

void ScopeWindowTest::usbCaptureEndsWhenTheTransferReports() {
    QFETCH(bool, received);
    TfrmOSCChild* window = Open(0);
    const ScopeWindowControls& c = window->Controls();
    host_->link.SetUsbSelected(true);
    QTest::mouseClick(c.BMPCapt, Qt::LeftButton);
    QVERIFY(host_->usbDone);
    // With USB selected, the click must leave the serial line silent.
    QVERIFY(Sent().empty());
    QVERIFY(!c.BMPCapt->isEnabled());

    if (received) {
        QFile file(host_->PictureFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(InstrumentPicture());
        file.close();
    }
    // The report is made by hand, after the file is complete. In the failed row no file is
    // written, so the window has only the status to go by.
    host_->usbDone(received ? UsbPictureStatus::Received : UsbPictureStatus::Failed);

    QCOMPARE(c.Image5->pixmap().isNull(), !received);
    QVERIFY(c.BMPCapt->isEnabled());
    QCOMPARE(c.BMPSave->isEnabled(), received);
    QCOMPARE(host_->controlsEnabled, std::vector<bool>({false, true}));
}

void ScopeWindowTest::waveformCaptureSavesTheScopeBitmap() {
    TfrmOSCChild* window = Open(0);
    window->LoadFrame(SampleFrame());
    window->Controls().ScopeScreenCapture1->trigger();
    auto* dialog = window->findChild<QFileDialog*>("SaveDialog2");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Waveform Capture Save"));
    dialog->selectFile(dir_->filePath("screen"));
    static_cast<QDialog*>(dialog)->accept();

    QFile saved(dir_->filePath("screen.BMP"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // ScopeBitmap is the window's current picture; no frame arrives between the save and this
    // call, so both encode the same pixels.
    const std::string expected = EncodeBmp(window->ScopeBitmap());
    QCOMPARE(saved.readAll(), QByteArray(expected.data(), static_cast<qsizetype>(expected.size())));
}

// Each save of the window, given a file it cannot create: the file error box, no file,
// and the window's title as it was.
void ScopeWindowTest::unwritableFileShowsTheErrorAndChangesNothing_data() {
    QTest::addColumn<QString>("dialogName");
    QTest::newRow("Wavetrak Data Save") << "SaveDialog1";
    QTest::newRow("Waveform Capture") << "SaveDialog2";
    QTest::newRow("Save As") << "SaveDialog2";
}

void ScopeWindowTest::unwritableFileShowsTheErrorAndChangesNothing() {
    QFETCH(QString, dialogName);
    TfrmOSCChild* window = Open(0);
    window->setWindowTitle("Wavetrak - 1");
    const ScopeWindowControls& c = window->Controls();
    const QString tag = QTest::currentDataTag();
    if (tag == "Wavetrak Data Save") c.ScopeDMMDataSave1->trigger();
    if (tag == "Waveform Capture") c.ScopeScreenCapture1->trigger();
    if (tag == "Save As") {
        // Only a finished capture enables this button, and a disabled one ignores clicks, so the
        // test enables it itself.
        c.BMPSave->setEnabled(true);
        QTest::mouseClick(c.BMPSave, Qt::LeftButton);
    }
    auto* dialog = window->findChild<QFileDialog*>(dialogName);
    QVERIFY(dialog);
    const QString path = dir_->filePath("missing/folder/file.BMP");
    emit dialog->fileSelected(path);

    auto* box = window->findChild<QMessageBox*>();
    QVERIFY(box);
    QCOMPARE(box->text(), QString("File not found"));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(window->windowTitle(), QString("Wavetrak - 1"));
}

void ScopeWindowTest::dataSaveWritesFrameAndNotesAndRetitles() {
    TfrmOSCChild* window = Open(0);
    window->setWindowTitle("Wavetrak - 1");
    window->LoadFrame(SampleFrame());
    window->SetNotesLines({"first line", "second line"});

    window->Controls().ScopeDMMDataSave1->trigger();
    auto* dialog = window->findChild<QFileDialog*>("SaveDialog1");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Wavetrak Data Save"));
    QCOMPARE(dialog->nameFilters(), QStringList{"Wavetrak Data (*.DSO)"});
    dialog->selectFile(dir_->filePath("run1"));
    static_cast<QDialog*>(dialog)->accept();

    // The dialog was given run1; the suffix comes from the dialog, and the notes file beside it
    // shares the base name.
    const QString data = dir_->filePath("run1.DSO");
    const FrameFileResult read = ReadDataFile(data.toStdString());
    QVERIFY(read.frame);
    // Comparing against the window's frame after the save also shows that saving leaves a frame
    // that can be read back whole.
    QVERIFY(FrameBytes(*read.frame) == FrameBytes(window->Frame()));
    QFile notes(dir_->filePath("run1.TXT"));
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("first line\r\nsecond line\r\n"));
    QCOMPARE(window->windowTitle(), data);
}

// While the notes memo has the focus, Ctrl+C/X/V/A/Z edit the notes; the other Ctrl keys,
// and every Ctrl key elsewhere in the window, are the main window's shortcuts, whether it
// takes them as shortcuts of its actions or from the window's key preview.
void ScopeWindowTest::notesMemoKeepsItsEditingKeys_data() {
    QTest::addColumn<bool>("inMemo");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("reachesMainWindow");
    QTest::newRow("Ctrl+X in the memo cuts") << true << int(Qt::Key_X) << false;
    QTest::newRow("Ctrl+A in the memo selects") << true << int(Qt::Key_A) << false;
    QTest::newRow("Ctrl+N in the memo is New") << true << int(Qt::Key_N) << true;
    QTest::newRow("Ctrl+X on the scope page is Exit") << false << int(Qt::Key_X) << true;
}

void ScopeWindowTest::notesMemoKeepsItsEditingKeys() {
    QFETCH(bool, inMemo);
    QFETCH(int, key);
    QFETCH(bool, reachesMainWindow);
    QWidget mainWindow;
    // Made without Open because it needs a parent. The main window owns it and deletes it at the
    // end of the test, so it must not go into owned_ as well.
    auto* window = new TfrmOSCChild(*host_, 0, &mainWindow);
    host_->windows[0] = window;
    // Declared after its parent, so it is destroyed first and takes itself out of the parent. The
    // other way round, the parent would try to delete an object on the stack.
    QAction shortcut(&mainWindow);
    shortcut.setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key(key)));
    mainWindow.addAction(&shortcut);
    QSignalSpy triggered(&shortcut, &QAction::triggered);
    mainWindow.show();
    QApplication::setActiveWindow(&mainWindow);
    // Window shortcuts work only in the active window, so the key must wait until the platform has
    // activated it.
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));

    const ScopeWindowControls& c = window->Controls();
    QWidget* focus = c.ComboBox1;
    if (inMemo) {
        c.PageControl1->setCurrentWidget(c.TabSheet3);
        c.Memo1->setPlainText("notes");
        // With all text selected, a cut leaves the memo empty, which is checked below.
        c.Memo1->selectAll();
        focus = c.Memo1;
    }
    focus->setFocus();
    QTRY_VERIFY(focus->hasFocus());

    QTest::keyClick(focus, Qt::Key(key), Qt::ControlModifier);
    // An editor claims its editing keys before Qt looks for a shortcut, so for those the action
    // must stay silent.
    QCOMPARE(triggered.count() == 1, reachesMainWindow);
    if (inMemo && key == Qt::Key_X) QCOMPARE(c.Memo1->toPlainText(), QString());

    // The same key without an action of the main window goes through the key preview.
    mainWindow.removeAction(&shortcut);
    host_->shortcuts.clear();
    QTest::keyClick(focus, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(host_->shortcuts == std::vector<int>{key}, reachesMainWindow);
    // For these keys the comparison above would also hold with some other list, so the list must
    // be empty as well.
    if (!reachesMainWindow) QVERIFY(host_->shortcuts.empty());
}

void ScopeWindowTest::closingFreesTheSlotAndStopsTheRun() {
    TfrmOSCChild* first = Open(0);
    TfrmOSCChild* second = Open(3);
    first->SetupFinished();
    QTest::mouseClick(first->Controls().BitBtn1, Qt::LeftButton);
    QVERIFY(host_->link.IsPolling());

    // The window in slot 3 never ran, yet closing it ends the polling started from slot 0.
    second->close();
    QVERIFY(!host_->link.IsPolling());
    QCOMPARE(host_->realTimeControlsEnabled, std::vector<bool>({false, true}));
    QCOMPARE(host_->closed, std::vector<int>{3});

    first->close();
    QCOMPARE(host_->closed, std::vector<int>({3, 0}));
    // The host hears of the second close, but not of another stop, since nothing was polling.
    QCOMPARE(host_->realTimeControlsEnabled.size(), std::size_t{2});
}

}  // namespace wavetrak::testing

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file and its generated code needs the full class.
QTEST_MAIN(wavetrak::testing::ScopeWindowTest)
#include "ScopeWindowTest.moc"
