/*
 * Drives the window's copy, save and export items through their real Qt dialogs and the clipboard,
 * then checks what came out. Each test opens a window in slot 0 and loads the sample frame before
 * it triggers an item. Expected content is taken from the window itself, its bitmap for pixels and
 * its frame for CSV, so the tests check that the right data reaches the right encoder and file.
 * Targets lie in the fixture's folder, and a failed write is judged by the error box and by what
 * is left there.
 */
#include "ScopeWindowPicturesTest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <optional>

#include "FileSizeLimit.h"
#include "scope/encode/FrameCsv.h"

namespace wavetrak::testing {
namespace {

// Every pixel of the image is the screen pixel it enlarges.
bool ShowsTheScreen(const QImage& image, const ScopeRaster& screen, int scale) {
    // The size must be checked first: the loops run over the image's own size, so a smaller
    // picture would otherwise pass and a larger one would read outside the screen.
    if (image.width() != ScopeRaster::Width * scale) return false;
    if (image.height() != ScopeRaster::Height * scale) return false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Integer division maps each block to one screen pixel: at scale 4, image columns 4 to
            // 7 all read screen column 1.
            if (image.pixelColor(x, y) != ColorOf(screen.Pixel(x / scale, y / scale))) {
                return false;
            }
        }
    }
    return true;
}

// A file that cannot be opened gives an empty array, so a missing result shows up as a failed
// content check in the caller.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Picks the filter as the user would, then the file.
void Choose(QFileDialog* dialog, int filter, const QString& path) {
    const QString name = dialog->nameFilters().at(filter);
    dialog->selectNameFilter(name);
    // Selecting a filter from code does not send this signal, which Qt keeps for the user's own
    // choice, so it is sent by hand.
    emit dialog->filterSelected(name);
    dialog->selectFile(path);
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
}

}  // namespace

void ScopeWindowPicturesTest::copyPictureKeyWorksOnTheScopePageOnly() {
    TfrmOSCChild* window = Open(0);
    window->LoadFrame(SampleFrame());
    const ScopeWindowControls& c = window->Controls();
    QClipboard* clipboard = QApplication::clipboard();

    // Empties the clipboard so that content left by an earlier test cannot satisfy the checks.
    clipboard->clear();
    // The key goes to a child control, not to the window, as it does when the user has just
    // changed a setting.
    QTest::keyClick(c.ComboBox1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* copied = clipboard->mimeData();
    QVERIFY(copied);
    QVERIFY(ShowsTheScreen(clipboard->image(), window->ScopeBitmap(), 1));
    const QByteArray svg = copied->data("image/svg+xml");
    QVERIFY(svg.startsWith("<?xml"));
    QVERIFY(svg.contains("id=\"ch1\""));
    QVERIFY(host_->shortcuts.empty());  // not the main window's Ctrl+C

    // On the notes page the keys stay the notes' and the main window's.
    c.PageControl1->setCurrentWidget(c.TabSheet3);
    // The picture copied above must go, or the check below would find its SVG and blame this key
    // press.
    clipboard->clear();
    QTest::keyClick(c.Memo1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Text copied by the notes would be acceptable here; only a picture is not.
    QVERIFY(!clipboard->mimeData() || !clipboard->mimeData()->hasFormat("image/svg+xml"));

    // The popup item does the same from any page.
    c.CopyPicture->trigger();
    // The clipboard was last cleared on the notes page, which is still current, so this image can
    // only come from the popup item.
    QVERIFY(ShowsTheScreen(clipboard->image(), window->ScopeBitmap(), 1));
}

void ScopeWindowPicturesTest::savePictureAsWritesTheChosenFormat_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<int>("scale");  // 0: SVG
    // The three PNG rows save under the same name, so only the pixel size tells whether the filter
    // was honoured.
    QTest::newRow("PNG 1 x 1") << 0 << "shot"
                               << "shot.png" << 1;
    QTest::newRow("PNG 2 x 2") << 1 << "shot"
                               << "shot.png" << 2;
    QTest::newRow("PNG 4 x 4") << 2 << "shot"
                               << "shot.png" << 4;
    QTest::newRow("SVG") << 3 << "shot"
                         << "shot.svg" << 0;
    // Filter 2 stands for PNG at 4 x 4, yet the typed suffix decides: the file is an SVG and its
    // scale is 0.
    QTest::newRow("an .svg name beats the filter") << 2 << "shot.svg"
                                                   << "shot.svg" << 0;
}

void ScopeWindowPicturesTest::savePictureAsWritesTheChosenFormat() {
    QFETCH(int, filter);
    QFETCH(QString, name);
    QFETCH(QString, saved);
    QFETCH(int, scale);
    TfrmOSCChild* window = Open(0);
    window->LoadFrame(SampleFrame());
    window->Controls().SavePictureAs->trigger();
    auto* dialog = window->findChild<QFileDialog*>("SavePictureDialog");
    QVERIFY(dialog);
    // Pins the filter list to the indices 0 to 3 that the rows use.
    QCOMPARE(dialog->nameFilters().size(), 4);
    Choose(dialog, filter, dir_->filePath(name));

    const QByteArray bytes = ReadFile(dir_->filePath(saved));
    if (scale == 0) {
        QVERIFY(bytes.startsWith("<?xml"));
        QVERIFY(bytes.contains("id=\"trigger-position\""));
        // The SVG rows must stop here: with scale 0 the pixel check would expect a 0 x 0 image and
        // accept one that failed to decode.
        return;
    }
    QVERIFY(ShowsTheScreen(QImage::fromData(bytes, "PNG"), window->ScopeBitmap(), scale));
    // "Copy Picture" copies at the scale chosen last.
    window->Controls().CopyPicture->trigger();
    QCOMPARE(QApplication::clipboard()->image().width(), ScopeRaster::Width * scale);
}

// For the program's run each kind of dialog opens in the folder it was last left in, and
// "Save Picture As..." at the format picked last; another kind keeps its own folder.
void ScopeWindowPicturesTest::fileDialogsReopenWhereTheyWereLeft() {
    TfrmOSCChild* window = Open(0);
    window->LoadFrame(SampleFrame());
    QVERIFY(QDir(dir_->path()).mkpath("shots"));
    QVERIFY(QDir(dir_->path()).mkpath("data"));
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link. The folder has to exist by now, since canonicalPath() is empty for a missing one.
    const QString shots = QDir(dir_->filePath("shots")).canonicalPath();
    window->Controls().SavePictureAs->trigger();
    Choose(window->findChild<QFileDialog*>("SavePictureDialog"), 3, shots + "/first");
    QVERIFY(QFile::exists(shots + "/first.svg"));
    window->Controls().ExportData->trigger();
    // Leaves the export dialog in a different folder, so a location shared by both kinds would
    // show up in the checks below.
    Choose(window->findChild<QFileDialog*>("ExportDialog"), 0, dir_->filePath("data/points"));

    window->Controls().SavePictureAs->trigger();
    auto* again = window->findChild<QFileDialog*>("SavePictureDialog");
    QVERIFY(again);
    QCOMPARE(again->directory().canonicalPath(), shots);
    QCOMPARE(again->selectedNameFilter(), again->nameFilters().at(3));
    QCOMPARE(again->defaultSuffix(), QString("svg"));
    // A bare name, so the file below lands in the right place with the right suffix only if the
    // dialog restored both.
    again->selectFile("second");
    static_cast<QDialog*>(again)->accept();
    QVERIFY(QFile::exists(shots + "/second.svg"));

    window->Controls().ExportData->trigger();
    auto* exportAgain = window->findChild<QFileDialog*>("ExportDialog");
    QVERIFY(exportAgain);
    QCOMPARE(exportAgain->directory().canonicalPath(),
             QDir(dir_->filePath("data")).canonicalPath());
    // Only the starting folder matters here, so the dialog is dismissed without a second export.
    exportAgain->reject();
}

void ScopeWindowPicturesTest::exportWritesCsvOrSession_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("saved");
    QTest::newRow("CSV") << 0 << "data.csv";
    QTest::newRow("sigrok session") << 1 << "data.sr";
}

void ScopeWindowPicturesTest::exportWritesCsvOrSession() {
    QFETCH(int, filter);
    QFETCH(QString, saved);
    TfrmOSCChild* window = Open(0);
    window->LoadFrame(SampleFrame());
    window->Controls().ExportData->trigger();
    auto* dialog = window->findChild<QFileDialog*>("ExportDialog");
    QVERIFY(dialog);
    Choose(dialog, filter, dir_->filePath("data"));

    const QByteArray bytes = ReadFile(dir_->filePath(saved));
    if (filter == 0) {
        // The encoder is run again on the window's frame, so this compares the export with its
        // source and leaves the CSV format itself to other checks.
        const std::string csv = FrameCsv(window->Frame());
        QCOMPARE(bytes, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
    } else {
        QVERIFY(bytes.startsWith("PK\x03\x04"));  // a zip archive
        // A zip archive stores its entry names uncompressed, so an entry can be found in the raw
        // bytes without unpacking.
        QVERIFY(bytes.contains("analog-1-2-1"));  // with both channels
    }
    QVERIFY(!window->findChild<QMessageBox*>());
}

// A target that cannot be written: the error box names it and the system's cause, and
// what was there stays.
void ScopeWindowPicturesTest::badTargetKeepsWhatWasThere_data() {
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cause");
    // Four targets with three problems each give twelve rows. Only the first entry spells out the
    // pair type; the list's element type is deduced from it.
    for (const auto& [dialog, name] : {std::pair<QString, QString>{"SavePictureDialog", "shot.png"},
                                       {"SavePictureDialog", "shot.svg"},
                                       {"ExportDialog", "data.csv"},
                                       {"ExportDialog", "data.sr"}}) {
        QTest::addRow("%s: no such folder", qPrintable(name)) << dialog << name << "missing folder"
                                                              << "File not found"
                                                              << ": the folder ";
        QTest::addRow("%s: a folder in the way", qPrintable(name)) << dialog << name << "folder"
                                                                   << "File access denied"
                                                                   << "";
        QTest::addRow("%s: disk full", qPrintable(name)) << dialog << name << "full"
                                                         << ""
                                                         << ": File too large";
    }
}

void ScopeWindowPicturesTest::badTargetKeepsWhatWasThere() {
    QFETCH(QString, dialogName);
    QFETCH(QString, name);
    QFETCH(QString, problem);
    QFETCH(QString, message);
    QFETCH(QString, cause);
    TfrmOSCChild* window = Open(0);
    window->LoadFrame(SampleFrame());
    QString target = dir_->filePath(name);
    if (problem == "missing folder") target = dir_->filePath("missing/" + name);
    // Makes a folder with the target's own name and puts another folder inside it, so that it is
    // not empty and any removal can be noticed.
    if (problem == "folder") QVERIFY(QDir(dir_->path()).mkpath(name + "/inside"));
    if (problem == "full") {
        QFile old(target);
        // The file is closed and its text flushed when this block ends, before the save begins.
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // Taken after the obstacles are in place. The same listing after the save shows that no
    // partial file was left and that the missing folder was not created.
    const QStringList before =
        QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    if (dialogName == "SavePictureDialog") {
        window->Controls().SavePictureAs->trigger();
    } else {
        window->Controls().ExportData->trigger();
    }
    auto* dialog = window->findChild<QFileDialog*>(dialogName);
    QVERIFY(dialog);
    {
        // The limit is created only for the disk-full rows and destroyed at the closing brace, so
        // it exists for the save alone and not for the checks.
        std::optional<FileSizeLimit> full;
        if (problem == "full") full.emplace(512);
        // Sending the signal directly bypasses the dialog's own accept(), which would enter a
        // folder of that name or ask before overwriting a file. No suffix is added this way, so
        // the names in the rows carry theirs.
        emit dialog->fileSelected(target);
    }

    auto* box = window->findChild<QMessageBox*>();
    QVERIFY(box);
    QVERIFY2(box->text().startsWith(message), qPrintable(box->text()));
    // The session export under the size limit is not held to this wording; for it the box and the
    // untouched old file are what count.
    if (problem != "full" || !name.endsWith(".sr")) {
        QVERIFY2(box->text().contains(target + cause), qPrintable(box->text()));
    }
    if (problem == "folder") QVERIFY(box->text().endsWith("is a folder."));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    if (problem == "folder") QVERIFY(QFile::exists(target + "/inside"));
    if (problem == "full") QCOMPARE(ReadFile(target), QByteArray("old"));
    if (problem == "missing folder") QVERIFY(!QFile::exists(target));
}

}  // namespace wavetrak::testing
