/*
 * Builds the spectrum page out of fixed-position controls, paints its picture and texts, and
 * copies or saves that picture. Input from the choices, the averaging controls and the mouse goes
 * to the window's model, and the update it returns is handed to apply_; the page changes its own
 * display only in Show, RefreshPicture and ShowReadouts. The last painted raster stays in
 * picture_, which feeds the screen, the clipboard image and PNG files, while an SVG is drawn
 * afresh from the view model. The controls must be built before their labels are coloured and
 * before Connect attaches the signals.
 */
#include "SpectrumPage.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <vector>

#include "ReadingBackground.h"
#include "ScopeScreen.h"
#include "ScopeWindowDialogs.h"
#include "ScopeWindowHost.h"
#include "files/FileIo.h"
#include "scope/encode/PngImage.h"
#include "scope/render/ScaledPicture.h"

namespace wavetrak {
namespace {

constexpr int RowHeight = 18;
constexpr int ChoiceRows = 26;

// The picture choices, as the scope screen's "Save Picture As...": PNG at three scales,
// or SVG (scale 0).
struct SpectrumPictureChoice {
    const char* filter;
    int scale;
};
// The position in this list is the filter index the save dialog reports, so an entry can be moved
// or added here without touching SavePictureClick.
constexpr std::array<SpectrumPictureChoice, 4> SpectrumPictureChoices{{
    {"PNG, 1 x 1 (*.png)", 1},
    {"PNG, 2 x 2 (*.png)", 2},
    {"PNG, 4 x 4 (*.png)", 4},
    {"SVG (*.svg)", 0},
}};

// The choices in the order of their lists.
constexpr std::array<SpectrumSource, 3> Sources{SpectrumSource::Ch1, SpectrumSource::Ch2,
                                                SpectrumSource::Math};
// A combo box reports just an index, which is looked up here, so this order must be that of the
// captions in BuildChoices. Index 2, for example, is "Flat-top" in the list and FlatTop here.
// Sources, Units and Averagings are tied to their captions in the same way.
constexpr std::array<SpectrumWindow, 4> Windows{SpectrumWindow::Rectangular, SpectrumWindow::Hann,
                                                SpectrumWindow::FlatTop,
                                                SpectrumWindow::BlackmanHarris};
constexpr std::array<SpectrumUnitKind, 4> Units{SpectrumUnitKind::Dbv, SpectrumUnitKind::Dbu,
                                                SpectrumUnitKind::VoltsRms, SpectrumUnitKind::Dbm};
constexpr std::array<SpectrumAveraging, 4> Averagings{
    SpectrumAveraging::None, SpectrumAveraging::Linear, SpectrumAveraging::Exponential,
    SpectrumAveraging::PeakHold};

// Returns the widget with its own type, so a control can be created, named, placed and stored in
// one expression. Coordinates are relative to the parent given to the widget's constructor.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

QLabel* Readout(QWidget* parent, const char* name, int left, int top, int width) {
    auto* label = Place(new QLabel(parent), name, left, top, width, RowHeight);
    // Fixed, so a new reading repaints the label alone and never asks for a new layout.
    label->setFixedSize(width, RowHeight);
    return label;
}

// Puts a caption and its list on one line of a panel; the caption sits 2 pixels lower, so its 20
// pixels are centred on the 24 of the box. The items must come in the order of the matching array
// above.
QComboBox* Choice(QWidget* parent, const char* caption, const char* name, int top,
                  const QStringList& items) {
    Place(new QLabel(caption, parent), "", 6, top + 2, 64, 20);
    auto* box = Place(new QComboBox(parent), name, 74, top, 158, 24);
    box->addItems(items);
    return box;
}

// Makes a QImage that owns its pixels. The bytes per line are passed because QImage otherwise
// expects each line to be padded to a multiple of 4: at a width of 321 the rows are 963 bytes
// apart, not 964, and the picture would come out slanted.
QImage SpectrumQImage(const RgbImage& image) {
    const QImage view(image.Rgb().data(), static_cast<int>(image.Width()),
                      static_cast<int>(image.Height()), static_cast<qsizetype>(image.Width() * 3),
                      QImage::Format_RGB888);
    // The view only points into the memory of image, which may be a temporary, as in
    // CopyPictureClick; the deep copy lets the result outlive it.
    return view.copy();
}

// Turns a value of the model into the index of its list entry. A value that is not in the list
// gives N, one past the last entry.
template <typename T, std::size_t N>
int IndexOf(const std::array<T, N>& list, T value) {
    return static_cast<int>(std::find(list.begin(), list.end(), value) - list.begin());
}

QString ReadoutText(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// Connect comes after the Build methods because setting the spin box's value emits valueChanged,
// which would otherwise call apply_ while the owner is still constructing this page. The first
// texts and picture are therefore fetched directly from the model.
SpectrumPage::SpectrumPage(QTabWidget& pages, ScopeWindowModel& window, const ScopeWindowHost& host,
                           ApplyUpdate apply)
    : window_(window), host_(host), apply_(std::move(apply)) {
    setObjectName("TabSheet5");
    pages.addTab(this, "Spectrum");
    BuildPicture();
    BuildChoices();
    BuildReadouts();
    // Lists the labels whose text changes with the readings. They exist only after BuildReadouts,
    // and a new readout label has to be added here to get the page's colour like the others.
    std::vector<QLabel*> readings{Refusal, BinWidth,   Resolution, Highest,     Averaged,
                                  Peak,    Markers[0], Markers[1], MarkerDelta, Thd};
    readings.insert(readings.end(), Harmonics.begin(), Harmonics.end());
    FillWithPageColour(pages, readings);
    Connect();
    ShowReadouts();
    RefreshPicture();
}

// The screen is inset by 2 pixels on each side of its sunken panel: 325 - 4 = 321 wide and 259 - 4
// = 255 high.
void SpectrumPage::BuildPicture() {
    auto* panel = Place(new QFrame(this), "SpectrumPanel", 0, 0, 325, 259);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Screen = Place(new ScopeScreen(panel), "SpectrumScreen", 2, 2, 321, 255);
    Screen->setToolTip(
        "Spectrum: the left button places marker M1, the right button M2 (drag to move)");
}

void SpectrumPage::BuildChoices() {
    auto* panel = Place(new QFrame(this), "SpectrumSettings", 345, 0, 239, 160);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* caption =
        Place(new QLabel("Spectrum Setting", panel), "SpectrumCaption", 2, 2, 235, RowHeight);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The lists start from the model's present choice, so the page agrees with the model before
    // the user has touched anything.
    const SpectrumChoice& choice = window_.SpectrumView().Choice();
    SourceChoice = Choice(panel, "Source", "SpectrumSource", 24, {"CH1", "CH2", "MATH"});
    SourceChoice->setCurrentIndex(IndexOf(Sources, choice.source));
    WindowChoice = Choice(panel, "Window", "SpectrumWindow", 24 + ChoiceRows,
                          {"Rectangular", "Hann", "Flat-top", "Blackman-Harris"});
    WindowChoice->setCurrentIndex(IndexOf(Windows, choice.window));
    UnitChoice = Choice(panel, "Unit", "SpectrumUnit", 24 + 2 * ChoiceRows,
                        {"dBV", "dBu", "V RMS", QString::fromUtf8("dBm at 50 \u03a9")});
    UnitChoice->setCurrentIndex(IndexOf(Units, choice.unit.kind));
    AveragingChoice = Choice(panel, "Average", "SpectrumAveraging", 24 + 3 * ChoiceRows,
                             {"None", "Linear", "Exponential", "Peak hold"});
    // Narrows the box that Choice made 158 wide, to make room for the count. The box now ends at
    // 74 + 96 = 170 and the count runs from 174 to 232, the right edge of the lists above.
    AveragingChoice->setGeometry(74, 24 + 3 * ChoiceRows, 96, 24);
    AveragingChoice->setCurrentIndex(IndexOf(Averagings, choice.averaging.mode));
    AverageCount =
        Place(new QSpinBox(panel), "SpectrumAverageCount", 174, 24 + 3 * ChoiceRows, 58, 24);
    // The range must be set before the value: a spin box starts with 0 to 99 and would cut a
    // larger count down to 99. The minimum of 1 keeps a count of zero from reaching the model.
    AverageCount->setRange(1, static_cast<int>(MaxAveragedSpectra));
    AverageCount->setValue(static_cast<int>(choice.averaging.count));
    AverageCount->setPrefix("N ");
    ResetAverage = Place(new QPushButton("Reset Average", panel), "SpectrumResetAverage", 74,
                         26 + 4 * ChoiceRows, 158, 24);
}

void SpectrumPage::BuildReadouts() {
    auto* info = Place(new QGroupBox("Spectrum Information", this), "SpectrumInformation", 345, 164,
                       239, 96);
    BinWidth = Readout(info, "SpectrumBinWidth", 8, 20, 110);
    Resolution = Readout(info, "SpectrumResolution", 120, 20, 112);
    Highest = Readout(info, "SpectrumHighest", 8, 38, 224);
    Averaged = Readout(info, "SpectrumAveraged", 8, 56, 224);
    Refusal = Readout(info, "SpectrumRefusal", 8, 74, 224);
    Refusal->setStyleSheet("color: red");

    CopyPicture =
        Place(new QPushButton("Copy Picture", this), "SpectrumCopyPicture", 345, 266, 100, 26);
    SavePicture = Place(new QPushButton("Save Picture As...", this), "SpectrumSavePicture", 449,
                        266, 135, 26);

    auto* lines =
        Place(new QGroupBox("Peak and Markers", this), "SpectrumMarkers", 0, 261, 343, 96);
    Peak = Readout(lines, "SpectrumPeak", 8, 20, 326);
    Markers[0] = Readout(lines, "SpectrumMarker1", 8, 38, 326);
    Markers[1] = Readout(lines, "SpectrumMarker2", 8, 56, 326);
    MarkerDelta = Readout(lines, "SpectrumMarkerDelta", 8, 74, 326);

    auto* harmonics = Place(new QGroupBox("Harmonics", this), "SpectrumHarmonics", 0, 359, 584, 62);
    // Entry h holds harmonic h + 2, since the fundamental has no label here. They fill two columns
    // row by row: h = 3 goes to column 1, row 1, at left 208 and top 38, and is named
    // "SpectrumHarmonic5". The box is 62 high and has room for two such rows.
    for (std::size_t h = 0; h < Harmonics.size(); ++h) {
        const int column = static_cast<int>(h % 2), row = static_cast<int>(h / 2);
        Harmonics[h] = Readout(harmonics, "", 8 + column * 200, 20 + row * RowHeight, 196);
        Harmonics[h]->setObjectName(QString("SpectrumHarmonic%1").arg(h + 2));
    }
    Thd = Readout(harmonics, "SpectrumThd", 408, 20, 168);
}

// The lists use activated, which fires for the user's choice and not for setCurrentIndex. The spin
// box's valueChanged also fires when code sets the value, so a setValue made after this point
// reaches the model as if the user had typed it.
void SpectrumPage::Connect() {
    connect(SourceChoice, &QComboBox::activated, this, [this](int index) {
        apply_(window_.SelectSpectrumSource(Sources.at(static_cast<std::size_t>(index))));
    });
    connect(WindowChoice, &QComboBox::activated, this, [this](int index) {
        apply_(window_.SelectSpectrumWindow(Windows.at(static_cast<std::size_t>(index))));
    });
    connect(UnitChoice, &QComboBox::activated, this, [this](int index) {
        apply_(window_.SelectSpectrumUnit(SpectrumUnit{Units.at(static_cast<std::size_t>(index))}));
    });
    connect(AveragingChoice, &QComboBox::activated, this, [this] { ChooseAveraging(); });
    connect(AverageCount, &QSpinBox::valueChanged, this, [this] { ChooseAveraging(); });
    connect(ResetAverage, &QPushButton::clicked, this,
            [this] { apply_(window_.ResetSpectrumAveraging()); });
    connect(Screen, &ScopeScreen::mousePressed, this, [this](MouseButton button, int x, int y) {
        apply_(window_.PressSpectrumMouse(button, x, y));
    });
    connect(Screen, &ScopeScreen::mouseMoved, this,
            [this](int x, int y) { apply_(window_.MoveSpectrumMouse(x, y)); });
    connect(Screen, &ScopeScreen::mouseReleased, this,
            [this] { apply_(window_.ReleaseSpectrumMouse()); });
    connect(CopyPicture, &QPushButton::clicked, this, &SpectrumPage::CopyPictureClick);
    connect(SavePicture, &QPushButton::clicked, this, &SpectrumPage::SavePictureClick);
}

// Serves both the mode list and the count, and sends the two together, so a change of one carries
// the present setting of the other.
void SpectrumPage::ChooseAveraging() {
    // A combo box without a selection reports -1, which as a std::size_t would be a huge index and
    // make at() throw; it is taken as 0, no averaging.
    const std::size_t mode = static_cast<std::size_t>(std::max(AveragingChoice->currentIndex(), 0));
    apply_(window_.SelectSpectrumAveraging(
        {Averagings.at(mode), static_cast<std::size_t>(AverageCount->value())}));
}

// The two flags are independent, so an update that changes only texts doesn't repaint the picture.
void SpectrumPage::Show(const SpectrumUpdate& update) {
    if (update.readouts) ShowReadouts();
    if (update.redraw) RefreshPicture();
}

// Paints into the member raster instead of a local one, because copying and saving use it later.
// They give the picture as last painted here.
void SpectrumPage::RefreshPicture() {
    window_.SpectrumView().Paint(host_.Colors(), picture_);
    Screen->ShowPicture(picture_);
}

void SpectrumPage::ShowReadouts() {
    const SpectrumReadouts& r = window_.SpectrumView().Readouts();
    Refusal->setText(ReadoutText(r.refusal));
    BinWidth->setText(ReadoutText(r.binWidth));
    Resolution->setText(ReadoutText(r.resolutionBandwidth));
    Highest->setText(ReadoutText(r.highestFrequency));
    Averaged->setText(ReadoutText(r.averaged));
    Peak->setText(ReadoutText(r.peak));
    // Each of the two labels reads its entry without a check, so the readouts must hold at least
    // as many markers as there are labels.
    for (std::size_t m = 0; m < Markers.size(); ++m) Markers[m]->setText(ReadoutText(r.markers[m]));
    MarkerDelta->setText(ReadoutText(r.markerDelta));
    for (std::size_t h = 0; h < Harmonics.size(); ++h) {
        // The model may give fewer harmonics than there are labels. The rest are emptied, or they
        // would keep the text of an earlier spectrum: with two entries, the labels from the fourth
        // harmonic on go blank.
        Harmonics[h]->setText(h < r.harmonics.size() ? ReadoutText(r.harmonics[h]) : QString());
    }
    Thd->setText(ReadoutText(r.thd));
}

// An image for programs that paste pictures, an SVG for those that take vectors.
void SpectrumPage::CopyPictureClick() {
    // Has no parent and is not deleted here: setMimeData passes ownership to the clipboard.
    auto* data = new QMimeData;
    data->setImageData(SpectrumQImage(ScaledPicture(picture_, 1)));
    const std::string svg = window_.SpectrumView().Svg(host_.Colors());
    // QByteArray copies the bytes, so the clipboard's data doesn't depend on the local string.
    data->setData("image/svg+xml", QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    QApplication::clipboard()->setMimeData(data);
}

// The filters and suffixes are built from the same table in the same order, so the index the
// dialog hands back finds the scale belonging to the chosen filter.
void SpectrumPage::SavePictureClick() {
    QStringList filters;
    QStringList suffixes;
    for (const SpectrumPictureChoice& choice : SpectrumPictureChoices) {
        filters << choice.filter;
        suffixes << (choice.scale == 0 ? "svg" : "png");
    }
    OpenChoiceDialog(
        this, "SaveSpectrumDialog", "Save Picture As", filters, suffixes,
        [this](const QString& path, int index) {
            // A negative index, meaning no filter, falls back to the first entry, PNG at scale 1.
            const SpectrumPictureChoice choice =
                SpectrumPictureChoices[static_cast<std::size_t>(std::max(index, 0))];
            // A name ending in .svg is an SVG whatever the filter said.
            const bool svg = path.endsWith(".svg", Qt::CaseInsensitive) ||
                             (choice.scale == 0 && !path.endsWith(".png", Qt::CaseInsensitive));
            // The name's ending decides before the filter does. "a.svg" under the 4 x 4 filter is
            // written as SVG; "a.png" under the SVG filter is written as PNG, and its scale of 0
            // is raised to 1. A name with neither ending follows the filter.
            const std::string bytes = svg ? window_.SpectrumView().Svg(host_.Colors())
                                          : EncodePng(picture_, std::max(choice.scale, 1));
            const FileStatus written = WriteWholeFile(LocalPath(path), bytes);
            if (!written.ok()) ShowErrorBox(this, FileErrorMessage(written));
        });
}

}  // namespace wavetrak
