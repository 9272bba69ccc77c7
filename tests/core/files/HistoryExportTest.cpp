/*
 * Exports a two-frame history into a temporary folder and compares the frame files and the index
 * with what the history holds. Three frames are pushed, so the oldest drops out and the file
 * numbers are tested on the frames that remain. The second test takes a target path already
 * occupied by a plain file and expects a failure that names it.
 */
#include "files/HistoryExport.h"

#include <gtest/gtest.h>

#include <sstream>

#include "TempFolder.h"
#include "scope/LocalTimeStamp.h"

namespace wavetrak {
namespace {

// std::getline gives no extra entry for a closing line end, so a header and two rows count as
// three lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(HistoryExport, WritesEveryFrameOldestFirstWithAnIndex) {
    FrameHistory history(2);
    for (int n = 1; n <= 3; ++n) {
        TScopeFrame frame = FreshFrame();
        frame.Ch1Data[10] = static_cast<std::uint16_t>(n);
        history.Push(frame, 1'700'000'000'000 + n);
    }
    TempFolder folder;
    const auto target = folder / "run";
    ASSERT_TRUE(ExportHistory(target, history).ok());
    // The frame with n = 1 has dropped out, so frame0001.DSO holds n = 2 and frame0002.DSO holds n
    // = 3.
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
    EXPECT_TRUE(index[2].starts_with("frame0002.DSO," + LocalTimeStamp(1'700'000'000'003) + ","));
    // Nineteen commas make twenty columns, in the header and the rows alike.
    for (const std::string& line : index) EXPECT_EQ(std::count(line.begin(), line.end(), ','), 19);
}

TEST(HistoryExport, AFolderInTheWayIsNamed) {
    TempFolder folder;
    const auto blocker = folder / "file";
    std::ofstream(blocker) << "x";
    FrameHistory history(2);
    history.Push(FreshFrame(), 0);
    const FileStatus status = ExportHistory(blocker, history);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.file, blocker);
}

}  // namespace
}  // namespace wavetrak
