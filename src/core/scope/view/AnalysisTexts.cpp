/*
 * Builds the text lines that sum up the reference trace and a mask run. The two reference texts
 * share Row, which pairs a measurement's name with its label from the flat label array; each
 * channel is given by the index of its first label.
 */
#include "scope/view/AnalysisTexts.h"

#include <array>
#include <string_view>

namespace wavetrak {
namespace {

// The order must match the labels of a channel, since one row number indexes both.
constexpr std::array<std::string_view, 9> RowNames{"PP",   "RMS",    "MEAN", "FREQ", "RISE",
                                                   "FALL", "PERIOD", "WID+", "WID-"};

std::string Row(const ParameterLabels& labels, std::size_t first, std::size_t row) {
    return std::string(RowNames[row]) + ' ' + labels[first + row];
}

}  // namespace

std::string ReferenceLine(const ParameterLabels& reference, const std::string& scaleNote) {
    std::string line = "REF";
    for (const std::size_t first : {std::size_t{CPPCH1}, std::size_t{CPPCH2}}) {
        line += first == CPPCH1 ? "  CH1 " : "  CH2 ";
        // Rows 0 and 3 are PP and FREQ.
        line += Row(reference, first, 0) + ' ' + Row(reference, first, 3);
    }
    if (!scaleNote.empty()) line += "  (" + scaleNote + ')';
    return line;
}

std::string ReferenceDetails(const ParameterLabels& reference) {
    std::string details;
    for (const std::size_t first : {std::size_t{CPPCH1}, std::size_t{CPPCH2}}) {
        // The break goes in before the second channel only, so the text has no newline at its end.
        if (!details.empty()) details += '\n';
        details += first == CPPCH1 ? "REF CH1:" : "REF CH2:";
        for (std::size_t row = 0; row < RowNames.size(); ++row) {
            details += (row == 0 ? " " : ", ") + Row(reference, first, row);
        }
    }
    return details;
}

std::string MaskLine(std::uint64_t passed, std::uint64_t failed,
                     const std::optional<MaskResult>& firstFailed) {
    std::string line =
        "Mask: " + std::to_string(passed) + " passed, " + std::to_string(failed) + " failed";
    // Without a failed frame the line ends after the counts.
    if (firstFailed) line += "; first " + MaskResultText(*firstFailed);
    return line;
}

}  // namespace wavetrak
