#pragma once

class QColor;
class QWidget;

namespace wavetrak {

// A coloured caption while the control is enabled; disabled, it greys out as the style
// draws any disabled control, so the two states never look alike.
void SetEnabledTextColor(QWidget* widget, const QColor& color);

}  // namespace wavetrak
