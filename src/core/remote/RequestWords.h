#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace wavetrak {

struct RequestFromWords {
    std::string line;   // the request, ending in "\n"
    std::string error;  // or what was wrong with the words
    bool ok() const { return error.empty(); }
};

// A request of the control socket from a shell's words: the command and KEY=VALUE pairs.
// A value that reads as JSON (a number, true, false, null, an array or an object) is that
// value; any other is a string, so path=/tmp/a.DSO needs no quotes.
RequestFromWords RequestLineFromWords(std::string_view cmd, std::span<const std::string_view> pairs,
                                      long id = 1);

// Where the running program's control socket is: the "wavetrak" folder of the runtime
// folder; none when the runtime folder is not set.
std::optional<std::filesystem::path> ControlSocketFile(const char* xdgRuntimeDir);

}  // namespace wavetrak
