/*
 * Classifies key presses by key code and held modifiers, in functions that keep no state and leave
 * acting on the answer to the caller. The modifier rules differ: the memo and copy tests need
 * Ctrl, the front-panel and history tests refuse Ctrl, Alt and Meta, and the remaining two look at
 * the key alone. No key is both a front-panel key and a history step, so those two can be asked in
 * either order.
 */
#include "ScopeKeys.h"

#include <QKeyEvent>

namespace wavetrak {

bool IsMemoEditingKey(const QKeyEvent& event) {
    // Shift is outside the mask, so Ctrl+Shift+C passes here as well as in IsCopyPictureKey; the
    // order in which a caller asks the two matters.
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) !=
        Qt::ControlModifier) {
        return false;
    }
    switch (event.key()) {
        case Qt::Key_C:
        case Qt::Key_X:
        case Qt::Key_V:
        case Qt::Key_A:
        case Qt::Key_Z:
            return true;
        default:
            return false;
    }
}

bool IsCopyPictureKey(const QKeyEvent& event) {
    // The keypad flag is masked out before the exact comparison, which would otherwise fail on it.
    const Qt::KeyboardModifiers held =
        event.modifiers() &
        (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    return event.key() == Qt::Key_C && held == (Qt::ControlModifier | Qt::ShiftModifier);
}

bool IsModifierKey(int key) {
    switch (key) {
        case Qt::Key_Control:
        case Qt::Key_Shift:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
            return true;
        default:
            return false;
    }
}

bool IsScrollKey(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

namespace {

bool PlainKey(const QKeyEvent& event) {
    // Shift and the keypad flag are not tested, so "+" counts whether typed with Shift or on the
    // keypad.
    return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

}  // namespace

std::optional<FrontPanelKey> FrontPanelKeyOf(const QKeyEvent& event) {
    // Keeps Ctrl+A, a memo editing key, from also being read as AutoSet.
    if (!PlainKey(event)) return std::nullopt;
    using K = FrontPanelKey;
    switch (event.key()) {
        case Qt::Key_Up:
            return K::PositionUp;
        case Qt::Key_Down:
            return K::PositionDown;
        case Qt::Key_Left:
            return K::TriggerLeft;
        case Qt::Key_Right:
            return K::TriggerRight;
        case Qt::Key_PageUp:
            return K::TimeBaseUp;
        case Qt::Key_PageDown:
            return K::TimeBaseDown;
        case Qt::Key_Plus:
            return K::VoltsUp;
        case Qt::Key_Minus:
            return K::VoltsDown;
        case Qt::Key_1:
            return K::SelectCh1;
        case Qt::Key_2:
            return K::SelectCh2;
        case Qt::Key_Space:
            return K::RunStop;
        case Qt::Key_A:
            return K::AutoSet;
        case Qt::Key_T:
            return K::Trigger50;
        default:
            return std::nullopt;
    }
}

int HistoryStepOf(const QKeyEvent& event) {
    // Zero means no step, so a caller can add the result to a frame position unconditionally.
    if (!PlainKey(event)) return 0;
    switch (event.key()) {
        case Qt::Key_Comma:
            return -1;
        case Qt::Key_Period:
            return 1;
        default:
            return 0;
    }
}

}  // namespace wavetrak
