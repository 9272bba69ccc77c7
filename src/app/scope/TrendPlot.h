#pragma once

#include <QWidget>
#include <cstddef>

#include "scope/trend/TrendSeries.h"

namespace wavetrak {

// The plot of one column of the trend log over the logged time, as the core draws it at
// the widget's size. It only reads the series.
class TrendPlot : public QWidget {
    Q_OBJECT
  public:
    explicit TrendPlot(QWidget* parent = nullptr);

    // The series stays the caller's; without one the plot says no values were logged.
    void SetSeries(const TrendSeries* series) { series_ = series; }
    void SetColumn(std::size_t column);
    std::size_t Column() const { return column_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const TrendSeries* series_ = nullptr;
    std::size_t column_ = 0;
};

}  // namespace wavetrak
