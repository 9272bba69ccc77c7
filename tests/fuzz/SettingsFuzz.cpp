// A settings file of the input's bytes: parsed, every key read, the settings saved into it
// and the saved text read again. What is read back must be what was saved, and saving the
// same settings again must not change the text.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "files/SettingsFile.h"

namespace {

using namespace wavetrak;

bool SameColors(const DisplayColors& a, const DisplayColors& b) {
    return a.Ch1 == b.Ch1 && a.Ch2 == b.Ch2 && a.Merge == b.Merge && a.Cursor == b.Cursor &&
           a.Recall == b.Recall && a.Grid == b.Grid && a.GoNoGo == b.GoNoGo &&
           a.Reference == b.Reference;
}

bool SameSettings(const GlobalSettings& a, const GlobalSettings& b) {
    return a.Port == b.Port && a.BaudRate == b.BaudRate && a.Parity == b.Parity &&
           a.StopBits == b.StopBits && SameColors(a.Colors, b.Colors) &&
           a.PrintScopeData == b.PrintScopeData && a.PrintNotes == b.PrintNotes &&
           a.DelayLevel == b.DelayLevel && a.ComDevicePaths == b.ComDevicePaths &&
           a.UsbDevicePath == b.UsbDevicePath;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    IniFile ini = IniFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const GlobalSettings saved = LoadSettings(ini);
    SaveSettings(saved, ini);
    const std::string text = ini.Text();

    IniFile again = IniFile::Parse(text);
    FUZZ_CHECK(SameSettings(LoadSettings(again), saved));
    SaveSettings(saved, again);
    FUZZ_CHECK(again.Text() == text);
    return 0;
}
