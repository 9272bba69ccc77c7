#include "SingleInstance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <system_error>

namespace wavetrak {
namespace {

QString SystemReason(int errorNumber) {
    return QString::fromStdString(std::generic_category().message(errorNumber));
}

// The system's reason why no file can be made in the lock's folder; empty when one can.
QString FolderReason(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) return SystemReason(errno);
    if (!S_ISDIR(info.st_mode)) return SystemReason(ENOTDIR);
    if (::access(name.constData(), W_OK | X_OK) != 0) return SystemReason(errno);
    return {};
}

QString CannotCreate(const QString& lockPath, const QString& folder, const QString& reason) {
    return QStringLiteral(
               "Wavetrak cannot start: its lock file %1, which keeps a second Wavetrak from "
               "starting, cannot be created in %2: %3.")
        .arg(lockPath, folder, reason);
}

}  // namespace

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath), acquired_(false) {
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    // A live holder keeps its lock however long it runs; a dead one's lock is stale.
    lock_.setStaleLockTime(0);
    acquired_ = lock_.tryLock(0);
    if (acquired_) return;
    // A lock that is taken says so only where a lock could have been made; a folder that
    // cannot be written (a stale lock that cannot be removed included) is named instead.
    const QString folder = QFileInfo(lockPath).absolutePath();
    QString reason = FolderReason(folder);
    if (reason.isEmpty() && lock_.error() == QLockFile::LockFailedError) {
        refusal_ = QString::fromLatin1(AlreadyRunningText);
        return;
    }
    if (reason.isEmpty()) reason = QStringLiteral("it could not be created");
    refusal_ = CannotCreate(lockPath, folder, reason);
}

}  // namespace wavetrak
