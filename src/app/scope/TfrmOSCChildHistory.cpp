// The window's frame history: kept while it runs, browsed while it is stopped, exported
// as a folder of data files.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QThread>
#include <cstring>
#include <memory>

#include "TfrmOSCChild.h"
#include "files/HistoryExport.h"
#include "scope/trend/TrendLine.h"

namespace wavetrak {

void TfrmOSCChild::ConnectHistory() {
    connect(c_.HistorySlider, &QSlider::valueChanged, this, [this](int age) {
        if (!RunsHere()) ShowHistoryEntry(history_.ShowAge(static_cast<std::size_t>(age)));
    });
    connect(c_.ExportHistory1, &QAction::triggered, this, &TfrmOSCChild::ExportHistory1Click);
    UpdateHistoryStrip();
}

void TfrmOSCChild::KeepAcquiredFrame(std::int64_t stampMs) {
    history_.Push(model_.Frame(), stampMs);
    AppendTrendLine(stampMs);
    UpdateHistoryStrip();
}

// The run of this window's own RUN/STOP button: the frames it gets are its history.
bool TfrmOSCChild::RunsHere() const {
    return host_.Instrument().Running() && c_.BitBtn1->text() == "STOP";
}

// Frame stepping as in a video player: "," one back, "." one on.
void TfrmOSCChild::StepHistory(int direction) {
    if (RunsHere() || history_.Empty()) return;
    if (!browsing_) {
        // The first step back leaves the frame shown; it is the newest kept one unless
        // something else was loaded since.
        const HistoryEntry* newest = history_.At(history_.Size() - 1);
        history_.ShowNewest();
        const bool showsNewest =
            std::memcmp(&newest->frame, &model_.Frame(), sizeof(TScopeFrame)) == 0;
        if (direction < 0 && showsNewest) {
            ShowHistoryEntry(history_.StepBack());
        } else if (!showsNewest) {
            ShowHistoryEntry(newest);
        }
        return;
    }
    ShowHistoryEntry(direction < 0 ? history_.StepBack() : history_.StepForward());
}

void TfrmOSCChild::ShowHistoryEntry(const HistoryEntry* entry) {
    if (entry == nullptr) return;
    browsing_ = true;
    Apply(model_.LoadFrame(entry->frame));
    UpdateHistoryStrip();
}

// RUN again: the newest kept frame is shown until the next one comes.
void TfrmOSCChild::ReturnToLive() {
    history_.ShowNewest();
    if (browsing_ && !history_.Empty()) Apply(model_.LoadFrame(history_.Shown()->frame));
    browsing_ = false;
    UpdateHistoryStrip();
}

void TfrmOSCChild::UpdateHistoryStrip() {
    const std::size_t size = history_.Size();
    const bool browsable = !RunsHere() && size > 1;
    QString text;
    if (browsing_ && history_.Shown() != nullptr) {
        const std::size_t age = *history_.ShownAge();
        text = QString("Frame %1 of %2, %3")
                   .arg(age + 1)
                   .arg(size)
                   .arg(QString::fromStdString(LocalTimeStamp(history_.Shown()->stampMs)));
    } else if (size == 0) {
        text = "History: no frames";
    } else {
        text = QString("History: %1 frame%2").arg(size).arg(size == 1 ? "" : "s");
    }
    if (c_.HistoryLabel->text() != text) c_.HistoryLabel->setText(text);
    const int last = size == 0 ? 0 : static_cast<int>(size - 1);
    // While this window runs, the disabled slider rests at its end, as at the newest frame,
    // instead of being repainted for every frame kept; the run's end sets the real range.
    const bool resting = RunsHere() && size > 1;
    const int maximum = resting ? 1 : last;
    const int value = resting     ? 1
                      : browsing_ ? static_cast<int>(history_.ShownAge().value_or(0))
                                  : last;
    if (c_.HistorySlider->maximum() != maximum || c_.HistorySlider->value() != value) {
        const QSignalBlocker blocker(c_.HistorySlider);
        c_.HistorySlider->setRange(0, maximum);
        c_.HistorySlider->setValue(value);
    }
    if (c_.HistorySlider->isEnabled() != browsable) c_.HistorySlider->setEnabled(browsable);
    const bool exportable = size != 0 && !exporting_;
    if (c_.ExportHistory1->isEnabled() != exportable) c_.ExportHistory1->setEnabled(exportable);
}

void TfrmOSCChild::ExportHistory1Click() {
    auto* dialog = new QFileDialog(this, "Export History");
    dialog->setObjectName("ExportHistoryDialog");
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &TfrmOSCChild::ExportHistoryTo);
    dialog->open();
}

// A few hundred data files, each flushed to the disk, take seconds: they are written
// from a copy of the history on a thread of their own, and the window hears the outcome.
void TfrmOSCChild::ExportHistoryTo(const QString& folder) {
    if (exporting_ || history_.Empty()) return;
    exporting_ = true;
    UpdateHistoryStrip();
    auto copy = std::make_shared<const FrameHistory>(history_);
    const std::filesystem::path target(QFile::encodeName(folder).toStdString());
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
    exporting_ = false;
    UpdateHistoryStrip();
    if (!outcome.status.ok()) {
        ShowFileError(HistoryExportFailureText(
            outcome, std::filesystem::path(QFile::encodeName(folder).toStdString())));
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Information, "Wavetrak",
                                QString("%1 frames exported to\n%2\nwith their index in %3.")
                                    .arg(frames)
                                    .arg(folder, QString::fromLatin1(HistoryIndexFileName)),
                                QMessageBox::Ok, this);
    box->setObjectName("ExportHistoryDone");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace wavetrak
