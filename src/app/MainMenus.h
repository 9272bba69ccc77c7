#pragma once

#include <QAction>
#include <QMenu>
#include <functional>
#include <vector>

#include "control/ControlMenuTable.h"

class QMenuBar;

namespace wavetrak {

// The menu bar's items that the main window handles or enables by name.
struct MainMenuItems {
    QAction* newItem = nullptr;
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* print = nullptr;
    QAction* printSetup = nullptr;
    QAction* exit = nullptr;
    QMenu* windows = nullptr;
    QAction* cascade = nullptr;
    QAction* tile = nullptr;
    QMenu* setConnection = nullptr;
    QAction* usb = nullptr;
    QAction* comm = nullptr;
    QAction* commPortSetting = nullptr;
    QAction* colorSetting = nullptr;
    QAction* about = nullptr;
    QAction* help = nullptr;
    // Control > CH 1, CH 2, Trigger, Math, Time, Acquire, Display, Save, Measure and the
    // RUN/STOP item.
    std::vector<std::pair<ControlId, QAction*>> control;
    // Control > Time > Scale items, " 2 ns" first.
    std::vector<QAction*> timeScale;
    // Control > Math, at its end: the maths of a channel less the reference, which the
    // window computes itself and the instrument never hears of.
    QAction* ch1MinusReference = nullptr;  // "CH1 - REF"
    QAction* ch2MinusReference = nullptr;  // "CH2 - REF"

    // The menu bar's item that id names, or none for a toolbar button.
    QAction* Item(ControlId id) const;
};

using ControlHandler = std::function<void(const ControlRow&, std::uint16_t tag)>;

// "&File", "&Control", "&Windows", "&Config", "&About", in this order. Control items call
// handler with their row and tag.
MainMenuItems BuildMainMenus(QMenuBar& bar, const ControlHandler& handler);

}  // namespace wavetrak
