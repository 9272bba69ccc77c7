#pragma once

#include <QWidget>
#include <cstddef>

#include "scope/trend/TrendSeries.h"

namespace wavetrak {

// The plot of one column of the trend log over the logged time: our own painter code,
// a line through the kept points (broken where the value was not measured), the
// value range on the left and the elapsed time below. It only reads the series.
class TrendPlot : public QWidget {
    Q_OBJECT
  public:
    explicit TrendPlot(QWidget* parent = nullptr);

    // The series stays the caller's; nothing is drawn while there is none.
    void SetSeries(const TrendSeries* series) { series_ = series; }
    void SetColumn(std::size_t column);
    std::size_t Column() const { return column_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const TrendSeries* series_ = nullptr;
    std::size_t column_ = 0;
};

// "1.25 ms", "250 Hz", "3 min": a value of the column's unit (V, Hz or s) with an SI prefix.
QString TrendValueText(double value, const QString& unit);
// Elapsed seconds as "45 s", "12.5 min", "2.0 h".
QString ElapsedText(double seconds);

}  // namespace wavetrak
