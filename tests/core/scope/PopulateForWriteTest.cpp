#include "scope/history/FrameHistory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <vector>

namespace wavetrak {
namespace {

bool KernelCanPopulate() {
    utsname system{};
    int major = 0;
    int minor = 0;
    if (uname(&system) != 0 || std::sscanf(system.release, "%d.%d", &major, &minor) != 2)
        return false;
    return major > 5 || (major == 5 && minor >= 14);
}

// Exactly the pages an unaligned range lies on are backed, none before or after it; where the
// kernel cannot, none are.
TEST(PopulateForWrite, BacksOnlyThePagesTheRangeTouches) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    constexpr std::size_t Pages = 8;
    void* mapped =
        mmap(nullptr, Pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* base = static_cast<unsigned char*>(mapped);
    auto resident = [&] {
        std::vector<unsigned char> pages(Pages);
        EXPECT_EQ(mincore(mapped, Pages * page, pages.data()), 0);
        std::vector<int> backed;
        for (unsigned char p : pages) backed.push_back(p & 1);
        return backed;
    };

    EXPECT_FALSE(PopulateForWrite(base + page, 0));
    EXPECT_EQ(resident(), std::vector<int>(Pages, 0));

    // From 100 bytes into page 2 to 10 bytes into page 4.
    const bool populated = PopulateForWrite(base + 2 * page + 100, 2 * page - 90);
    EXPECT_EQ(populated, KernelCanPopulate());
    const std::vector<int> expected =
        populated ? std::vector<int>{0, 0, 1, 1, 1, 0, 0, 0} : std::vector<int>(Pages, 0);
    EXPECT_EQ(resident(), expected);
    munmap(mapped, Pages * page);
}

}  // namespace
}  // namespace wavetrak
