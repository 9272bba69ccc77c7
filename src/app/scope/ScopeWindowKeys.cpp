#include "ScopeWindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWidget>

#include "ScopeKeys.h"
#include "ScopeWindowShow.h"

namespace wavetrak {

ScopeWindowKeys::ScopeWindowKeys(QWidget& window, const ScopeWindowControls& controls,
                                 ScopeWindowHost& host, const ScopeViewModel& model)
    : window_(window), c_(controls), host_(host), model_(model) {}

void ScopeWindowKeys::Watch() {
    window_.installEventFilter(this);
    for (QWidget* child : window_.findChildren<QWidget*>()) child->installEventFilter(this);
}

bool ScopeWindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        KeepsShortcut(watched, *static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        return KeyPress(watched, *static_cast<QKeyEvent*>(event));
    }
    return false;
}

// "Copy Picture" on the "Scope" page, and the memo's editing keys while it has the focus.
bool ScopeWindowKeys::KeepsShortcut(QObject* watched, const QKeyEvent& event) const {
    if (ShownPage(c_) == ScopePage::Scope && IsCopyPictureKey(event)) return true;
    return watched == c_.Memo1 && IsMemoEditingKey(event);
}

bool ScopeWindowKeys::KeyPress(QObject* watched, const QKeyEvent& event) {
    if (ShownPage(c_) == ScopePage::Scope && IsCopyPictureKey(event)) {
        emit copyPicturePressed();
        return true;
    }
    if (watched == c_.PaintBox1 && PictureKey(event)) return true;
    return ForwardShortcut(watched, event);
}

bool ScopeWindowKeys::ForwardShortcut(QObject* watched, const QKeyEvent& event) {
    if (!(event.modifiers() & Qt::ControlModifier) || IsModifierKey(event.key())) return false;
    // A key press is looked at once, where it is first delivered: one that the focused
    // control ignores travels on through its parents, and must not reach the main
    // window from there (Ctrl+X ignored by an empty memo would end the program).
    QWidget* focus = QApplication::focusWidget();
    const bool focusInside = focus != nullptr && (focus == &window_ || window_.isAncestorOf(focus));
    if (watched != (focusInside ? static_cast<QObject*>(focus) : &window_)) return false;
    if (focus == c_.Memo1 && IsMemoEditingKey(event)) return false;
    // The host may close the window here: nothing of it is touched after a true.
    return host_.ShortcutKey(event.key());
}

// Only the picture takes these keys, so the notes memo, the lists and the slider keep
// theirs; none of them carries Ctrl, so the main window's shortcuts stay as they are.
bool ScopeWindowKeys::PictureKey(const QKeyEvent& event) {
    if (const int step = HistoryStepOf(event)) {
        emit historyStepped(step);
        return true;
    }
    const std::optional<FrontPanelKey> key = FrontPanelKeyOf(event);
    if (!key) return false;
    emit frontPanelPressed(frontPanel_.Press(*key, model_.Scales()));
    return true;
}

}  // namespace wavetrak
