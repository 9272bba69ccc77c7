/*
 * Recolours a widget's caption by editing a copy of its palette and setting it back once.
 */
#include "CaptionColor.h"

#include <QPalette>
#include <QWidget>

namespace wavetrak {

void SetEnabledTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // Labels draw with WindowText, push buttons with ButtonText.
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    widget->setPalette(palette);
}

}  // namespace wavetrak
