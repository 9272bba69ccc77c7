#pragma once

#include <array>

#include "scope/measure/Measurements.h"

class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QTabWidget;
class QWidget;

namespace wavetrak {

class ScopeScreen;
class TrendPlot;

// The controls of a scope window, under their form names. The window owns them through
// Qt's parent chain; this only points at them.
struct ScopeWindowControls {
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // "Scope"
    QWidget* TabSheet2 = nullptr;  // "ImageView"
    QWidget* TabSheet3 = nullptr;  // "Notes"

    ScopeScreen* PaintBox1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;

    // "Scope Information"
    QLabel* C1A = nullptr;
    QLabel* C1B = nullptr;
    QLabel* C2A = nullptr;
    QLabel* C2B = nullptr;
    QLabel* CM1 = nullptr;
    QLabel* CM2 = nullptr;
    QLabel* Cm3 = nullptr;
    QLabel* CM4 = nullptr;
    QLabel* CT1 = nullptr;
    QLabel* CT2 = nullptr;

    // "Parameter Information", in the order of ParameterLabel.
    std::array<QLabel*, ParameterLabelCount> Parameters{};

    // "Display Grid", by tag 0 BOARD, 1 CROSS, 2 FULL.
    std::array<QRadioButton*, 3> GridButtons{};

    // "Cursor Position"
    QLabel* C_DX = nullptr;
    QLabel* C_Freq = nullptr;
    QLabel* C_X1 = nullptr;
    QLabel* C_X2 = nullptr;
    QLabel* C_DY = nullptr;
    QLabel* C_DY2 = nullptr;
    QComboBox* ComboBox1 = nullptr;

    QComboBox* ComboBox2 = nullptr;  // CH1 volts per division
    QComboBox* ComboBox3 = nullptr;  // CH2 volts per division
    QComboBox* ComboBox4 = nullptr;  // time per division

    QPushButton* ToolbarButton971 = nullptr;  // "Setup Para."
    QPushButton* BitBtn1 = nullptr;           // "RUN" / "STOP"

    QLabel* Image5 = nullptr;
    QPushButton* BMPSave = nullptr;
    QPushButton* BMPCapt = nullptr;

    QPlainTextEdit* Memo1 = nullptr;

    QMenu* PopupMenu1 = nullptr;
    QAction* ScopeDMMDataSave1 = nullptr;    // "Wavetrak Data Save"
    QAction* ScopeScreenCapture1 = nullptr;  // "Waveform Capture"
    QAction* Ch1Waveform = nullptr;          // "CH1 Waveform ON/OFF"
    QAction* Ch2Waveform = nullptr;          // "CH2 Waveform ON/OFF"
    QAction* ArithWaveform = nullptr;        // "Arith Waveform ON/OFF"
    QAction* RecallWaveform = nullptr;       // "Recall Waveform ON/OFF", hidden
    QAction* GoNogoRange = nullptr;          // "Go-Nogo Range ON/OFF", hidden
    // After the instrument's own items.
    QAction* CopyPicture = nullptr;    // "Copy Picture", Ctrl+Shift+C on the "Scope" page
    QAction* SavePictureAs = nullptr;  // "Save Picture As..."
    QAction* ExportData = nullptr;     // "Export..."

    // The frame history: a strip at the foot of the "Scope" page, below the parameter
    // table, where the page has room.
    QSlider* HistorySlider = nullptr;
    QLabel* HistoryLabel = nullptr;
    // The trend log: its own page "Trend" with the plot of one chosen measurement.
    QWidget* TabSheet4 = nullptr;
    QComboBox* TrendChoice = nullptr;
    TrendPlot* TrendPlot1 = nullptr;
    QLabel* TrendFile = nullptr;
    // The last items of the popup menu.
    QAction* ExportHistory1 = nullptr;  // "Export History..."
    QAction* StartTrendLog1 = nullptr;  // "Start Trend Log..."
    QAction* StopTrendLog1 = nullptr;   // "Stop Trend Log"
    // The screen in a window of its own, the menu's last item.
    QAction* LargeView1 = nullptr;  // "Large View"
};

// Creates every control of the window at its place, with its caption, font, hint and
// initial state, and no connections.
ScopeWindowControls BuildScopeWindowControls(QWidget* window);

// The history strip, the "Trend" page and their popup items, added last; the picture
// takes the keyboard focus for the front-panel keys.
void BuildHistoryControls(ScopeWindowControls& c);

}  // namespace wavetrak
