#include "scope/measure/CursorReadouts.h"

#include <cmath>

#include "scope/frame/FrameTexts.h"
#include "scope/frame/ScaleUnits.h"

namespace wavetrak {
namespace {

constexpr double PixelsPerDivision = 30.0;
constexpr int CentreColumn = 162;
constexpr int CentreRow = 130;

std::string VoltageBetween(const CursorState& cursors, int selection, std::size_t probe) {
    const std::optional<ScaleInUnit> scale = VoltDivInUnit(selection);
    if (!scale) return "???";
    const double perPixel = scale->value / PixelsPerDivision * ProbeFactor(probe);
    // Rows are counted downwards, hence centre minus cursor. At 2 V per division and a probe
    // factor of 10, rows 100 and 160 lie at +13.33 and -13.33 V, so the text gives 26.67 V.
    const double v1 = (CentreRow - static_cast<double>(cursors.CursorY1)) * perPixel;
    const double v2 = (CentreRow - static_cast<double>(cursors.CursorY2)) * perPixel;
    return FixedText(std::fabs(v1 - v2), 2, scale->unit);
}

// Runs only after TimeDivInUnit has accepted the selection, which the cast to an unsigned index
// relies on. Cursors 60 pixels apart at 1 ms per division span 2 ms, giving 500 Hz.
std::string FrequencyText(const CursorState& cursors, int selection) {
    const double distance =
        std::fabs(static_cast<double>(cursors.CursorX1) - static_cast<double>(cursors.CursorX2));
    double period =
        distance * TimePerDivSeconds(static_cast<std::size_t>(selection)) / PixelsPerDivision;
    // Cursors on one column have no period; 1 s stands in, which avoids a division by zero and
    // reads as 1 Hz.
    if (period == 0.0) period = 1.0;
    const double frequency = 1.0 / period;
    if (frequency > 1'000'000.0) return FixedText(frequency / 1'000'000.0, 2, "MHz");
    if (frequency > 1000.0) return FixedText(frequency / 1000.0, 2, "kHz");
    return FixedText(frequency, 2, "Hz");
}

void FillTimeReadouts(CursorReadouts& readouts, const CursorState& cursors, int selection) {
    const std::optional<ScaleInUnit> scale = TimeDivInUnit(selection);
    if (!scale) return;
    const double perPixel = scale->value / PixelsPerDivision;
    // Times count from the centre column and are negative left of it: column 132 at 5 ms per
    // division is -5 ms.
    const double t1 = (static_cast<double>(cursors.CursorX1) - CentreColumn) * perPixel;
    const double t2 = (static_cast<double>(cursors.CursorX2) - CentreColumn) * perPixel;
    readouts.C_X1 = FixedText(t1, 2, scale->unit);
    readouts.C_X2 = FixedText(t2, 2, scale->unit);
    readouts.C_DX = FixedText(std::fabs(t1 - t2), 2, scale->unit);
    readouts.C_Freq = FrequencyText(cursors, selection);
}

}  // namespace

CursorReadouts ComputeCursorReadouts(const ScopeDisplayState& display, std::size_t ch1Probe,
                                     std::size_t ch2Probe) {
    CursorReadouts readouts;
    FillTimeReadouts(readouts, display.Cursors, display.TimeSelection);
    readouts.C_DY = VoltageBetween(display.Cursors, display.Ch1VoltSelection, ch1Probe);
    readouts.C_DY2 = VoltageBetween(display.Cursors, display.Ch2VoltSelection, ch2Probe);
    return readouts;
}

}  // namespace wavetrak
