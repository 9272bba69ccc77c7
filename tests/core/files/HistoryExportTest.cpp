/*
 * Exports frame histories into temporary folders and compares the files, the index and the failure
 * texts with what the history held. One test follows a successful export, one tries targets that
 * must be refused and an empty folder that must be accepted, and one breaks the export off with a
 * file size limit. Names takes snapshots of a folder, so each refusal or failure can be shown to
 * have changed nothing around the target.
 */
#include "files/HistoryExport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <set>
#include <sstream>

#include "FileSizeLimit.h"

#include "TempFolder.h"
#include "scope/trend/TrendLine.h"

namespace wavetrak {
namespace {

// A line feed at the end of the text gives no extra empty line, so an index with a header and two
// rows counts as three.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(HistoryExport, WritesEveryFrameOldestFirstWithAnIndex) {
    // Room for two frames but three pushes: the first drops out, and the export holds n = 2 and n
    // = 3.
    FrameHistory history(2);
    for (int n = 1; n <= 3; ++n) {
        TScopeFrame frame = FreshFrame();
        // Marks each frame with its own n; otherwise two files in the wrong order would still
        // compare equal.
        frame.Ch1Data[10] = static_cast<std::uint16_t>(n);
        history.Push(frame, 1'700'000'000'000 + n);
    }
    TempFolder folder;
    const auto target = folder / "run";
    ASSERT_TRUE(ExportHistory(target, history).status.ok());
    for (std::size_t age = 0; age < 2; ++age) {
        const std::string bytes = ReadText(target / HistoryFrameFileName(age));
        const auto expected = FrameBytes(history.At(age)->frame);
        EXPECT_EQ(bytes, std::string(expected.begin(), expected.end()));
    }
    EXPECT_EQ(HistoryFrameFileName(0), "frame0001.DSO");
    EXPECT_FALSE(std::filesystem::exists(target / "frame0003.DSO"));

    const std::vector<std::string> index = Lines(ReadText(target / HistoryIndexFileName));
    ASSERT_EQ(index.size(), 3u);
    EXPECT_TRUE(index[0].starts_with("File,Time,CH1 P.P (V),"));
    // The second row belongs to the newest frame, n = 3, so its time ends in 003.
    EXPECT_TRUE(index[2].starts_with("frame0002.DSO," + LocalTimeStamp(1'700'000'000'003) + ","));
    // The file name, then the trend log's columns: the time, the table's 18, the 16 more.
    for (const std::string& line : index)
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 19 + 16);
    EXPECT_EQ(HistoryExportDoneText(2, target.string()),
              "2 frames exported to\n" + target.string() + "\nwith their index in index.csv.");
}

// The capacity equals the count, so no frame drops out. The times are simply 0, 1, 2 and so on.
FrameHistory Frames(std::size_t count) {
    FrameHistory history(count);
    for (std::size_t n = 0; n < count; ++n)
        history.Push(FreshFrame(), static_cast<std::int64_t>(n));
    return history;
}

// What a folder holds, by name.
std::set<std::string> Names(const std::filesystem::path& folder) {
    // A directory is listed in no fixed order; the set sorts the names so that two snapshots can
    // be compared.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// An export is whole or absent: a target that holds anything, or is no folder, is
// refused as it is; nothing is left beside it.
TEST(HistoryExport, OnlyANewOrEmptyFolderTakesAnExport) {
    TempFolder folder;
    const auto earlier = folder / "earlier";
    ASSERT_TRUE(ExportHistory(earlier, Frames(3)).status.ok());
    const auto file = folder / "file";
    std::ofstream(file) << "x";
    const auto empty = folder / "empty";
    std::filesystem::create_directory(empty);
    std::filesystem::permissions(empty, std::filesystem::perms(0750));
    // Taken once all targets are set up, and compared again after each refusal and after the
    // successful export.
    const std::set<std::string> before = Names(folder.path());

    struct Case {
        std::filesystem::path target;
        std::string says;
    };
    const Case refused[] = {
        {earlier, earlier.string() + " already holds files: an export goes only into a new or "
                                     "an empty folder, so it never mixes with an earlier one."},
        {file, file.string() + " is a file, not a folder."},
        {folder / "no" / "run", "File not found\n" + (folder / "no" / "run").string() +
                                    ": the folder " + (folder / "no").string() +
                                    " does not exist."},
    };
    for (const Case& c : refused) {
        // Two frames against the three already in earlier: had the new export replaced the old
        // one, three names would be left there instead of four.
        const HistoryExportOutcome outcome = ExportHistory(c.target, Frames(2));
        EXPECT_FALSE(outcome.status.ok()) << c.target;
        EXPECT_EQ(HistoryExportFailureText(outcome, c.target),
                  "The history could not be exported.\n" + c.says +
                      "\nNothing of it was kept: " + c.target.string() + " is as it was before.");
        EXPECT_EQ(Names(folder.path()), before) << c.target;
    }
    EXPECT_EQ(Names(earlier).size(), 4u);  // three frames and the index, as they were

    // The slash at the end leaves the path without a last name, yet it must be taken as the same
    // folder.
    ASSERT_TRUE(ExportHistory(empty.string() + "/", Frames(2)).status.ok());
    EXPECT_EQ(Names(empty), (std::set<std::string>{"frame0001.DSO", "frame0002.DSO", "index.csv"}));
    // The user's folder keeps its mode, 0750, whether or not its content was put there by way of
    // another folder.
    EXPECT_EQ(std::filesystem::status(empty).permissions(), std::filesystem::perms(0750));
    EXPECT_EQ(Names(folder.path()), before);
}

// A write that fails midway (as on a full disk) leaves no folder and says which file
// could not be written.
TEST(HistoryExport, AFullDiskLeavesNothing) {
    TempFolder folder;
    const auto target = folder / "run";
    // Declared outside the block, so that the limit ends with the block while the outcome is still
    // there for the checks.
    HistoryExportOutcome outcome;
    {
        // The 500 frames fit, their index of some 30 KB does not.
        FileSizeLimit limit(ScopeFrameSize + 1);
        // A frame file of 18120 bytes stays one below the limit of 18121, so the index is the file
        // that fails, with all 500 frames at stake.
        outcome = ExportHistory(target, Frames(500));
    }
    EXPECT_EQ(outcome.status.file, target / HistoryIndexFileName);
    EXPECT_EQ(HistoryExportFailureText(outcome, target),
              "The history could not be exported.\n" + FileErrorText(EFBIG) + "\n" +
                  (target / HistoryIndexFileName).string() +
                  " could not be written.\nNothing of it was kept: " + target.string() +
                  " is as it was before.");
    // Neither the target nor a partly filled folder beside it may remain.
    EXPECT_TRUE(Names(folder.path()).empty());
}

}  // namespace
}  // namespace wavetrak
