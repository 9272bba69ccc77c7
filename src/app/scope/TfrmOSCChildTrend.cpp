// The measurement trend log of a window: one line per frame with new traces while it
// runs, and its plot on the "Trend" page.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTabWidget>

#include "TfrmOSCChild.h"
#include "TrendPlot.h"
#include "scope/trend/TrendLine.h"

namespace wavetrak {
namespace {

constexpr int TrendFlushMs = 1000;

}  // namespace

void TfrmOSCChild::ConnectTrend() {
    c_.TrendPlot1->SetSeries(&trendSeries_);
    connect(c_.TrendChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) c_.TrendPlot1->SetColumn(static_cast<std::size_t>(index));
    });
    connect(c_.StartTrendLog1, &QAction::triggered, this, &TfrmOSCChild::StartTrendLog1Click);
    connect(c_.StopTrendLog1, &QAction::triggered, this, &TfrmOSCChild::StopTrendLog);
    trendFlush_.setInterval(TrendFlushMs);
    connect(&trendFlush_, &QTimer::timeout, this, [this] { trendLog_.Flush(); });
}

void TfrmOSCChild::StartTrendLog1Click() {
    RunSaveDialog("TrendLogDialog", "Start Trend Log", "CSV Files (*.csv)", "csv",
                  [this](const QString& path) { StartTrendLog(path); });
}

// A file that cannot be written is reported and the run goes on without a log.
void TfrmOSCChild::StartTrendLog(const QString& path) {
    const FileStatus started = trendLog_.Start(
        std::filesystem::path(QFile::encodeName(path).toStdString()), TrendLogHeader());
    if (!started.ok()) {
        ShowTrendState();
        ShowFileError("The trend log cannot be written.\n" + FileErrorMessage(started));
        return;
    }
    trendSeries_.Clear();
    trendFlush_.start();
    ShowTrendState();
    c_.TrendPlot1->update();
}

void TfrmOSCChild::StopTrendLog() {
    trendLog_.Stop();
    trendFlush_.stop();
    ShowTrendState();
}

// A full disk ends the log with a message; every line before stays in the file.
void TfrmOSCChild::AppendTrendLine(std::int64_t stampMs) {
    if (!trendLog_.IsOpen()) return;
    const FileStatus written = trendLog_.Append(
        TrendLogLine(LocalTimeStamp(stampMs), model_.Parameters(), model_.MoreParameters()));
    if (!written.ok()) {
        StopTrendLog();
        ShowFileError("The trend log has stopped; the lines written before are kept.\n" +
                      FileErrorMessage(written));
        return;
    }
    trendSeries_.Add(stampMs, model_.Parameters());
    if (c_.PageControl1->currentWidget() == c_.TabSheet4) {
        ShowTrendState();
        c_.TrendPlot1->update();
    }
}

void TfrmOSCChild::ShowTrendState() {
    const bool open = trendLog_.IsOpen();
    c_.StartTrendLog1->setEnabled(!open);
    c_.StopTrendLog1->setEnabled(open);
    const QString file = QFile::decodeName(trendLog_.Path().c_str());
    QString text = "No trend log";
    if (open) {
        text = QString("Logging %1 lines to %2").arg(trendLog_.Lines()).arg(file);
    } else if (!file.isEmpty()) {
        text = QString("Stopped: %1 lines in %2").arg(trendLog_.Lines()).arg(file);
    }
    c_.TrendFile->setText(text);
    c_.TrendFile->setToolTip(file);
}

}  // namespace wavetrak
