#include "MenuMnemonicCycle.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace wavetrak {
namespace {

bool HasMnemonic(const QAction* action, int key) {
    return action->isVisible() && action->isEnabled() &&
           QKeySequence::mnemonic(action->text()) == QKeySequence(Qt::ALT | key);
}

}  // namespace

MenuMnemonicCycle::MenuMnemonicCycle(QMenuBar& bar) : QObject(&bar), bar_(bar) {
    for (QAction* action : bar.actions()) {
        if (action->menu() != nullptr) action->menu()->installEventFilter(this);
    }
}

// With Alt held the menu bar's own shortcut would take the key first; claiming the
// shortcut override makes it a plain key press of the open menu.
bool MenuMnemonicCycle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* open = qobject_cast<QMenu*>(watched);
    QAction* next = open ? NextMenu(*open, *static_cast<QKeyEvent*>(event)) : nullptr;
    if (next == nullptr) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
    } else {
        bar_.setActiveAction(next);
    }
    return true;
}

// The next menu of the open one's letter, wrapping round.
QAction* MenuMnemonicCycle::NextMenu(const QMenu& open, const QKeyEvent& key) const {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if ((modifiers != Qt::NoModifier && modifiers != Qt::AltModifier) || key.key() < Qt::Key_A ||
        key.key() > Qt::Key_Z || !HasMnemonic(open.menuAction(), key.key()))
        return nullptr;
    for (const QAction* item : open.actions()) {
        if (HasMnemonic(item, key.key())) return nullptr;
    }
    const QList<QAction*> menus = bar_.actions();
    const qsizetype here = menus.indexOf(open.menuAction());
    if (here < 0) return nullptr;
    for (qsizetype step = 1; step < menus.size(); ++step) {
        QAction* next = menus[(here + step) % menus.size()];
        if (next->menu() != nullptr && HasMnemonic(next, key.key())) return next;
    }
    return nullptr;
}

}  // namespace wavetrak
