/*
 * Runs a scope window on flat synthetic traces to test its frame history, the history export, the
 * trend log and the keys pressed on the picture. A trace reply carries one level throughout, so
 * the first CH1 sample tells which frame is shown or stored. The tests feed replies through the
 * host's link, work menus, buttons and dialogs as a user would, and then read the window, the
 * written files or the recorded serial messages. Files go into the fixture's temporary folder.
 */
#include "ScopeWindowHistoryTest.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "FileSizeLimit.h"
#include "ScopeScreen.h"
#include "TrendPlot.h"
#include "files/HistoryExport.h"
#include "scope/trend/TrendLine.h"
#include "scope/trend/TrendPlotPicture.h"

namespace wavetrak::testing {
namespace {

std::string TraceReply(int level) {
    std::string reply =
        "\x02"
        "0203"
        "1000";
    // The level fills both channels, and must have three digits for the fields to line up: 100
    // gives 3000 digits, while 1000 would give 4000.
    for (int i = 0; i < 1000; ++i) reply += QString::asprintf("%03d", level).toStdString();
    return reply + "\x03";
}

QStringList FileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // A text ending in a newline splits into one empty last item, which is dropped: "a\nb\n"
    // counts as 2 lines. A last line without its newline is kept, so a half-written line shows up
    // in the count. A file that cannot be opened gives no lines.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    return lines;
}

void PressOnPicture(TfrmOSCChild* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // Focus is moved first because the window's keys depend on where it is, as the notes check in
    // the last test shows.
    window->Controls().PaintBox1->setFocus();
    QTest::keyClick(window->Controls().PaintBox1, key, modifiers);
}

}  // namespace

TfrmOSCChild* ScopeWindowHistoryTest::OpenRunning(int slot) {
    TfrmOSCChild* window = Open(slot);
    window->FormActivate();
    window->SetupFinished();
    // The same button starts and stops the run, so a test that clicks it again after this call
    // stops the polling.
    QTest::mouseClick(window->Controls().BitBtn1, Qt::LeftButton);
    return window;
}

void ScopeWindowHistoryTest::Acquire(int level) {
    const std::string reply = TraceReply(level);
    host_->link.ReceiveBytes({reinterpret_cast<const std::uint8_t*>(reply.data()), reply.size()});
    host_->link.PollTick();
}

void ScopeWindowHistoryTest::Repeat() {
    // The four bytes are the start byte, the two letters and the end byte; the literal's closing
    // null is left out. The reply carries no traces, so the tick after it must add neither a
    // history entry nor a log line.
    host_->link.ReceiveBytes({reinterpret_cast<const std::uint8_t*>("\x02OK\x03"), 4});
    host_->link.PollTick();
}

void ScopeWindowHistoryTest::historyKeepsTracedFramesAndIsBrowsedWhenStopped() {
    TfrmOSCChild* window = OpenRunning(0);
    const ScopeWindowControls& c = window->Controls();
    for (int level : {100, 110, 120}) {
        Acquire(level);
        Repeat();  // the same traces again: not a new frame
    }
    QCOMPARE(window->History().Size(), std::size_t{3});
    QCOMPARE(c.HistoryLabel->text(), QString("History: 3 frames"));
    // Running: the picture stays live.
    QVERIFY(!c.HistorySlider->isEnabled());
    PressOnPicture(window, Qt::Key_Comma);
    QVERIFY(!window->BrowsingHistory());

    // The second click stops the run, and only then is browsing allowed. The slider counts from
    // zero, so three frames give a maximum of 2.
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    QVERIFY(!host_->link.IsPolling());
    QVERIFY(c.HistorySlider->isEnabled());
    QCOMPARE(c.HistorySlider->maximum(), 2);
    // The walk starts at the newest frame, 120. The third comma finds no older frame and must stay
    // on 100 instead of wrapping round, and the period then goes one frame forward to 110.
    const struct {
        Qt::Key key;
        int shownLevel;
    } steps[] = {
        {Qt::Key_Comma, 110}, {Qt::Key_Comma, 100}, {Qt::Key_Comma, 100}, {Qt::Key_Period, 110}};
    for (const auto& step : steps) {
        PressOnPicture(window, step.key);
        QCOMPARE(int(window->Frame().Ch1Data[0]), step.shownLevel);
    }
    QVERIFY(window->BrowsingHistory());
    const HistoryEntry* shown = window->History().Shown();
    // The label counts from one and the slider from zero, so the middle frame is "Frame 2 of 3" at
    // slider value 1.
    QCOMPARE(c.HistoryLabel->text(),
             "Frame 2 of 3, " + QString::fromStdString(LocalTimeStamp(shown->stampMs)));
    QCOMPARE(c.HistorySlider->value(), 1);
    // What Save writes is the frame shown, with its own readouts and measurements.
    QVERIFY(FrameBytes(window->Frame()) == FrameBytes(shown->frame));
    c.HistorySlider->setValue(0);
    QCOMPARE(int(window->Frame().Ch1Data[0]), 100);

    // RUN again: live, and the history goes on from where it was.
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    QVERIFY(!window->BrowsingHistory());
    // The latest frame, 120, is back before any new reply arrives, in place of the 100 that was
    // being browsed.
    QCOMPARE(int(window->Frame().Ch1Data[0]), 120);
    Acquire(130);
    QCOMPARE(window->History().Size(), std::size_t{4});
    QCOMPARE(int(window->History().At(3)->frame.Ch1Data[0]), 130);
}

void ScopeWindowHistoryTest::historySizeComesFromTheHost() {
    // The size is set before the window is opened. Three frames into a history of two push out the
    // oldest, 100, which leaves 110 at index 0.
    host_->historyFrames = 2;
    TfrmOSCChild* window = OpenRunning(0);
    for (int level : {100, 110, 120}) Acquire(level);
    QCOMPARE(window->History().Size(), std::size_t{2});
    QCOMPARE(int(window->History().At(0)->frame.Ch1Data[0]), 110);
}

void ScopeWindowHistoryTest::exportHistoryWritesAFolderWithItsIndex() {
    TfrmOSCChild* window = OpenRunning(0);
    const ScopeWindowControls& c = window->Controls();
    QVERIFY(!c.ExportHistory1->isEnabled());
    for (int level : {100, 110}) Acquire(level);
    QVERIFY(c.ExportHistory1->isEnabled());
    c.ExportHistory1->trigger();
    auto* dialog = window->findChild<QFileDialog*>("ExportHistoryDialog");
    QVERIFY(dialog);
    const QString folder = dir_->filePath("export");
    // The signal stands for the user's choice, so no dialog has to be worked by hand. The export's
    // message box may appear only later, hence the waiting check that follows.
    emit dialog->fileSelected(folder);
    QTRY_VERIFY(window->findChild<QMessageBox*>("ExportHistoryDone"));
    QVERIFY(QFile::exists(folder + "/frame0001.DSO"));
    QVERIFY(QFile::exists(folder + "/frame0002.DSO"));
    const QStringList index = FileLines(folder + "/" + HistoryIndexFileName);
    // One heading line and one line for each of the two frames.
    QCOMPARE(index.size(), 3);
    QVERIFY(index[1].startsWith("frame0001.DSO,"));

    // Once more into the same folder: refused by name, the earlier export as it was.
    window->findChild<QMessageBox*>("ExportHistoryDone")->close();
    // The first box has to be gone before the second export, because the search after it takes any
    // message box and could otherwise find this one.
    QTRY_VERIFY(!window->findChild<QMessageBox*>());
    // A third frame makes the second export differ from the first: had it written anything, the
    // folder would hold more than 3 files or the index would have changed.
    Acquire(120);
    c.ExportHistory1->trigger();
    dialog = window->findChild<QFileDialog*>("ExportHistoryDialog");
    QVERIFY(dialog);
    emit dialog->fileSelected(folder);
    QTRY_VERIFY(window->findChild<QMessageBox*>());
    const QString said = window->findChild<QMessageBox*>()->text();
    QVERIFY2(said.startsWith("The history could not be exported.\n" + folder +
                             " already holds files: ") &&
                 said.endsWith("\nNothing of it was kept: " + folder + " is as it was before."),
             qPrintable(said));
    // Hidden files are listed too, so a leftover temporary file would also raise the count above
    // two frames and the index.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3);
    QCOMPARE(FileLines(folder + "/" + HistoryIndexFileName), index);
}

void ScopeWindowHistoryTest::trendLogWritesOneLinePerTracedFrame() {
    TfrmOSCChild* window = OpenRunning(0);
    const ScopeWindowControls& c = window->Controls();
    QVERIFY(!c.StopTrendLog1->isEnabled());
    c.StartTrendLog1->trigger();
    auto* dialog = window->findChild<QFileDialog*>("TrendLogDialog");
    QVERIFY(dialog);
    QCOMPARE(dialog->nameFilters(), QStringList{"CSV Files (*.csv)"});
    const QString path = dir_->filePath("trend.csv");
    emit dialog->fileSelected(path);
    QVERIFY(window->TrendLog().IsOpen());
    QVERIFY(!c.StartTrendLog1->isEnabled());
    QVERIFY(c.StopTrendLog1->isEnabled());

    c.PageControl1->setCurrentWidget(c.TabSheet4);
    for (int level : {100, 150, 200}) {
        Acquire(level);
        Repeat();
    }
    QStringList lines = FileLines(path);
    // The heading and three lines: the repeats between the traces must not be logged.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].startsWith("Time,CH1 P.P (V),"));
    // The time and the table's 18 columns, then the 16 more measurements.
    QCOMPARE(QString::fromStdString(TrendLogHeader()), lines[0]);
    // 34 commas separate 35 fields, and the heading is held to the same count as the data lines.
    for (const QString& line : lines) QCOMPARE(line.count(','), 18 + 16);
    QCOMPARE(window->Trend().Points().size(), std::size_t{3});
    QCOMPARE(c.TrendFile->text(), "Logging 3 lines to " + path);
    c.TrendChoice->setCurrentIndex(CMEANCH1);
    QCOMPARE(c.TrendPlot1->Column(), std::size_t{CMEANCH1});
    // The page shows the core's picture of the series, pixel for pixel: that of a column
    // the flat traces measure.
    std::size_t measured = 0;
    // A flat trace leaves some measurements as NaN, which would give nothing to draw. The bound
    // stops at the last valid column even if none was measured, and the check for runs below then
    // fails the test rather than letting two empty plots match.
    while (measured + 1 < ParameterLabelCount &&
           std::isnan(window->Trend().Points().front().values[measured]))
        ++measured;
    c.TrendChoice->setCurrentIndex(static_cast<int>(measured));
    // The layout takes the widget's own size, as the two pictures can only agree pixel for pixel
    // when they are equally large.
    const TrendPlotLayout layout = LayOutTrendPlot(window->Trend(), measured, c.TrendPlot1->width(),
                                                   c.TrendPlot1->height(), {});
    QVERIFY(!layout.runs.empty());
    const RgbImage drawn = DrawTrendPlot(layout);
    const QImage shown = c.TrendPlot1->grab().toImage().convertToFormat(QImage::Format_RGB888);
    QCOMPARE(shown.size(),
             QSize(static_cast<int>(drawn.Width()), static_cast<int>(drawn.Height())));
    for (int y = 0; y < shown.height(); ++y) {
        const auto row = drawn.Row(static_cast<std::size_t>(y));
        // Rows are compared one at a time over the drawn row's length, because QImage may pad its
        // scan lines to a multiple of four bytes.
        QVERIFY(std::equal(row.begin(), row.end(), shown.constScanLine(y)));
    }

    c.StopTrendLog1->trigger();
    QVERIFY(!window->TrendLog().IsOpen());
    // The run is still going after the log is closed, so this frame is acquired but must leave the
    // file at 4 lines.
    Acquire(210);
    QCOMPARE(FileLines(path).size(), 4);
    QVERIFY(c.StartTrendLog1->isEnabled());
}

void ScopeWindowHistoryTest::trendLogFailuresLeaveTheRunGoing_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("diskFills");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cause");
    // The cause is checked directly after the full path, so the message has to name the file as
    // well as the reason.
    QTest::newRow("no such folder")
        << "missing/trend.csv" << false << "The trend log cannot be written.\nFile not found\n"
        << ": the folder ";
    QTest::newRow("disk fills") << "trend.csv" << true
                                << "The trend log has stopped; the lines written before are "
                                   "kept.\n"
                                << ": File too large";
}

void ScopeWindowHistoryTest::trendLogFailuresLeaveTheRunGoing() {
    QFETCH(QString, file);
    QFETCH(bool, diskFills);
    QFETCH(QString, message);
    QFETCH(QString, cause);
    TfrmOSCChild* window = OpenRunning(0);
    window->Controls().StartTrendLog1->trigger();
    auto* dialog = window->findChild<QFileDialog*>("TrendLogDialog");
    QVERIFY(dialog);
    const QString path = dir_->filePath(file);
    emit dialog->fileSelected(path);
    // In the disk case this frame is logged before the limit is set, since the length of its line
    // is what the limit is worked out from.
    Acquire(100);
    if (diskFills) {
        // Room for one more line and a half: every line of a flat trace is as long.
        const qint64 header = TrendLogHeader().size() + 1;
        // This works only if a line has reached the file by the time Acquire returns; the 1 added
        // to the heading's length is its newline.
        const qint64 oneLine = QFileInfo(path).size() - header;
        // The limit is the heading plus 2.5 lines. Level 100 is already written, 101 fits as the
        // second line, and 102 runs into the limit halfway. The object lives to the end of this
        // block, so the frames that follow the failure are acquired under the limit too.
        FileSizeLimit limit(static_cast<rlim_t>(header + oneLine * 5 / 2));
        for (int level = 101; level < 110; ++level) Acquire(level);
    } else {
        for (int level = 101; level < 110; ++level) Acquire(level);
    }
    auto* box = window->findChild<QMessageBox*>();
    QVERIFY(box);
    QVERIFY2(box->text().startsWith(message), qPrintable(box->text()));
    QVERIFY2(box->text().contains(path + cause), qPrintable(box->text()));
    QVERIFY(!window->TrendLog().IsOpen());
    QVERIFY(window->Controls().StartTrendLog1->isEnabled());
    // The run went on all the while.
    QVERIFY(host_->link.IsPolling());
    // One frame before the branch and nine in it make 10, so the failed log cost the history
    // nothing.
    QCOMPARE(window->History().Size(), std::size_t{10});
    if (!diskFills) {
        QVERIFY(!QFile::exists(path));
        return;
    }
    const QStringList lines = FileLines(path);
    // The heading, 100 and 101. The cut piece of the third line must not remain, as it would count
    // as a fourth line here.
    QCOMPARE(lines.size(), 3);
    for (const QString& line : lines) QCOMPARE(line.count(','), 18 + 16);
}

void ScopeWindowHistoryTest::pictureKeysSendTheirControlsCommands_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("sent");
    // Two four-digit values follow the length 8, the first of them zero. The closing sum is 174 +
    // 8 + key, so key 188 ends in 0370.
    const auto keyMessage = [](int key) {
        return QString::asprintf(
            "\x02"
            "01740008"
            "0000%04d%04d\x03",
            key, 174 + 8 + key);
    };
    const auto value = [](int code, int v) {
        return QString::fromStdString(ValueMessage(code, v));
    };
    // The expected values are one step from those the test loads: CH1 position 225 becomes 220 on
    // Up, CH2 position 200 becomes 205 on Down, and time base 17 becomes 16 on PageDown.
    QTest::newRow("Up") << QList<int>{Qt::Key_Up} << value(8, 220);
    // The digit turns the following key to CH2, which changes the code too: 28 here against 8 for
    // CH1.
    QTest::newRow("2 Down") << QList<int>{Qt::Key_2, Qt::Key_Down} << value(28, 205);
    QTest::newRow("Right") << QList<int>{Qt::Key_Right} << value(43, 105);
    QTest::newRow("PageDown") << QList<int>{Qt::Key_PageDown} << value(33, 16);
    QTest::newRow("+") << QList<int>{Qt::Key_Plus} << value(6, 6);
    QTest::newRow("2 -") << QList<int>{Qt::Key_2, Qt::Key_Minus} << value(26, 2);
    QTest::newRow("Space") << QList<int>{Qt::Key_Space} << keyMessage(188);
    QTest::newRow("A") << QList<int>{Qt::Key_A} << keyMessage(190);
    QTest::newRow("T") << QList<int>{Qt::Key_T} << keyMessage(238);
    // A digit only selects the channel and sends nothing itself, so the expected text is empty.
    QTest::newRow("1") << QList<int>{Qt::Key_1} << QString();
}

// The keys act on the picture only: with the focus in the notes they are text, with
// Ctrl they are the main window's.
void ScopeWindowHistoryTest::pictureKeysSendTheirControlsCommands() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, sent);
    TfrmOSCChild* window = Open(0);
    TScopeFrame frame = SampleFrame();
    // Fixed starting values make the expected commands independent of the settings in the sample
    // file.
    frame.Ch1Pos = 225;
    frame.Ch2Pos = 200;
    frame.HorzPos = 100;
    frame.TimeBase = 17;
    frame.Ch1VoltDiv = 5;
    frame.Ch2VoltDiv = 3;
    window->LoadFrame(frame);
    for (int key : keys) PressOnPicture(window, Qt::Key(key));
    // Joining the messages catches a surplus command as well as a wrong one.
    QString all;
    for (const std::string& message : Sent()) all += QString::fromStdString(message);
    QCOMPARE(all, sent);

    const std::size_t before = Sent().size();
    // With Ctrl the key is passed to the host, where plain A would send key message 190. The count
    // taken just before covers both this press and the one in the notes.
    PressOnPicture(window, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(host_->shortcuts.back(), int(Qt::Key_A));
    const ScopeWindowControls& c = window->Controls();
    c.PageControl1->setCurrentWidget(c.TabSheet3);
    c.Memo1->setFocus();
    // The last key of the row is the one that acts, so typing it in the notes is the case most
    // likely to send by mistake.
    QTest::keyClick(c.Memo1, Qt::Key(keys.back()));
    QCOMPARE(Sent().size(), before);
}

}  // namespace wavetrak::testing
