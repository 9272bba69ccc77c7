/*
 * Builds the whole menu bar and hands back pointers to the actions the caller needs. The Control
 * menu is generated from the rows of ControlMenuRows, whose picks go to the handler; the other
 * items are only created here, and the caller connects them. Submenus are looked up by caption and
 * made on first use, so rows with the same path share one. The menus and the bar own the objects,
 * so the returned pointers are good only as long as the bar.
 */
#include "MainMenus.h"

#include <QMenuBar>

#include "MenuMnemonicCycle.h"

namespace wavetrak {
namespace {

// The shortcut is shown in the menu; the key itself is handled by the main window's key
// handler, which does not look at whether the item is enabled.
QAction* Item(QMenu& menu, const QString& caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu.addAction(caption);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // With this context the shortcut is not active across the window, so the action does not
        // compete with that key handler.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    return action;
}

QMenu* SubmenuAt(QMenu& parent, const QString& caption) {
    for (QAction* action : parent.actions()) {
        // The match is on the exact caption, any "&" included, and plain items are passed over.
        if (action->menu() != nullptr && action->text() == caption) return action->menu();
    }
    return parent.addMenu(caption);
}

QMenu* MenuForPath(QMenu& control, const std::vector<std::string_view>& path, std::size_t depth) {
    QMenu* menu = &control;
    // Depth 0 gives the Control menu itself; depth must not exceed the length of path.
    for (std::size_t i = 0; i < depth; ++i) menu = SubmenuAt(*menu, QString::fromUtf8(path[i]));
    return menu;
}

// The Control menu's entry a row stands under, once: its submenu, or its single item.
void NoteControlEntry(MainMenuItems& items, ControlId id, QAction* entry) {
    for (const auto& [known, action] : items.control) {
        // The first entry noted for an id stays, so further rows of the same submenu change
        // nothing.
        if (known == id) return;
    }
    items.control.emplace_back(id, entry);
}

void BuildControlMenu(QMenu& control, MainMenuItems& items, const ControlHandler& handler) {
    for (const ControlRow& row : ControlMenuRows()) {
        // A single item's last path element is the item, not a submenu: with one element the depth
        // is 0 and the item goes straight into Control, with two it goes into the submenu path[0].
        const std::size_t depth = row.IsSingleItem() ? row.path.size() - 1 : row.path.size();
        QMenu* menu = MenuForPath(control, row.path, depth);
        // The entry is the top submenu, path[0], even for a row nested deeper, so disabling it
        // shuts off the whole branch. MenuForPath has already made that submenu, so this finds it
        // and adds none.
        if (depth > 0)
            NoteControlEntry(items, row.menu,
                             SubmenuAt(control, QString::fromUtf8(row.path[0]))->menuAction());
        for (const ControlItem& item : row.items) {
            QAction* action = menu->addAction(QString::fromUtf8(item.caption));
            const std::uint16_t tag = item.tag;
            // The row is captured by reference and must outlive the action, so the table has to
            // stay in place; the tag and the handler are copied.
            QObject::connect(action, &QAction::triggered,
                             [&row, tag, handler] { handler(row, tag); });
            if (row.id == ControlRowId::TimeScale) items.timeScale.push_back(action);
            if (depth == 0) NoteControlEntry(items, row.menu, action);
        }
    }
}

}  // namespace

// The fixed items are answered from their fields, the Control entries from the list gathered while
// building. Call it only on a built struct, since SetConnection goes through the setConnection
// pointer, and check the result for null.
QAction* MainMenuItems::Item(ControlId id) const {
    switch (id) {
        case ControlId::FileNew:
            return newItem;
        case ControlId::FileOpen:
            return open;
        case ControlId::FileSave:
            return save;
        case ControlId::FilePrint:
            return print;
        case ControlId::FilePrintSetup:
            return printSetup;
        case ControlId::SetConnection:
            return setConnection->menuAction();
        case ControlId::CommPortSetting:
            return commPortSetting;
        case ControlId::ColorSetting:
            return colorSetting;
        default:
            break;
    }
    for (const auto& [entry, action] : control) {
        if (entry == id) return action;
    }
    return nullptr;
}

MainMenuItems BuildMainMenus(QMenuBar& bar, const ControlHandler& handler) {
    MainMenuItems items;
    QMenu* file = bar.addMenu(QStringLiteral("&File"));
    items.newItem = Item(*file, QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    file->addSeparator();
    items.open = Item(*file, QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    items.save = Item(*file, QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    items.print = Item(*file, QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    items.printSetup = Item(*file, QStringLiteral("P&rint Setup"));
    file->addSeparator();
    items.exit = Item(*file, QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu* control = bar.addMenu(QStringLiteral("&Control"));
    BuildControlMenu(*control, items, handler);
    // This must follow BuildControlMenu: the lookup then finds the table's Math submenu, and the
    // separator and both items land below its rows.
    QMenu* math = SubmenuAt(*control, QStringLiteral("Math"));
    math->addSeparator();
    items.ch1MinusReference = Item(*math, QStringLiteral("CH1 - REF"));
    items.ch2MinusReference = Item(*math, QStringLiteral("CH2 - REF"));

    items.windows = bar.addMenu(QStringLiteral("&Windows"));
    items.cascade = Item(*items.windows, QStringLiteral("&Cascade"));
    items.tile = Item(*items.windows, QStringLiteral("&Tile"));

    QMenu* config = bar.addMenu(QStringLiteral("&Config"));
    items.setConnection = config->addMenu(QStringLiteral("Set Connection"));
    items.usb = Item(*items.setConnection, QStringLiteral("USB"));
    items.comm = Item(*items.setConnection, QStringLiteral("Comm"));
    // No action group ties the two, so checking one does not clear the other; whoever changes the
    // connection sets both.
    items.usb->setCheckable(true);
    items.comm->setCheckable(true);
    items.comm->setChecked(true);
    items.commPortSetting =
        Item(*config, QStringLiteral("Comm. Port Setting"), QKeySequence(Qt::CTRL | Qt::Key_C));
    items.colorSetting = Item(*config, QStringLiteral("Color Setting"));

    QMenu* about = bar.addMenu(QStringLiteral("&About"));
    items.about = Item(*about, QStringLiteral("About &Wavetrak"));
    items.help = Item(*about, QStringLiteral("&Help"), QKeySequence(Qt::CTRL | Qt::Key_H));
    // Comes last because its constructor goes through the bar's menus once; a menu added later
    // would not be watched. The bar is its parent and deletes it.
    new MenuMnemonicCycle(bar);
    return items;
}

}  // namespace wavetrak
