#pragma once

#include <QObject>
#include <functional>

#include "ScopeWindowControls.h"
#include "scope/view/ScopeWindowModel.h"

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace wavetrak {

// The popup items of a scope window's reference, persistence, gate and mask test, added at
// the end of its popup menu, and their notes beside the page tabs. It passes
// each choice to the window model and hands the update to the window to apply; Show puts
// the model's readout into the items and the notes.
class ScopeWindowAnalysis : public QObject {
    Q_OBJECT
  public:
    using ApplyUpdate = std::function<void(const ScopeWindowUpdate&)>;

    ScopeWindowAnalysis(QWidget* window, const ScopeWindowControls& controls,
                        ScopeWindowModel& model, ApplyUpdate apply);

    void Show(const AnalysisReadout& readout);

    QAction* SetAsReference = nullptr;    // "Set as Reference"
    QAction* LoadReference = nullptr;     // "Load Reference..."
    QAction* ClearReference = nullptr;    // "Clear Reference"
    QAction* Persistence = nullptr;       // "Persistence", checkable
    QMenu* PersistenceFrames = nullptr;   // "Persistence Frames": 10, 100, 1000, All
    QAction* ClearPersistence = nullptr;  // "Clear Persistence"
    QAction* Gate = nullptr;              // "Gate", checkable
    QAction* MaskSettings = nullptr;      // "Mask Test..."
    QAction* MaskTest = nullptr;          // "Mask Test", checkable
    QLabel* AnalysisNotes = nullptr;      // beside the page tabs

  private:
    void BuildItems(QMenu& popup);
    void Connect();
    void LoadReferenceClick();
    void MaskSettingsClick();

    QWidget* window_;
    ScopeWindowModel& model_;
    ApplyUpdate apply_;
    int notesWidth_ = 0;
};

}  // namespace wavetrak
