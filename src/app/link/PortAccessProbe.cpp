/*
 * Gathers the facts about one device path in steps, each depending on the one before. An empty
 * path or a failed stat ends the probe early, leaving the later fields at their defaults.
 * Otherwise the file's type, access and owning group are filled in, with the group compared
 * against both the running process and the group database.
 */
#include "PortAccessProbe.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace wavetrak {
namespace {

std::string GroupName(gid_t gid) {
    std::vector<char> buffer(16384);
    group entry{};
    group* found = nullptr;
    if (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return {};
    // gr_name points into the local buffer, so it must be copied into the returned string before
    // the buffer is freed.
    return found->gr_name;
}

bool SessionHasGroup(gid_t gid) {
    // getgroups need not include the effective group, so that one is checked separately.
    if (getegid() == gid) return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int filled = getgroups(count, groups.data());
    if (filled < 0) return false;
    groups.resize(static_cast<std::size_t>(filled));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

// Membership as the group database has it now, which a new login would get.
bool UserListedInGroup(gid_t gid) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* user = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &user) != 0 || !user) {
        return false;
    }
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    // count goes in as the room available and comes back as the number of groups. If the user has
    // 80, the first call fails and sets count to 80, and the second has room for them.
    if (getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        if (getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) return false;
    }
    groups.resize(static_cast<std::size_t>(count));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

}  // namespace

PortAccessFacts ProbePortAccess(const std::string& devicePath, const std::string& systemError) {
    PortAccessFacts facts;
    facts.devicePath = devicePath;
    facts.systemError = systemError;
    if (devicePath.empty()) return facts;
    struct stat status {};
    if (stat(devicePath.c_str(), &status) != 0) {
        // A folder on the way that may not be searched hides the device: that is access.
        facts.exists = errno != ENOENT && errno != ENOTDIR;
        return facts;
    }
    facts.exists = true;
    facts.notADevice = !S_ISCHR(status.st_mode);
    facts.readWrite = access(devicePath.c_str(), R_OK | W_OK) == 0;
    facts.group = GroupName(status.st_gid);
    facts.groupActive = SessionHasGroup(status.st_gid);
    // A user added to the group after logging in has groupActive false but groupMember true.
    facts.groupMember = facts.groupActive || UserListedInGroup(status.st_gid);
    return facts;
}

}  // namespace wavetrak
