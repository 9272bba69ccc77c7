/*
 * Turns the end of a scroll on the watched slider into one contrast command. An event filter sees
 * key and mouse releases and sends at once, while wheel events go through a single-shot timer;
 * both paths end in ScrollBar1Scroll, which reads the slider's value at that moment.
 */
#include "ContrastSlider.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "ScopeKeys.h"

namespace wavetrak {
namespace {

constexpr int WheelRestMs = 300;

}  // namespace

ContrastSlider::ContrastSlider(ScopeWindowHost& host) : host_(host) {
    wheelRest_.setSingleShot(true);
    wheelRest_.setInterval(WheelRestMs);
    connect(&wheelRest_, &QTimer::timeout, this, &ContrastSlider::ScrollBar1Scroll);
}

void ContrastSlider::Watch(QScrollBar& slider) {
    slider_ = &slider;
    slider.installEventFilter(this);
}

bool ContrastSlider::eventFilter(QObject* watched, QEvent* event) {
    if (watched != slider_) return false;
    switch (event->type()) {
        case QEvent::KeyRelease:
            if (IsScrollKey(static_cast<QKeyEvent*>(event)->key())) ScrollBar1Scroll();
            break;
        case QEvent::MouseButtonRelease:
            ScrollBar1Scroll();
            break;
        case QEvent::Wheel:
            // Starting a running timer restarts it, so notches less than 300 ms apart give a
            // single command after the last.
            wheelRest_.start();
            break;
        default:
            break;
    }
    // False lets the slider handle the event itself as well.
    return false;
}

void ContrastSlider::ScrollBar1Scroll() {
    const int position = slider_->value();
    host_.Instrument().SendKnobCommand(static_cast<std::uint16_t>(position), KnobKind::Contrast);
    slider_->setToolTip(QString("Contrast Setting (%1%)").arg(position));
}

}  // namespace wavetrak
