// A data file exported as a sigrok session and as CSV by wavetrak-cli: sigrok-cli reads
// the session back to the same numbers, and the archive holds the CSV's values as 32-bit
// floats, exactly.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "files/DataFile.h"

namespace wavetrak {
namespace {

// Single quotes keep spaces and shell signs in the path literal, so the path itself must hold no
// single quote.
std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Gives back what std::system returns, a wait status and not a plain exit code, so callers compare
// it only with 0.
int RunCommand(const std::string& command) {
    return std::system(command.c_str());
}

// Empty text gives no parts at all, not one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    // getline yields nothing after a final separator, so the empty last part is added here: "a,b,"
    // gives "a", "b" and "".
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// The CSV export's columns by their names ("CH1 (V)" as "CH1").
std::map<std::string, std::vector<double>> CsvColumns(const std::string& csv) {
    std::vector<std::string> lines = Split(csv, '\n');
    std::map<std::string, std::vector<double>> columns;
    if (lines.empty()) return columns;
    std::vector<std::string> names = Split(lines[0], ',');
    // Without a space, find gives npos and substr keeps the whole name.
    for (std::string& name : names) name = name.substr(0, name.find(' '));
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const std::vector<std::string> cells = Split(lines[l], ',');
        // Cells beyond the header are dropped, and a short row leaves its missing columns shorter.
        // The empty part after the last newline splits into no cells and adds nothing.
        for (std::size_t c = 0; c < cells.size() && c < names.size(); ++c) {
            columns[names[c]].push_back(std::strtod(cells[c].c_str(), nullptr));
        }
    }
    return columns;
}

// What sigrok-cli printed: the channels it lists, each channel's values printed as
// "NAME: 1.23 V DC", and the rows of the CSV it writes after its unit line.
struct SigrokCsv {
    std::vector<std::string> channels;
    std::string samplerate;
    // Values stay as printed text, so the test compares the digits themselves and not a number
    // parsed from them.
    std::map<std::string, std::vector<std::string>> twoDecimals;
    std::vector<std::vector<std::string>> rows;
};

// Sorts each line by its first match, so the order of the branches matters: the two header lines
// that are kept come before the general ";" branch, and once the unit line has been seen every
// other line is a row.
SigrokCsv ReadSigrokCsv(const std::string& text) {
    SigrokCsv out;
    bool inRows = false;
    for (const std::string& line : Split(text, '\n')) {
        if (line.empty()) continue;
        if (line.starts_with("; Channels")) {
            // The +2 steps over the colon and the space after it. Splitting "CH1, CH2" at the
            // comma leaves " CH2", whose leading space is cut below.
            for (std::string name : Split(line.substr(line.find(':') + 2), ',')) {
                out.channels.push_back(name.substr(name.find_first_not_of(' ')));
            }
        } else if (line.starts_with("; Samplerate: ")) {
            // 14 is the length of "; Samplerate: ".
            out.samplerate = line.substr(14);
        } else if (line.starts_with(";")) {
            continue;
        } else if (inRows) {
            out.rows.push_back(Split(line, ','));
        } else if (const std::size_t colon = line.find(": "); colon != std::string::npos) {
            // "CH1: 0.24 V DC" is stored as "0.24" under "CH1".
            const std::string value = line.substr(colon + 2);
            out.twoDecimals[line.substr(0, colon)].push_back(value.substr(0, value.find(' ')));
        } else {
            inRows = true;  // the unit line, "V DC,V DC"
        }
    }
    return out;
}

// Reads a whole entry into memory; a missing entry, one that won't open and a short read all give
// nullopt. The archive stays open and remains the caller's to close.
std::optional<std::string> ZipEntry(zip_t* archive, const std::string& name) {
    zip_stat_t stat;
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0) return std::nullopt;
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (!file) return std::nullopt;
    std::string bytes(stat.size, '\0');
    const zip_int64_t got = zip_fread(file, bytes.data(), bytes.size());
    // Closed before the length is checked, so both outcomes release the entry.
    zip_fclose(file);
    if (got != static_cast<zip_int64_t>(bytes.size())) return std::nullopt;
    return bytes;
}

// The format must take exactly one double; text past 63 characters is cut.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

TEST(SigrokSession, SigrokCliReadsTheCsvExportsNumbers) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*change)(TScopeFrame&);
        std::vector<std::string> channels;
    };
    const Case cases[] = {
        {"both", [](TScopeFrame&) {}, {"CH1", "CH2"}},
        {"CH2 off", [](TScopeFrame& f) { f.Ch2Off = 1; }, {"CH1"}},
        {"CH1 off", [](TScopeFrame& f) { f.Ch1Off = 1; }, {"CH2"}},
    };
    const TempFolder folder;
    FrameFileResult sample = ReadDataFile(WAVETRAK_SAMPLE_FILE);
    ASSERT_TRUE(sample.frame) << sample.error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so a channel switched off in one is not still off in the
        // next.
        TScopeFrame frame = *sample.frame;
        c.change(frame);
        const auto dso = folder / "frame.DSO";
        const auto sr = folder / "frame.sr";
        const auto csv = folder / "frame.csv";
        const auto printed = folder / "printed.csv";
        ASSERT_TRUE(WriteDataFile(dso, frame).ok());
        ASSERT_EQ(
            RunCommand(std::string(WAVETRAK_CLI) + " export " + Quoted(dso) + " -o " + Quoted(sr)),
            0);
        ASSERT_EQ(
            RunCommand(std::string(WAVETRAK_CLI) + " export " + Quoted(dso) + " -o " + Quoted(csv)),
            0);
        // Only standard output goes into the file that is parsed; messages on standard error are
        // thrown away.
        ASSERT_EQ(RunCommand(std::string(SIGROK_CLI) + " -i " + Quoted(sr) + " -O csv > " +
                             Quoted(printed) + " 2>/dev/null"),
                  0);
        const std::map<std::string, std::vector<double>> columns = CsvColumns(ReadText(csv));
        const SigrokCsv sigrok = ReadSigrokCsv(ReadText(printed));

        EXPECT_EQ(sigrok.channels, c.channels);
        EXPECT_EQ(sigrok.samplerate, "50 kHz");  // 1 ms a division, 50 points a division
        // 500 samples at 50 kHz make 10 ms, ten divisions of 1 ms.
        ASSERT_EQ(sigrok.rows.size(), 500u);
        std::size_t twoDecimalChannels = 0;
        for (std::size_t k = 0; k < c.channels.size(); ++k) {
            // at() throws when the CSV lacks the channel, which fails the test instead of
            // comparing against an empty column.
            const std::vector<double>& values = columns.at(c.channels[k]);
            ASSERT_EQ(values.size(), 500u);
            for (std::size_t i = 0; i < values.size(); ++i) {
                ASSERT_EQ(sigrok.rows[i].size(), c.channels.size());
                // The value is narrowed to float first because the session stores floats. 0.24
                // becomes about 0.239999995, which %g, with its six significant digits, prints as
                // "0.24" again.
                EXPECT_EQ(sigrok.rows[i][k], Format("%g", static_cast<float>(values[i])))
                    << c.channels[k] << " sample " << i;
            }
            // With two channels, this sigrok-cli also prints the first one's samples to
            // two decimals ("CH1: 0.24 V DC"); wherever it does, they are the CSV's.
            const auto printedTwo = sigrok.twoDecimals.find(c.channels[k]);
            if (printedTwo == sigrok.twoDecimals.end()) continue;
            ASSERT_EQ(printedTwo->second.size(), values.size());
            for (std::size_t i = 0; i < values.size(); ++i) {
                EXPECT_EQ(printedTwo->second[i], Format("%.2f", values[i]))
                    << c.channels[k] << " sample " << i;
            }
            ++twoDecimalChannels;
        }
        EXPECT_LE(twoDecimalChannels, 1u);

        // The archive: the channels under their names, the CSV's values as floats.
        int error = 0;
        zip_t* archive = zip_open(sr.c_str(), ZIP_RDONLY, &error);
        ASSERT_NE(archive, nullptr);
        const std::optional<std::string> metadata = ZipEntry(archive, "metadata");
        ASSERT_TRUE(metadata);
        EXPECT_NE(metadata->find("samplerate=50 kHz"), std::string::npos);
        EXPECT_NE(metadata->find("total analog=" + std::to_string(c.channels.size())),
                  std::string::npos);
        for (std::size_t k = 0; k < c.channels.size(); ++k) {
            // Counted from 1 over the exported channels, not taken from the channel's name: with
            // CH1 off, CH2 is "analog1" and its samples are in "analog-1-1-1".
            const std::string index = std::to_string(k + 1);
            EXPECT_NE(metadata->find("analog" + index + "=" + c.channels[k]), std::string::npos);
            const std::optional<std::string> samples =
                ZipEntry(archive, "analog-1-" + index + "-1");
            ASSERT_TRUE(samples);
            const std::vector<double>& values = columns.at(c.channels[k]);
            // Four bytes a sample, so 500 samples fill 2000 bytes.
            ASSERT_EQ(samples->size(), values.size() * sizeof(float));
            for (std::size_t i = 0; i < values.size(); ++i) {
                float stored;
                // Copied out because the string's bytes carry no promise of float alignment; they
                // are read in the machine's own byte order.
                std::memcpy(&stored, samples->data() + i * sizeof(float), sizeof stored);
                // Exact equality is right here, since both sides are the same decimal value
                // rounded once to a float.
                EXPECT_EQ(stored, static_cast<float>(values[i])) << c.channels[k] << ' ' << i;
            }
        }
        zip_close(archive);
    }
}

}  // namespace
}  // namespace wavetrak
