#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "scope/view/ScopeWindowModel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace wavetrak {

// The "Statistics" toggle under the parameter table and the strip it shows: the window
// grows by the strip at its foot while it is shown, so no control of the pages moves. The
// strip's table has the parameter table's style: nine columns with blue headers, the
// count, last, min, max, mean and sigma of CH1 and then of CH2 in rows, of the parameter
// table's measurements or of the more measurements, as chosen.
class StatisticsStrip : public QWidget {
    Q_OBJECT
  public:
    static constexpr int StripHeight = 220;
    using ApplyUpdate = std::function<void(const ScopeWindowUpdate&)>;

    // The toggle goes on the "Scope" page; the strip on the window, below its pages.
    StatisticsStrip(QWidget* window, QWidget* scopePage, ScopeWindowModel& model,
                    std::function<bool()> running, ApplyUpdate apply);

    // The table as the model has it, and the window's height with the strip or without.
    void Show();
    const StatisticsViewModel& Model() const { return model_.StatisticsView(); }

    QCheckBox* Toggle = nullptr;  // "Statistics"
    QComboBox* TableChoice = nullptr;
    QPushButton* Reset = nullptr;  // "Reset"
    QLabel* Note = nullptr;
    std::array<QLabel*, StatisticsTableColumns> Headers{};
    std::array<QLabel*, StatisticsTableRows> RowNames{};
    std::array<std::array<QLabel*, StatisticsTableColumns>, StatisticsTableRows> Cells{};

  private:
    void BuildTable();
    void Connect();
    void FitWindow();

    QWidget* window_;
    int windowHeight_;
    ScopeWindowModel& model_;
    std::function<bool()> running_;
    ApplyUpdate apply_;
};

}  // namespace wavetrak
