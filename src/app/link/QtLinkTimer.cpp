/*
 * Adapts QTimer to the link's timer interface and supplies such timers through one shared factory.
 */
#include "QtLinkTimer.h"

namespace wavetrak {

QtLinkTimer::QtLinkTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (handler_) handler_();
    });
}

void QtLinkTimer::Start() {
    // QTimer's own start would begin a running interval again.
    if (!timer_.isActive()) timer_.start();
}

namespace {

class QtTimers : public ShellTimers {
  public:
    std::unique_ptr<ShellTimer> MakeTimer() override { return std::make_unique<QtLinkTimer>(); }
};

}  // namespace

ShellTimers& QtShellTimers() {
    static QtTimers timers;
    return timers;
}

}  // namespace wavetrak
