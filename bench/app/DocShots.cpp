// wavetrak_doc_shots: the pictures of the README and of the manual, taken from the real
// windows against kx2600-sim. The README's are cut from the screen with the window manager's
// frames: the main window with two scope windows (window 1 live), the same with eleven windows
// tiled, the About, port, colour and print content dialogs. The manual's go to
// OUT_FOLDER/manual/images: the scope window with its parts numbered, the status panel with its
// fields numbered, the popup menu, cursors, maths, XY, the history, the ImageView and Notes
// pages and the dialogs. usage: wavetrak_doc_shots SAMPLE.DSO OUT_FOLDER (under Xvfb with a
// window manager, e.g. openbox).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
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
#include "StatusPanelWidget.h"
#include "TfrmAbout.h"
#include "TfrmColorSet.h"
#include "TfrmCommSet.h"
#include "TfrmMain.h"
#include "TfrmOSCChild.h"
#include "TfrmPrintSetup.h"
#include "files/DataFile.h"
#include "files/SettingsFile.h"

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
                          {13, window.findChild<QTabBar*>()}},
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

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(WavetrakIcon());
    if (argc != 3) return 2;
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QString images = out + "/manual/images";
    if (!QDir().mkpath(images)) return 1;
    DemoSimulator sim(QCoreApplication::applicationDirPath() + "/kx2600-sim");
    if (!sim.Start({"--pace", "115200"})) return 1;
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
    PressButton(*first, "Setup Para.");
    if (!QTest::qWaitFor([&] { return PressButton(*first, "RUN"); }, 15000)) return 1;
    QTest::qWait(3000);
    bool saved = Shoot(window, out + "/main-window.png");
    saved = CopyShot(out + "/main-window.png", images + "/main-window.png") && saved;
    saved = ShootScopeWindowParts(*first, images + "/scope-window-labelled.png") && saved;
    saved = ShootStatusFields(window, images + "/status-panel.png") && saved;
    saved = ShootPopupMenu(*first, images + "/popup-menu.png") && saved;
    QTest::qWait(5000);  // a history to step back in
    PressButton(*first, "STOP");
    saved = ShootManualPages(window, *sample.frame, images) && saved;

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
