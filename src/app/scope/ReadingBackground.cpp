#include "ReadingBackground.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>
#include <map>
#include <optional>

namespace wavetrak {
namespace {

constexpr int SampleSide = 64;

// The middle of a sample the style painted: its colour when the style painted it flat there.
std::optional<QColor> FlatColour(const QImage& sample) {
    // With a side of 64 the probes are (32, 32), (21, 40) and (42, 40), so a gradient in either
    // direction shows up as a difference.
    const QColor colour = sample.pixelColor(SampleSide / 2, SampleSide / 2);
    for (const QPoint at : {QPoint(SampleSide / 3, SampleSide / 2 + 8),
                            QPoint(2 * SampleSide / 3, SampleSide / 2 + 8)}) {
        if (sample.pixelColor(at) != colour) return std::nullopt;
    }
    // A style that paints nothing here leaves the sample transparent, which is no colour to fill
    // with.
    if (colour.alpha() != 255) return std::nullopt;
    return colour;
}

// The page area of a tab widget is painted with its frame.
QImage PageSample(const QTabWidget& tabs) {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(&tabs);
    option.rect = QRect(0, 0, SampleSide, SampleSide);
    option.shape = QTabBar::RoundedNorth;
    QImage sample(SampleSide, SampleSide, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it needs a known start.
    sample.fill(Qt::transparent);
    QPainter painter(&sample);
    tabs.style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, &tabs);
    return sample;
}

// A group box may shade the page inside its frame.
QImage GroupSample(QImage page, const QGroupBox& box) {
    // The page arrives by value, so drawing this box leaves the caller's sample clean for the next
    // one.
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.rect = QRect(0, 0, SampleSide, SampleSide);
    option.subControls = QStyle::SC_GroupBoxFrame;
    option.features = QStyleOptionFrame::None;
    QPainter painter(&page);
    box.style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, &box);
    return page;
}

// Each reading takes the colour of the page sample, or of its group box over it.
void FillWithColourOf(const QImage& page, std::span<QLabel* const> readings) {
    const std::optional<QColor> pageColour = FlatColour(page);
    if (!pageColour) return;
    // Each group box is sampled once, however many readings it holds.
    std::map<const QGroupBox*, std::optional<QColor>> boxColours;
    for (QLabel* label : readings) {
        if (label == nullptr) continue;
        std::optional<QColor> colour = pageColour;
        if (const auto* box = qobject_cast<const QGroupBox*>(label->parentWidget())) {
            auto [at, added] = boxColours.try_emplace(box);
            if (added) at->second = FlatColour(GroupSample(page, *box));
            colour = at->second;
        }
        if (!colour) continue;
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, *colour);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
    }
}

}  // namespace

void FillReadingsWithPageColour(const ScopeWindowControls& c) {
    std::vector<QLabel*> readings{c.C1A,  c.C1B,  c.C2A,  c.C2B,   c.CM1,         c.CM2,
                                  c.Cm3,  c.CM4,  c.CT1,  c.CT2,   c.C_DX,        c.C_Freq,
                                  c.C_X1, c.C_X2, c.C_DY, c.C_DY2, c.HistoryLabel};
    readings.insert(readings.end(), c.Parameters.begin(), c.Parameters.end());
    FillWithPageColour(*c.PageControl1, readings);
}

void FillWithPageColour(const QTabWidget& pages, std::span<QLabel* const> readings) {
    FillWithColourOf(PageSample(pages), readings);
}

void FillWithWindowColour(const QWidget& window, std::span<QLabel* const> readings) {
    QImage sample(SampleSide, SampleSide, QImage::Format_ARGB32);
    sample.fill(window.palette().color(QPalette::Window));
    FillWithColourOf(sample, readings);
}

}  // namespace wavetrak
