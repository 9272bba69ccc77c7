#include "CaptionColor.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace wavetrak {
namespace {

// Every role of every group set, so the widget takes the palette as it is (the same
// palette, the same key) instead of merging it into a new one each time.
QPalette WholePalette(QPalette palette) {
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    }
    return palette;
}

QPalette CaptionPalette(const QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    return WholePalette(palette);
}

}  // namespace

// The style keeps a picture of each control it draws for each palette, by the palette's
// key: a palette made anew at each change of caption would leave another set in its cache
// every time. So each colour's palette is made once for the widget and set again after.
void SetEnabledTextColor(QWidget* widget, const QColor& color) {
    const QByteArray name = "captionPalette" + color.name(QColor::HexArgb).toLatin1();
    QVariant kept = widget->property(name.constData());
    if (!kept.isValid()) {
        kept = CaptionPalette(widget, color);
        widget->setProperty(name.constData(), kept);
    }
    widget->setPalette(kept.value<QPalette>());
}

}  // namespace wavetrak
