/*
 * Builds the main window and routes its menus, toolbar buttons and Ctrl shortcuts to one set of
 * click handlers, so a command acts the same however it is given. The constructor creates the
 * window area and status panel first, then menus, toolbars and the timer, and calls FormCreate
 * last. Toolbar buttons come from a table and are dispatched by their action, some straight to the
 * instrument link. Keys arrive either at the window itself or at the status panel's hidden edit
 * field, which the timer focuses while no scope slot is in use.
 */
#include "TfrmMain.h"

#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "TfrmOSCChild.h"
#include "ToolIcons.h"
#include "base/CommandCodes.h"
#include "control/ToolbarTable.h"
#include "files/SettingsFile.h"

namespace wavetrak {
namespace {

constexpr int Timer2IntervalMs = 1000;
const QSize ToolButtonSize(23, 22);

}  // namespace

// setup.linkTimers is dereferenced here, so it must not be null; timer2_ is made from it.
TfrmMain::TfrmMain(MainWindowSetup setup, QWidget* parent)
    : QMainWindow(parent),
      settingsFile_(std::move(setup.settingsFile)),
      dataFolder_(std::move(setup.dataFolder)),
      manualFile_(std::move(setup.manualFile)),
      serialDeviceOverride_(std::move(setup.serialDeviceOverride)),
      usbBackendFactory_(std::move(setup.usbBackendFactory)),
      linkTimers_(*setup.linkTimers),
      messages_(*this),
      timer2_(linkTimers_.MakeTimer()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Wavetrak "));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(9);
    setFont(font);
    // The toolbars cannot be hidden: no context menu listing them.
    setContextMenuPolicy(Qt::NoContextMenu);

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(mdiArea_);
    status_ = new StatusPanelWidget(this);
    setStatusBar(nullptr);
    // The panel sits in a toolbar fixed to the bottom edge. Without margins, the row adds no space
    // of its own around the panel's fixed height.
    auto* statusHolder = new QToolBar(this);
    statusHolder->setObjectName(QStringLiteral("Panel1Holder"));
    statusHolder->setMovable(false);
    statusHolder->setFloatable(false);
    statusHolder->toggleViewAction()->setVisible(false);
    statusHolder->setAllowedAreas(Qt::BottomToolBarArea);
    statusHolder->layout()->setContentsMargins(0, 0, 0, 0);
    statusHolder->addWidget(status_);
    addToolBar(Qt::BottomToolBarArea, statusHolder);
    status_->Edit1()->installEventFilter(this);

    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        // Qt sends null when no window is active any longer.
        if (sub == nullptr) return;
        if (auto* window = qobject_cast<TfrmOSCChild*>(sub->widget())) window->FormActivate();
    });

    BuildMenus();
    BuildToolbars();
    timer2_->SetInterval(Timer2IntervalMs);
    timer2_->SetHandler([this] { Timer2Timer(); });
    // Comes last, when the menus, toolbars, status panel and timer handler are in place.
    FormCreate();
}

TfrmMain::~TfrmMain() {
    // The scope windows call back into the main window while they go.
    disconnect(mdiArea_, nullptr, this, nullptr);
    // Deleted here and not left to the parent: QObject deletes its children only after this
    // class's members are gone, too late for windows that still call back.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) delete sub;
}

void TfrmMain::BuildMenus() {
    // Rows of the control menus share one handler, told apart by row and tag; the fixed items
    // below are connected one by one.
    menus_ = BuildMainMenus(*menuBar(), [this](const ControlRow& row, std::uint16_t tag) {
        ControlItemClick(row, tag);
    });
    connect(menus_.newItem, &QAction::triggered, this, [this] { New1Click(); });
    connect(menus_.open, &QAction::triggered, this, &TfrmMain::Load1Click);
    connect(menus_.save, &QAction::triggered, this, &TfrmMain::Save1Click);
    connect(menus_.print, &QAction::triggered, this, &TfrmMain::Print1Click);
    connect(menus_.printSetup, &QAction::triggered, this, &TfrmMain::PrintSetup1Click);
    connect(menus_.exit, &QAction::triggered, this, &TfrmMain::Exit1Click);
    connect(menus_.cascade, &QAction::triggered, this, &TfrmMain::Cascade1Click);
    connect(menus_.tile, &QAction::triggered, this, &TfrmMain::Tile1Click);
    // The window list is built afresh each time the menu opens, so windows opened, closed or
    // renamed since then need no bookkeeping.
    connect(menus_.windows, &QMenu::aboutToShow, this, &TfrmMain::FillWindowsMenu);
    connect(menus_.usb, &QAction::triggered, this, &TfrmMain::USB1Click);
    connect(menus_.comm, &QAction::triggered, this, &TfrmMain::Com1Click);
    connect(menus_.commPortSetting, &QAction::triggered, this, &TfrmMain::CommPortSetting1Click);
    connect(menus_.colorSetting, &QAction::triggered, this, &TfrmMain::ColorSetting1Click);
    connect(menus_.about, &QAction::triggered, this, &TfrmMain::Aboutkx2600Click);
    connect(menus_.help, &QAction::triggered, this, &TfrmMain::Help1Click);
}

void TfrmMain::BuildToolbars() {
    for (const Toolbar& toolbar : MainToolbars()) {
        auto* bar = new QToolBar(QString::fromUtf8(toolbar.title), this);
        bar->setObjectName(QString::fromUtf8(toolbar.objectName));
        bar->setAllowedAreas(Qt::AllToolBarAreas);
        bar->setMovable(true);
        bar->setFloatable(false);
        bar->toggleViewAction()->setVisible(false);
        bar->setIconSize(QSize(16, 16));
        for (const ToolButton& button : toolbar.buttons) {
            if (button.action == ToolAction::Separator) {
                bar->addSeparator();
                continue;
            }
            // Keeps a pointer into the toolbar table, as the click handler in AddToolButton does,
            // so the table's entries must outlive this window. Separators are not recorded.
            toolButtons_.emplace_back(&button, AddToolButton(*bar, button));
        }
        addToolBar(Qt::TopToolBarArea, bar);
    }
}

// The hint serves as text, tooltip and object name, and ToolButtonAction finds the button by it.
// Two buttons with the same hint would leave the second out of reach there.
QAction* TfrmMain::AddToolButton(QToolBar& bar, const ToolButton& button) {
    QAction* action = bar.addAction(ToolIcon(button), QString::fromUtf8(button.hint));
    action->setToolTip(QString::fromUtf8(button.hint));
    action->setObjectName(QString::fromUtf8(button.hint));
    // The toolbar makes the button widget itself when the action is added, so its size can be set
    // only afterwards.
    if (QWidget* widget = bar.widgetForAction(action)) widget->setFixedSize(ToolButtonSize);
    connect(action, &QAction::triggered, this, [this, &button] { RunToolAction(button); });
    return action;
}

QAction* TfrmMain::ToolButtonAction(std::string_view hint) const {
    for (const auto& [button, action] : toolButtons_) {
        if (button->hint == hint) return action;
    }
    return nullptr;
}

void TfrmMain::RunToolAction(const ToolButton& button) {
    switch (button.action) {
        case ToolAction::NewFile:
            New1Click();
            break;
        case ToolAction::FileOpen:
            Load1Click();
            break;
        case ToolAction::FileSave:
            Save1Click();
            break;
        case ToolAction::Print:
            Print1Click();
            break;
        case ToolAction::Trigger50:
            Link().SendKeyCommand(0, Trigger50Key);
            break;
        case ToolAction::RunStop:
            Link().SendKeyCommand(0, RunStopKey);
            break;
        case ToolAction::AutoSet:
            Link().AutoSet();
            break;
        case ToolAction::Cycle:
            PressCycleButton(Link(), button.cycle);
            break;
        case ToolAction::CommPort:
            CommPortSetting1Click();
            break;
        case ToolAction::Color:
            ColorSetting1Click();
            break;
        case ToolAction::About:
            Aboutkx2600Click();
            break;
        case ToolAction::Help:
            Help1Click();
            break;
        // BuildToolbars connects no action for a separator, so this case only completes the
        // switch.
        case ToolAction::Separator:
            break;
    }
}

void TfrmMain::FillWindowsMenu() {
    QMenu& menu = *menus_.windows;
    // Runs over a copy of the action list, so removing while looping is fine. Everything but the
    // two fixed items goes, the old separator included; removeAction does not delete, hence
    // deleteLater.
    for (QAction* action : menu.actions()) {
        if (action != menus_.cascade && action != menus_.tile) {
            menu.removeAction(action);
            action->deleteLater();
        }
    }
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
    if (windows.isEmpty()) return;
    menu.addSeparator();
    int number = 1;
    for (QMdiSubWindow* sub : windows) {
        // The number doubles as the mnemonic: a second window titled "Scope" becomes "&2 Scope"
        // and opens with 2. From the tenth on, the mnemonic is the first digit, 1 again.
        QAction* item =
            menu.addAction(QStringLiteral("&%1 %2").arg(number++).arg(sub->windowTitle()));
        item->setCheckable(true);
        item->setChecked(sub == mdiArea_->activeSubWindow());
        connect(item, &QAction::triggered, this,
                [this, sub] { mdiArea_->setActiveSubWindow(sub); });
    }
}

// The toolkit's own tile grows the main window until fixed-size windows fit, and its
// cascade runs windows off the bottom; these only move the windows inside the area.
void TfrmMain::Cascade1Click() {
    const QList<QMdiSubWindow*> windows = ArrangedWindows();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* sub = windows[i];
        const PlacePoint place = CascadePlace(static_cast<std::size_t>(i), AreaSize(),
                                              {sub->width(), sub->height()}, CascadeStep());
        sub->move(place.x, place.y);
        // Raised in placing order, so each window lies above the one before it and leaves that
        // one's title bar showing.
        sub->raise();
    }
}

void TfrmMain::Tile1Click() {
    const QList<QMdiSubWindow*> windows = ArrangedWindows();
    // The first window is read below, which an empty list does not have.
    if (windows.isEmpty()) return;
    // One size stands for all the windows: the places are worked out from the first one's, so a
    // larger window would overlap its neighbours.
    const QSize size = windows.front()->size();
    const std::vector<PlacePoint> places = TilePlaces(static_cast<std::size_t>(windows.size()),
                                                      AreaSize(), {size.width(), size.height()});
    for (qsizetype i = 0; i < windows.size(); ++i)
        windows[i]->move(places[static_cast<std::size_t>(i)].x,
                         places[static_cast<std::size_t>(i)].y);
}

// Minimised windows keep their place among the icons.
QList<QMdiSubWindow*> TfrmMain::ArrangedWindows() const {
    QList<QMdiSubWindow*> windows;
    // Creation order keeps each window's place the same from one arrangement to the next,
    // whichever window is active or on top.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder))
        if (!sub->isMinimized()) windows << sub;
    return windows;
}

PlaceSize TfrmMain::AreaSize() const {
    // The viewport is the part inside the frame and scroll bars, where the windows actually lie.
    const QSize size = mdiArea_->viewport()->size();
    return {size.width(), size.height()};
}

// One title bar down and across, so every window's title shows.
int TfrmMain::CascadeStep() const {
    return mdiArea_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, mdiArea_);
}

// Returns true when the key was used, and the callers then pass it no further. Only Ctrl is
// tested, so Ctrl+Shift+S saves as well.
bool TfrmMain::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (!modifiers.testFlag(Qt::ControlModifier)) return false;
    switch (key) {
        case Qt::Key_H:
            Help1Click();
            return true;
        case Qt::Key_N:
            New1Click();
            return true;
        case Qt::Key_O:
            Load1Click();
            return true;
        case Qt::Key_S:
            Save1Click();
            return true;
        case Qt::Key_P:
            Print1Click();
            return true;
        case Qt::Key_X:
            Exit1Click();
            return true;
        case Qt::Key_C:
            CommPortSetting1Click();
            return true;
        default:
            return false;
    }
}

// For callers that already know Ctrl is held: it supplies the modifier that FormKeyDown insists
// on.
bool TfrmMain::ShortcutKey(int key) {
    return FormKeyDown(key, Qt::ControlModifier);
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (FormKeyDown(event->key(), event->modifiers())) return;
    QMainWindow::keyPressEvent(event);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == status_->Edit1() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The filter sees the key before the line edit does. Otherwise the edit would take Ctrl+C
        // and Ctrl+X as copy and cut, and the port settings and exit shortcuts would not work.
        if (FormKeyDown(key->key(), key->modifiers())) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::Timer2Timer() {
    // With no scope slot in use, the hidden field takes the focus back at each tick, so the
    // shortcuts reach eventFilter again after focus was lost elsewhere.
    if (!table_.Slots().AnyInUse()) status_->Edit1()->setFocus();
}

}  // namespace wavetrak
