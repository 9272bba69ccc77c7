#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ProgramRun {
    int exitStatus = -1;  // 128 + signal when killed; -1 when it ran out of time
    std::string standardOutput;
    std::string standardError;
};

// Runs program with the arguments and exactly the environment given (NAME=value entries), as
// the user runAs when set (which needs root), with its output kept in files in outputFolder.
// A program still running after the time limit is killed.
ProgramRun runProgram(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment,
                      const std::filesystem::path& outputFolder, std::optional<uid_t> runAs);
