#pragma once

#include <QObject>

namespace wavetrak::testing {

// A measurement reading that keeps its pixels for recent texts looks exactly like a plain
// label, whatever changed since it kept them.
class ReadingLabelTest : public QObject {
    Q_OBJECT

  private slots:
    void looksLikeAPlainLabelThroughEveryChange();
};

}  // namespace wavetrak::testing
