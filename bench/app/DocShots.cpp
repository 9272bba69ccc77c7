// wavetrak_doc_shots: the pictures of the README and of the manual, taken from the real
// windows against kx2600-sim. The README's are cut from the screen with the window manager's
// frames: the main window with two scope windows (window 1 live on its Spectrum page with the
// statistics strip, window 2 stopped after a run with persistence), the same with eleven
// windows tiled, the About, port, colour and print content dialogs. The manual's go to
// OUT_FOLDER/manual/images: the scope window with its parts numbered, the status panel with its
// fields numbered, the popup menu, cursors, maths, XY, the history, the ImageView and Notes
// pages and the dialogs; window 1's large view; a scope window with its reference, persistence,
// gate and mask test; the Spectrum page of window 1 (CH1's sine, CH2's square) and its
// statistics strip. usage: wavetrak_doc_shots SAMPLE.DSO OUT_FOLDER
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>

#include "AppIcon.h"
#include "D2xxBackendChoice.h"
#include "DemoDriver.h"
#include "DemoSimulator.h"
#include "LargeScopeView.h"
#include "ScopeScreen.h"
#include "SpectrumPage.h"
#include "StatisticsStrip.h"
#include "StatusPanelWidget.h"
#include "TfrmAbout.h"
#include "TfrmColorSet.h"
#include "TfrmCommSet.h"
#include "TfrmMain.h"
#include "TfrmOSCChild.h"
#include "TfrmPrintSetup.h"
#include "files/DataFile.h"
#include "files/SettingsFile.h"
#include "scope/spectrum/SpectrumPicture.h"

using namespace wavetrak;

namespace {

// The window as the screen shows it, frame and title bar included.
bool Shoot(const QWidget& widget, const QString& file) {
    QTest::qWait(700);
    const QRect frame = widget.frameGeometry();
    std::printf("%s: %dx%d at %d,%d\n", qPrintable(file), frame.width(), frame.height(), frame.x(),
                frame.y());
    return widget.screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(file);
}

// A scope window inside the main window, with its frame and title bar.
bool ShootChild(const QWidget& child, const QString& file) {
    QTest::qWait(700);
    const QWidget& framed = *child.parentWidget();
    const QPoint at = framed.mapToGlobal(QPoint(0, 0));
    std::printf("%s: %dx%d at %d,%d\n", qPrintable(file), framed.width(), framed.height(), at.x(),
                at.y());
    return framed.screen()
        ->grabWindow(0, at.x(), at.y(), framed.width(), framed.height())
        .save(file);
}

// The reference, persistence, gate and mask test of the running window, each shot on its own.
bool ShootAnalysis(TfrmOSCChild& window, const QString& sample, const QString& out) {
    const ScopeWindowAnalysis& items = window.Analysis();
    const ScopeWindowControls& c = window.Controls();
    bool saved = true;

    items.PersistenceFrames->actions().back()->trigger();  // All
    items.Persistence->trigger();
    saved = ShootChild(window, out + "/scope-persistence.png") && saved;
    items.Persistence->trigger();

    c.ComboBox1->setCurrentIndex(1);
    emit c.ComboBox1->activated(1);  // time cursors
    items.Gate->trigger();
    saved = ShootChild(window, out + "/scope-gate.png") && saved;
    items.Gate->trigger();
    c.ComboBox1->setCurrentIndex(0);
    emit c.ComboBox1->activated(0);

    items.SetAsReference->trigger();
    items.MaskSettings->trigger();
    QTest::qWait(300);
    if (auto* dialog = window.findChild<QDialog*>("MaskDialog")) {
        dialog->findChild<QDoubleSpinBox*>("MaskVolts")->setValue(0.3);
        dialog->findChild<QDoubleSpinBox*>("MaskSeconds")->setValue(0.0003);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }
    items.MaskTest->trigger();
    PressButton(window, "RUN");
    QTest::qWait(4000);
    PressButton(window, "STOP");
    saved = ShootChild(window, out + "/scope-mask.png") && saved;
    items.MaskTest->trigger();
    items.ClearReference->trigger();

    items.LoadReference->trigger();
    QTest::qWait(300);
    if (auto* dialog = window.findChild<QFileDialog*>("ReferenceDialog")) {
        // As a choice in the dialog ends, without waiting for it to list the folder.
        emit dialog->fileSelected(QFileInfo(sample).absoluteFilePath());
        dialog->close();
    }
    saved = ShootChild(window, out + "/scope-reference.png") && saved;
    items.ClearReference->trigger();
    return saved;
}

template <typename Dialog>
bool ShootDialog(TfrmMain& window, const QString& file) {
    QTest::qWait(300);
    auto* dialog = window.findChild<Dialog*>();
    if (dialog == nullptr || !Shoot(*dialog, file)) return false;
    dialog->close();
    return true;
}

// A copy of a README picture for the manual, which ships without the rest of docs/.
bool CopyShot(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::copy(from, to);
}

// A scope window as its frame in the main window shows it, title bar included.
QWidget& ScopeFrame(TfrmOSCChild& window) {
    return *window.parentWidget();
}

bool ShootWidget(QWidget& widget, const QString& file) {
    QTest::qWait(400);
    return widget.grab().save(file);
}

// Numbered red discs over the parts of a picture of `frame`, each at the top left of its
// part, so the manual's table can name them.
struct NumberedPart {
    int number;
    QWidget* part;
};

// Parts too low for a disc (the status fields) get theirs in a strip below the picture.
enum class DiscPlace { OnPart, BelowPicture };

bool ShootNumbered(QWidget& frame, const std::vector<NumberedPart>& parts, const QString& file,
                   DiscPlace place = DiscPlace::OnPart) {
    constexpr int radius = 10;
    QTest::qWait(400);
    const QPixmap shot = frame.grab();
    const int strip = place == DiscPlace::BelowPicture ? 2 * radius + 6 : 0;
    QPixmap picture(shot.width(), shot.height() + strip);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, shot);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    for (const NumberedPart& numbered : parts) {
        if (numbered.part == nullptr) return false;
        const QPoint origin = numbered.part->mapTo(&frame, QPoint(0, 0));
        const QSize size = numbered.part->size();
        const QPoint centre(origin.x() + std::min(size.width() / 2, radius + 2),
                            place == DiscPlace::BelowPicture
                                ? shot.height() + strip / 2
                                : origin.y() + std::min(size.height() / 2, radius + 2));
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(QColor(210, 0, 0));
        painter.drawEllipse(centre, radius, radius);
        painter.drawText(QRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                         Qt::AlignCenter, QString::number(numbered.number));
    }
    painter.end();
    return picture.save(file);
}

template <typename Widget>
Widget* Part(QWidget& window, const char* name) {
    return window.findChild<Widget*>(name);
}

bool ShootScopeWindowParts(TfrmOSCChild& window, const QString& file) {
    return ShootNumbered(ScopeFrame(window),
                         {{1, Part<QFrame>(window, "Panel1")},
                          {2, Part<QWidget>(window, "ScrollBar1")},
                          {3, Part<QWidget>(window, "GroupBox1")},
                          {4, Part<QWidget>(window, "GroupBox2")},
                          {5, Part<QWidget>(window, "Panel11")},
                          {6, Part<QWidget>(window, "Panel2")},
                          {7, Part<QWidget>(window, "ComboBox1")},
                          {8, Part<QWidget>(window, "Panel5")},
                          {9, Part<QWidget>(window, "Panel9")},
                          {10, Part<QWidget>(window, "ToolbarButton971")},
                          {11, Part<QWidget>(window, "BitBtn1")},
                          {12, Part<QWidget>(window, "HistorySlider")},
                          {13, window.findChild<QTabBar*>()},
                          {14, Part<QWidget>(window, "StatisticsToggle")}},
                         file);
}

bool ShootStatusFields(TfrmMain& main, const QString& file) {
    StatusPanelWidget& panel = main.Status();
    return ShootNumbered(panel,
                         {{1, Part<QWidget>(panel, "Panel2")},
                          {2, Part<QWidget>(panel, "TxStr")},
                          {3, Part<QWidget>(panel, "Label1")},
                          {4, Part<QWidget>(panel, "TXTot")},
                          {5, Part<QWidget>(panel, "RXTot")},
                          {6, Part<QWidget>(panel, "LinkState")}},
                         file, DiscPlace::BelowPicture);
}

bool ShootPopupMenu(TfrmOSCChild& window, const QString& file) {
    auto* menu = Part<QMenu>(window, "PopupMenu1");
    if (menu == nullptr) return false;
    menu->popup(window.mapToGlobal(QPoint(160, 120)));
    QTest::qWait(500);
    const bool saved = menu->grab().save(file);
    menu->close();
    return saved;
}

void ShowPage(TfrmOSCChild& window, int page) {
    if (auto* pages = Part<QTabWidget>(window, "PageControl1")) pages->setCurrentIndex(page);
}

// The cursor type and the grid as a user chooses them.
void ChooseCursorsAndGrid(TfrmOSCChild& window, int cursorType, const char* gridButton) {
    if (auto* grid = Part<QRadioButton>(window, gridButton)) grid->click();
    if (auto* cursors = Part<QComboBox>(window, "ComboBox1")) {
        cursors->setCurrentIndex(cursorType);
        emit cursors->activated(cursorType);
    }
}

// The manual's pictures of a stopped window 1 (it has a history) and of window 2.
bool ShootManualPages(TfrmMain& main, const TScopeFrame& sample, const QString& images) {
    TfrmOSCChild& first = *main.ScopeWindow(0);
    bool saved = true;
    if (auto* slider = Part<QSlider>(first, "HistorySlider"); slider && slider->maximum() > 0) {
        slider->setValue(std::max(slider->maximum() - 10, 0));
        saved = ShootWidget(ScopeFrame(first), images + "/history-strip.png") && saved;
        slider->setValue(slider->maximum());
    }
    ChooseCursorsAndGrid(first, 3, "RadioButton3");
    saved = ShootWidget(ScopeFrame(first), images + "/scope-cursors.png") && saved;
    ChooseCursorsAndGrid(first, 0, "RadioButton1");
    first.SetMathMode(1);
    saved = ShootWidget(ScopeFrame(first), images + "/scope-maths.png") && saved;
    first.SetMathMode(0);

    TfrmOSCChild& second = *main.ScopeWindow(1);
    // Two sines at 2 : 3 across and up, centred on the screen, as an XY display draws them.
    TScopeFrame xy = sample;
    xy.DisplayFormat = 1;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const double turn = 2 * 3.14159265358979 * static_cast<double>(i) / TracePoints;
        xy.Ch1Data[i] = static_cast<std::uint16_t>(127 + std::lround(90 * std::sin(2 * turn)));
        xy.Ch2Data[i] = static_cast<std::uint16_t>(127 + std::lround(90 * std::sin(3 * turn)));
    }
    second.LoadFrame(xy);
    saved = ShootWidget(ScopeFrame(second), images + "/scope-xy.png") && saved;
    second.LoadFrame(sample);

    ShowPage(first, 2);
    if (auto* notes = Part<QPlainTextEdit>(first, "Memo1")) {
        notes->appendPlainText("Board 7, test point TP3 (clock), probe x1.");
        notes->appendPlainText("After the supply change: rise time as before.");
    }
    saved = ShootWidget(ScopeFrame(first), images + "/notes-page.png") && saved;

    // Showing ImageView stops a run; the capture brings the instrument's screen picture.
    ShowPage(first, 1);
    PressButton(first, "&Capture");
    auto* savePicture = Part<QPushButton>(first, "BMPSave");
    saved = QTest::qWaitFor([&] { return savePicture != nullptr && savePicture->isEnabled(); },
                            30000) &&
            saved;
    saved = ShootWidget(ScopeFrame(first), images + "/imageview-page.png") && saved;
    ShowPage(first, 0);
    return saved;
}

// A scope window with its frame and title bar, drawn by itself, so it shows whole where the
// main window's area cuts it.
bool ShootScopeWhole(TfrmOSCChild& scope, const QString& file) {
    QTest::qWait(1500);
    QWidget* frame = scope.parentWidget() != nullptr ? scope.parentWidget() : &scope;
    std::printf("%s: %dx%d\n", qPrintable(file), frame->width(), frame->height());
    return frame->grab().save(file);
}

// The Spectrum page of a running window on CH1 with the flat-top window, M1 on the
// fundamental and M2 on its third harmonic, as the user's two buttons place them.
void ShowSpectrumWithMarkers(TfrmOSCChild& scope) {
    SpectrumPage& page = scope.Spectrum();
    scope.Controls().PageControl1->setCurrentWidget(&page);
    page.SourceChoice->setCurrentIndex(0);
    emit page.SourceChoice->activated(0);
    page.WindowChoice->setCurrentIndex(2);  // flat-top: the levels read true
    emit page.WindowChoice->activated(2);
    QTest::qWait(500);
    const SpectrumViewModel& model = page.Model();
    if (model.Peaks().peak) {
        const std::size_t bins = model.ShownSpectrum().rms.size(), bin = model.Peaks().peak->bin;
        QTest::mouseClick(page.Screen, Qt::LeftButton, {},
                          QPoint(static_cast<int>(SpectrumXOfBin(bin, bins)), 100));
        QTest::mouseClick(page.Screen, Qt::RightButton, {},
                          QPoint(static_cast<int>(SpectrumXOfBin(3 * bin, bins)), 100));
    }
}

// A window run for a few seconds with persistence on, then stopped: its screen keeps the
// shaded traces of the run.
bool RunWithPersistence(TfrmOSCChild& scope) {
    PressButton(scope, "Setup Para.");
    if (!QTest::qWaitFor([&] { return PressButton(scope, "RUN"); }, 15000)) return false;
    scope.Analysis().Persistence->trigger();
    QTest::qWait(5000);
    return PressButton(scope, "STOP");
}

// The first screen of the README: window 1 live on its Spectrum page with the statistics
// strip, window 2 stopped after a run with persistence.
bool ShootFirstScreen(TfrmMain& main, const QString& file) {
    TfrmOSCChild& first = *main.ScopeWindow(0);
    TfrmOSCChild& second = *main.ScopeWindow(1);
    bool saved = RunWithPersistence(second);
    main.MdiArea().setActiveSubWindow(main.MdiArea().subWindowList().front());
    PressButton(first, "Setup Para.");
    if (!QTest::qWaitFor([&] { return PressButton(first, "RUN"); }, 15000)) return false;
    ShowSpectrumWithMarkers(first);
    first.Statistics().Toggle->click();
    QTest::qWait(4000);
    saved = Shoot(main, file) && saved;
    first.Statistics().Toggle->click();
    second.Analysis().Persistence->trigger();
    return saved;
}

// The Spectrum page of a running window on each channel, a marker on each, then the
// statistics strip under the Scope page.
bool ShootSpectrumAndStatistics(TfrmOSCChild& scope, const QString& out) {
    SpectrumPage& page = scope.Spectrum();
    ShowSpectrumWithMarkers(scope);
    bool saved = ShootScopeWhole(scope, out + "/spectrum-ch1-sine.png");
    page.SourceChoice->setCurrentIndex(1);
    emit page.SourceChoice->activated(1);
    saved = ShootScopeWhole(scope, out + "/spectrum-ch2-square.png") && saved;
    scope.Controls().PageControl1->setCurrentWidget(scope.Controls().TabSheet1);
    scope.Statistics().Toggle->click();
    QTest::qWait(2000);
    saved = ShootScopeWhole(scope, out + "/statistics-table.png") && saved;
    scope.Statistics().TableChoice->setCurrentIndex(1);
    emit scope.Statistics().TableChoice->activated(1);
    saved = ShootScopeWhole(scope, out + "/statistics-more-measurements.png") && saved;
    scope.Statistics().Toggle->click();
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(WavetrakIcon());
    if (argc != 3) return 2;
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QString images = out + "/manual/images";
    if (!QDir().mkpath(images)) return 1;
    DemoSimulator sim(QCoreApplication::applicationDirPath() + "/kx2600-sim");
    if (!sim.Start(DemoSimulatorArguments())) return 1;
    QTemporaryDir folder;
    const std::filesystem::path root = folder.path().toStdString();
    GlobalSettings settings;
    settings.ComDevicePaths[0] = sim.TerminalPath().toStdString();
    settings.UsbDevicePath = (root / "no-usb").string();
    MainWindowSetup setup;
    setup.settingsFile = root / "KX2600.ini";
    SaveSettingsFile(settings, setup.settingsFile);
    setup.dataFolder = root / "data";
    setup.manualFile = root / "manual.html";
    setup.usbBackendFactory = &ChooseD2xxBackend;
    setup.serialDeviceOverride = sim.TerminalPath().toStdString();
    TfrmMain window(std::move(setup));
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QTest::qWait(300);
    window.New1Click();
    const FrameFileResult sample = ReadDataFile(argv[1]);
    if (!sample.frame) return 1;
    window.ScopeWindow(1)->LoadFrame(*sample.frame);
    window.Tile1Click();
    window.MdiArea().setActiveSubWindow(window.MdiArea().subWindowList().front());
    TfrmOSCChild* first = window.ScopeWindow(0);
    bool saved = ShootFirstScreen(window, out + "/main-window.png");
    saved = ShootSpectrumAndStatistics(*first, out) && saved;
    saved = CopyShot(out + "/main-window.png", images + "/main-window.png") && saved;
    for (const char* page : {"spectrum-ch1-sine.png", "statistics-table.png"})
        saved = CopyShot(out + "/" + page, images + "/" + page) && saved;
    saved = ShootScopeWindowParts(*first, images + "/scope-window-labelled.png") && saved;
    saved = ShootStatusFields(window, images + "/status-panel.png") && saved;
    saved = ShootPopupMenu(*first, images + "/popup-menu.png") && saved;
    // The same live screen with a pair of cursors, in its own window at a bench monitor's size.
    first->Controls().ComboBox1->setCurrentIndex(3);
    emit first->Controls().ComboBox1->activated(3);
    first->Controls().LargeView1->trigger();
    if (LargeScopeView* large = first->LargeView()) {
        large->setGeometry(60, 40, 1600, 1100);
        saved = Shoot(*large, out + "/large-view.png") && saved;
        large->close();
    }
    first->Controls().ComboBox1->setCurrentIndex(0);
    emit first->Controls().ComboBox1->activated(0);
    QTest::qWait(5000);  // a history to step back in
    PressButton(*first, "STOP");
    saved = ShootManualPages(window, *sample.frame, images) && saved;
    window.MdiArea().setActiveSubWindow(window.MdiArea().subWindowList().front());
    saved = ShootAnalysis(*first, QString::fromLocal8Bit(argv[1]), out) && saved;
    for (const char* analysis : {"scope-persistence.png", "scope-mask.png"})
        saved = CopyShot(out + "/" + analysis, images + "/" + analysis) && saved;

    window.Aboutkx2600Click();
    saved = ShootDialog<TfrmAbout>(window, out + "/about-dialog.png") && saved;
    window.CommPortSetting1Click();
    saved = ShootDialog<TfrmCommSet>(window, out + "/port-dialog.png") && saved;
    // The default colours: white traces and cursors on a grey grid.
    window.ColorSetting1Click();
    saved = ShootDialog<TfrmColorSet>(window, out + "/color-dialog.png") && saved;

    // The print content dialog comes after the printer's own dialog.
    window.Print1Click();
    QTest::qWait(300);
    if (auto* printer = window.findChild<QPrintDialog*>()) printer->accept();
    saved = ShootDialog<TfrmPrintSetup>(window, out + "/print-data-setup.png") && saved;

    for (std::size_t count = window.MdiArea().subWindowList().size(); count < 11; ++count)
        window.New1Click();
    for (const char* dialog : {"port-dialog.png", "color-dialog.png", "print-data-setup.png"})
        saved = CopyShot(out + "/" + dialog, images + "/" + dialog) && saved;

    window.Tile1Click();
    saved = Shoot(window, out + "/main-window-eleven-tiled.png") && saved;
    return saved ? 0 : 1;
}
