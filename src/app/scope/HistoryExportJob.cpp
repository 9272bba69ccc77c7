/*
 * Writes a copy of the frame history on a worker thread and reports the outcome on the GUI thread.
 */
#include "HistoryExportJob.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <memory>

#include "ScopeWindowDialogs.h"

namespace wavetrak {

HistoryExportJob::HistoryExportJob(QWidget& window) : window_(window) {}

void HistoryExportJob::Start(const QString& folder, const FrameHistory& history) {
    // The worker shares this copy, so the caller's history may change or go away while files are
    // being written.
    auto copy = std::make_shared<const FrameHistory>(history);
    const std::filesystem::path target = LocalPath(folder);
    QPointer<HistoryExportJob> self(this);
    QThread* thread = QThread::create([copy, target, self, folder] {
        const HistoryExportOutcome outcome = ExportHistory(target, *copy);
        // Posted to qApp rather than to the job, which may be deleted meanwhile; self is then null
        // and the outcome is dropped.
        QMetaObject::invokeMethod(
            qApp,
            [self, outcome, frames = copy->Size(), folder] {
                if (self) self->Report(outcome, frames, folder);
            },
            Qt::QueuedConnection);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void HistoryExportJob::Report(const HistoryExportOutcome& outcome, std::size_t frames,
                              const QString& folder) {
    // Emitted before either box, on success and failure alike.
    emit finished();
    if (!outcome.status.ok()) {
        return ShowErrorBox(&window_, HistoryExportFailureText(outcome, LocalPath(folder)));
    }
    ShowInformationBox(&window_, "ExportHistoryDone",
                       QString::fromStdString(HistoryExportDoneText(frames, folder.toStdString())));
}

}  // namespace wavetrak
