/*
 * Writes frame files and notes files into real temporary folders and checks what comes back, from
 * single files up to whole sessions. The first tests cover the size and bytes of a frame file, the
 * texts for file errors, and how notes are named, encoded and split into lines. The later ones go
 * through SaveFrameAndNotes and OpenFrameAndNotes, which treat a frame and the notes beside it as
 * a pair, and through SaveSession and RestoreSession, which do so under the fixed name OSCTEMP.
 * PatternFrame supplies a frame whose content differs from FreshFrame, so a lost or replaced file
 * shows in a comparison of bytes.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <sstream>

#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "files/DataCommands.h"

namespace wavetrak {
namespace {

// Values that follow the index make a shifted, swapped or truncated array visible, which a frame
// of equal values would hide.
TScopeFrame PatternFrame() {
    TScopeFrame frame = FreshFrame();
    for (std::size_t i = 0; i < TraceCapacity; ++i) {
        frame.Ch1Data[i] = static_cast<std::uint16_t>(i * 7);
        // The index is cast to a signed type before the minus, since negating the unsigned value
        // would wrap. Taking one more off makes even element 0 negative: 0 gives -1 and 1003 gives
        // -1004.
        frame.MathData[i] = -static_cast<std::int32_t>(i) - 1;
        frame.LimitLower[i] = static_cast<std::uint16_t>(i);
    }
    // Reserved fields get values too, so a writer that skipped or cleared them would fail the
    // comparison of bytes.
    frame.Reserved0[0] = 0xAB;
    frame.Reserved6026[1] = 0xCD;
    frame.Reserved18085 = 0x11;
    frame.Reserved18103 = 0x22;
    frame.RecallInfo4 = 0xBEEF;
    frame.LinkFlag = 1;
    return frame;
}

TEST(DataFile, WrittenAndReadBackIdenticalToTheByte) {
    TempFolder folder;
    const TScopeFrame frame = PatternFrame();
    ASSERT_TRUE(WriteDataFile(folder / "run1.DSO", frame).ok());
    EXPECT_EQ(std::filesystem::file_size(folder / "run1.DSO"), ScopeFrameSize);
    const FrameFileResult read = ReadDataFile(folder / "run1.DSO");
    ASSERT_TRUE(read.frame);
    EXPECT_EQ(FrameBytes(*read.frame), FrameBytes(frame));
    // A direct look at one element of the read frame, by the rule in PatternFrame: -1003 - 1 =
    // -1004.
    EXPECT_EQ(read.frame->MathData[1003], -1004);
}

TEST(DataFile, OnlyTheExactSizeIsAccepted) {
    TempFolder folder;
    // With a frame of 18120 bytes these are 0, 18119, 18121 and 36240. The last holds two whole
    // frames, so taking the first and ignoring the rest would not pass.
    for (std::size_t size :
         {std::size_t{0}, ScopeFrameSize - 1, ScopeFrameSize + 1, ScopeFrameSize * 2}) {
        const auto path = folder / ("size" + std::to_string(size) + ".DSO");
        // The unnamed stream is destroyed at the end of the statement, which closes the file, so
        // its bytes are there when ReadDataFile opens it.
        std::ofstream(path, std::ios::binary) << std::string(size, '\x01');
        EXPECT_EQ(ReadDataFile(path).error, "Data isn't verified..") << size;
    }
}

TEST(DataFile, FileErrorsComeBackAsTheirTexts) {
    TempFolder folder;
    EXPECT_EQ(ReadDataFile(folder / "missing.DSO").error, "File not found");
    // A missing parent folder gives the same text as a missing file, for reading here and for
    // writing below.
    EXPECT_EQ(ReadDataFile(folder / "no" / "such" / "folder.DSO").error, "File not found");
    EXPECT_EQ(WriteDataFile(folder / "no" / "folder.DSO", FreshFrame()).error, "File not found");
    EXPECT_EQ(ReadDataFile(folder.path()).error, "File access denied");
    EXPECT_EQ(FileErrorText(ENOSPC), "Disk full");
    // EIO has no words of its own and comes back as its number, 5.
    EXPECT_EQ(FileErrorText(EIO), "I/O error 5");
}

// The notes stay beside the data file whatever its name, never on a neighbour's file.
TEST(NotesFile, NameIsBesideTheDataFile) {
    // Only a final .DSO, in upper, lower or mixed case, is replaced by .TXT. Any other name gets
    // .TXT added at its end, so run1.dat keeps its own notes, run1.dat.TXT, apart from those of
    // run1.DSO. The name DSO without a dot has no ending to replace.
    const std::pair<const char*, const char*> cases[] = {
        {"/data/run1.DSO", "/data/run1.TXT"},
        {"/data/run1.dso", "/data/run1.TXT"},
        {"/data/run1.Dso", "/data/run1.TXT"},
        {"OSCTEMP.DSO", "OSCTEMP.TXT"},
        {"work/ab", "work/ab.TXT"},
        {"work/run1", "work/run1.TXT"},
        {"x.DSO.bak", "x.DSO.bak.TXT"},
        {"/data/run1.dat", "/data/run1.dat.TXT"},
        {"/data/run1.dso2", "/data/run1.dso2.TXT"},
        {"/data/DSO", "/data/DSO.TXT"},
    };
    for (const auto& [data, notes] : cases) EXPECT_EQ(NotesFileName(data), notes) << data;
}

TEST(NotesFile, LinesEndWithCrLfAndReadBack) {
    TempFolder folder;
    // The empty string in the middle must survive as a line of its own.
    const NotesLines notes{"2026-12-15 first line", "", "Grüße, 50 µs"};
    ASSERT_TRUE(WriteNotesFile(folder / "n.TXT", notes).ok());
    // The last line is ended like the others, and that end must not read back as a fourth, empty
    // line.
    EXPECT_EQ(ReadText(folder / "n.TXT"), "2026-12-15 first line\r\n\r\nGrüße, 50 µs\r\n");
    EXPECT_EQ(ReadNotesFile(folder / "n.TXT").lines, notes);
}

// The literal is split after \xDF and \x80 because a hex escape takes in each hex digit that
// follows: the e or the 5 would become part of the escape. The line ends mix CR LF, a lone CR and
// a lone LF, and each counts as one break.
TEST(NotesFile, WindowsBytesReadWithoutLoss) {
    // "Grüße €5 – µs" in Windows-1252, last line without an end.
    const std::string windows =
        "Gr\xFC\xDF"
        "e \x80"
        "5 \x96 \xB5s\r\nline2\rline3\nend";
    EXPECT_EQ(DecodeNotes(windows), (NotesLines{"Grüße €5 – µs", "line2", "line3", "end"}));
    // A byte-order mark at the very start is dropped, not kept as text.
    EXPECT_EQ(DecodeNotes("\xEF\xBB\xBFone\r\n"), NotesLines{"one"});
}

TEST(NotesFile, AFirstLineThatBeginsWithU_FEFFKeepsIt) {
    TempFolder folder;
    const std::string mark = "\xEF\xBB\xBF";
    // A leading mark in a file can be the encoding's or the user's own text. The line with two
    // marks tells a reader that drops one from a reader that drops all of them.
    for (const NotesLines& notes : {NotesLines{mark + "typed", "b"}, NotesLines{mark},
                                    NotesLines{mark + mark + "two"}, NotesLines{"plain", mark}}) {
        ASSERT_TRUE(WriteNotesFile(folder / "n.TXT", notes).ok());
        EXPECT_EQ(ReadNotesFile(folder / "n.TXT").lines, notes) << notes[0];
        // Saves what was just read, so a mark gained or lost on each round trip would show at the
        // second one.
        ASSERT_TRUE(WriteNotesFile(folder / "n.TXT", *ReadNotesFile(folder / "n.TXT").lines).ok());
        EXPECT_EQ(ReadNotesFile(folder / "n.TXT").lines, notes) << "saved again: " << notes[0];
    }
    // Notes without it are written without a byte-order mark.
    ASSERT_TRUE(WriteNotesFile(folder / "n.TXT", {"plain", mark}).ok());
    // A mark on the second line is plain text and gives the file no mark at its start.
    EXPECT_EQ(ReadText(folder / "n.TXT"), "plain\r\n" + mark + "\r\n");
}

TEST(DataCommands, SaveWritesBothAndOpenReadsBoth) {
    TempFolder folder;
    const auto dataFile = folder / "run1.DSO";
    ASSERT_TRUE(SaveFrameAndNotes(dataFile, PatternFrame(), {"a", "b"}).ok());
    const OpenedData opened = OpenFrameAndNotes(dataFile);
    ASSERT_TRUE(opened.frame);
    EXPECT_EQ(FrameBytes(*opened.frame), FrameBytes(PatternFrame()));
    EXPECT_EQ(opened.notes, (NotesLines{"a", "b"}));

    // A frame without notes is a normal case: the frame still opens, notes stays empty and no
    // error is reported.
    std::filesystem::remove(folder / "run1.TXT");
    const OpenedData withoutNotes = OpenFrameAndNotes(dataFile);
    EXPECT_TRUE(withoutNotes.frame);
    EXPECT_FALSE(withoutNotes.notes);
    EXPECT_TRUE(withoutNotes.notesError.empty());
}

TEST(DataCommands, FailedFrameWriteLeavesTheNotesAlone) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "run.DSO");  // cannot be written as a file
    std::ofstream(folder / "run.TXT") << "old notes\r\n";
    EXPECT_EQ(SaveFrameAndNotes(folder / "run.DSO", FreshFrame(), {"new"}).error,
              "File access denied");
    EXPECT_EQ(ReadText(folder / "run.TXT"), "old notes\r\n");
}

// A frame and its notes are a pair: when either cannot be written, neither old file is
// replaced, and the error names the file that failed.
TEST(DataCommands, ANotesFileThatCannotBeWrittenLeavesTheOldFrameToo) {
    // One way to make the notes fail. A null spoil means that nothing is put in the way and the
    // size limit cuts the write short instead.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;
        std::string error;
    };
    const Case cases[] = {
        {"a folder in the way",
         [](const auto& notes) { std::filesystem::create_directories(notes); },
         "File access denied"},
        {"a write cut short", nullptr, FileErrorText(EFBIG)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto dataFile = folder / "run.DSO";
        ASSERT_TRUE(WriteDataFile(dataFile, PatternFrame()).ok());
        // Taken before the save. The old frame is PatternFrame and the new one FreshFrame, so a
        // replaced file cannot compare equal.
        const std::string oldFrame = ReadText(dataFile);
        FileStatus saved;
        if (c.spoil) {
            c.spoil(folder / "run.TXT");
            saved = SaveFrameAndNotes(dataFile, FreshFrame(), {"new"});
        } else {
            // Room for the frame, not for its notes of many lines.
            const FileSizeLimit limit(ScopeFrameSize + 100);
            // 500 lines of 80 characters, each with CR LF, come to 41000 bytes against a limit of
            // 18220, while the frame's 18120 fit.
            saved =
                SaveFrameAndNotes(dataFile, FreshFrame(), NotesLines(500, std::string(80, 'n')));
        }
        EXPECT_EQ(saved.error, c.error);
        EXPECT_EQ(saved.file, folder / "run.TXT");
        EXPECT_EQ(ReadText(dataFile), oldFrame);
        // Looks for names that begin with a dot instead of counting entries, as the count differs
        // by case: the folder run.TXT is there in the first and absent in the second.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            EXPECT_FALSE(entry.path().filename().string().starts_with("."))
                << "a temporary file was left: " << entry.path();
        }
    }
}

TEST(DataCommands, ErrorMessagesNameTheFileAndForAWrongSizeBothSizes) {
    TempFolder folder;
    std::ofstream(folder / "short.DSO") << std::string(18119, 'x');
    // The error text alone holds no path, so the path is passed along with it; FileErrorMessage
    // below takes it from the status.
    EXPECT_EQ(DataFileErrorMessage(ReadDataFile(folder / "short.DSO").error, folder / "short.DSO"),
              "Data isn't verified..\n" + (folder / "short.DSO").string() +
                  " holds 18119 bytes; a data file holds 18120.");
    std::filesystem::create_directories(folder / "dir.DSO");
    EXPECT_EQ(FileErrorMessage(WriteDataFile(folder / "dir.DSO", FreshFrame())),
              "File access denied\n" + (folder / "dir.DSO").string() + " is a folder.");
    const auto lost = folder / "no-such-folder" / "out.csv";
    EXPECT_EQ(FileErrorMessage(WriteWholeFile(lost, "x")),
              "File not found\n" + lost.string() + ": the folder " + lost.parent_path().string() +
                  " does not exist.");
}

// The three outcomes are kept apart: nothing saved gives an empty window, a good file is restored,
// and a damaged one is refused with its error instead of passing for an empty session.
TEST(Session, RestoreDecidesWhatTheFirstWindowShows) {
    TempFolder folder;
    EXPECT_EQ(RestoreSession(folder.path()).kind, SessionRestore::Kind::EmptyWindow);

    // A null frame counts as success although nothing is written.
    ASSERT_TRUE(SaveSession(folder.path(), nullptr, {"x"}).ok());  // no window: nothing written
    EXPECT_FALSE(std::filesystem::exists(folder / "OSCTEMP.DSO"));

    const TScopeFrame frame = PatternFrame();
    ASSERT_TRUE(SaveSession(folder.path(), &frame, {"kept"}).ok());
    SessionRestore restored = RestoreSession(folder.path());
    ASSERT_EQ(restored.kind, SessionRestore::Kind::Restored);
    EXPECT_EQ(restored.data.frame->LinkFlag, 1);
    EXPECT_EQ(restored.data.notes, NotesLines{"kept"});

    // One byte short is enough to refuse the session.
    std::filesystem::resize_file(folder / "OSCTEMP.DSO", ScopeFrameSize - 1);
    restored = RestoreSession(folder.path());
    EXPECT_EQ(restored.kind, SessionRestore::Kind::Refused);
    EXPECT_EQ(restored.data.error, "Data isn't verified..");
}

}  // namespace
}  // namespace wavetrak
