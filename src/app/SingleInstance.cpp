#include "SingleInstance.h"

#include <QDir>
#include <QFileInfo>

namespace wavetrak {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath), acquired_(false) {
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    // A live holder keeps its lock however long it runs; a dead one's lock is stale.
    lock_.setStaleLockTime(0);
    acquired_ = lock_.tryLock(0);
}

}  // namespace wavetrak
