// The measurement trend log of a window: one line per frame with new traces while it
// runs, and its plot on the "Trend" page.
#include <QAction>
#include <QComboBox>
#include <QDateTime>

#include "ScopeWindowDialogs.h"
#include "ScopeWindowShow.h"
#include "TfrmOSCChild.h"
#include "TrendPlot.h"

namespace wavetrak {

void TfrmOSCChild::ConnectTrend() {
    c_.TrendPlot1->SetSeries(&window_.Trend());
    connect(c_.TrendChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) c_.TrendPlot1->SetColumn(static_cast<std::size_t>(index));
    });
    connect(c_.StartTrendLog1, &QAction::triggered, this, [this] {
        OpenSaveDialog(
            this, "TrendLogDialog", "Start Trend Log", "CSV Files (*.csv)", "csv",
            [this](const QString& path) {
                Apply(window_.StartTrendLog(LocalPath(path), QDateTime::currentMSecsSinceEpoch()));
            });
    });
    connect(c_.StopTrendLog1, &QAction::triggered, this, [this] { Apply(window_.StopTrendLog()); });
    trendTicks_.setInterval(TrendRecorder::TickMs);
    connect(&trendTicks_, &QTimer::timeout, this,
            [this] { window_.FlushDue(QDateTime::currentMSecsSinceEpoch()); });
}

void TfrmOSCChild::ApplyTrend(const TrendLogUpdate& update) {
    if (update.ticking) {
        if (*update.ticking) {
            trendTicks_.start();
        } else {
            trendTicks_.stop();
        }
    }
    if (update.state) ShowTrendState(c_, *update.state);
    if (update.plotChanged) c_.TrendPlot1->update();
    if (!update.error.empty()) ShowErrorBox(this, update.error);
}

}  // namespace wavetrak
