#pragma once

#include <QDialog>

#include "base/GlobalSettings.h"

class QCheckBox;
class QPushButton;

namespace wavetrak {

// "Print Data Setup.": which pages the report prints. The boxes start from the settings'
// print options and are written back to them however the dialog closes, so a Cancel
// also keeps what was ticked. The settings must outlive the dialog.
class TfrmPrintSetup : public QDialog {
    Q_OBJECT
  public:
    static constexpr int ClientWidth = 287;
    static constexpr int ClientHeight = 118;

    TfrmPrintSetup(GlobalSettings& settings, QWidget* parent = nullptr);

    QPushButton* PrintButton() const { return printButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QCheckBox* ScopeDataBox() const { return scopeData_; }
    QCheckBox* NotesBox() const { return notes_; }

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    GlobalSettings& settings_;
    QPushButton* printButton_;
    QPushButton* cancelButton_;
    QCheckBox* scopeData_;
    QCheckBox* notes_;
};

}  // namespace wavetrak
