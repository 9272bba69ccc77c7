/*
 * Decides which format a save dialog's answer means. Both choosers look at the file name's suffix
 * first and fall back on the filter, which ChoiceAt looks up in the header's tables.
 */
#include "scope/view/OutputFormats.h"

#include <algorithm>

namespace wavetrak {
namespace {

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

template <typename Choices>
const typename Choices::value_type& ChoiceAt(const Choices& choices, int index) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < choices.size();
    return choices[inside ? static_cast<std::size_t>(index) : 0];
}

}  // namespace

bool EndsWithAsciiNoCase(std::string_view text, std::string_view suffix) {
    // Needed before the subtraction below, which would wrap around for a text shorter than the
    // suffix.
    if (suffix.size() > text.size()) return false;
    return std::ranges::equal(text.substr(text.size() - suffix.size()), suffix,
                              [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

PictureFormat ChoosePictureFormat(std::string_view fileName, int filterIndex, int copyScale) {
    const PictureChoice& choice = ChoiceAt(PictureChoices, filterIndex);
    const bool svgFilter = choice.scale == 0;
    const bool svg = EndsWithAsciiNoCase(fileName, ".svg") ||
                     (svgFilter && !EndsWithAsciiNoCase(fileName, ".png"));
    // "a.png" under the SVG filter with copyScale 2 gives a PNG at scale 2.
    return {svg, svgFilter ? copyScale : choice.scale};
}

ExportFormat ChooseExportFormat(std::string_view fileName, int filterIndex) {
    const bool sessionFilter =
        ChoiceAt(ExportChoices, filterIndex).format == ExportFormat::SigrokSession;
    const bool session = EndsWithAsciiNoCase(fileName, ".sr") ||
                         (sessionFilter && !EndsWithAsciiNoCase(fileName, ".csv"));
    return session ? ExportFormat::SigrokSession : ExportFormat::Csv;
}

}  // namespace wavetrak
