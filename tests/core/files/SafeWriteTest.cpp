/*
 * Checks what replacing a file must preserve: the old content when a write fails, links and
 * permissions when it succeeds, and pipes and devices as what they are. The tests write through
 * WriteDataFile, WriteNotesFile, SaveSession and WriteWholeFile, then look at the folder itself.
 * EntriesIn counts what is there, which reveals a temporary file left behind whatever its name.
 * The error texts at the end hold error numbers as Linux defines them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "FileSizeLimit.h"
#include "SpecialFiles.h"
#include "TempFolder.h"
#include "files/DataCommands.h"

namespace wavetrak {
namespace {

// Files whose names begin with a dot are counted too, while the entries for the folder itself and
// its parent are not.
std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

// Frames with different codes differ in their bytes, which shows whether a write took effect.
TScopeFrame FrameOf(std::uint16_t code) {
    TScopeFrame frame = FreshFrame();
    frame.Ch1Data.fill(code);
    return frame;
}

// One way of saving, run by the same test as the others. The file called fileName is the one that
// must survive, and writeLarge has to write more than the test's limit of 4096 bytes.
struct Writer {
    const char* name;
    const char* fileName;
    std::function<FileStatus(const TempFolder&)> writeLarge;
};

// 50 lines of 200 characters and a CR LF each make 10100 bytes, well over that limit.
const NotesLines LongNotes(50, std::string(200, 'n'));

const Writer Writers[] = {
    {"data", "run.DSO",
     [](const TempFolder& folder) { return WriteDataFile(folder / "run.DSO", FrameOf(2)); }},
    {"notes", "run.TXT",
     [](const TempFolder& folder) { return WriteNotesFile(folder / "run.TXT", LongNotes); }},
    {"session", "OSCTEMP.DSO",
     [](const TempFolder& folder) {
         const TScopeFrame frame = FrameOf(2);
         return SaveSession(folder.path(), &frame, LongNotes);
     }},
};

TEST(SafeWrite, AWriteThatFailsMidwayLeavesTheOldFile) {
    for (const Writer& writer : Writers) {
        TempFolder folder;
        const std::string old(6000, 'o');
        // Written before the limit is set, as its 6000 bytes would not fit under it either.
        std::ofstream(folder / writer.fileName, std::ios::binary) << old;
        {
            FileSizeLimit limit(4096);
            EXPECT_FALSE(writer.writeLarge(folder).ok()) << writer.name;
        }
        EXPECT_EQ(ReadText(folder / writer.fileName), old) << writer.name;
        // For the session this also means that no notes file was left without its new frame.
        EXPECT_EQ(EntriesIn(folder.path()), 1u) << writer.name << ": no temporary file left";
        // Without the limit the same write replaces the file.
        ASSERT_TRUE(writer.writeLarge(folder).ok()) << writer.name;
        // The second write proves that the limit, and not the writer or the folder, made the first
        // one fail.
        EXPECT_NE(ReadText(folder / writer.fileName), old) << writer.name;
    }
}

TEST(SafeWrite, ALinkStaysALinkAndTheFileKeepsItsPermissions) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "store");
    ASSERT_TRUE(WriteDataFile(folder / "store" / "kept.DSO", FrameOf(1)).ok());
    ::chmod((folder / "store" / "kept.DSO").c_str(), 0640);
    // This target is relative and counts from the folder of the link, not from the working
    // directory. With link2 in front, the write has to follow two links to reach the file.
    std::filesystem::create_symlink("store/kept.DSO", folder / "link.DSO");
    std::filesystem::create_symlink(folder / "link.DSO", folder / "link2.DSO");

    ASSERT_TRUE(WriteDataFile(folder / "link2.DSO", FrameOf(3)).ok());
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link2.DSO"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.DSO"));
    const FrameFileResult read = ReadDataFile(folder / "store" / "kept.DSO");
    ASSERT_TRUE(read.frame);
    // The new content went into the file at the end of the chain; replacing link2 itself would
    // have left the code at 1.
    EXPECT_EQ(read.frame->Ch1Data[0], 3);
    struct stat info {};
    ASSERT_EQ(::stat((folder / "store" / "kept.DSO").c_str(), &info), 0);
    // The mask drops the bits for the file type and leaves the permissions. A new file put in
    // place of the old one has to be given 0640 again.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // The folder of the real file is the one to look at for leftovers, as well as that of the
    // link.
    EXPECT_EQ(EntriesIn(folder / "store"), 1u);

    // A link to a file not there yet creates the file at the link's target.
    std::filesystem::create_symlink("store/new.TXT", folder / "new.TXT");
    ASSERT_TRUE(WriteNotesFile(folder / "new.TXT", {"x"}).ok());
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "new.TXT"));
    EXPECT_EQ(ReadText(folder / "store" / "new.TXT"), "x\r\n");

    // A loop of links is refused rather than followed for ever.
    std::filesystem::create_symlink("loopB", folder / "loopA");
    // The two links point at each other, so following them never reaches a file.
    std::filesystem::create_symlink("loopA", folder / "loopB");
    EXPECT_FALSE(WriteNotesFile(folder / "loopA", {"x"}).ok());
}

TEST(SafeWrite, APipeOrADeviceIsWrittenInPlaceAndStaysWhatItIs) {
    {
        TempFolder folder;
        PipeReader reader(folder / "pipe.DSO");
        const std::string bytes(100000, 'p');  // more than a pipe holds at once
        // The write can finish only while the reader takes bytes out, so it has to carry on after
        // a partial write.
        ASSERT_TRUE(WriteWholeFile(folder / "pipe.DSO", bytes).ok());
        EXPECT_EQ(reader.Bytes(), bytes);
        // Renaming a finished temporary file over the pipe would have left a regular file here.
        EXPECT_TRUE(IsPipe(folder / "pipe.DSO"));
        EXPECT_EQ(EntriesIn(folder.path()), 1u);
    }
    TempFolder folder;
    const std::filesystem::path device = NullDeviceIn(folder.path());
    ASSERT_TRUE(WriteNotesFile(device, {"gone"}).ok());
    EXPECT_TRUE(IsCharacterDevice(device));
}

// The temporary file beside the target fits wherever the target's own name does.
TEST(SafeWrite, EveryNameTheFolderAllowsIsWrittenAndReplaced) {
    // 255 bytes is the longest name on common Linux file systems, so a temporary name made by
    // adding to the target's would no longer fit.
    for (std::size_t length : {1u, 242u, 255u}) {
        TempFolder folder;
        const auto path = folder / std::string(length, 'n');
        ASSERT_TRUE(WriteWholeFile(path, "new").ok()) << length;
        // The first write creates the file and the second replaces it, since both must work at
        // each length.
        ASSERT_TRUE(WriteWholeFile(path, "newer").ok()) << length;
        EXPECT_EQ(ReadText(path), "newer");
        EXPECT_EQ(EntriesIn(folder.path()), 1u) << length;
    }
}

TEST(SafeWrite, AFailedWriteNamesTheFileAndTheSystemsCauseAndReplacesNothing) {
    TempFolder folder;
    std::ofstream(folder / "file") << "old";
    std::filesystem::create_symlink("loopB", folder / "loopA");
    std::filesystem::create_symlink("loopA", folder / "loopB");
    // The % stands for the path, which is filled in below. The cases are a file used as a folder,
    // a missing folder, a loop of links, and a name of 256 characters, one over the limit.
    const struct {
        std::filesystem::path path;
        std::string message;
    } cases[] = {
        {folder / "file" / "kept.DSO", "File not found\n%: Not a directory"},
        {folder / "missing" / "kept.DSO",
         "File not found\n%: the folder " + (folder / "missing").string() + " does not exist."},
        {folder / "loopA", "I/O error 40\n%: Too many levels of symbolic links"},
        {folder / std::string(256, 'n'), "I/O error 36\n%: File name too long"},
    };
    for (const auto& [path, message] : cases) {
        std::string expected = message;
        expected.replace(expected.find('%'), 1, path.string());
        EXPECT_EQ(FileErrorMessage(WriteDataFile(path, FrameOf(1))), expected);
    }
    EXPECT_EQ(ReadText(folder / "file"), "old");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "loopA"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "loopB"));
    // The three are file, loopA and loopB, all made by the test itself.
    EXPECT_EQ(EntriesIn(folder.path()), 3u) << "no temporary file left";
}

}  // namespace
}  // namespace wavetrak
