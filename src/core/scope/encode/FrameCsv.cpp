#include "scope/encode/FrameCsv.h"

#include <cstdio>
#include <optional>

#include "scope/frame/PointValues.h"

namespace wavetrak {
namespace {

void AppendNumber(std::string& csv, const std::optional<double>& value) {
    if (!value) return;
    char buffer[40];
    const int length = std::snprintf(buffer, sizeof buffer, "%.10g", *value);
    if (length > 0) csv.append(buffer, static_cast<std::size_t>(length));
}

}  // namespace

std::string FrameCsv(const TScopeFrame& frame) {
    const bool withMath = MathIsOn(frame);
    std::string csv =
        withMath ? "time (s),CH1 (V),CH2 (V),MATH (V)\n" : "time (s),CH1 (V),CH2 (V)\n";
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
        csv += '\n';
    }
    return csv;
}

}  // namespace wavetrak
