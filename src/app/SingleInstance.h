#pragma once

#include <QLockFile>
#include <QString>

namespace wavetrak {

inline constexpr char AlreadyRunningText[] = "Wavetrak is already running..";

// One running program per user: a lock file held for the whole run. The lock of a
// process that no longer exists (a crashed run) is taken over.
class SingleInstance {
  public:
    explicit SingleInstance(const QString& lockPath);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process now holds the lock.
    bool Acquired() const { return acquired_; }
    // Why the lock is not held: AlreadyRunningText when another run holds it, otherwise
    // which lock file could not be made and the system's reason. Empty when acquired.
    QString Refusal() const { return refusal_; }

  private:
    QLockFile lock_;
    bool acquired_;
    QString refusal_;
};

}  // namespace wavetrak
