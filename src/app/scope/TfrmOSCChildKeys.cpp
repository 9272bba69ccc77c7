// The window previews keys and events of its controls: "Copy Picture", the main window's
// Ctrl shortcuts, the front panel's keys on the picture, the contrast slider's end of
// scroll (or the wheel's rest), a press on the page tabs.
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "ScopeKeys.h"
#include "ScopeScreen.h"
#include "TfrmOSCChild.h"

namespace wavetrak {
namespace {

constexpr int ContrastWheelRestMs = 300;

}  // namespace

void TfrmOSCChild::WatchKeys() {
    contrastWheelRest_.setSingleShot(true);
    contrastWheelRest_.setInterval(ContrastWheelRestMs);
    connect(&contrastWheelRest_, &QTimer::timeout, this, &TfrmOSCChild::ScrollBar1Scroll);
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

bool TfrmOSCChild::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // "Copy Picture" comes before the main window's Ctrl keys on the "Scope" page.
            if (ShownPage() == ScopePage::Scope &&
                IsCopyPictureKey(*static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            // The notes memo keeps its editing keys ahead of any shortcut of the main window.
            if (watched == c_.Memo1 && IsMemoEditingKey(*static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            if (ShownPage() == ScopePage::Scope &&
                IsCopyPictureKey(*static_cast<QKeyEvent*>(event))) {
                CopyPictureClick();
                return true;
            }
            if (watched == c_.PaintBox1 && PictureKey(static_cast<QKeyEvent*>(event))) {
                return true;
            }
            if (ForwardShortcut(watched, static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::KeyRelease:
            if (watched == c_.ScrollBar1 && IsScrollKey(static_cast<QKeyEvent*>(event)->key())) {
                ScrollBar1Scroll();
            }
            break;
        case QEvent::MouseButtonRelease:
            // The end of a drag or of a click on the arrows or the track.
            if (watched == c_.ScrollBar1) ScrollBar1Scroll();
            break;
        case QEvent::MouseButtonPress:
            if (watched == c_.PageControl1->tabBar()) PageControl1Change();
            break;
        case QEvent::Wheel:
            if (watched == c_.ScrollBar1) contrastWheelRest_.start();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

bool TfrmOSCChild::ForwardShortcut(QObject* watched, QKeyEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier) || IsModifierKey(event->key())) return false;
    // A key press is looked at once, where it is first delivered: one that the focused
    // control ignores travels on through its parents, and must not reach the main
    // window from there (Ctrl+X ignored by an empty memo would end the program).
    QWidget* focus = QApplication::focusWidget();
    const bool focusInside = focus != nullptr && (focus == this || isAncestorOf(focus));
    if (watched != (focusInside ? static_cast<QObject*>(focus) : this)) return false;
    if (focus == c_.Memo1 && IsMemoEditingKey(*event)) return false;
    return host_.ShortcutKey(event->key());
}

// Only the picture takes these keys, so the notes memo, the lists and the slider keep
// theirs; none of them carries Ctrl, so the main window's shortcuts stay as they are.
bool TfrmOSCChild::PictureKey(QKeyEvent* event) {
    if (const int step = HistoryStepOf(*event)) {
        Apply(window_.StepHistory(step, Running()));
        return true;
    }
    const std::optional<FrontPanelKey> key = FrontPanelKeyOf(*event);
    if (!key) return false;
    PressFrontPanelKey(*key);
    return true;
}

// The same messages as the controls the keys stand for, through the same sending: a
// marker's command from the model as after a drag, the rest as the menus send them.
void TfrmOSCChild::PressFrontPanelKey(FrontPanelKey key) {
    const FrontPanelPress press = frontPanel_.Press(key, model_.Scales());
    if (press.marker) Apply(model_.StepMarker(press.marker->target, press.marker->steps));
    if (press.message) host_.Instrument().SendCommand(press.message->values, press.message->code);
    if (press.scale) Apply(model_.ScaleSent(*press.scale));
    if (press.levelToMiddle) Apply(model_.TriggerLevelSentToMiddle());
}

}  // namespace wavetrak
