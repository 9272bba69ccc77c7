#include "files/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "scope/history/FrameHistory.h"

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
constexpr char ScpiPortKey[] = "SCPI Port";
constexpr long MaxPort = 65535;

// Settings files are a few hundred bytes; anything huge is not ours to load.
constexpr std::size_t MaxSettingsFileBytes = 1 << 20;

// Pairs a key with a pointer to the DisplayColors field it fills, so one loop can load the colours
// and another save them; a new row in the table serves both.
struct ColorKey {
    const char* key;
    ColorRef DisplayColors::*member;
};

constexpr ColorKey ColorKeys[] = {
    {"Ch1 Color", &DisplayColors::Ch1},       {"Ch2 Color", &DisplayColors::Ch2},
    {"Merge Color", &DisplayColors::Merge},   {"Cursor Color", &DisplayColors::Cursor},
    {"Recall Color", &DisplayColors::Recall}, {"Grid Color", &DisplayColors::Grid},
    {"GoNoGo Color", &DisplayColors::GoNoGo}, {"Reference Color", &DisplayColors::Reference},
};

// Port keys count from one while the array counts from zero: index 0 gives COM1.
std::string ComKey(std::size_t index) {
    return "COM" + std::to_string(index + 1);
}

// The four serial values, each with the values it can take.
struct SerialKey {
    const char* key;
    std::uint8_t GlobalSettings::*member;
    long last;
};

constexpr SerialKey SerialKeys[] = {
    {"Port", &GlobalSettings::Port, 3},              // COM1..COM4
    {"Baud rates", &GlobalSettings::BaudRate, 5},    // 1200..38400 bit/s
    {"Parity Bits", &GlobalSettings::Parity, 2},     // none, even, odd
    {"Stop Bits", &GlobalSettings::StopBits, 0xFF},  // kept only, as the byte it is
};

constexpr long LargestColor = 0xFFFFFF;  // 0x00BBGGRR

// A value the program cannot use is read as the default, so it is neither shown as a
// choice the dialogs do not offer nor written back as something else.
long ReadWithin(const IniFile& ini, const char* section, const char* key, long fallback, long first,
                long last) {
    const long value = ini.ReadInteger(section, key, fallback);
    return value < first || value > last ? fallback : value;
}

struct SettingsText {
    std::optional<std::string> bytes;
    bool missing = false;  // no file of that name
    std::string cause;     // why there are no bytes
};

std::string SystemCause(int errorNumber) {
    return std::generic_category().message(errorNumber);
}

// What a name that is no regular file stands for.
std::string NotARegularFile(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is not a regular file";
}

SettingsText ReadFrom(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return {std::nullopt, false, SystemCause(errno)};
    if (!S_ISREG(info.st_mode)) return {std::nullopt, false, NotARegularFile(info.st_mode)};
    const std::string tooLarge = "it is larger than 1 MB";
    if (static_cast<std::uintmax_t>(info.st_size) > MaxSettingsFileBytes) {
        return {std::nullopt, false, tooLarge};
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {std::nullopt, false, SystemCause(errno)};
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > MaxSettingsFileBytes) return {std::nullopt, false, tooLarge};
    }
    return {std::move(bytes), false, {}};
}

// Opened without waiting, so a pipe or a device in the file's place cannot hold the
// program up; only a regular file is read.
SettingsText ReadSettingsText(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return {std::nullopt, error == ENOENT, SystemCause(error)};
    }
    SettingsText text = ReadFrom(fd);
    ::close(fd);
    return text;
}

}  // namespace

GlobalSettings LoadSettings(const IniFile& ini) {
    GlobalSettings s;
    for (const SerialKey& k : SerialKeys) {
        s.*k.member =
            static_cast<std::uint8_t>(ReadWithin(ini, CommSection, k.key, s.*k.member, 0, k.last));
    }
    for (const ColorKey& c : ColorKeys) {
        s.Colors.*c.member = static_cast<ColorRef>(ReadWithin(
            ini, ColorSection, c.key, static_cast<long>(s.Colors.*c.member), 0, LargestColor));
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
    const long port = ini.ReadInteger(HistorySection, ScpiPortKey, 0);
    s.ScpiPort = port > 0 && port <= MaxPort ? static_cast<std::int32_t>(port) : 0;
    return s;
}

void SaveSettings(const GlobalSettings& s, IniFile& ini) {
    for (const SerialKey& k : SerialKeys) ini.WriteInteger(CommSection, k.key, s.*k.member);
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
    // Only when set, so a file without SCPI keeps its bytes.
    if (s.ScpiPort != 0) ini.WriteInteger(HistorySection, ScpiPortKey, s.ScpiPort);
}

// XdgFolder turns down null, empty and relative values, and then home is used: /home/a gives
// /home/a/.config/wavetrak/KX2600.ini. With neither, the path is relative to the working
// directory.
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

LoadedSettings LoadSettingsFile(const std::filesystem::path& path) {
    const SettingsText text = ReadSettingsText(path);
    LoadedSettings loaded{LoadSettings(IniFile::Parse(text.bytes.value_or(""))), {}};
    if (!text.bytes && !text.missing) {
        loaded.problem = "The settings file " + path.string() + " cannot be read: " + text.cause +
                         ". The defaults are used.";
    }
    return loaded;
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
        const SettingsText text = ReadSettingsText(path);
        if (!text.bytes) return unableToWrite(0);
        ini = IniFile::Parse(*text.bytes);
    }
    SaveSettings(settings, ini);
    std::filesystem::create_directories(path.parent_path(), ec);
    if (const FileStatus written = WriteWholeFile(path, ini.Text()); !written.ok()) {
        return unableToWrite(written.errorNumber);
    }
    return {};
}

std::optional<std::filesystem::path> XdgFolder(const char* value) {
    if (value == nullptr || *value != '/') return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace wavetrak
