/*
 * Feeds the trend log named by the single argument to a TrendLogStatistics and prints the
 * resulting rows as CSV. Nothing reaches standard output until the whole file has been read and
 * its header found, so a failed read leaves the output empty. The exit code is 0 on success, 1 for
 * a log that cannot be used and 2 for a wrong call.
 */
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "CliCommands.h"
#include "files/FileIo.h"
#include "scope/trend/TrendLogStatistics.h"

namespace wavetrak::cli {
namespace {

constexpr std::size_t ChunkBytes = 64 * 1024;

struct FileCloser {
    // unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The log is read a chunk at a time: a log of days is not held whole.
int ReadLog(const std::string& path, TrendLogStatistics& statistics) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        std::cerr << FileErrorMessage("The trend log cannot be read.", path, errno) << '\n';
        return 1;
    }
    std::string chunk(ChunkBytes, '\0');
    for (;;) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file.get());
        statistics.Feed(std::string_view(chunk.data(), got));
        // A short read means the end of the file or an error, which ferror tells apart below. A
        // log of exactly 65536 bytes takes a second read, which returns 0.
        if (got < chunk.size()) break;
    }
    if (std::ferror(file.get())) {
        std::cerr << FileErrorMessage("The trend log cannot be read.", path, errno) << '\n';
        return 1;
    }
    statistics.Finish();
    if (!statistics.HasHeader()) {
        std::cerr << path << ": not a trend log; its first line names no columns.\n";
        return 1;
    }
    return 0;
}

}  // namespace

int RunStats(Arguments args) {
    // A leading dash is refused, so a log whose name begins with one has to be given as ./-name.
    if (args.size() != 1 || args[0].empty() || args[0].starts_with("-")) {
        std::cerr << StatsUsage;
        return 2;
    }
    TrendLogStatistics statistics;
    if (const int failed = ReadLog(std::string(args[0]), statistics)) return failed;
    std::cout << StatisticsCsv(statistics.Rows());
    return 0;
}

}  // namespace wavetrak::cli
