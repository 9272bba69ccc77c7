// The window's frame history: kept while it runs, browsed while it is stopped, exported
// as a folder of data files.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSlider>
#include <QThread>
#include <memory>

#include "ScopeWindowDialogs.h"
#include "TfrmOSCChild.h"
#include "files/HistoryExport.h"

namespace wavetrak {

void TfrmOSCChild::ConnectHistory() {
    connect(c_.HistorySlider, &QSlider::valueChanged, this, [this](int age) {
        Apply(window_.ShowHistoryAge(static_cast<std::size_t>(age), Running()));
    });
    connect(c_.ExportHistory1, &QAction::triggered, this, [this] {
        OpenFolderDialog(this, "ExportHistoryDialog", "Export History",
                         [this](const QString& folder) { ExportHistoryTo(folder); });
    });
}

// A few hundred data files, each flushed to the disk, take seconds: they are written
// from a copy of the history on a thread of their own, and the window hears the outcome.
void TfrmOSCChild::ExportHistoryTo(const QString& folder) {
    const ScopeWindowUpdate started = window_.ExportHistory(Running());
    Apply(started);
    if (!started.exportHistory) return;
    auto copy = std::make_shared<const FrameHistory>(window_.History());
    const std::filesystem::path target = LocalPath(folder);
    QPointer<TfrmOSCChild> self(this);
    QThread* thread = QThread::create([copy, target, self, folder] {
        const HistoryExportOutcome outcome = wavetrak::ExportHistory(target, *copy);
        QMetaObject::invokeMethod(
            qApp,
            [self, outcome, frames = copy->Size(), folder] {
                if (self) self->ExportFinished(outcome, frames, folder);
            },
            Qt::QueuedConnection);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void TfrmOSCChild::ExportFinished(const HistoryExportOutcome& outcome, std::size_t frames,
                                  const QString& folder) {
    Apply(window_.ExportDone(Running()));
    if (!outcome.status.ok()) {
        return ShowErrorBox(this, HistoryExportFailureText(outcome, LocalPath(folder)));
    }
    ShowInformationBox(this, "ExportHistoryDone",
                       QString("%1 frames exported to\n%2\nwith their index in %3.")
                           .arg(frames)
                           .arg(folder, QString::fromLatin1(HistoryIndexFileName)));
}

}  // namespace wavetrak
