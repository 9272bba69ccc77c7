/*
 * Hands the desktop theme's lookup a fallback icon put together from eight fixed-size PNG
 * resources.
 */
#include "AppIcon.h"

namespace wavetrak {

QIcon WavetrakIcon() {
    QIcon builtIn;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        builtIn.addFile(QStringLiteral(":/icons/wavetrak-%1.png").arg(size), QSize(size, size));
    }
    return QIcon::fromTheme(QStringLiteral("wavetrak"), builtIn);
}

}  // namespace wavetrak
