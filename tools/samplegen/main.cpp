// Writes a plausible acquisition: CH1 a 1 kHz sine, CH2 a 1 kHz square, 1 ms/div.
#include <cmath>
#include <iostream>
#include <numbers>
#include <string_view>

#include "files/DataCommands.h"

int main(int argc, char** argv) {
    // An option is never taken for a file name: "--help" must not write a file called that.
    if (argc != 2 || argv[1][0] == '-') {
        const bool help = argc == 2 && std::string_view(argv[1]) == "--help";
        (help ? std::cout : std::cerr) << "usage: wavetrak-samplegen OUT.DSO\n";
        return help ? 0 : 2;
    }
    using namespace wavetrak;
    TScopeFrame frame = FreshFrame();
    frame.TimeBase = 17;   // 1 ms
    frame.Ch1VoltDiv = 8;  // 1 V
    frame.Ch2VoltDiv = 8;
    frame.Ch1Coupling = 1;  // DC
    frame.Ch2Coupling = 1;
    frame.TrigSource = 0;
    frame.TrigLevel = 175;
    frame.MathShown = 1;
    frame.DisplayType = 1;                    // vectors
    constexpr double pointsPerPeriod = 50.0;  // one period a division
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const double phase = 2 * std::numbers::pi * static_cast<double>(i) / pointsPerPeriod;
        // CH1 0 V at 352 - 175 = 177; 2 divisions of amplitude.
        frame.Ch1Data[i] = static_cast<std::uint16_t>(std::lround(177 + 50 * std::sin(phase)));
        // CH2 0 V at 352 - 275 = 77; 0..1.5 divisions.
        frame.Ch2Data[i] =
            static_cast<std::uint16_t>(std::fmod(i, pointsPerPeriod) < 25 ? 114 : 77);
    }
    const NotesLines notes{"Sample acquisition", "CH1 1 kHz sine, CH2 1 kHz square"};
    FileStatus status = SaveFrameAndNotes(argv[1], frame, notes);
    if (!status.ok()) {
        std::cerr << FileErrorMessage(status) << '\n';
        return 1;
    }
    return 0;
}
