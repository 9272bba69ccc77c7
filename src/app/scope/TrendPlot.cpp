#include "TrendPlot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "scope/trend/TrendLine.h"

namespace wavetrak {
namespace {

constexpr int LeftMargin = 70;
constexpr int RightMargin = 10;
constexpr int TopMargin = 10;
constexpr int BottomMargin = 24;
constexpr int GridLines = 4;

QString ColumnUnit(std::size_t column) {
    const QString name = QString::fromStdString(TrendColumnName(column));
    const qsizetype open = name.lastIndexOf('(');
    return open < 0 ? QString() : name.mid(open + 1, name.size() - open - 2);
}

}  // namespace

QString TrendValueText(double value, const QString& unit) {
    struct Prefix {
        double factor;
        const char* text;
    };
    static constexpr Prefix Prefixes[] = {{1e6, "M"},  {1e3, "k"},  {1, ""},
                                          {1e-3, "m"}, {1e-6, "u"}, {1e-9, "n"}};
    const double size = std::abs(value);
    if (size == 0) return "0 " + unit;
    for (const Prefix& p : Prefixes) {
        if (size >= p.factor || p.factor == 1e-9) {
            return QString("%1 %2%3").arg(value / p.factor, 0, 'g', 4).arg(p.text).arg(unit);
        }
    }
    return QString("%1 %2").arg(value, 0, 'g', 4).arg(unit);
}

QString ElapsedText(double seconds) {
    if (seconds < 120) return QString("%1 s").arg(seconds, 0, 'f', 0);
    if (seconds < 7200) return QString("%1 min").arg(seconds / 60, 0, 'f', 1);
    return QString("%1 h").arg(seconds / 3600, 0, 'f', 1);
}

TrendPlot::TrendPlot(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TrendPlot::SetColumn(std::size_t column) {
    column_ = std::min(column, ParameterLabelCount - 1);
    update();
}

void TrendPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect plot(LeftMargin, TopMargin, width() - LeftMargin - RightMargin,
                     height() - TopMargin - BottomMargin);
    painter.setPen(QColor(200, 200, 200));
    for (int i = 0; i <= GridLines; ++i) {
        const int y = plot.top() + plot.height() * i / GridLines;
        const int x = plot.left() + plot.width() * i / GridLines;
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.drawLine(x, plot.top(), x, plot.bottom());
    }
    painter.setPen(Qt::black);
    painter.drawRect(plot);

    const std::vector<TrendSeries::Point> none;
    const std::vector<TrendSeries::Point>& points = series_ ? series_->Points() : none;
    double low = INFINITY, high = -INFINITY;
    for (const TrendSeries::Point& p : points) {
        const double v = p.values[column_];
        if (std::isnan(v)) continue;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    if (!std::isfinite(low)) {
        painter.drawText(plot, Qt::AlignCenter, "No measured values logged");
        return;
    }
    if (high - low < std::abs(high) * 1e-9 + 1e-15) {
        // A flat trend sits in the middle of a small range around it.
        const double pad = std::max(std::abs(high) * 0.05, 1e-12);
        low -= pad;
        high += pad;
    }
    const double span = std::max(points.back().seconds, 1.0);
    const auto xOf = [&](double seconds) { return plot.left() + seconds / span * plot.width(); };
    const auto yOf = [&](double v) {
        return plot.bottom() - (v - low) / (high - low) * plot.height();
    };

    const QString unit = ColumnUnit(column_);
    for (int i = 0; i <= GridLines; ++i) {
        const double v = high - (high - low) * i / GridLines;
        const int y = plot.top() + plot.height() * i / GridLines;
        painter.drawText(QRect(0, y - 8, LeftMargin - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                         TrendValueText(v, unit));
        const int x = plot.left() + plot.width() * i / GridLines;
        painter.drawText(QRect(x - 40, plot.bottom() + 4, 80, 16), Qt::AlignCenter,
                         ElapsedText(span * i / GridLines));
    }

    QPainterPath path;
    bool drawing = false;
    for (const TrendSeries::Point& p : points) {
        const double v = p.values[column_];
        if (std::isnan(v)) {
            drawing = false;
            continue;
        }
        const QPointF at(xOf(p.seconds), yOf(v));
        if (drawing) {
            path.lineTo(at);
        } else {
            path.moveTo(at);
            // A lone value between gaps still shows.
            path.addEllipse(at, 1.5, 1.5);
            path.moveTo(at);
            drawing = true;
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 200), 1.5));
    painter.setClipRect(plot);
    painter.drawPath(path);
}

}  // namespace wavetrak
