#include "files/SettingsFile.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "files/XdgFolder.h"
#include "scope/FrameHistory.h"

namespace wavetrak {
namespace {

constexpr char CommSection[] = "COMM Set";
constexpr char ColorSection[] = "Color Setup";
constexpr char PrinterSection[] = "Printer Information";
constexpr char DelaySection[] = "Delay";
constexpr char DeviceSection[] = "Port Devices";
constexpr char UsbDeviceKey[] = "USB";
constexpr char HistorySection[] = "History";
constexpr char HistoryFramesKey[] = "Frames";

// Settings files are a few hundred bytes; anything huge is not ours to load.
constexpr std::size_t MaxSettingsFileBytes = 1 << 20;

struct ColorKey {
    const char* key;
    ColorRef DisplayColors::*member;
};

constexpr ColorKey ColorKeys[] = {
    {"Ch1 Color", &DisplayColors::Ch1},       {"Ch2 Color", &DisplayColors::Ch2},
    {"Merge Color", &DisplayColors::Merge},   {"Cursor Color", &DisplayColors::Cursor},
    {"Recall Color", &DisplayColors::Recall}, {"Grid Color", &DisplayColors::Grid},
    {"GoNoGo Color", &DisplayColors::GoNoGo},
};

std::string ComKey(std::size_t index) {
    return "COM" + std::to_string(index + 1);
}

std::uint8_t LowByte(long value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

GlobalSettings LoadSettings(const IniFile& ini) {
    GlobalSettings s;
    s.Port = LowByte(ini.ReadInteger(CommSection, "Port", s.Port));
    s.BaudRate = LowByte(ini.ReadInteger(CommSection, "Baud rates", s.BaudRate));
    s.Parity = LowByte(ini.ReadInteger(CommSection, "Parity Bits", s.Parity));
    s.StopBits = LowByte(ini.ReadInteger(CommSection, "Stop Bits", s.StopBits));
    for (const ColorKey& c : ColorKeys) {
        s.Colors.*c.member = static_cast<ColorRef>(
            ini.ReadInteger(ColorSection, c.key, static_cast<long>(s.Colors.*c.member)));
    }
    s.PrintScopeData = ini.ReadBool(PrinterSection, "Wave Form", s.PrintScopeData);
    s.PrintNotes = ini.ReadBool(PrinterSection, "Wavetrak notes", s.PrintNotes);
    s.DelayLevel = static_cast<std::int32_t>(ini.ReadInteger(DelaySection, "Level", s.DelayLevel));
    for (std::size_t i = 0; i < ComPortCount; ++i) {
        auto path = ini.ReadString(DeviceSection, ComKey(i));
        if (path && !path->empty()) s.ComDevicePaths[i] = *path;
    }
    s.UsbDevicePath = ini.ReadString(DeviceSection, UsbDeviceKey).value_or("");
    // A hand-edited size must not take all memory; 0 turns the history off.
    const long frames = ini.ReadInteger(HistorySection, HistoryFramesKey, s.HistoryFrames);
    s.HistoryFrames = static_cast<std::int32_t>(
        std::clamp<long>(frames, 0, static_cast<long>(FrameHistory::MaxCapacity)));
    return s;
}

void SaveSettings(const GlobalSettings& s, IniFile& ini) {
    ini.WriteInteger(CommSection, "Port", s.Port);
    ini.WriteInteger(CommSection, "Baud rates", s.BaudRate);
    ini.WriteInteger(CommSection, "Parity Bits", s.Parity);
    ini.WriteInteger(CommSection, "Stop Bits", s.StopBits);
    for (const ColorKey& c : ColorKeys) {
        // Colours are written as the signed 32-bit integers they are read back as.
        ini.WriteInteger(ColorSection, c.key, static_cast<std::int32_t>(s.Colors.*c.member));
    }
    ini.WriteInteger(DelaySection, "Level", s.DelayLevel);
    ini.WriteBool(PrinterSection, "Wave Form", s.PrintScopeData);
    ini.WriteBool(PrinterSection, "Wavetrak notes", s.PrintNotes);
    for (std::size_t i = 0; i < ComPortCount; ++i) {
        ini.WriteString(DeviceSection, ComKey(i), s.ComDevicePaths[i]);
    }
    ini.WriteString(DeviceSection, UsbDeviceKey, s.UsbDevicePath);
    ini.WriteInteger(HistorySection, HistoryFramesKey, s.HistoryFrames);
}

std::filesystem::path SettingsFilePath(const char* xdgConfigHome, const char* home) {
    std::filesystem::path folder;
    if (const std::optional<std::filesystem::path> xdg = XdgFolder(xdgConfigHome)) {
        folder = *xdg;
    } else if (home && *home) {
        folder = std::filesystem::path(home) / ".config";
    } else {
        folder = ".";
    }
    return folder / "wavetrak" / SettingsFileName;
}

std::filesystem::path SettingsFilePath() {
    return SettingsFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

GlobalSettings LoadSettingsFile(const std::filesystem::path& path) {
    FileContents contents = ReadWholeFile(path, MaxSettingsFileBytes, "too large");
    return LoadSettings(IniFile::Parse(contents.bytes.value_or("")));
}

FileStatus SaveSettingsFile(const GlobalSettings& settings, const std::filesystem::path& path) {
    const auto unableToWrite = [&path](int errorNumber) {
        return FileStatus{std::string("Unable to write to ") + SettingsFileName, path, errorNumber};
    };
    // Our keys are merged into what is there, so a file we cannot read must not be
    // overwritten with our keys alone.
    IniFile ini;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        // A file the user made read-only stays as it is, as the profile functions do.
        if (::access(path.c_str(), W_OK) != 0) return unableToWrite(errno);
        FileContents contents = ReadWholeFile(path, MaxSettingsFileBytes, "too large");
        if (!contents.bytes) return unableToWrite(0);
        ini = IniFile::Parse(*contents.bytes);
    }
    SaveSettings(settings, ini);
    std::filesystem::create_directories(path.parent_path(), ec);
    if (const FileStatus written = WriteWholeFile(path, ini.Text()); !written.ok()) {
        return unableToWrite(written.errorNumber);
    }
    return {};
}

}  // namespace wavetrak
