/*
 * Loads settings from INI text or files, saves them, and compares the values and the exact bytes
 * with what is expected. Cases that concern only values parse a string in memory, while cases
 * about keeping text, refusing paths or failed writes go through a fresh temporary folder. Most
 * file cases run in a circle: write raw text, load it, perhaps change a field, save to the same
 * path, then read the bytes back. Load reports trouble in a problem text beside usable defaults,
 * whereas save returns a status whose error is checked.
 */
#include "files/SettingsFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "FileSizeLimit.h"
#include "TempFolder.h"

namespace wavetrak {
namespace {

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller loads it.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// No file exists at the path yet, so the load has nothing to read and each checked field must hold
// its default.
TEST(SettingsFile, FirstStartGivesDefaultsAndSaveWritesEveryKey) {
    TempFolder folder;
    const auto path = folder / "KX2600.ini";
    const GlobalSettings loaded = LoadSettingsFile(path).settings;
    EXPECT_EQ(loaded.Port, 0);
    EXPECT_EQ(loaded.BaudRate, 2);
    EXPECT_EQ(loaded.Parity, 1);
    EXPECT_EQ(loaded.Colors.Ch1, 0xFFFFFFu);
    EXPECT_EQ(loaded.Colors.Grid, 0x777777u);
    EXPECT_EQ(loaded.Colors.GoNoGo, 0x777777u);
    EXPECT_TRUE(loaded.PrintScopeData);
    EXPECT_EQ(loaded.DelayLevel, 500);
    EXPECT_EQ(loaded.ComDevicePaths[0], "/dev/ttyS0");

    ASSERT_TRUE(SaveSettingsFile(loaded, path).ok());
    // The whole text is compared, which pins section order, key spelling, CRLF line ends and
    // decimal colours: 0x777777 is written as 7829367. No SCPI Port line appears, since that port
    // is 0 here.
    EXPECT_EQ(ReadText(path),
              "[COMM Set]\r\nPort=0\r\nBaud rates=2\r\nParity Bits=1\r\nStop Bits=0\r\n\r\n"
              "[Color Setup]\r\nCh1 Color=16777215\r\nCh2 Color=16777215\r\n"
              "Merge Color=16777215\r\nCursor Color=16777215\r\nRecall Color=16777215\r\n"
              "Grid Color=7829367\r\nGoNoGo Color=7829367\r\nReference Color=8421376\r\n\r\n"
              "[Delay]\r\nLevel=500\r\n\r\n"
              "[Printer Information]\r\nWave Form=1\r\nWavetrak notes=1\r\n\r\n"
              "[Port Devices]\r\nCOM1=/dev/ttyS0\r\nCOM2=/dev/ttyS1\r\nCOM3=/dev/ttyS2\r\n"
              "COM4=/dev/ttyS3\r\nUSB=\r\n\r\n"
              "[History]\r\nFrames=500\r\n");
}

// The history size is ours: bounded both ways, whatever the file says.
TEST(SettingsFile, HistoryFramesStayWithinTheirBounds) {
    // Numbers beyond a bound move to the nearest bound, so -7 gives 0 and 999999 gives 5000. Text
    // that is no number gives the default 500 instead.
    const std::pair<const char*, int> cases[] = {
        {"", 500},
        {"[History]\nFrames=20", 20},
        {"[history]\nframes=0", 0},
        {"[History]\nFrames=-7", 0},
        {"[History]\nFrames=999999", 5000},
        {"[History]\nFrames=many", 500},
    };
    for (const auto& [text, frames] : cases) {
        EXPECT_EQ(LoadSettings(IniFile::Parse(text)).HistoryFrames, frames) << text;
    }
}

// The SCPI port is read from the end of the history's section and written back only when
// set, so a file without it keeps its bytes.
TEST(SettingsFile, ScpiPortIsAPortOrOff) {
    // Unlike the frame count, a port out of range is not moved to the bound: 65535 is kept, but
    // 65536 and -1 both give 0, which means off.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"[History]\nFrames=20\nSCPI Port=5025", 5025},
        {"[History]\nSCPI Port=65535", 65535},
        {"[History]\nSCPI Port=65536", 0},
        {"[History]\nSCPI Port=-1", 0},
        {"[History]\nSCPI Port=telnet", 0},
    };
    for (const auto& [text, port] : cases) {
        EXPECT_EQ(LoadSettings(IniFile::Parse(text)).ScpiPort, port) << text;
    }
    TempFolder folder;
    const auto path = folder / "KX2600.ini";
    GlobalSettings settings;
    settings.ScpiPort = 5025;
    ASSERT_TRUE(SaveSettingsFile(settings, path).ok());
    // The key must come after Frames as the last line of the file, so the check looks at the end
    // of the text.
    EXPECT_TRUE(ReadText(path).ends_with("[History]\r\nFrames=500\r\nSCPI Port=5025\r\n"));
}

// One INI text and the values it must load as. A key the text leaves out is expected at its
// default: port 0, baud 2, parity 1, white for channel 1, true, and delay 500.
struct ValueCase {
    const char* fileText;
    int port, baud, parity;
    ColorRef ch1;
    bool waveForm;
    int delay;
};

// Holds no state of its own; it only ties the parameterised test body to the table of cases.
class SettingsValues : public ::testing::TestWithParam<ValueCase> {};

// Every field is checked for every case, so a bad value in one key is also shown not to disturb
// the others.
TEST_P(SettingsValues, ReadAsTheProfileFunctionsDo) {
    const ValueCase& c = GetParam();
    const GlobalSettings s = LoadSettings(IniFile::Parse(c.fileText));
    EXPECT_EQ(s.Port, c.port);
    EXPECT_EQ(s.BaudRate, c.baud);
    EXPECT_EQ(s.Parity, c.parity);
    EXPECT_EQ(s.Colors.Ch1, c.ch1);
    EXPECT_EQ(s.PrintScopeData, c.waveForm);
    EXPECT_EQ(s.DelayLevel, c.delay);
}

// Limits are tried from both sides: port 3 is kept while 7 falls back to 0, and parity 2 is kept
// while 3 falls back to 1. Colour 16777216 is 0x1000000, one more than the largest 24-bit value,
// so white is read. The delay has no such lower limit at zero, as -7 is kept. The closing lambda
// names each case by its index, because gtest accepts only unique names of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsValues,
    ::testing::Values(
        // Names match without regard to case; blanks around values are ignored.
        ValueCase{"[comm set]\nPORT = 3\nbaud RATES=5\n", 3, 5, 1, 0xFFFFFF, true, 500},
        // Hexadecimal with "0x" or "$".
        ValueCase{"[COMM Set]\nPort=0x2\n[Color Setup]\nCh1 Color=$0000FF\n[Delay]\nLevel=0x10", 2,
                  2, 1, 0x0000FF, true, 16},
        // Text that is no integer gives the default.
        ValueCase{"[COMM Set]\nPort=COM2\nBaud rates=3x\nParity Bits=\n[Delay]\nLevel=1e3", 0, 2, 1,
                  0xFFFFFF, true, 500},
        // Out of range: read as the default.
        ValueCase{"[COMM Set]\nPort=7\nBaud rates=258\nParity Bits=-1\n", 0, 2, 1, 0xFFFFFF, true,
                  500},
        ValueCase{"[COMM Set]\nPort=77\nBaud rates=-3\nParity Bits=3\n", 0, 2, 1, 0xFFFFFF, true,
                  500},
        ValueCase{"[COMM Set]\nPort=3\nBaud rates=5\nParity Bits=2\n[Color Setup]\nCh1 Color=0", 3,
                  5, 2, 0, true, 500},
        // Outside 32 bits is no integer; "$FFFFFFFF" names the 32 bits, -1: no colour.
        ValueCase{"[Delay]\nLevel=4294967296\n[Color Setup]\nCh1 Color=$FFFFFFFF", 0, 2, 1,
                  0xFFFFFF, true, 500},
        ValueCase{"[Delay]\nLevel=-7\n[Color Setup]\nCh1 Color=16777216", 0, 2, 1, 0xFFFFFF, true,
                  -7},
        // Booleans: any non-zero integer is true.
        ValueCase{"[Printer Information]\nWave Form=0\n", 0, 2, 1, 0xFFFFFF, false, 500},
        ValueCase{"[Printer Information]\nWave Form=-5\n", 0, 2, 1, 0xFFFFFF, true, 500},
        ValueCase{"[Printer Information]\nWave Form=yes\n", 0, 2, 1, 0xFFFFFF, true, 500}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::to_string(info.index); });

TEST(SettingsFile, SaveKeepsWhatIsNotOurs) {
    TempFolder folder;
    const auto path = folder / "KX2600.ini";
    // The section and key are in lower case and a foreign key follows, so the save must find its
    // own keys by name without regard to case and leave the rest alone.
    WriteText(path,
              "; kept comment\r\n[Other]\r\nKey=Value\r\n\r\n[comm set]\r\nport=3\r\n"
              "Extra=1\r\n\r\n[Delay]\r\nLevel=42\r\n");
    GlobalSettings s = LoadSettingsFile(path).settings;
    EXPECT_EQ(s.Port, 3);
    EXPECT_EQ(s.DelayLevel, 42);
    s.Port = 1;
    s.ComDevicePaths[0] = "/dev/ttyUSB0";
    ASSERT_TRUE(SaveSettingsFile(s, path).ok());
    const std::string text = ReadText(path);
    EXPECT_NE(text.find("; kept comment\r\n[Other]\r\nKey=Value\r\n"), std::string::npos);
    // The section header keeps the file's spelling, the key is rewritten in place as "Port", Extra
    // stays where it was, and the missing baud rate is added after the section's existing lines.
    EXPECT_NE(text.find("[comm set]\r\nPort=1\r\nExtra=1\r\nBaud rates=2\r\n"), std::string::npos);
    const GlobalSettings again = LoadSettingsFile(path).settings;
    EXPECT_EQ(again.Port, 1);
    EXPECT_EQ(again.DelayLevel, 42);
    EXPECT_EQ(again.ComDevicePaths[0], "/dev/ttyUSB0");
}

// A hand-edited file with values no dialog offers is written back with the defaults in
// their place; what is not ours stays as it was.
TEST(SettingsFile, JunkValuesAreWrittenBackAsDefaults) {
    TempFolder folder;
    const auto path = folder / "KX2600.ini";
    WriteText(path,
              "[COMM Set]\r\nPort=77\r\nBaud rates=-3\r\nParity Bits=9\r\nStop Bits=300\r\n"
              "Mine=-3\r\njunk line\r\n[Color Setup]\r\nCh2 Color=-1\r\n");
    // Bad values do not count as a problem with the file: the problem text stays empty although
    // several keys are replaced by defaults.
    const LoadedSettings loaded = LoadSettingsFile(path);
    EXPECT_EQ(loaded.problem, "");
    ASSERT_TRUE(SaveSettingsFile(loaded.settings, path).ok());
    const std::string text = ReadText(path);
    // Mine holds the same -3 as the refused baud rate and still survives, so replacement goes by
    // key and not by value.
    EXPECT_NE(text.find("[COMM Set]\r\nPort=0\r\nBaud rates=2\r\nParity Bits=1\r\nStop Bits=0\r\n"
                        "Mine=-3\r\njunk line\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Ch2 Color=16777215\r\n"), std::string::npos) << text;
}

// Only a readable regular file is read, and never by waiting on it; anything else in
// its place gives the defaults and says which file and why.
TEST(SettingsFile, WhatIsNoReadableFileIsNamedAndGivesTheDefaults) {
    TempFolder folder;
    const auto pipe = folder / "pipe.ini";
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test here
    // rather than fail it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const auto large = folder / "large.ini";
    // The text begins with a valid Port=3, so the later check for port 0 also shows that no part
    // of an oversized file is used.
    WriteText(large, "[COMM Set]\nPort=3\n" + std::string((1 << 20) + 1, ';'));
    const auto inFile = folder / "file";
    WriteText(inFile, "x");
    // The last path runs through a regular file as if it were a folder, which gives the system's
    // own error text as the cause.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {pipe, "it is a named pipe, not a file"},
        {large, "it is larger than 1 MB"},
        {folder.path(), "it is a folder"},
        {inFile / "KX2600.ini", "Not a directory"},
    };
    for (const auto& [path, cause] : cases) {
        const LoadedSettings loaded = LoadSettingsFile(path);
        EXPECT_EQ(loaded.problem, "The settings file " + path.string() +
                                      " cannot be read: " + cause + ". The defaults are used.");
        EXPECT_EQ(loaded.settings.Port, 0);
        // Saving must fail on the same paths. The message names KX2600.ini whatever the path's
        // last part is.
        EXPECT_EQ(SaveSettingsFile(loaded.settings, path).error, "Unable to write to KX2600.ini")
            << path;
    }
    // The refused save must not have replaced the pipe with a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    // A missing file is the normal first start and therefore no problem to report.
    EXPECT_EQ(LoadSettingsFile(folder / "missing.ini").problem, "");
}

TEST(SettingsFile, UnwritableFileGivesTheMessageAndLosesNothing) {
    TempFolder folder;
    const auto path = folder / "KX2600.ini";
    // These 33 bytes fit under the limit of 64 used below, while the full set of keys does not, so
    // only the save runs into it.
    const std::string before = "[COMM Set]\r\nPort=2\r\n[Mine]\r\nA=1\r\n";
    WriteText(path, before);
    GlobalSettings s;
    s.Port = 3;
    // Declared outside the block so that the result can be checked after the limit object is gone.
    FileStatus status;
    {
        FileSizeLimit limit(64);  // the write fails midway, even as root
        status = SaveSettingsFile(s, path);
    }
    EXPECT_EQ(status.error, "Unable to write to KX2600.ini");
    // The old bytes must be complete, which rules out a save that empties the file before its new
    // text is written.
    EXPECT_EQ(ReadText(path), before);
}

TEST(SettingsFile, PathFollowsTheConfigurationFolder) {
    EXPECT_EQ(SettingsFilePath("/tmp/cfg", "/home/u"), "/tmp/cfg/wavetrak/KX2600.ini");
    EXPECT_EQ(SettingsFilePath(nullptr, "/home/u"), "/home/u/.config/wavetrak/KX2600.ini");
    EXPECT_EQ(SettingsFilePath("relative", "/home/u"), "/home/u/.config/wavetrak/KX2600.ini");
}

}  // namespace
}  // namespace wavetrak
