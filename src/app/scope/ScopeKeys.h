#pragma once

#include <optional>

#include "control/FrontPanelKeys.h"

class QKeyEvent;

namespace wavetrak {

// Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+A and Ctrl+Z: the notes memo's own editing keys, which
// go to the memo while it has the keyboard focus rather than to the main window.
bool IsMemoEditingKey(const QKeyEvent& event);

// Ctrl+Shift+C: "Copy Picture" on the "Scope" page.
bool IsCopyPictureKey(const QKeyEvent& event);

// Ctrl, Shift, Alt, Meta and the like on their own.
bool IsModifierKey(int key);

// Keys that move the contrast slider; their release ends a scroll.
bool IsScrollKey(int key);

// The front-panel key a key press on the scope picture stands for: Up, Down, Left,
// Right, PageUp, PageDown, +, -, 1, 2, Space, A and T, with no modifier but Shift (so
// "+" may be typed with it) or the keypad; none for any other key.
std::optional<FrontPanelKey> FrontPanelKeyOf(const QKeyEvent& event);

// "," one frame back (-1), "." one on (+1), as frame stepping goes in video players;
// 0 for any other key.
int HistoryStepOf(const QKeyEvent& event);

}  // namespace wavetrak
