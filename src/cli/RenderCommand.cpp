/*
 * Writes a picture file from one data file or from a folder of frames, without showing a window.
 * RunRender parses the options, takes the format from the output name's ending and then follows
 * one of three paths: a folder becomes a persistence picture, a data file with a reference becomes
 * a ReferenceScene, and a data file alone is painted by the view model. Inputs are read and
 * options applied before the output is written, so a bad input is reported with the output
 * untouched. Exit code 2 stands for wrong options, 1 for a file that cannot be read or written.
 */
#include <algorithm>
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
#include "files/FrameFolder.h"
#include "scope/encode/BmpImage.h"
#include "scope/encode/PngImage.h"
#include "scope/encode/RasterSvg.h"
#include "scope/encode/ScopeSvg.h"
#include "scope/maths/ChannelMaths.h"
#include "scope/persistence/PersistenceMap.h"
#include "scope/reference/ReferenceMaths.h"
#include "scope/reference/ReferenceScaling.h"
#include "scope/reference/ReferenceTrace.h"
#include "scope/render/ScaledPicture.h"
#include "scope/render/ScopeRenderer.h"
#include "scope/view/ScopeViewModel.h"

namespace wavetrak::cli {
namespace {

// What the user would do in the new window, each step optional.
struct RenderOptions {
    std::string input;
    // Its ending chooses the picture format. In the text fields here an empty string means that
    // the option was not given.
    std::string output;
    std::optional<int> grid;
    std::optional<int> volts1;
    std::optional<int> volts2;
    std::optional<int> time;
    std::optional<int> cursor;
    std::optional<int> math;
    std::optional<int> scale;
    std::string reference;
    std::string persistence;
    std::optional<int> frames;
};

// The whole text must be one number that fits an int. from_chars stops at the first character it
// cannot use, so the test of end refuses "3x"; it takes no plus sign either, so "+3" is refused.
std::optional<int> IntegerArgument(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The position in the list is the result: with "board", "cross", "full" the word "cross" gives 1.
// That index goes unchanged to the model's selectors, so the order of the names at the call
// carries meaning.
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
        // Just one word without a dash is accepted, the input. An option's value is taken by the
        // ++i below and does not come through here, so a value may begin with a dash: "--math -1"
        // is read as a number and refused by the range test further down.
        if (!arg.starts_with("-")) {
            if (!options.input.empty()) return std::nullopt;
            options.input = arg;
            continue;
        }
        if (i + 1 >= args.size()) return std::nullopt;
        const std::string_view value = args[++i];
        std::optional<int>* target = nullptr;
        std::optional<int> parsed;
        if (arg == "-o" || arg == "--reference" || arg == "--persistence") {
            std::string& text = arg == "-o"            ? options.output
                                : arg == "--reference" ? options.reference
                                                       : options.persistence;
            // A text option given twice or with an empty value is an error, because the checks
            // after the loop read empty as not given. A number option may be repeated, and the
            // last one counts.
            if (!text.empty() || value.empty()) return std::nullopt;
            text = value;
            continue;
        } else if (arg == "--grid") {
            target = &options.grid;
            parsed = Choice(value, {"board", "cross", "full"});
        } else if (arg == "--cursor") {
            target = &options.cursor;
            parsed = Choice(value, {"none", "time", "voltage", "pair"});
        } else if (arg == "--volts1" || arg == "--volts2" || arg == "--time" || arg == "--math" ||
                   arg == "--scale" || arg == "--frames") {
            target = arg == "--volts1"   ? &options.volts1
                     : arg == "--volts2" ? &options.volts2
                     : arg == "--time"   ? &options.time
                     : arg == "--math"   ? &options.math
                     : arg == "--frames" ? &options.frames
                                         : &options.scale;
            parsed = IntegerArgument(value);
        }
        // No target means an unknown option, no parsed value a word or number that could not be
        // read. Both end in the usage text.
        if (!target || !parsed) return std::nullopt;
        *target = parsed;
    }
    // A picture of one frame, or of a folder of them.
    if (options.input.empty() == options.persistence.empty() || options.output.empty())
        return std::nullopt;
    if (!options.persistence.empty() && !options.reference.empty()) return std::nullopt;
    // A frame count has a meaning for a folder alone, and at least one frame must be asked for.
    if (options.frames && (options.persistence.empty() || *options.frames < 1)) return std::nullopt;
    // The modes that subtract the reference need one.
    const int lastMath = options.reference.empty() ? MathInverseCh2 : MathCh2MinusReference;
    // The upper limit moves with the reference: MathInverseCh2 is the last mode allowed without
    // one, MathCh2MinusReference with one.
    if (options.math && (*options.math < 0 || *options.math > lastMath)) return std::nullopt;
    if (options.scale && !IsPictureScale(*options.scale)) return std::nullopt;
    return options;
}

// A selector index the window's list does not offer is an error here: the user could
// not have picked it.
bool PickItem(const SelectorItems& items, std::optional<int> index, std::string_view option,
              ScopeViewUpdate (ScopeViewModel::*change)(int), ScopeViewModel& model) {
    // An option that was not given counts as success, so the picks can be chained with &&.
    if (!index) return true;
    // The last valid index is one below the size: a list of 12 items takes 0 to 11, and 12 is
    // refused with "the list offers 0..11".
    if (*index < 0 || static_cast<std::size_t>(*index) >= items.size()) {
        std::cerr << option << ' ' << *index << ": the list offers 0.." << items.size() - 1 << '\n';
        return false;
    }
    (model.*change)(*index);
    return true;
}

// The user's steps in the new window, in the order of the options' list.
bool ApplyOptions(const RenderOptions& options, ScopeViewModel& model) {
    // Parsing has already refused a negative mode, so none can wrap round in the cast to an
    // unsigned byte.
    if (options.math) model.SetMathMode(static_cast<std::uint8_t>(*options.math));
    if (options.grid) model.SelectGridStyle(*options.grid);
    if (options.cursor) model.SelectCursorType(*options.cursor);
    // The chain stops at the first index refused, so one message is printed at most. Each list is
    // asked of the model when its turn comes, after the maths, grid and cursor steps and the picks
    // before it.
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
    // A full redraw is needed because PickItem drops the updates that the selectors return. Paint
    // fills two rasters; the screen one is not used here.
    model.Paint(ScopeViewUpdate{RedrawFull, 0, 0, std::nullopt}, colors, bitmap, screen);
    return bitmap;
}

// The window's frame and display with the reference behind them; a maths mode that
// subtracts the reference computed from it.
struct ReferenceScene {
    // Frame and display are copies, so the reference maths can change them while the model stays
    // as it was. The reference is not copied: the frame passed to SceneWithReference must outlive
    // the scene, as the one held by RunRender does.
    TScopeFrame frame;
    ScopeDisplayState display;
    const TScopeFrame& reference;
};

ReferenceScene SceneWithReference(const ScopeViewModel& model, const TScopeFrame& reference) {
    ReferenceScene scene{model.Frame(), model.Display(), reference};
    // Other maths modes keep what the model has computed. In a mode that uses the reference the
    // trace is computed here, since the model was not given that frame; if no marker comes back,
    // the display keeps the model's maths position.
    if (MathUsesReference(scene.frame.MathMode)) {
        ApplyMathChannelDisplay(scene.frame, scene.frame.MathMode);
        if (const auto marker = ComputeReferenceMathTrace(scene.frame, reference))
            scene.display.MathPosition = *marker;
    }
    return scene;
}

ScopeRaster ReferenceBitmap(const ReferenceScene& scene, const DisplayColors& colors) {
    ScopeRaster bitmap;
    // The reference is drawn by a callback from inside RenderScope, which gives it its place
    // behind the frame's traces. Drawn after the call, it would lie on top of them.
    RenderScope(scene.frame, scene.display, colors, bitmap, [&](ScopeRaster& raster) {
        DrawReferenceTraces(scene.reference, scene.frame, scene.display, colors, raster);
    });
    return bitmap;
}

std::string ReferenceSvg(const ReferenceScene& scene, const DisplayColors& colors, int scale) {
    // The vector counterpart of ReferenceBitmap: the reference traces are made as SVG text and
    // handed over as an underlay, again so that they lie behind the frame.
    const SvgUnderlay underlay{
        {}, ReferenceTracesSvg(scene.reference, scene.frame, scene.display, colors)};
    return RenderScopeSvg(scene.frame, scene.display, colors, scale, underlay);
}

enum class PictureFormat { Bmp, Png, Svg };

// An ending not listed gives no format, which RunRender answers with the usage text before it
// reads any file.
std::optional<PictureFormat> FormatOf(std::string_view name) {
    if (EndsWith(name, ".bmp")) return PictureFormat::Bmp;
    if (EndsWith(name, ".png")) return PictureFormat::Png;
    if (EndsWith(name, ".svg")) return PictureFormat::Svg;
    return std::nullopt;
}

// Works from finished pixels, so its SVG is made from the raster. Scale is not passed on for a
// BMP; RunRender has refused other scales than 1 for that format.
std::string Encoded(const ScopeRaster& bitmap, PictureFormat format, int scale) {
    switch (format) {
        case PictureFormat::Bmp:
            return EncodeBmp(bitmap);
        case PictureFormat::Png:
            return EncodePng(bitmap, scale);
        case PictureFormat::Svg:
            return RasterSvg(bitmap, scale);
    }
    return {};
}

int WritePicture(const std::string& output, const std::string& bytes) {
    const FileStatus written = WriteWholeFile(output, bytes);
    if (!written.ok()) {
        std::cerr << FileErrorMessage(written) << '\n';
        return 1;
    }
    return 0;
}

// The intensity-graded picture of the folder's frames, the last --frames of them or all;
// any damaged frame refuses the folder by its name, before anything is written.
int RenderPersistencePicture(const RenderOptions& options, PictureFormat format, int scale) {
    const FrameFolderListing listing = ListFrameFolder(options.persistence);
    if (!listing.error.empty()) {
        std::cerr << listing.error << '\n';
        return 1;
    }
    const std::size_t count = listing.files.size();
    const std::size_t wanted = options.frames ? static_cast<std::size_t>(*options.frames) : count;
    PersistenceMap map;
    std::optional<TScopeFrame> newest;
    // Starts so that the last wanted files remain: of 10 files with --frames 3 it reads indexes 7,
    // 8 and 9. The min matters when more are asked for than exist: 50 of 10 starts at 0, where the
    // plain unsigned subtraction would wrap round.
    for (std::size_t i = count - std::min(wanted, count); i < count; ++i) {
        FrameFileResult read = ReadDataFile(listing.files[i]);
        if (!read.frame) {
            std::cerr << DataFileErrorMessage(read.error, listing.files[i]) << '\n';
            return 1;
        }
        map.Add(*read.frame);
        // Overwritten in each turn, so after the loop it holds the last frame of the listing,
        // which RenderPersistence gets along with the map.
        newest = read.frame;
    }
    const DisplayColors colors = LoadUserSettings(std::cerr).Colors;
    return WritePicture(options.output,
                        Encoded(RenderPersistence(map, *newest, colors), format, scale));
}

}  // namespace

int RunRender(Arguments args) {
    const std::optional<RenderOptions> options = ParseRenderOptions(args);
    // A failed parse leaves the format empty too, so the one test below covers wrong options, an
    // unknown ending and a scaled bitmap.
    const std::optional<PictureFormat> format = options ? FormatOf(options->output) : std::nullopt;
    const int scale = options ? options->scale.value_or(1) : 1;
    // A bitmap file is always the screen's own size.
    if (!format || (*format == PictureFormat::Bmp && scale != 1)) {
        std::cerr << RenderUsage;
        return 2;
    }
    if (!options->persistence.empty()) return RenderPersistencePicture(*options, *format, scale);
    FrameFileResult read = ReadDataFile(options->input);
    if (!read.frame) {
        std::cerr << DataFileErrorMessage(read.error, options->input) << '\n';
        return 1;
    }
    // A damaged reference is refused before anything is drawn or written.
    std::optional<TScopeFrame> reference;
    if (!options->reference.empty()) {
        FrameFileResult readReference = ReadDataFile(options->reference);
        if (!readReference.frame) {
            std::cerr << DataFileErrorMessage(readReference.error, options->reference) << '\n';
            return 1;
        }
        // Kept outside the block, because the scene made later refers to this frame and the read
        // result ends with the block.
        reference = readReference.frame;
    }
    ScopeViewModel model = LoadedWindow(*read.frame);
    // An index that the list does not offer is a usage error, hence 2; PickItem has already named
    // the option and the range.
    if (!ApplyOptions(*options, model)) return 2;
    // In the user's colours.
    const DisplayColors colors = LoadUserSettings(std::cerr).Colors;
    if (reference) {
        const ReferenceScene scene = SceneWithReference(model, *reference);
        // Compares the reference with the scene's frame, so the options are already applied. The
        // note goes to standard output and does not stop the picture.
        const std::string note = ReferenceScaleNote(*reference, scene.frame);
        if (!note.empty()) std::cout << note << '\n';
        return WritePicture(options->output,
                            *format == PictureFormat::Svg
                                ? ReferenceSvg(scene, colors, scale)
                                : Encoded(ReferenceBitmap(scene, colors), *format, scale));
    }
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
            // Drawn from the model's frame and display, not from the bitmap, so this SVG does not
            // go through RasterSvg as the one in Encoded does.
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
