/*
 * Exercises the functions that put driver files in place, on real files in a scratch folder built
 * anew for each test. The file-copy cases run as a table: a tree is built, snapshotted, handed to
 * replaceFile and snapshotted again, and the second snapshot must equal the first with the listed
 * changes laid over it. The remaining tests cover how a destination name is chosen, which folders
 * gain a write bit, and what happens when the program folder is not usable. Expected permissions
 * depend on who runs the tests, so one case asks for the effective user first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "DriverCopy.h"
#include "DriverSwitch.h"
#include "FolderTree.h"

namespace fs = std::filesystem;

namespace {

struct CopyCase {
    // Becomes the test's name through the generator at the end of the suite, so it must be unique
    // and hold just letters, digits and underscores.
    std::string name;
    std::vector<TreeEntry> tree;  // the source is "src/F", the destination "dst/F"
    bool copied;
    // Leave this empty for a refused copy; the comparison then demands an unchanged tree.
    std::vector<TreeEntry> changes;  // what the tree holds afterwards that differs
};

// GoogleTest finds this overload by argument type and prints the name in place of a dump of the
// struct's bytes.
void PrintTo(const CopyCase& c, std::ostream* out) {
    *out << c.name;
}

// The length is given because the text has a zero byte in it: built from the literal alone, the
// string would end after "new", and a copy that stops at a zero byte would pass unnoticed.
const std::vector<TreeEntry> kSource{fileEntry("src/F", std::string("new\0bytes\n", 10))};

class ReplaceFile : public testing::TestWithParam<CopyCase> {};

// Besides the result, the whole tree is compared: no temporary file may be left behind and a
// refused or failed copy leaves every byte and mode as it was.
TEST_P(ReplaceFile, CopiesOrLeavesEverythingAsItWas) {
    const CopyCase& copyCase = GetParam();
    ScratchFolder fixture;
    makeTree(fixture.path(), copyCase.tree);
    // Must come after makeTree and before the copy, since the expectation is derived from it and
    // entries that a case doesn't mention are held to this state.
    const TreeSnapshot before = snapshotTree(fixture.path());

    EXPECT_EQ(replaceFile(fixture.path() / "src/F", fixture.path() / "dst/F"), copyCase.copied);
    EXPECT_EQ(snapshotTree(fixture.path()), withEntries(before, copyCase.changes));
}

// Old content longer than the 10 new bytes shows up a copy that fails to shorten the file, and
// mode 0600 one that resets permissions. The read-only destination sits in a writable folder,
// where POSIX would allow a rename over it, so the refusal has to come from the file's own mode.
// In the last case makeTree applies 0555 to "dst" after writing "dst/F", which is why the entry
// order there does no harm.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceFile,
    testing::ValuesIn(std::vector<CopyCase>{
        {"new_file",
         joinEntries({kSource, {folderEntry("dst")}}),
         true,
         {fileEntry("dst/F", std::string("new\0bytes\n", 10), 0644)}},
        {"old_file_replaced_keeping_its_mode",
         joinEntries({kSource, {fileEntry("dst/F", "a much longer old content", 0600)}}),
         true,
         {fileEntry("dst/F", std::string("new\0bytes\n", 10), 0600)}},
        {"empty_source",
         {fileEntry("src/F", ""), fileEntry("dst/F", "old")},
         true,
         {fileEntry("dst/F", "")}},
        {"read_only_destination",
         joinEntries({kSource, {fileEntry("dst/F", "old", 0444)}}),
         false,
         {}},
        {"missing_source", {folderEntry("src"), fileEntry("dst/F", "old")}, false, {}},
        {"source_is_a_folder", {folderEntry("src/F"), fileEntry("dst/F", "old")}, false, {}},
        {"destination_is_a_folder",
         joinEntries({kSource, {fileEntry("dst/F/inner", "old")}}),
         false,
         {}},
        {"destination_folder_missing", kSource, false, {}},
        {"destination_folder_without_write_bits",
         joinEntries({kSource, {fileEntry("dst/F", "old"), folderEntry("dst", 0555)}}),
         false,
         {}},
    }),
    [](const testing::TestParamInfo<CopyCase>& info) { return info.param.name; });

TEST(DestinationIn, PrefersTheExactNameThenAnotherLetterCaseThenTheNewName) {
    ScratchFolder fixture;
    // Folder "a" holds two names that differ in letter case alone, so this tree needs a
    // case-sensitive file system.
    makeTree(fixture.path(),
             {fileEntry("a/FTD2XX.dll", ""), fileEntry("a/ftd2xx.dll", ""),
              fileEntry("b/ftd2xx.DLL", ""), folderEntry("c"), folderEntry("DRIVERS")});
    const fs::path& root = fixture.path();
    EXPECT_EQ(destinationIn(root / "a", "FTD2XX.dll"), root / "a/FTD2XX.dll");
    EXPECT_EQ(destinationIn(root / "b", "FTD2XX.dll"), root / "b/ftd2xx.DLL");
    EXPECT_EQ(destinationIn(root / "c", "FTD2XX.dll"), root / "c/FTD2XX.dll");
    // The match on letter case applies to folders too, which lets a "drivers" subfolder be found
    // under another spelling.
    EXPECT_EQ(destinationIn(root, "drivers"), root / "DRIVERS");
    // A folder that can't be listed gives the plain joined path, not an exception.
    EXPECT_EQ(destinationIn(root / "missing", "FTD2XX.dll"), root / "missing/FTD2XX.dll");
}

// Gives the permission bits without the file type. The struct starts zeroed, so a path that can't
// be read gives 0 and fails the comparisons here.
mode_t modeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Only the owner's write bit of a folder the running user owns is added; as root, a folder of
// another user shows that nobody else's folder is touched.
TEST(AllowOwnerWrites, AddsOnlyTheOwnersWriteBitOnOwnFolders) {
    ScratchFolder fixture;
    makeTree(fixture.path(), {folderEntry("own", 0551), folderEntry("open", 0775),
                              folderEntry("other", 0555), fileEntry("file", "", 0444)});
    const fs::path& root = fixture.path();
    const bool otherOwnerPossible = ::geteuid() == 0;
    if (otherOwnerPossible) {
        // An assertion that ends the test, because the later expectation for "other" assumes this
        // change of owner took place.
        ASSERT_EQ(::chown((root / "other").c_str(), 65534, 65534), 0);
    }

    // The list includes a plain file and a path that doesn't exist: both calls must return without
    // throwing, and the file must keep its mode.
    for (const char* name : {"own", "open", "other", "file", "missing"}) {
        allowOwnerWrites(root / name);
    }
    // 0551 with the owner's write bit 0200 added is 0751; group and others gain nothing.
    EXPECT_EQ(modeOf(root / "own"), 0751u);
    EXPECT_EQ(modeOf(root / "open"), 0775u);
    // Without root the folder still belongs to the running user, so it is opened from 0555 to 0755
    // like any own folder.
    EXPECT_EQ(modeOf(root / "other"), otherOwnerPossible ? 0555u : 0755u);
    EXPECT_EQ(modeOf(root / "file"), 0444u);
}

// Without a known program folder there is nothing to copy from, whatever the current folder
// holds.
TEST(SwitchDrivers, UnknownProgramFolderCopiesNothing) {
    ScratchFolder fixture;
    makeTree(
        fixture.path(),
        {fileEntry("sys/FTD2XX.dll", "old dll"), fileEntry("sys/drivers/FTD2XX.sys", "old sys"),
         fileEntry("FTD2XX.dll", "stray dll"), fileEntry("FTD2XX.sys", "stray sys")});
    const fs::path previous = fs::current_path();
    // The stray driver files lie directly in this folder, so a lookup that fell back to the
    // current folder would find them and alter "sys".
    fs::current_path(fixture.path());
    const TreeSnapshot before = snapshotTree(fixture.path());

    EXPECT_EQ(switchDrivers(fixture.path() / "sys", fs::path()), SwitchOutcome::Failed);
    EXPECT_EQ(switchDrivers(fixture.path() / "sys", fs::path("relative")), SwitchOutcome::Failed);
    EXPECT_EQ(snapshotTree(fixture.path()), before);
    // The current folder belongs to the whole process. It has to be put back before the fixture
    // deletes the folder, or later tests would run from a folder that no longer exists.
    fs::current_path(previous);
}

}  // namespace
