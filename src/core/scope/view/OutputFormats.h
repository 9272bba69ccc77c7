#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace wavetrak {

// The formats a scope window writes for other programs, as its save dialogs offer them.
// A file name's suffix decides over the filter chosen in the dialog. Suffixes are matched
// in ASCII letters, either case (".SVG" is an SVG); a letter outside ASCII never matches
// one, so a name is never taken for a format its suffix does not spell.

// "Save Picture As...": PNG at three scales, or SVG (scale 0).
struct PictureChoice {
    const char* filter;
    const char* suffix;
    int scale;
};
inline constexpr std::array<PictureChoice, 4> PictureChoices{{
    {"PNG, 1 x 1 (*.png)", "png", 1},
    {"PNG, 2 x 2 (*.png)", "png", 2},
    {"PNG, 4 x 4 (*.png)", "png", 4},
    {"SVG (*.svg)", "svg", 0},
}};

struct PictureFormat {
    bool svg = false;
    int scale = 1;
    bool operator==(const PictureFormat&) const = default;
};

// An SVG when the name ends in ".svg", or when the SVG filter was chosen and the name does
// not end in ".png"; a PNG otherwise. A PNG takes the chosen filter's scale (an SVG
// filter's PNG and any SVG take copyScale, the scale "Copy Picture" copies at). A filter
// index outside the list is the first filter.
PictureFormat ChoosePictureFormat(std::string_view fileName, int filterIndex, int copyScale);

// "Export...": the frame's points as CSV, or the frame as a sigrok session.
enum class ExportFormat { Csv, SigrokSession };
struct ExportChoice {
    const char* filter;
    const char* suffix;
    ExportFormat format;
};
inline constexpr std::array<ExportChoice, 2> ExportChoices{{
    {"CSV (*.csv)", "csv", ExportFormat::Csv},
    {"sigrok session (*.sr)", "sr", ExportFormat::SigrokSession},
}};

// A session when the name ends in ".sr", or when the session filter was chosen and the
// name does not end in ".csv"; CSV otherwise.
ExportFormat ChooseExportFormat(std::string_view fileName, int filterIndex);

// Whether text ends in suffix, ASCII letters compared without their case.
bool EndsWithAsciiNoCase(std::string_view text, std::string_view suffix);

}  // namespace wavetrak
