#pragma once

#include <QObject>
#include <QString>

#include "files/HistoryExport.h"

class QWidget;

namespace wavetrak {

// The export of a window's frame history into a folder. A few hundred data files, each
// flushed to the disk, take seconds: they are written from a copy of the history on a
// thread of their own. The outcome comes back on the GUI thread: the job says it has
// ended (finished), then tells the user in a box on the window. A job whose window has
// gone by then says nothing.
class HistoryExportJob : public QObject {
    Q_OBJECT
  public:
    explicit HistoryExportJob(QWidget& window);

    void Start(const QString& folder, const FrameHistory& history);

  signals:
    void finished();

  private:
    void Report(const HistoryExportOutcome& outcome, std::size_t frames, const QString& folder);

    QWidget& window_;
};

}  // namespace wavetrak
