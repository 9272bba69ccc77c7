#include "TrendPlot.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "scope/trend/TrendPlotPicture.h"

namespace wavetrak {

TrendPlot::TrendPlot(QWidget* parent) : QWidget(parent) {
    // Qt then does not clear the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TrendPlot::SetColumn(std::size_t column) {
    column_ = std::min(column, ParameterLabelCount - 1);
    update();
}

void TrendPlot::paintEvent(QPaintEvent*) {
    static const TrendSeries none;
    const TrendPlotLayout layout =
        LayOutTrendPlot(series_ ? *series_ : none, column_, width(), height(), {});
    const RgbImage picture = DrawTrendPlot(layout);
    const QImage image(picture.Rgb().data(), static_cast<int>(picture.Width()),
                       static_cast<int>(picture.Height()),
                       static_cast<qsizetype>(picture.Width() * 3), QImage::Format_RGB888);
    QPainter painter(this);
    // The core's picture is never smaller than a minimum size: a smaller widget shows it
    // scaled down.
    painter.drawImage(rect(), image);
}

}  // namespace wavetrak
