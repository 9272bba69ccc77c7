/*
 * Writes a spectrum as CSV text, with number formatting that is also open to other callers, so the
 * same figure reads alike wherever it is shown.
 */
#include "scope/spectrum/SpectrumCsv.h"

#include <cstdio>

namespace wavetrak {

std::string LevelText(double level, const SpectrumUnit& unit) {
    char text[48];
    // The level must already be in the given unit; the unit here only picks the format.
    std::snprintf(text, sizeof text, IsDecibels(unit) ? "%.4f" : "%.9g", level);
    return text;
}

std::string FrequencyText(double hertz) {
    char text[48];
    std::snprintf(text, sizeof text, "%.9g", hertz);
    return text;
}

std::string SpectrumCsv(const Spectrum& spectrum, SpectrumSource source, const SpectrumUnit& unit) {
    std::string csv = "frequency (Hz),";
    csv.append(SpectrumSourceText(source))
        .append(" (")
        .append(SpectrumUnitText(unit))
        .append(")\n");
    // An empty spectrum still gives the heading line.
    for (std::size_t k = 0; k < spectrum.rms.size(); ++k) {
        csv.append(FrequencyText(spectrum.FrequencyOf(k)))
            .append(",")
            .append(LevelText(LevelIn(spectrum.rms[k], unit), unit))
            .append("\n");
    }
    return csv;
}

}  // namespace wavetrak
