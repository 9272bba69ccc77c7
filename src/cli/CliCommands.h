#pragma once

#include <span>
#include <string_view>

namespace wavetrak::cli {

using Arguments = std::span<const std::string_view>;

// Each command takes the words after its name and returns the process exit status.
int RunInfo(Arguments args);
int RunExport(Arguments args);
int RunRender(Arguments args);
int RunCapture(Arguments args);
int RunSend(Arguments args);
int RunPoll(Arguments args);
int RunReport(Arguments args);

// Every export format with an example and the rules for what a format cannot carry.
std::string_view ExportHelp();
// When a poll ends.
std::string_view PollHelp();

}  // namespace wavetrak::cli
