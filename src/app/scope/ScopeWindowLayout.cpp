#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CaptionColor.h"
#include "ReadingBackground.h"
#include "ScopeScreen.h"
#include "ScopeWindowControls.h"

namespace wavetrak {

namespace {

// Sizes are in pixels, not points, so text keeps fitting the fixed boxes whatever the screen's
// resolution: 9 pt at 96 dpi is 9 * 96 / 72 = 12 pixels.
constexpr int FormFontPixels = 12;    // "Arial" 9 pt
constexpr int ButtonFontPixels = 13;  // "Arial" bold, 13 pixels
constexpr int MemoFontPixels = 12;    // "Arial" bold, 12 pixels
constexpr int ValueFontPixels = 9;    // parameter values: character height 9 pixels
// Equal to RunColor in ScopeWindowShow.cpp, so BitBtn1 starts in the colour ShowCaption gives a
// caption without an alert.
const QColor Blue(0, 0, 255);

QFont ArialFont(int pixels, bool bold = false) {
    QFont font("Arial");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Returns the widget in its own type, so a caller can create, place and store it in one
// expression. Positions count from the parent's top left corner, so moving a panel takes its
// contents along.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
              int height, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = Place(new QLabel(text, parent), name, left, top, width, height);
    label->setAlignment(alignment);
    // Fixed, so a new reading repaints the label alone and never asks for a new layout.
    label->setFixedSize(width, height);
    return label;
}

// Sets the geometry before returning, which PanelCaption relies on when it takes its width from
// the panel.
QFrame* Panel(QWidget* parent, const char* name, int left, int top, int width, int height,
              QFrame::Shadow shadow = QFrame::Raised) {
    auto* panel = Place(new QFrame(parent), name, left, top, width, height);
    panel->setFrameStyle(QFrame::Panel | shadow);
    return panel;
}

// The caption strip at the top of a panel ("Cursor Position", "Display Grid" ...).
QLabel* PanelCaption(QFrame* panel, const char* name, const QString& text) {
    // Leaves 2 pixels free at left and right, so the panel's frame stays visible: a panel 239 wide
    // gets a caption 235 wide.
    auto* caption = Label(panel, name, text, 2, 2, panel->width() - 4, 18, Qt::AlignCenter);
    caption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return caption;
}

QComboBox* DropDownList(QWidget* parent, const char* name, int left, int top, int width) {
    auto* box = Place(new QComboBox(parent), name, left, top, width, 24);
    box->setEditable(false);
    return box;
}

// The panel is 4 pixels larger than the screen in both directions, 325 by 259 around 321 by 255,
// which leaves 2 pixels on each side for the sunken frame. Change both sizes together, or the
// picture covers the frame or leaves a gap.
void BuildScreen(QWidget* page, ScopeWindowControls& c) {
    QFrame* panel1 = Panel(page, "Panel1", 0, 0, 325, 259, QFrame::Sunken);
    c.PaintBox1 = new ScopeScreen(panel1);
    c.PaintBox1->setGeometry(2, 2, 321, 255);

    c.ScrollBar1 = Place(new QScrollBar(Qt::Vertical, page), "ScrollBar1", 326, 1, 16, 257);
    // The range comes first because a scroll bar clamps its value to the current range. The
    // tooltip repeats the starting value as text, so 40 has to be changed in both places.
    c.ScrollBar1->setRange(0, 100);
    c.ScrollBar1->setValue(40);
    c.ScrollBar1->setPageStep(10);
    c.ScrollBar1->setToolTip("Contrast Setting (40%)");
}

// The value labels start empty; ShowSettingsReadouts writes them. Labels are 16 high and rows 16
// apart, so neighbouring rows touch without overlapping, and a taller label needs a wider row
// spacing.
void BuildScopeInformation(QWidget* page, ScopeWindowControls& c) {
    auto* box = Place(new QGroupBox("Scope Information", page), "GroupBox1", 0, 261, 343, 74);
    const int rows[3] = {20, 36, 52};
    Label(box, "LabelCh1", "CH 1", 8, rows[0], 36, 16);
    c.C1A = Label(box, "C1A", "", 46, rows[0], 66, 16);
    c.C1B = Label(box, "C1B", "", 114, rows[0], 44, 16);
    Label(box, "LabelCh2", "CH 2", 8, rows[1], 36, 16);
    c.C2A = Label(box, "C2A", "", 46, rows[1], 66, 16);
    c.C2B = Label(box, "C2B", "", 114, rows[1], 44, 16);
    Label(box, "LabelTime", "TIME", 8, rows[2], 36, 16);
    c.CT1 = Label(box, "CT1", "", 46, rows[2], 66, 16);
    Label(box, "LabelMode", "MODE", 166, rows[0], 40, 16);
    c.CM1 = Label(box, "CM1", "", 208, rows[0], 128, 16);
    Label(box, "LabelTrg", "TRG", 166, rows[1], 40, 16);
    c.CM2 = Label(box, "CM2", "", 208, rows[1], 42, 16);
    c.Cm3 = Label(box, "Cm3", "", 252, rows[1], 14, 16, Qt::AlignCenter);
    c.CM4 = Label(box, "CM4", "", 268, rows[1], 68, 16);
    c.CT2 = Label(box, "CT2", "", 208, rows[2], 128, 16);
}

void BuildParameterInformation(QWidget* page, ScopeWindowControls& c) {
    auto* box = Place(new QGroupBox("Parameter Information", page), "GroupBox2", 0, 339, 583, 89);
    static const char* const Headers[9] = {"P.P",    "RMS",    "MEAN",   "FREQ.", "RISE T",
                                           "FALL T", "PERIOD", "+WIDTH", "-WIDTH"};
    constexpr int firstColumn = 50;
    constexpr int columnWidth = 59;
    Label(box, "LabelParamCh1", "CH 1", 8, 42, 40, 16);
    Label(box, "LabelParamCh2", "CH 2", 8, 64, 40, 16);
    // Columns lie 59 pixels apart with labels 55 wide, so neighbours keep a 4-pixel gap. The last
    // column starts at 50 + 8 * 59 = 522 and ends at 577, inside the box's 583; a tenth would not
    // fit.
    for (int column = 0; column < 9; ++column) {
        const int left = firstColumn + column * columnWidth;
        QLabel* header = Label(box, "", Headers[column], left, 20, columnWidth - 4, 16,
                               Qt::AlignRight | Qt::AlignVCenter);
        header->setObjectName(QString("Header%1").arg(column));
        SetEnabledTextColor(header, Blue);
        for (int channel = 0; channel < 2; ++channel) {
            // Channel 2's values follow the nine of channel 1: "FREQ." of CH 2 is 1 * 9 + 3 = 12.
            // ShowParameters writes its texts by the same index, so this order must match that of
            // ParameterLabels.
            const std::size_t index = static_cast<std::size_t>(channel * 9 + column);
            QLabel* value = Label(box, "", "???", left, channel == 0 ? 42 : 64, columnWidth - 4, 16,
                                  Qt::AlignRight | Qt::AlignVCenter);
            // The name is handed over with its length, so it need not end in a null character.
            value->setObjectName(QString::fromUtf8(ParameterLabelName(index).data(),
                                                   ParameterLabelName(index).size()));
            value->setFont(ArialFont(ValueFontPixels));
            c.Parameters[index] = value;
        }
    }
}

void BuildGridSelector(QWidget* page, ScopeWindowControls& c) {
    QFrame* panel11 = Panel(page, "Panel11", 345, 0, 239, 46);
    PanelCaption(panel11, "Panel12", "Display Grid");
    static const char* const Names[3] = {"RadioButton1", "RadioButton2", "RadioButton3"};
    static const char* const Captions[3] = {"BOARD", "CROSS", "FULL"};
    // The loop index is the grid style: ShowScopeChanges checks GridButtons[display.GridStyle], so
    // style 1 is "CROSS". The buttons share panel11 as parent, which makes Qt treat them as one
    // exclusive group; a button with another parent would drop out of it.
    for (int tag = 0; tag < 3; ++tag) {
        c.GridButtons[static_cast<std::size_t>(tag)] =
            Place(new QRadioButton(Captions[tag], panel11), Names[tag], 14 + tag * 78, 23, 72, 20);
    }
    c.GridButtons[0]->setChecked(true);
}

void BuildCursorPanel(QWidget* page, ScopeWindowControls& c) {
    QFrame* panel2 = Panel(page, "Panel2", 345, 48, 239, 140);
    PanelCaption(panel2, "LabelCursorPosition", "Cursor Position");
    // Makes a row of two caption and value pairs and stores the value labels through the
    // references. A caption takes its value's name plus "Caption", such as "C_DXCaption", so the
    // object names stay distinct.
    const auto row = [&](int top, const QString& leftCaption, QLabel*& left, const char* leftName,
                         const QString& rightCaption, QLabel*& right, const char* rightName) {
        Label(panel2, "", leftCaption, 6, top, 34, 18)
            ->setObjectName(QString(leftName) + "Caption");
        left = Label(panel2, leftName, "", 40, top, 76, 18, Qt::AlignRight | Qt::AlignVCenter);
        Label(panel2, "", rightCaption, 122, top, 34, 18)
            ->setObjectName(QString(rightName) + "Caption");
        right = Label(panel2, rightName, "", 156, top, 76, 18, Qt::AlignRight | Qt::AlignVCenter);
    };
    row(26, QString::fromUtf8("\u0394T"), c.C_DX, "C_DX", QString::fromUtf8("1/\u0394T"), c.C_Freq,
        "C_Freq");
    row(48, "T1", c.C_X1, "C_X1", "T2", c.C_X2, "C_X2");
    row(70, QString::fromUtf8("\u0394V1"), c.C_DY, "C_DY", QString::fromUtf8("\u0394V2"), c.C_DY2,
        "C_DY2");
    Label(panel2, "LabelCursorType", "Cursor Type", 6, 106, 84, 20);
    c.ComboBox1 = DropDownList(panel2, "ComboBox1", 96, 104, 136);
    // ShowScopeChanges uses display.Cursors.CursorType as an index into this list, so the order of
    // the items is the numbering of the cursor types: 2 is "Voltage".
    c.ComboBox1->addItems({"None", "Time", "Voltage", "Pair"});
    c.ComboBox1->setCurrentIndex(0);
}

// The three lists stay empty here: what they offer comes from the view model, and ShowScopeChanges
// fills them and sets their selections.
void BuildScaleSelectors(QWidget* page, ScopeWindowControls& c) {
    QFrame* panel5 = Panel(page, "Panel5", 345, 190, 239, 61);
    PanelCaption(panel5, "LabelVertical", "Vertical Voltage Setting");
    Label(panel5, "LabelVoltCh1", "CH 1", 6, 30, 30, 20);
    c.ComboBox2 = DropDownList(panel5, "ComboBox2", 38, 28, 78);
    Label(panel5, "LabelVoltCh2", "CH 2", 122, 30, 30, 20);
    c.ComboBox3 = DropDownList(panel5, "ComboBox3", 154, 28, 78);

    QFrame* panel9 = Panel(page, "Panel9", 345, 254, 239, 37);
    Label(panel9, "LabelHorizontal", "Horizontal Time Setting", 6, 8, 140, 20);
    c.ComboBox4 = DropDownList(panel9, "ComboBox4", 148, 6, 84);
}

void BuildButtons(QWidget* page, ScopeWindowControls& c) {
    c.ToolbarButton971 =
        Place(new QPushButton("Setup Para.", page), "ToolbarButton971", 360, 297, 105, 39);
    c.BitBtn1 = Place(new QPushButton("RUN", page), "BitBtn1", 472, 297, 101, 39);
    for (QPushButton* button : {c.ToolbarButton971, c.BitBtn1}) {
        button->setFont(ArialFont(ButtonFontPixels, true));
        SetEnabledTextColor(button, Blue);
    }
    // Stays disabled until an update that carries runEnabled reaches ShowButtons.
    c.BitBtn1->setEnabled(false);
}

void BuildImageView(QWidget* page, ScopeWindowControls& c) {
    c.Image5 = Place(new QLabel(page), "Image5", 24, 24, 537, 345);
    c.Image5->setAlignment(Qt::AlignCenter);
    // A picture keeps its own size and is centred, so its pixels are not stretched to the label's
    // 537 by 345.
    c.Image5->setScaledContents(false);
    c.BMPSave = Place(new QPushButton("Save &As", page), "BMPSave", 200, 384, 75, 25);
    // Nothing to save yet; the saveEnabled flag of a capture update turns it on in ShowButtons.
    c.BMPSave->setEnabled(false);
    c.BMPCapt = Place(new QPushButton("&Capture", page), "BMPCapt", 320, 384, 75, 25);
}

void BuildNotes(QWidget* page, ScopeWindowControls& c) {
    c.Memo1 = new QPlainTextEdit(page);
    c.Memo1->setObjectName("Memo1");
    c.Memo1->setFont(ArialFont(MemoFontPixels, true));
    // With the bar shown at all times, the text width and the line breaks do not shift when the
    // notes outgrow the page.
    c.Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo follows the page's size through a layout, where the Scope and ImageView pages use
    // coordinates. Constructed with the page, the layout is installed on it and owned by it.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(c.Memo1);
}

// The order of the calls is the order of the items. The menu owns its actions; the struct just
// points at them.
void BuildPopupMenu(QWidget* window, ScopeWindowControls& c) {
    c.PopupMenu1 = new QMenu(window);
    c.PopupMenu1->setObjectName("PopupMenu1");
    c.ScopeDMMDataSave1 = c.PopupMenu1->addAction("Wavetrak Data Save");
    c.ScopeScreenCapture1 = c.PopupMenu1->addAction("Waveform Capture");
    c.PopupMenu1->addSeparator();
    c.Ch1Waveform = c.PopupMenu1->addAction("CH1 Waveform ON/OFF");
    c.Ch2Waveform = c.PopupMenu1->addAction("CH2 Waveform ON/OFF");
    c.ArithWaveform = c.PopupMenu1->addAction("Arith Waveform ON/OFF");
    c.RecallWaveform = c.PopupMenu1->addAction("Recall Waveform ON/OFF");
    c.GoNogoRange = c.PopupMenu1->addAction("Go-Nogo Range ON/OFF");
    // A hidden item keeps its place in the menu, so showing it later needs no reordering.
    c.RecallWaveform->setVisible(false);
    c.GoNogoRange->setVisible(false);
    // Pictures and data for other programs, after all of the instrument's own items.
    c.PopupMenu1->addSeparator();
    c.CopyPicture = c.PopupMenu1->addAction("Copy Picture");
    c.CopyPicture->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // Lets the keys appear beside the item also where context menus hide shortcuts by default. The
    // press itself is taken by ScopeWindowKeys, which accepts the ShortcutOverride event, so the
    // key arrives as a key press and not as this action's shortcut.
    c.CopyPicture->setShortcutVisibleInContextMenu(true);
    c.SavePictureAs = c.PopupMenu1->addAction("Save Picture As...");
    c.ExportData = c.PopupMenu1->addAction("Export...");
}

}  // namespace

// The window must have its size before the call: the tab widget takes the width and height once
// and does not follow a later resize. The window owns what is built on it, so the returned
// pointers are good for no longer than it lives.
ScopeWindowControls BuildScopeWindowControls(QWidget* window) {
    // The children inherit this font, except those that set their own, such as the parameter
    // values and the memo.
    window->setFont(ArialFont(FormFontPixels));
    ScopeWindowControls c;
    c.PageControl1 = new QTabWidget(window);
    c.PageControl1->setObjectName("PageControl1");
    c.PageControl1->setGeometry(0, 0, window->width(), window->height());
    // The pages are created without a parent; addTab below reparents them, and the tab widget owns
    // them from then on.
    c.TabSheet1 = new QWidget;
    c.TabSheet1->setObjectName("TabSheet1");
    c.TabSheet2 = new QWidget;
    c.TabSheet2->setObjectName("TabSheet2");
    c.TabSheet3 = new QWidget;
    c.TabSheet3->setObjectName("TabSheet3");
    c.PageControl1->addTab(c.TabSheet1, "Scope");
    c.PageControl1->addTab(c.TabSheet2, "ImageView");
    c.PageControl1->addTab(c.TabSheet3, "Notes");

    BuildScreen(c.TabSheet1, c);
    BuildScopeInformation(c.TabSheet1, c);
    BuildParameterInformation(c.TabSheet1, c);
    BuildGridSelector(c.TabSheet1, c);
    BuildCursorPanel(c.TabSheet1, c);
    BuildScaleSelectors(c.TabSheet1, c);
    BuildButtons(c.TabSheet1, c);
    BuildImageView(c.TabSheet2, c);
    BuildNotes(c.TabSheet3, c);
    BuildPopupMenu(window, c);
    // Works from the struct alone, so it comes after the pages and the menu have been stored
    // there.
    BuildHistoryControls(c);
    c.PopupMenu1->addSeparator();
    c.LargeView1 = c.PopupMenu1->addAction("Large View");
    // Needs the readings to be in the struct already, so a new Build call that adds one belongs
    // above this line.
    FillReadingsWithPageColour(c);
    return c;
}

}  // namespace wavetrak
