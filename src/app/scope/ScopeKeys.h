#pragma once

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

}  // namespace wavetrak
