// The built wavetrak-usb, copied into a program folder of a fixture with the driver files
// beside it, run on a Wine prefix (or a named system folder) of that fixture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FolderTree.h"
#include "ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// Serves as both user and group number; the calls take numbers, so no account of that name is
// looked up.
constexpr uid_t kOrdinaryUser = 65534;
// Stands for the fixture's path in arguments and environment settings, which isn't known when the
// table of cases is built. Expected messages and tree entries are not expanded.
const std::string kRootMark = "{root}";
const std::string kProgramName = "wavetrak-usb";

// Relative to the fixture root, and matching the default WINEPREFIX that environmentFor sets. If
// either changes, the other must follow.
const std::string kSystem = "prefix/drive_c/windows/system32";
std::string sys(const std::string& name) {
    return kSystem + "/" + name;
}
std::string drivers(const std::string& name) {
    return kSystem + "/drivers/" + name;
}
std::string prog(const std::string& name) {
    return "program/" + name;
}

// Compared exactly, so the leading spaces and the one before the last line break are part of the
// expectation.
const std::string kSuccess = " Change Driver Success.\n Reboot Your Computer. \n";
const std::string kFailed = " Change Driver Failed.\n";
const std::string kAbsent = "Setup USB Driver, Before Driver Update.\n";

// The old state of a complete installation. Its contents all begin with "old", so a replaced file
// can be told from an untouched one. Passing another system folder lets a case hold two
// installations and show which of them was chosen.
std::vector<TreeEntry> installedDriver(const std::string& system = kSystem) {
    return {fileEntry(system + "/FTD2XX.dll", "old dll"),
            fileEntry(system + "/FTD2XXUN.INI", "old ini"),
            fileEntry(system + "/FTD2XXUN.EXE", "old exe"),
            fileEntry(system + "/drivers/FTD2XX.sys", "old sys")};
}

// Beside the program the four files lie flat, while in the system folder the .sys file belongs in
// "drivers"; the tests thereby check where each copy goes.
std::vector<TreeEntry> newDriverBesideProgram() {
    return {fileEntry(prog("FTD2XX.dll"), "new dll"), fileEntry(prog("FTD2XXUN.INI"), "new ini"),
            fileEntry(prog("FTD2XXUN.EXE"), "new exe"), fileEntry(prog("FTD2XX.sys"), "new sys")};
}

// Serves as the expected changes after a full success. The default mode 0644 fits both replaced
// files, which had that mode before, and files that are newly created.
std::vector<TreeEntry> newDriverInstalled(const std::string& system = kSystem) {
    return {fileEntry(system + "/FTD2XX.dll", "new dll"),
            fileEntry(system + "/FTD2XXUN.INI", "new ini"),
            fileEntry(system + "/FTD2XXUN.EXE", "new exe"),
            fileEntry(system + "/drivers/FTD2XX.sys", "new sys")};
}

struct RunCase {
    // Used as the test's name, so it is limited to letters, digits and underscores and must not
    // repeat.
    std::string name;
    std::vector<TreeEntry> fixture;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;  // added to or replacing the defaults; "NAME" unsets
    // The entire text expected there, not a part of it.
    std::string standardError;
    int exitStatus;
    std::vector<TreeEntry> changes;  // what the fixture holds afterwards that differs
};

void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

// The table fixes the exit statuses: 0 for success, 1 when a copy failed, 2 when no installed
// driver was found and 64 for a bad command line. It also shows that there is no rollback: with a
// read-only .sys file, or without a "drivers" folder, the other three files are still replaced
// although the run reports failure. A driver file missing beside the program, on the other hand,
// isn't a failure.
const std::vector<RunCase>& runCases() {
    // A driver found deep in a subfolder lets the run go ahead, but the new files go to the top of
    // the system folder and the deep one stays. The "outside" link climbs four levels, from
    // system32 to the fixture root, to a real driver that must not count. A system folder with
    // mode 0555 ends as 0755, so the added write bit is expected to remain.
    static const std::vector<RunCase> cases{
        {"installed_driver_replaced",
         joinEntries({installedDriver(), newDriverBesideProgram()}),
         {},
         {},
         kSuccess,
         0,
         newDriverInstalled()},
        {"driver_in_other_letter_case_is_found_and_replaced",
         {fileEntry(sys("ftd2xx.DLL"), "old dll", 0640), folderEntry(sys("drivers")),
          fileEntry(prog("FTD2XX.dll"), "new dll"), fileEntry(prog("FTD2XX.sys"), "new sys")},
         {},
         {},
         kSuccess,
         0,
         {fileEntry(sys("ftd2xx.DLL"), "new dll", 0640),
          fileEntry(drivers("FTD2XX.sys"), "new sys")}},
        {"driver_only_in_a_subfolder",
         joinEntries({{fileEntry(sys("wow64/FTD2XX.dll"), "deep dll"), folderEntry(sys("drivers"))},
                      newDriverBesideProgram()}),
         {},
         {},
         kSuccess,
         0,
         newDriverInstalled()},
        {"driver_absent_nothing_copied",
         joinEntries({{fileEntry(sys("kernel32.dll"), "k"), fileEntry(sys("FTD2XX.dll.bak"), "b"),
                       fileEntry(drivers("FTD2XX.sys"), "old sys")},
                      newDriverBesideProgram()}),
         {},
         {},
         kAbsent,
         2,
         {}},
        {"only_sys_beside_program_still_succeeds",
         joinEntries({installedDriver(), {fileEntry(prog("FTD2XX.sys"), "new sys")}}),
         {},
         {},
         kSuccess,
         0,
         {fileEntry(drivers("FTD2XX.sys"), "new sys")}},
        {"read_only_sys_kept_and_failure_reported",
         joinEntries({installedDriver(),
                      {fileEntry(drivers("FTD2XX.sys"), "old sys", 0444)},
                      newDriverBesideProgram()}),
         {},
         {},
         kFailed,
         1,
         {fileEntry(sys("FTD2XX.dll"), "new dll"), fileEntry(sys("FTD2XXUN.INI"), "new ini"),
          fileEntry(sys("FTD2XXUN.EXE"), "new exe")}},
        {"missing_drivers_folder_not_created",
         joinEntries({{fileEntry(sys("FTD2XX.dll"), "old dll")}, newDriverBesideProgram()}),
         {},
         {},
         kFailed,
         1,
         {fileEntry(sys("FTD2XX.dll"), "new dll"), fileEntry(sys("FTD2XXUN.INI"), "new ini"),
          fileEntry(sys("FTD2XXUN.EXE"), "new exe")}},
        {"unreadable_subfolder_gives_no_entries",
         joinEntries({{fileEntry(sys("locked/FTD2XX.dll"), "hidden dll"),
                       folderEntry(sys("locked"), 0), folderEntry(sys("drivers"))},
                      newDriverBesideProgram()}),
         {},
         {},
         kAbsent,
         2,
         {}},
        {"unreadable_subfolder_does_not_end_the_search",
         joinEntries({installedDriver(),
                      {fileEntry(sys("a/x.dll"), "x"), folderEntry(sys("a"), 0),
                       fileEntry(sys("z/y.dll"), "y"), folderEntry(sys("z"), 0)},
                      newDriverBesideProgram()}),
         {},
         {},
         kSuccess,
         0,
         newDriverInstalled()},
        {"links_to_folders_not_followed",
         joinEntries(
             {{linkEntry(sys("loop1"), "."), linkEntry(sys("loop2"), "."),
               linkEntry(sys("sub/up"), ".."), linkEntry(sys("outside"), "../../../../outside"),
               fileEntry("outside/FTD2XX.dll", "outside dll"),
               fileEntry(drivers("FTD2XX.sys"), "old sys")},
              newDriverBesideProgram()}),
         {},
         {},
         kAbsent,
         2,
         {}},
        {"system_folder_without_write_bits_opened_for_its_owner",
         joinEntries({installedDriver(), {folderEntry(kSystem, 0555)}, newDriverBesideProgram()}),
         {},
         {},
         kSuccess,
         0,
         joinEntries({newDriverInstalled(), {folderEntry(kSystem, 0755)}})},
        {"home_wine_prefix_without_WINEPREFIX",
         joinEntries({installedDriver("home/.wine/drive_c/windows/system32"), installedDriver(),
                      newDriverBesideProgram()}),
         {},
         {"WINEPREFIX"},
         kSuccess,
         0,
         newDriverInstalled("home/.wine/drive_c/windows/system32")},
        {"system_dir_option_names_the_folder",
         joinEntries({installedDriver("other/sys"), installedDriver(), newDriverBesideProgram()}),
         {"--system-dir", kRootMark + "/other/sys"},
         {},
         kSuccess,
         0,
         newDriverInstalled("other/sys")},
        {"no_gui_writes_to_standard_error_with_a_display_named",
         joinEntries({installedDriver(), newDriverBesideProgram()}),
         {"--no-gui"},
         {"DISPLAY=:9999"},
         kSuccess,
         0,
         newDriverInstalled()},
        {"unreachable_display_falls_back_to_standard_error",
         joinEntries({installedDriver(), newDriverBesideProgram()}),
         {},
         {"DISPLAY=:9999"},
         kSuccess,
         0,
         newDriverInstalled()},
        {"bad_option_changes_nothing",
         joinEntries({installedDriver(), newDriverBesideProgram()}),
         {"--frobnicate"},
         {},
         "wavetrak-usb: unknown argument '--frobnicate'\n"
         "Try 'wavetrak-usb --help' for more information.\n",
         64,
         {}},
        {"system_dir_without_folder",
         joinEntries({installedDriver(), newDriverBesideProgram()}),
         {"--system-dir"},
         {},
         "wavetrak-usb: --system-dir needs a folder\n"
         "Try 'wavetrak-usb --help' for more information.\n",
         64,
         {}},
    };
    return cases;
}

std::string withRoot(std::string text, const fs::path& root) {
    // Searches from the start after each replacement, which ends because the fixture's path
    // doesn't contain the mark itself; a root that did would loop forever.
    for (size_t at = text.find(kRootMark); at != std::string::npos; at = text.find(kRootMark)) {
        text.replace(at, kRootMark.size(), root.string());
    }
    return text;
}

// Builds the complete environment, since runProgram passes on nothing else. A display or prefix
// set for the person running the tests therefore can't influence the outcome.
std::vector<std::string> environmentFor(const RunCase& runCase, const fs::path& root) {
    std::vector<std::string> environment{"PATH=/usr/bin:/bin", "HOME=" + root.string() + "/home",
                                         "WINEPREFIX=" + root.string() + "/prefix"};
    for (const std::string& setting : runCase.environment) {
        // Without an equals sign find gives npos and substr returns the whole text, so
        // "WINEPREFIX" is its own name.
        const std::string name = setting.substr(0, setting.find('='));
        // The appended "=" keeps a name from matching a longer one that starts the same way.
        // Removing first means that a name never appears twice.
        std::erase_if(environment, [&](const std::string& e) { return e.starts_with(name + "="); });
        // "DISPLAY=:9999" is added here, while a bare "WINEPREFIX" stops at the removal and stays
        // unset.
        if (setting.find('=') != std::string::npos) environment.push_back(withRoot(setting, root));
    }
    return environment;
}

// As root the program runs as an ordinary user that owns the fixture, so folder and file
// permissions hold for it as they do for anyone else.
std::optional<uid_t> handOverFixture(const fs::path& root) {
    // Without root the fixture already belongs to the running user and the program simply runs as
    // that user.
    if (::geteuid() != 0) return std::nullopt;
    ::lchown(root.c_str(), kOrdinaryUser, kOrdinaryUser);
    // Neither the iterator nor lchown follows links, so the looping links in some cases end and a
    // link's target isn't changed through it.
    for (fs::recursive_directory_iterator it(root), end; it != end; ++it) {
        ::lchown(it->path().c_str(), kOrdinaryUser, kOrdinaryUser);
    }
    return kOrdinaryUser;
}

// Leaves the copied executable out of both snapshots, so a mismatch doesn't print its bytes.
TreeSnapshot snapshotWithoutProgram(const fs::path& root) {
    TreeSnapshot snapshot = snapshotTree(root);
    snapshot.erase(prog(kProgramName));
    return snapshot;
}

// Holds plain text and numbers, so it stays valid after the folders it describes are deleted.
struct FixtureRun {
    ProgramRun run;
    TreeSnapshot before;
    TreeSnapshot after;
};

// The steps depend on their order: the tree must exist before the program is copied into it, the
// copy must be there before the fixture changes hands, and the first snapshot has to precede the
// run. The expected fields of the case aren't looked at here; that is left to the calling test.
FixtureRun runInFixture(const RunCase& runCase) {
    ScratchFolder fixture;
    // A separate folder for the captured output; inside the fixture the two files would show up as
    // changes to the tree.
    ScratchFolder output;
    const fs::path root = fixture.path();
    // The home and program folders come first, so they exist even if a case doesn't mention them
    // and a case may still override their modes.
    makeTree(root, joinEntries({{folderEntry("home"), folderEntry("program")}, runCase.fixture}));
    const fs::path program = root / prog(kProgramName);
    // WAVETRAK_USB_PROGRAM is a macro supplied from outside this source and must name the built
    // executable. Copying it lets the program find the driver files in its own folder.
    fs::copy_file(WAVETRAK_USB_PROGRAM, program);
    const std::optional<uid_t> runAs = handOverFixture(root);

    FixtureRun result;
    result.before = snapshotWithoutProgram(root);
    std::vector<std::string> arguments;
    for (const std::string& argument : runCase.arguments) {
        arguments.push_back(withRoot(argument, root));
    }
    result.run =
        runProgram(program, arguments, environmentFor(runCase, root), output.path(), runAs);
    result.after = snapshotWithoutProgram(root);
    return result;
}

class RunProgram : public testing::TestWithParam<RunCase> {};

// The four checks are independent expectations, so a wrong message doesn't hide a wrong tree.
TEST_P(RunProgram, MessageExitStatusAndFiles) {
    const RunCase& runCase = GetParam();
    const FixtureRun result = runInFixture(runCase);
    EXPECT_EQ(result.run.standardError, runCase.standardError);
    EXPECT_EQ(result.run.exitStatus, runCase.exitStatus);
    // Holds for the whole table: messages go to standard error, also for successful runs.
    EXPECT_EQ(result.run.standardOutput, "");
    // Expected changes are laid over the state before the run, so a file that appears, vanishes or
    // changes without being listed fails the case.
    EXPECT_EQ(result.after, withEntries(result.before, runCase.changes));
}

// Kept out of the table because help is the one run here that writes to standard output, and
// because its text is checked in part.
TEST(RunProgramHelp, SaysItChangesTheSystemFolderAndChangesNothing) {
    // The expected fields given here are placeholders that runInFixture ignores; the checks below
    // spell out the expectations.
    const FixtureRun result =
        runInFixture({"help",
                      joinEntries({installedDriver(), newDriverBesideProgram()}),
                      {"--help"},
                      {},
                      "",
                      0,
                      {}});
    EXPECT_EQ(result.run.exitStatus, 0);
    EXPECT_EQ(result.run.standardError, "");
    // Only this phrase is fixed, so the rest of the help text can be reworded freely. The full
    // text is printed when the phrase isn't found.
    EXPECT_NE(result.run.standardOutput.find("changes files in the system folder"),
              std::string::npos)
        << result.run.standardOutput;
    EXPECT_EQ(result.after, result.before);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RunProgram, testing::ValuesIn(runCases()),
                         [](const testing::TestParamInfo<RunCase>& info) {
                             return info.param.name;
                         });

}  // namespace
