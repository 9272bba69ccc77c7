/*
 * Checks how fault words become settings and how a watched file delivers them: each change of the
 * file is reported once as a complete new set, and no change gives an empty result.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "FaultsFile.h"

namespace wavetrak::sim {
namespace {

TEST(Faults, WordsOfTheOptionsAndRefusals) {
    std::string error;
    const std::optional<Faults> all =
        ParseFaults("silent garbage\ndrop 0.1 chunk 1 delay 50 unplug 2000", error);
    ASSERT_TRUE(all) << error;
    EXPECT_TRUE(all->silent);
    EXPECT_TRUE(all->garbage);
    EXPECT_DOUBLE_EQ(all->dropRate, 0.1);
    EXPECT_EQ(all->chunkSize, 1u);
    EXPECT_EQ(all->delayMs, 50);
    EXPECT_EQ(all->unplugMs, 2000);
    ASSERT_TRUE(ParseFaults("", error));
    for (const char* bad : {"drop 2", "chunk 0", "chunk", "noise", "unplug -1", "delay x"}) {
        // Cleared each time, so a message left by the previous word cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(ParseFaults(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(Faults, TheFileIsReadWhenItChangesAndItsRemovalEndsTheFaults) {
    const auto path = std::filesystem::temp_directory_path() / "wavetrak-faults-test";
    std::filesystem::remove(path);
    FaultsFile file(path);
    std::string error;
    EXPECT_FALSE(file.Changed(error));
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // Changed looks.
    std::ofstream(path) << "silent";
    const std::optional<Faults> silent = file.Changed(error);
    ASSERT_TRUE(silent);
    EXPECT_TRUE(silent->silent);
    EXPECT_FALSE(file.Changed(error));  // unchanged
    std::ofstream(path) << "drop 0.5";
    const std::optional<Faults> dropping = file.Changed(error);
    ASSERT_TRUE(dropping);
    EXPECT_FALSE(dropping->silent);
    std::filesystem::remove(path);
    const std::optional<Faults> none = file.Changed(error);
    // Removal gives a set with no faults, distinct from the empty result for no change.
    ASSERT_TRUE(none);
    EXPECT_EQ(WithFaults(SimOptions{}, *none).dropRate, 0.0);
}

}  // namespace
}  // namespace wavetrak::sim
