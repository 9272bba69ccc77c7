/*
 * Writes trend logs line by line and checks the file's bytes after success, failure and stop. The
 * order is Start, which also writes the header, then Append for each line, and finally Stop or the
 * end of the object. A failed Start or Append returns a status that names the file and leaves the
 * log closed. Special targets such as pipes, devices and links are covered as well as regular
 * files.
 */
#include "files/TrendLogFile.h"

#include <gtest/gtest.h>

#include "FileSizeLimit.h"
#include "SpecialFiles.h"
#include "TempFolder.h"

namespace wavetrak {
namespace {

TEST(TrendLogFile, StartsWithItsHeaderAndReplacesAnOldFile) {
    TempFolder folder;
    const auto path = folder / "trend.csv";
    // The old text is longer than the new log, so a file overwritten without being cut to zero
    // length would show leftover characters.
    std::ofstream(path) << "an old log that is much longer than the new one\n";
    TrendLogFile log;
    ASSERT_TRUE(log.Start(path, "Time,A").ok());
    EXPECT_TRUE(log.IsOpen());
    EXPECT_TRUE(log.Append("t1,1").ok());
    log.Flush();
    EXPECT_TRUE(log.Append("t2,").ok());
    // The header is not counted as a line.
    EXPECT_EQ(log.Lines(), 2u);
    // Each line is in the file as soon as it is appended, before any stop.
    EXPECT_EQ(ReadText(path), "Time,A\nt1,1\nt2,\n");
    log.Stop();
    EXPECT_FALSE(log.IsOpen());
    // An append after the stop must fail, and the next check shows that it also leaves the file
    // unchanged.
    EXPECT_FALSE(log.Append("t3,3").ok());
    EXPECT_EQ(ReadText(path), "Time,A\nt1,1\nt2,\n");
}

TEST(TrendLogFile, AFileThatCannotBeMadeIsNamedAndLeavesTheLogClosed) {
    TempFolder folder;
    // The device /dev/full opens normally and refuses every write, so its error shows that Start
    // itself writes the header and reports the failure at once.
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {folder / "missing/trend.csv", "File not found"},
        {folder.path(), "File access denied"},
        {"/dev/full", "Disk full"},
    };
    for (const auto& [path, error] : cases) {
        TrendLogFile log;
        const FileStatus status = log.Start(path, "Time,A");
        EXPECT_EQ(status.error, error) << path;
        EXPECT_EQ(status.file, path);
        EXPECT_FALSE(log.IsOpen());
    }
}

TEST(TrendLogFile, ADiskThatFillsStopsTheLogAndKeepsEveryWholeLine) {
    TempFolder folder;
    const auto path = folder / "trend.csv";
    TrendLogFile log;
    ASSERT_TRUE(log.Start(path, "Time,A").ok());
    FileStatus status;
    {
        // Room for the header, two lines and half of the third.
        FileSizeLimit limit(7 + 2 * 9 + 4);
        ASSERT_TRUE(log.Append("line1,11").ok());
        ASSERT_TRUE(log.Append("line2,22").ok());
        status = log.Append("line3,33");
    }
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.file, path);
    // The failed append closes the log by itself, without a call to Stop.
    EXPECT_FALSE(log.IsOpen());
    EXPECT_EQ(log.Lines(), 2u);
    // The four bytes that did fit must be removed again, so that the file ends with a whole line.
    EXPECT_EQ(ReadText(path), "Time,A\nline1,11\nline2,22\n");
}

// A pipe or device gets the header and every line as one stream and stays what it is; a
// link stays a link and its target holds the log.
TEST(TrendLogFile, APipeADeviceOrALinkGetsTheWholeLogAndStaysWhatItIs) {
    // A fatal assertion returns from the enclosing function, which must be void, so a failed Start
    // leaves just this lambda. The log is never stopped explicitly; it ends with its scope.
    const auto writeLog = [](const std::filesystem::path& path) {
        TrendLogFile log;
        ASSERT_TRUE(log.Start(path, "Time,A").ok()) << path;
        EXPECT_TRUE(log.Append("t1,1").ok()) << path;
        EXPECT_TRUE(log.Append("t2,2").ok()) << path;
    };
    {
        TempFolder folder;
        // The reader must exist before the log starts, because a pipe cannot be opened for writing
        // in the usual way until someone holds its reading end.
        PipeReader reader(folder / "trend.csv");
        writeLog(folder / "trend.csv");
        EXPECT_EQ(reader.Bytes(), "Time,A\nt1,1\nt2,2\n");
        EXPECT_TRUE(IsPipe(folder / "trend.csv"));
    }
    {
        TempFolder folder;
        const std::filesystem::path device = NullDeviceIn(folder.path());
        writeLog(device);
        EXPECT_TRUE(IsCharacterDevice(device));
    }
    TempFolder folder;
    std::filesystem::create_directories(folder / "store");
    std::ofstream(folder / "store" / "trend.csv") << "an old log\n";
    // A relative link target is resolved from the link's own folder, so this points to the store
    // folder beside it.
    std::filesystem::create_symlink("store/trend.csv", folder / "trend.csv");
    writeLog(folder / "trend.csv");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "trend.csv"));
    EXPECT_EQ(ReadText(folder / "store" / "trend.csv"), "Time,A\nt1,1\nt2,2\n");
}

}  // namespace
}  // namespace wavetrak
