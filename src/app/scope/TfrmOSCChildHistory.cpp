// The window's frame history: kept while it runs, browsed while it is stopped, exported
// as a folder of data files by a job of its own.
#include <QAction>
#include <QSlider>

#include "ScopeWindowDialogs.h"
#include "TfrmOSCChild.h"

namespace wavetrak {

void TfrmOSCChild::ConnectHistory() {
    connect(c_.HistorySlider, &QSlider::valueChanged, this, [this](int age) {
        Apply(window_.ShowHistoryAge(static_cast<std::size_t>(age), Running()));
    });
    connect(c_.ExportHistory1, &QAction::triggered, this, [this] {
        OpenFolderDialog(this, "ExportHistoryDialog", "Export History",
                         [this](const QString& folder) { ExportHistoryTo(folder); });
    });
    connect(&historyExport_, &HistoryExportJob::finished, this,
            [this] { Apply(window_.ExportDone(Running())); });
}

void TfrmOSCChild::ExportHistoryTo(const QString& folder) {
    const ScopeWindowUpdate started = window_.ExportHistory(Running());
    Apply(started);
    if (started.exportHistory) historyExport_.Start(folder, window_.History());
}

}  // namespace wavetrak
