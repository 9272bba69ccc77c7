#pragma once

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include "print/PageCanvas.h"

namespace wavetrak {

// The report's font at a size: Liberation Sans, metric-compatible with Arial.
QFont ReportFont(int points);

// The report's page canvas on a printer or PDF writer, through a painter already begun on
// it. Text is placed by its top left corner, as the report's layout measures it.
class PainterCanvas : public PageCanvas {
  public:
    PainterCanvas(QPainter& painter, QPagedPaintDevice& device);

    int PageWidth() const override;
    int PageHeight() const override;
    int TextHeight(int points) const override;

    void DrawText(int x, int y, int points, std::string_view text) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void DrawRule(int x1, int x2, int y, int penWidth) override;
    void NewPage() override;

  private:
    QPainter& painter_;
    QPagedPaintDevice& device_;
};

}  // namespace wavetrak
