/*
 * Wraps a QTimer and passes its expiries, and its real starts and stops, to two optional handlers.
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
    // QTimer::start would begin a running interval again.
    if (timer_.isActive()) return;
    timer_.start();
    if (activityHandler_) activityHandler_(true);
}

void QtLinkTimer::Stop() {
    if (!timer_.isActive()) return;
    timer_.stop();
    if (activityHandler_) activityHandler_(false);
}

}  // namespace wavetrak
