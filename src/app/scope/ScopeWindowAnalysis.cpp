/*
 * Turns the analysis items of the popup menu into calls on the window model and shows the model's
 * answer. The constructor builds the items, makes the notes label, connects the items and then
 * calls Show once, so that they start out matching the model. From then on a choice runs a model
 * method, and the update it returns goes to apply_. Loading a reference and setting the mask
 * tolerances pass through window-modal dialogs that are opened without waiting, so their model
 * calls come later, from the dialogs' signals.
 */
#include "ScopeWindowAnalysis.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <array>

#include "ScopeWindowDialogs.h"
#include "files/DataFile.h"

namespace wavetrak {
namespace {

// The persistence's choices of frames; 0 keeps all until cleared.
constexpr std::array<std::size_t, 4> FrameChoices{10, 100, 1000, 0};
// Pixels kept free between the last tab and the notes.
constexpr int NotesGap = 12;

// What the page tabs leave of the window's width: the notes never push a tab behind the
// tab bar's scroll buttons.
int NotesWidthBeside(QTabWidget& pages) {
    // The size hint depends on the style and font, which may not be applied before the tab bar is
    // first shown.
    pages.tabBar()->ensurePolished();
    // With pages 600 wide and tabs taking 250, the notes get 600 - 250 - 12 = 338 pixels; tabs
    // wider than the pages give 0, not a negative width.
    return std::max(0, pages.width() - pages.tabBar()->sizeHint().width() - NotesGap);
}

}  // namespace

ScopeWindowAnalysis::ScopeWindowAnalysis(QWidget* window, const ScopeWindowControls& controls,
                                         ScopeWindowModel& model, ApplyUpdate apply)
    : QObject(window), window_(window), model_(model), apply_(std::move(apply)) {
    BuildItems(*controls.PopupMenu1);
    // Beside the page tabs, the one strip of the fixed window left free: seen on every page,
    // and no control moves for it.
    AnalysisNotes = new QLabel;
    AnalysisNotes->setObjectName("AnalysisNotes");
    QFont small = AnalysisNotes->font();
    small.setPixelSize(9);
    AnalysisNotes->setFont(small);
    AnalysisNotes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Measured once, from the tabs and the page width of this moment; Show cuts its lines to this
    // number, so a tab added later would not be allowed for.
    notesWidth_ = NotesWidthBeside(*controls.PageControl1);
    AnalysisNotes->setFixedSize(notesWidth_, 22);
    // The label was made without a parent; the tab widget becomes its parent here and deletes it.
    controls.PageControl1->setCornerWidget(AnalysisNotes, Qt::TopRightCorner);
    Connect();
    // Comes last because Show uses the items from BuildItems, the label and notesWidth_.
    Show(model_.Analysis());
}

void ScopeWindowAnalysis::BuildItems(QMenu& popup) {
    popup.addSeparator();
    SetAsReference = popup.addAction("Set as Reference");
    LoadReference = popup.addAction("Load Reference...");
    ClearReference = popup.addAction("Clear Reference");
    Persistence = popup.addAction("Persistence");
    Persistence->setCheckable(true);
    PersistenceFrames = popup.addMenu("Persistence Frames");
    PersistenceFrames->setObjectName("PersistenceFrames");
    // An action group is exclusive by default, so picking one frame count unchecks the one before.
    auto* group = new QActionGroup(PersistenceFrames);
    for (const std::size_t frames : FrameChoices) {
        QAction* choice =
            PersistenceFrames->addAction(frames == 0 ? QString("All") : QString::number(frames));
        choice->setCheckable(true);
        // The item carries its number, with 0 for "All", so that the click handler and Show work
        // on the value and never parse the caption.
        choice->setData(static_cast<qulonglong>(frames));
        group->addAction(choice);
    }
    ClearPersistence = popup.addAction("Clear Persistence");
    Gate = popup.addAction("Gate");
    Gate->setCheckable(true);
    MaskSettings = popup.addAction("Mask Test...");
    MaskTest = popup.addAction("Mask Test");
    MaskTest->setCheckable(true);
}

// Listens to triggered, which a user's choice emits but setChecked does not. Show can therefore
// set the check marks without calling back into the model.
void ScopeWindowAnalysis::Connect() {
    connect(SetAsReference, &QAction::triggered, this,
            [this] { apply_(model_.SetReference(model_.View().Frame())); });
    connect(LoadReference, &QAction::triggered, this, &ScopeWindowAnalysis::LoadReferenceClick);
    connect(ClearReference, &QAction::triggered, this, [this] { apply_(model_.ClearReference()); });
    connect(Persistence, &QAction::triggered, this,
            [this](bool on) { apply_(model_.SetPersistence(on)); });
    // One connection on the submenu serves all its choices; the action passed in tells which was
    // picked.
    connect(PersistenceFrames, &QMenu::triggered, this, [this](QAction* choice) {
        apply_(model_.SetPersistenceFrames(static_cast<std::size_t>(choice->data().toULongLong())));
    });
    connect(ClearPersistence, &QAction::triggered, this,
            [this] { apply_(model_.ClearPersistence()); });
    connect(Gate, &QAction::triggered, this, [this](bool on) { apply_(model_.SetGate(on)); });
    connect(MaskSettings, &QAction::triggered, this, &ScopeWindowAnalysis::MaskSettingsClick);
    connect(MaskTest, &QAction::triggered, this,
            [this](bool on) { apply_(model_.SetMaskTest(on)); });
}

void ScopeWindowAnalysis::Show(const AnalysisReadout& readout) {
    ClearReference->setEnabled(readout.reference);
    Persistence->setChecked(readout.persistence);
    for (QAction* choice : PersistenceFrames->actions()) {
        // With persistenceFrames at 100, just the "100" item is checked; a number that is not
        // among the choices leaves them all unchecked.
        choice->setChecked(choice->data().toULongLong() == readout.persistenceFrames);
    }
    Gate->setChecked(readout.gate);
    MaskTest->setChecked(readout.mask);
    QStringList lines;
    // An empty line is left out altogether, so a mask line without a reference line moves up to
    // the top.
    if (!readout.referenceLine.empty()) lines << QString::fromStdString(readout.referenceLine);
    if (!readout.maskLine.empty()) lines << QString::fromStdString(readout.maskLine);
    // Each line cut to the strip; the whole of it, and the reference's nine measurements,
    // in the tip.
    QStringList shown;
    // Measured in the label's own small font, as another font would cut the lines at the wrong
    // place.
    const QFontMetrics metrics(AnalysisNotes->font());
    for (const QString& line : lines)
        shown << metrics.elidedText(line, Qt::ElideRight, notesWidth_);
    const QString text = shown.join('\n');
    if (AnalysisNotes->text() != text) AnalysisNotes->setText(text);
    QStringList tip = lines;
    if (!readout.referenceDetails.empty()) tip << QString::fromStdString(readout.referenceDetails);
    AnalysisNotes->setToolTip(tip.join('\n'));
}

void ScopeWindowAnalysis::LoadReferenceClick() {
    auto* dialog =
        new QFileDialog(window_, "Load Reference", QString(), "Wavetrak Data (*.DSO *.dso)");
    dialog->setObjectName("ReferenceDialog");
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // Emitted when a file is accepted, so cancelling changes nothing. A file that can't be read
    // shows an error box and leaves the model's reference as it was.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        const std::string file = LocalPath(path).string();
        const FrameFileResult read = ReadDataFile(file);
        if (!read.frame) return ShowErrorBox(window_, DataFileErrorMessage(read.error, file));
        apply_(model_.SetReference(*read.frame));
    });
    dialog->open();
}

void ScopeWindowAnalysis::MaskSettingsClick() {
    auto* dialog = new QDialog(window_);
    dialog->setObjectName("MaskDialog");
    dialog->setWindowTitle("Mask Test");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    auto* form = new QFormLayout(dialog);
    const MaskTolerance tolerance = model_.MaskTolerances();
    auto* volts = new QDoubleSpinBox(dialog);
    volts->setObjectName("MaskVolts");
    // Decimals, then range, then value: a spin box rounds its value to the decimals and clamps it
    // to the range. With the default two decimals 0.0004 V would turn into 0, and with the default
    // maximum of 99.99 a tolerance of 250 V would be cut.
    volts->setDecimals(4);
    volts->setRange(0, 1000);
    volts->setSuffix(" V");
    volts->setValue(tolerance.volts);
    auto* seconds = new QDoubleSpinBox(dialog);
    seconds->setObjectName("MaskSeconds");
    // Nine decimals reach down to one nanosecond.
    seconds->setDecimals(9);
    seconds->setRange(0, 100);
    seconds->setSuffix(" s");
    seconds->setValue(tolerance.seconds);
    auto* stop = new QCheckBox("Stop on failure", dialog);
    stop->setObjectName("MaskStop");
    stop->setChecked(model_.MaskCounts().StopOnFailure());
    form->addRow("Tolerance in volts", volts);
    form->addRow("Tolerance in time", seconds);
    form->addRow(stop);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The fields are read only on OK, and both tolerances and the stop flag go to the model in one
    // call; Cancel closes the dialog without touching it.
    connect(buttons, &QDialogButtonBox::accepted, dialog, [this, dialog, volts, seconds, stop] {
        apply_(model_.SetMaskSettings({volts->value(), seconds->value()}, stop->isChecked()));
        dialog->accept();
    });
    dialog->open();
}

}  // namespace wavetrak
