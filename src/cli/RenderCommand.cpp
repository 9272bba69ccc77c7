#include <cctype>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>

#include "CliCommands.h"
#include "LoadedWindow.h"
#include "UserSettings.h"
#include "files/DataFile.h"
#include "files/FileIo.h"
#include "scope/encode/BmpImage.h"
#include "scope/encode/PngImage.h"
#include "scope/encode/ScopeSvg.h"
#include "scope/render/ScaledPicture.h"
#include "scope/view/ScopeViewModel.h"

namespace wavetrak::cli {
namespace {

// What the user would do in the new window, each step optional.
struct RenderOptions {
    std::string input;
    std::string output;
    std::optional<int> grid;
    std::optional<int> volts1;
    std::optional<int> volts2;
    std::optional<int> time;
    std::optional<int> cursor;
    std::optional<int> math;
    std::optional<int> scale;
};

std::optional<int> IntegerArgument(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> Choice(std::string_view text, std::initializer_list<std::string_view> names) {
    int index = 0;
    for (std::string_view name : names) {
        if (text == name) return index;
        ++index;
    }
    return std::nullopt;
}

std::optional<RenderOptions> ParseRenderOptions(Arguments args) {
    RenderOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!arg.starts_with("-")) {
            if (!options.input.empty()) return std::nullopt;
            options.input = arg;
            continue;
        }
        if (i + 1 >= args.size()) return std::nullopt;
        const std::string_view value = args[++i];
        std::optional<int>* target = nullptr;
        std::optional<int> parsed;
        if (arg == "-o") {
            options.output = value;
            continue;
        } else if (arg == "--grid") {
            target = &options.grid;
            parsed = Choice(value, {"board", "cross", "full"});
        } else if (arg == "--cursor") {
            target = &options.cursor;
            parsed = Choice(value, {"none", "time", "voltage", "pair"});
        } else if (arg == "--volts1" || arg == "--volts2" || arg == "--time" || arg == "--math" ||
                   arg == "--scale") {
            target = arg == "--volts1"   ? &options.volts1
                     : arg == "--volts2" ? &options.volts2
                     : arg == "--time"   ? &options.time
                     : arg == "--math"   ? &options.math
                                         : &options.scale;
            parsed = IntegerArgument(value);
        }
        if (!target || !parsed) return std::nullopt;
        *target = parsed;
    }
    if (options.input.empty() || options.output.empty()) return std::nullopt;
    if (options.math && (*options.math < 0 || *options.math > 5)) return std::nullopt;
    if (options.scale && !IsPictureScale(*options.scale)) return std::nullopt;
    return options;
}

// A selector index the window's list does not offer is an error here: the user could
// not have picked it.
bool PickItem(const SelectorItems& items, std::optional<int> index, std::string_view option,
              ScopeViewUpdate (ScopeViewModel::*change)(int), ScopeViewModel& model) {
    if (!index) return true;
    if (*index < 0 || static_cast<std::size_t>(*index) >= items.size()) {
        std::cerr << option << ' ' << *index << ": the list offers 0.." << items.size() - 1 << '\n';
        return false;
    }
    (model.*change)(*index);
    return true;
}

// The user's steps in the new window, in the order of the options' list.
bool ApplyOptions(const RenderOptions& options, ScopeViewModel& model) {
    if (options.math) model.SetMathMode(static_cast<std::uint8_t>(*options.math));
    if (options.grid) model.SelectGridStyle(*options.grid);
    if (options.cursor) model.SelectCursorType(*options.cursor);
    return PickItem(model.Ch1VoltItems(), options.volts1, "--volts1",
                    &ScopeViewModel::SelectChannel1Scale, model) &&
           PickItem(model.Ch2VoltItems(), options.volts2, "--volts2",
                    &ScopeViewModel::SelectChannel2Scale, model) &&
           PickItem(model.TimeItems(), options.time, "--time", &ScopeViewModel::SelectTimeScale,
                    model);
}

// ScopeBitmap as the window's refresh draws it.
ScopeRaster RenderedBitmap(ScopeViewModel& model, const DisplayColors& colors) {
    ScopeRaster bitmap;
    ScopeRaster screen;
    model.Paint(ScopeViewUpdate{RedrawFull, 0, 0, std::nullopt}, colors, bitmap, screen);
    return bitmap;
}

enum class PictureFormat { Bmp, Png, Svg };

std::optional<PictureFormat> FormatOf(std::string_view name) {
    if (EndsWith(name, ".bmp")) return PictureFormat::Bmp;
    if (EndsWith(name, ".png")) return PictureFormat::Png;
    if (EndsWith(name, ".svg")) return PictureFormat::Svg;
    return std::nullopt;
}

}  // namespace

int RunRender(Arguments args) {
    const std::optional<RenderOptions> options = ParseRenderOptions(args);
    const std::optional<PictureFormat> format = options ? FormatOf(options->output) : std::nullopt;
    const int scale = options ? options->scale.value_or(1) : 1;
    // A bitmap file is always the screen's own size.
    if (!format || (*format == PictureFormat::Bmp && scale != 1)) {
        std::cerr << RenderUsage;
        return 2;
    }
    FrameFileResult read = ReadDataFile(options->input);
    if (!read.frame) {
        std::cerr << DataFileErrorMessage(read.error, options->input) << '\n';
        return 1;
    }
    ScopeViewModel model = LoadedWindow(*read.frame);
    if (!ApplyOptions(*options, model)) return 2;
    // In the user's colours.
    const DisplayColors colors = LoadUserSettings(std::cerr).Colors;
    const ScopeRaster bitmap = RenderedBitmap(model, colors);
    std::string bytes;
    switch (*format) {
        case PictureFormat::Bmp:
            bytes = EncodeBmp(bitmap);
            break;
        case PictureFormat::Png:
            bytes = EncodePng(bitmap, scale);
            break;
        case PictureFormat::Svg:
            bytes = RenderScopeSvg(model.Frame(), model.Display(), colors, scale);
            break;
    }
    const FileStatus written = WriteWholeFile(options->output, bytes);
    if (!written.ok()) {
        std::cerr << FileErrorMessage(written) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace wavetrak::cli
