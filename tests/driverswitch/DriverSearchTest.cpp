/*
 * Checks the yes-or-no search for the driver below a system folder. Each case describes a small
 * tree, which is built in a scratch folder and searched from its "sys" entry; the answer is
 * compared with the expected one. The table covers letter case, depth, near-miss names, links and
 * a system folder that can't be listed.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DriverSearch.h"
#include "FolderTree.h"

namespace {

struct SearchCase {
    std::string name;
    // Paths outside "sys" serve as link targets or decoys.
    std::vector<TreeEntry> tree;  // under the fixture; "sys" is the system folder
    bool installed;
};

void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << c.name;
}

class DriverSearch : public testing::TestWithParam<SearchCase> {};

// The search gets the path of "sys" whether or not the case created it, so a missing or unsuitable
// start must give false and not an exception.
TEST_P(DriverSearch, AnswersWhetherTheDriverIsInstalled) {
    ScratchFolder fixture;
    makeTree(fixture.path(), GetParam().tree);
    EXPECT_EQ(driverInstalled(fixture.path() / "sys"), GetParam().installed);
}

// A link counts when it leads to a file, but a link to a folder is not entered: the same driver
// behind "sys/elsewhere" stays unfound. The loop case has links to their own folder and to
// parents, so a search that followed them would revisit the same folders instead of ending with
// false.
INSTANTIATE_TEST_SUITE_P(
    Trees, DriverSearch,
    testing::ValuesIn(std::vector<SearchCase>{
        {"exact_name", {fileEntry("sys/FTD2XX.dll", "")}, true},
        {"other_letter_case", {fileEntry("sys/Ftd2Xx.DLL", "")}, true},
        {"deep_in_subfolders",
         {fileEntry("sys/a/b/c/d/ftd2xx.dll", ""), folderEntry("sys/e")},
         true},
        {"link_to_a_file_counts",
         {fileEntry("lib/x", ""), linkEntry("sys/FTD2XX.dll", "../lib/x")},
         true},
        {"similar_names_only",
         {fileEntry("sys/FTD2XX.dll.bak", ""), fileEntry("sys/FTD2XX.dl", ""),
          fileEntry("sys/xFTD2XX.dll", ""), fileEntry("sys/drivers/FTD2XX.sys", "")},
         false},
        {"folder_named_like_the_driver", {folderEntry("sys/FTD2XX.dll")}, false},
        {"only_behind_a_folder_link",
         {fileEntry("elsewhere/FTD2XX.dll", ""), linkEntry("sys/elsewhere", "../elsewhere")},
         false},
        {"link_loops_end",
         {linkEntry("sys/self1", "."), linkEntry("sys/self2", "."), linkEntry("sys/a/up", ".."),
          linkEntry("sys/a/top", "../..")},
         false},
        {"system_folder_missing", {folderEntry("other")}, false},
        {"system_folder_is_a_file", {fileEntry("sys", "FTD2XX.dll")}, false},
    }),
    [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

}  // namespace
