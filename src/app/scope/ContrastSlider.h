#pragma once

#include <QObject>
#include <QTimer>

#include "ScopeWindowHost.h"

class QScrollBar;

namespace wavetrak {

// The contrast slider of a scope window sends its setting once a scroll has ended: at the
// release of a key or of the mouse (a drag, a click on the arrows or the track), or when
// the wheel, which has no end of scroll, has rested.
class ContrastSlider : public QObject {
    Q_OBJECT
  public:
    explicit ContrastSlider(ScopeWindowHost& host);

    void Watch(QScrollBar& slider);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ScrollBar1Scroll();

    QScrollBar* slider_ = nullptr;
    ScopeWindowHost& host_;
    QTimer wheelRest_;
};

}  // namespace wavetrak
