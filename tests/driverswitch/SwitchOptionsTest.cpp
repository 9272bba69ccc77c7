/*
 * Checks how command-line arguments become options and how the default folders are worked out. A
 * table of argument lists is parsed in one loop and compared field by field, and two short tests
 * cover the folder functions. No files are created; the last test does look at the disk.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SwitchOptions.h"

namespace fs = std::filesystem;

namespace {

using Action = SwitchOptions::Action;

struct OptionsCase {
    // Views into string literals, which live as long as the program, so the table may hold them
    // without owning copies.
    std::vector<std::string_view> arguments;
    Action action;
    std::optional<fs::path> systemFolder;
    bool noGui;
};

TEST(SwitchOptions, ReadsTheCommandLine) {
    // Arguments are judged from left to right. Of two folders the later one wins, giving "/b". An
    // unknown option after "--help" does no harm, but before it the result is BadOption. A folder
    // option that names no folder is refused in both spellings.
    const std::vector<OptionsCase> cases{
        {{}, Action::Switch, std::nullopt, false},
        {{"--no-gui"}, Action::Switch, std::nullopt, true},
        {{"--system-dir", "/w/sys", "--no-gui"}, Action::Switch, fs::path("/w/sys"), true},
        {{"--system-dir=/w/sys"}, Action::Switch, fs::path("/w/sys"), false},
        {{"--system-dir", "/a", "--system-dir", "/b"}, Action::Switch, fs::path("/b"), false},
        {{"--no-gui", "--help", "--frobnicate"}, Action::Help, std::nullopt, true},
        {{"-h"}, Action::Help, std::nullopt, false},
        {{"--version"}, Action::Version, std::nullopt, false},
        {{"--system-dir"}, Action::BadOption, std::nullopt, false},
        {{"--system-dir="}, Action::BadOption, std::nullopt, false},
        {{"--system-dir", ""}, Action::BadOption, std::nullopt, false},
        {{"--nogui"}, Action::BadOption, std::nullopt, false},
        {{"/w/sys"}, Action::BadOption, std::nullopt, false},
        {{"--frobnicate", "--help"}, Action::BadOption, std::nullopt, false},
    };
    for (const OptionsCase& c : cases) {
        std::string shown;
        for (std::string_view argument : c.arguments) shown += std::string(argument) + " ";
        // Names the argument list in any failure below; without it, all cases would report the
        // same line.
        SCOPED_TRACE(shown);
        const SwitchOptions options = parseSwitchOptions(c.arguments);
        EXPECT_EQ(options.action, c.action);
        // Ties the message to the action in both directions: a problem text exists exactly when
        // the action is BadOption.
        EXPECT_EQ(options.action == Action::BadOption, !options.problem.empty());
        // Once help was asked for, the other fields aren't compared, so their values in those rows
        // have no effect. For BadOption they must still have their defaults.
        if (c.action != Action::Help) {
            EXPECT_EQ(options.systemFolder, c.systemFolder);
            EXPECT_EQ(options.noGui, c.noGui);
        }
    }
}

// A given prefix takes precedence over the home folder; otherwise ".wine" below the home folder is
// used. Both lead to the same path inside the prefix.
TEST(SwitchOptions, DefaultSystemFolderIsTheWinePrefixes) {
    EXPECT_EQ(defaultSystemFolder("/opt/prefix", "/home/u"),
              fs::path("/opt/prefix/drive_c/windows/system32"));
    EXPECT_EQ(defaultSystemFolder("", "/home/u"),
              fs::path("/home/u/.wine/drive_c/windows/system32"));
}

TEST(SwitchOptions, ProgramFolderIsTheRunningExecutablesFolder) {
    // Relies on the test executable having this very name, so renaming its build target breaks the
    // check.
    EXPECT_TRUE(fs::exists(runningProgramFolder() / "wavetrak_driverswitch_tests"));
}

}  // namespace
