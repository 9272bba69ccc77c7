/*
 * Drives setup, run/stop, capture, saving and closing by clicking the window's own controls, with
 * a fake host in place of the main window. The host records what the window reports in lists that
 * grow during a test, so comparing a whole list checks both the order of the reports and that none
 * came twice. Polling belongs to the one link that all windows of the host share, while captions
 * belong to each window. The run button starts disabled, so tests that click it call
 * SetupFinished() first.
 */
#include "ScopeWindowRunTest.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <set>

#include "files/DataFile.h"
#include "link/PictureBuffer.h"
#include "scope/encode/BmpImage.h"

namespace wavetrak::testing {

void ScopeWindowRunTest::setupParaShowsLoadingUntilTheSequenceEnds() {
    TfrmOSCChild* window = Open(2);
    const ScopeWindowControls& c = window->Controls();
    // rfind() with position 0 can match only at the start, so a result of 0 means the line has
    // this prefix.
    QCOMPARE(window->NotesLines().front().rfind("Wavetrak - Notes..   ", 0), 0u);
    QTest::mouseClick(c.ToolbarButton971, Qt::LeftButton);
    QCOMPARE(c.ToolbarButton971->text(), QString("LOADING  ..."));
    QCOMPARE(c.ToolbarButton971->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    QVERIFY(!Sent().empty());

    // A silent instrument: every wait of the sequence ends with its time-out.
    for (int expiry = 0; expiry < 100 && !host_->link.SetupIdle(); ++expiry) {
        // Ends one wait without a reply. The cap of 100 makes a sequence that never finishes fail
        // at the next check instead of hanging the test.
        host_->link.ReplyTimeout();
    }
    QVERIFY(host_->link.SetupIdle());
    QCOMPARE(c.ToolbarButton971->text(), QString("Setup Para."));
    QCOMPARE(c.ToolbarButton971->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    // Setup that got no reply at all still unlocks the run button.
    QVERIFY(c.BitBtn1->isEnabled());
}

// One acquisition timer for all windows; each caption tells what its own last click did.
void ScopeWindowRunTest::runStopCaptionsFollowTheClicksOfEachWindow() {
    TfrmOSCChild* first = Open(0);
    TfrmOSCChild* second = Open(1);
    QPushButton* run1 = first->Controls().BitBtn1;
    QPushButton* run2 = second->Controls().BitBtn1;
    QVERIFY(!run1->isEnabled());
    // Called directly, this unlocks the run buttons without going through the setup messages.
    first->SetupFinished();
    second->SetupFinished();
    // Joins text and colour into one string such as "STOP #ff0000", so a failed comparison prints
    // both.
    const auto caption = [](QPushButton* button) {
        return button->text() + " " + button->palette().color(QPalette::ButtonText).name();
    };

    // One click and the state expected right after it; the steps build on each other and cannot be
    // reordered.
    struct Step {
        QPushButton* clicked;
        bool polling;
        QString first, second;
    };
    // A click toggles the shared polling, but only the clicked window's caption follows. The
    // second click stops the run that the first window started, so that window still says STOP.
    // The third click starts polling again and leaves its caption at STOP, and the fourth stops it
    // and brings back RUN.
    const Step steps[] = {
        {run1, true, "STOP #ff0000", "RUN #0000ff"},
        {run2, false, "STOP #ff0000", "RUN #0000ff"},
        {run1, true, "STOP #ff0000", "RUN #0000ff"},
        {run1, false, "RUN #0000ff", "RUN #0000ff"},
    };
    for (const Step& step : steps) {
        QTest::mouseClick(step.clicked, Qt::LeftButton);
        QCOMPARE(host_->link.IsPolling(), step.polling);
        // The host's real-time controls are the reverse of polling: they are off while a run is
        // on.
        QCOMPARE(host_->realTimeControlsEnabled.back(), !step.polling);
        QCOMPARE(caption(run1), step.first);
        QCOMPARE(caption(run2), step.second);
        // The setup button follows the window's own caption, not the polling: after the second
        // step nothing polls, yet the first window's button is still disabled.
        QCOMPARE(first->Controls().ToolbarButton971->isEnabled(), caption(run1).startsWith("RUN"));
    }
    // Starting and stopping only switch the polling; the clicks themselves send nothing to the
    // instrument.
    QVERIFY(Sent().empty());
}

// The style keeps a picture of each button it draws for each palette it meets; a new
// palette at every RUN/STOP would add a set of pictures to its cache each time.
void ScopeWindowRunTest::eachCaptionColourKeepsOnePalette() {
    TfrmOSCChild* window = Open(0);
    QPushButton* run = window->Controls().BitBtn1;
    window->SetupFinished();
    // A palette's cache key changes when a new palette is made or an existing one is altered, so
    // the number of different keys is the number of palettes the style has met.
    std::set<qint64> keys;
    for (int click = 0; click < 6; ++click) {
        QTest::mouseClick(run, Qt::LeftButton);
        keys.insert(run->palette().cacheKey());
    }
    // Six clicks alternate STOP and RUN, so the last one leaves the blue caption, and reuse keeps
    // the six insertions at two keys.
    QCOMPARE(run->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    QCOMPARE(keys.size(), 2u);
}

// The blue and red captions are for a button that can be pressed; a disabled one greys
// out like any other control.
void ScopeWindowRunTest::aDisabledRunButtonLooksDisabled() {
    TfrmOSCChild* window = Open(0);
    QPushButton* run = window->Controls().BitBtn1;
    // Judges the button as drawn, because its palette can hold blue for the enabled state while
    // the style paints a disabled one grey.
    const auto blueCaptionPixels = [run] {
        const QImage picture = run->grab().toImage();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // The comparison adds 1 or 0. The margins let the softened edges of the letters
                // count as blue while greys, whose three parts are about equal, do not.
                count += pixel.blue() > 160 && pixel.red() < 110 && pixel.green() < 110;
            }
        }
        return count;
    };
    QVERIFY(!run->isEnabled());
    QCOMPARE(blueCaptionPixels(), 0);
    window->SetupFinished();
    QVERIFY(run->isEnabled());
    // A minimum, not an exact count, because the number of blue pixels depends on the font and the
    // style.
    QVERIFY(blueCaptionPixels() > 20);
    window->ResetRunButton();
    QCOMPARE(run->text(), QString("RUN"));
    // The caption alone would not tell a reset button from one ready to run; the missing blue
    // shows that it is greyed out again.
    QCOMPARE(blueCaptionPixels(), 0);
}

void ScopeWindowRunTest::imageViewPageStopsTheRun() {
    TfrmOSCChild* window = Open(0);
    const ScopeWindowControls& c = window->Controls();
    window->SetupFinished();
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    QVERIFY(host_->link.IsPolling());

    // Changing the page is the only trigger here; the run button is not clicked a second time.
    c.PageControl1->setCurrentWidget(c.TabSheet2);
    QVERIFY(!host_->link.IsPolling());
    QCOMPARE(c.BitBtn1->text(), QString("RUN"));
    // The first entry comes from the click that started the run, the second from the page change
    // that ended it.
    QCOMPARE(host_->realTimeControlsEnabled, std::vector<bool>({false, true}));

    c.PageControl1->setCurrentWidget(c.TabSheet1);
    // Exactly one report by now, so neither opening the window nor leaving the scope page may
    // count as one.
    QCOMPARE(host_->scopeControlsEnabled, 1);
}

void ScopeWindowRunTest::serialCaptureShowsThePictureWhenItArrives() {
    TfrmOSCChild* window = Open(0);
    const ScopeWindowControls& c = window->Controls();
    QTest::mouseClick(c.BMPCapt, Qt::LeftButton);

    // One message starts the capture. Both buttons then stay off until the whole picture is in, so
    // no second capture or save can cut across it.
    QCOMPARE(Sent(), std::vector<std::string>{ValueMessage(166, 0)});
    QVERIFY(!c.BMPCapt->isEnabled());
    QVERIFY(!c.BMPSave->isEnabled());
    QCOMPARE(host_->controlsEnabled, std::vector<bool>{false});
    QVERIFY(c.Image5->pixmap().isNull());

    ReceivePicture(InstrumentPicture());

    QCOMPARE(c.Image5->pixmap().size(), QSize(320, 240));
    QVERIFY(c.BMPCapt->isEnabled());
    QVERIFY(c.BMPSave->isEnabled());
    // The host's controls are locked once and released once, in that order.
    QCOMPARE(host_->controlsEnabled, std::vector<bool>({false, true}));
}

void ScopeWindowRunTest::saveAsWritesTheWholePicture() {
    TfrmOSCChild* window = Open(0);
    const ScopeWindowControls& c = window->Controls();
    const QByteArray picture = InstrumentPicture();
    // Pins the sample to the full picture length, so that the file comparison at the end covers a
    // complete picture.
    QCOMPARE(picture.size(), static_cast<qsizetype>(PictureBytes));
    QTest::mouseClick(c.BMPCapt, Qt::LeftButton);
    ReceivePicture(picture);

    QTest::mouseClick(c.BMPSave, Qt::LeftButton);
    auto* dialog = window->findChild<QFileDialog*>("SaveDialog2");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Waveform Capture Save"));
    QCOMPARE(dialog->defaultSuffix(), QString("BMP"));
    QCOMPARE(dialog->nameFilters(), QStringList{"BMP Files (*.BMP)"});
    // The name has no suffix; the dialog's default one turns it into the "picture.BMP" opened
    // below.
    dialog->selectFile(dir_->filePath("picture"));
    static_cast<QDialog*>(dialog)->accept();

    QFile saved(dir_->filePath("picture.BMP"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Compares byte for byte, so the save has to write the picture as it was received.
    QCOMPARE(saved.readAll(), picture);
}

// On USB the transfer runs between events and reports once; a failure leaves the
// previous picture and "Save &As" as they were and re-enables "&Capture".
void ScopeWindowRunTest::usbCaptureEndsWhenTheTransferReports_data() {
    QTest::addColumn<bool>("received");
    QTest::newRow("received") << true;
    QTest::newRow("failed") << false;
}

void ScopeWindowRunTest::usbCaptureEndsWhenTheTransferReports() {
    QFETCH(bool, received);
    TfrmOSCChild* window = Open(0);
    const ScopeWindowControls& c = window->Controls();
    // Has to come before the click, which picks the serial or the USB way.
    host_->link.SetUsbSelected(true);
    QTest::mouseClick(c.BMPCapt, Qt::LeftButton);
    // The host holds on to the window's completion callback, so the test decides when the transfer
    // ends. It must be set, as it is called below.
    QVERIFY(host_->usbDone);
    QVERIFY(Sent().empty());
    QVERIFY(!c.BMPCapt->isEnabled());

    if (received) {
        // Plays the part of the transfer: the picture has to be in the host's file before success
        // is reported.
        QFile file(host_->PictureFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(InstrumentPicture());
        // Closing flushes the bytes, so the window does not read a partly written file when the
        // callback runs.
        file.close();
    }
    host_->usbDone(received ? UsbPictureStatus::Received : UsbPictureStatus::Failed);

    QCOMPARE(c.Image5->pixmap().isNull(), !received);
    QVERIFY(c.BMPCapt->isEnabled());
    // No picture was captured before, so after a failure there is still nothing to save.
    QCOMPARE(c.BMPSave->isEnabled(), received);
    // A failed transfer must release the host's controls as well, or they would stay locked.
    QCOMPARE(host_->controlsEnabled, std::vector<bool>({false, true}));
}

void ScopeWindowRunTest::waveformCaptureSavesTheScopeBitmap() {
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
    // Encodes the window's current bitmap again, so the test compares the file with what the scope
    // shows.
    const std::string expected = EncodeBmp(window->ScopeBitmap());
    QCOMPARE(saved.readAll(), QByteArray(expected.data(), static_cast<qsizetype>(expected.size())));
}

// Each save of the window, given a file it cannot create: the file error box, no file,
// and the window's title as it was.
void ScopeWindowRunTest::unwritableFileShowsTheErrorAndChangesNothing_data() {
    QTest::addColumn<QString>("dialogName");
    QTest::newRow("Wavetrak Data Save") << "SaveDialog1";
    QTest::newRow("Waveform Capture") << "SaveDialog2";
    QTest::newRow("Save As") << "SaveDialog2";
}

void ScopeWindowRunTest::unwritableFileShowsTheErrorAndChangesNothing() {
    QFETCH(QString, dialogName);
    TfrmOSCChild* window = Open(0);
    window->setWindowTitle("Wavetrak - 1");
    const ScopeWindowControls& c = window->Controls();
    // Two rows share SaveDialog2, so the row's name, not the dialog's, selects the control to use.
    const QString tag = QTest::currentDataTag();
    if (tag == "Wavetrak Data Save") c.ScopeDMMDataSave1->trigger();
    if (tag == "Waveform Capture") c.ScopeScreenCapture1->trigger();
    if (tag == "Save As") {
        // Without a captured picture this button is disabled and Qt would ignore the click, so it
        // is enabled by hand.
        c.BMPSave->setEnabled(true);
        QTest::mouseClick(c.BMPSave, Qt::LeftButton);
    }
    auto* dialog = window->findChild<QFileDialog*>(dialogName);
    QVERIFY(dialog);
    const QString path = dir_->filePath("missing/folder/file.BMP");
    // Hands the path straight to the window, as the dialog's own accept() could deal with the
    // missing folder first.
    emit dialog->fileSelected(path);

    auto* box = window->findChild<QMessageBox*>();
    QVERIFY(box);
    QCOMPARE(box->text(), "File not found\n" + path + ": the folder " + QFileInfo(path).path() +
                              " does not exist.");
    QVERIFY(!QFile::exists(path));
    // A successful data save puts the file's path in the title, so an unchanged title shows that
    // the failed one did not get that far.
    QCOMPARE(window->windowTitle(), QString("Wavetrak - 1"));
}

void ScopeWindowRunTest::dataSaveWritesFrameAndNotesAndRetitles() {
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

    const QString data = dir_->filePath("run1.DSO");
    const FrameFileResult read = ReadDataFile(data.toStdString());
    QVERIFY(read.frame);
    // Compares the frames as bytes after reading the file back, which covers the writing and the
    // reading together.
    QVERIFY(FrameBytes(*read.frame) == FrameBytes(window->Frame()));
    QFile notes(dir_->filePath("run1.TXT"));
    QVERIFY(notes.open(QIODevice::ReadOnly));
    // The notes go to a text file beside the data, with the same base name, and every line ends in
    // CR LF, the last one included.
    QCOMPARE(notes.readAll(), QByteArray("first line\r\nsecond line\r\n"));
    QCOMPARE(window->windowTitle(), data);
}

void ScopeWindowRunTest::closingFreesTheSlotAndStopsTheRun() {
    TfrmOSCChild* first = Open(0);
    TfrmOSCChild* second = Open(3);
    first->SetupFinished();
    QTest::mouseClick(first->Controls().BitBtn1, Qt::LeftButton);
    QVERIFY(host_->link.IsPolling());
    // The link works for the slot of the window whose run was started.
    QCOMPARE(host_->targetSlot, 0);

    // Another window closing leaves the run with the window that runs.
    second->close();
    QVERIFY(host_->link.IsPolling());
    QCOMPARE(host_->closed, std::vector<int>{3});

    first->close();
    QVERIFY(!host_->link.IsPolling());
    QCOMPARE(host_->closed, std::vector<int>({3, 0}));
    // Only two reports in all: closing the idle window added none, and closing the running one
    // gave the controls back.
    QCOMPARE(host_->realTimeControlsEnabled, std::vector<bool>({false, true}));
}

}  // namespace wavetrak::testing
