/*
 * Writes a frame as CSV text, one row per trace point, with optional maths and reference columns.
 * Both public overloads go through Csv, which tests the same two conditions for the header and for
 * the rows, so their column counts agree.
 */
#include "scope/encode/FrameCsv.h"

#include <cstdio>
#include <optional>

#include "scope/frame/PointValues.h"
#include "scope/reference/ReferenceScaling.h"

namespace wavetrak {
namespace {

void AppendNumber(std::string& csv, const std::optional<double>& value) {
    // A missing value leaves its field empty; the caller writes the commas regardless, so later
    // columns stay in place.
    if (!value) return;
    char buffer[40];
    // Up to ten significant digits, with an exponent for small values: 0.0000025 becomes 2.5e-06.
    const int length = std::snprintf(buffer, sizeof buffer, "%.10g", *value);
    if (length > 0) csv.append(buffer, static_cast<std::size_t>(length));
}

std::string Csv(const TScopeFrame& frame, const TScopeFrame* reference) {
    const bool withMath = MathIsOn(frame);
    std::string csv = withMath ? "time (s),CH1 (V),CH2 (V),MATH (V)" : "time (s),CH1 (V),CH2 (V)";
    ReferencePoints ref1, ref2;
    if (reference) {
        csv += ",REF CH1 (V),REF CH2 (V)";
        // The reference is converted once before the loop, with the current frame passed along,
        // and then read by point index.
        ref1 = ReferenceVolts(*reference, frame, 1);
        ref2 = ReferenceVolts(*reference, frame, 2);
    }
    csv += '\n';
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const PointValues values = ValuesAt(frame, i);
        AppendNumber(csv, values.seconds);
        csv += ',';
        AppendNumber(csv, values.ch1Volts);
        csv += ',';
        AppendNumber(csv, values.ch2Volts);
        if (withMath) {
            csv += ',';
            AppendNumber(csv, values.mathVolts);
        }
        if (reference) {
            csv += ',';
            AppendNumber(csv, ref1[i]);
            csv += ',';
            AppendNumber(csv, ref2[i]);
        }
        csv += '\n';
    }
    return csv;
}

}  // namespace

std::string FrameCsv(const TScopeFrame& frame) {
    return Csv(frame, nullptr);
}

std::string FrameCsv(const TScopeFrame& frame, const TScopeFrame& reference) {
    return Csv(frame, &reference);
}

}  // namespace wavetrak
