/*
 * Gives the commands of the command-line program one common shape: the words after the name go in
 * as a span of views, and a process exit status comes out. The views own nothing, so the caller's
 * words must outlive the call. The usage texts sit beside the declarations for a command to print
 * when it cannot parse its words, as RunCapture does before it returns 2. They are inline
 * constants, so every source file that includes them shares one definition. EndsWith serves
 * commands that pick a format from the output's name.
 */
#pragma once

#include <cctype>
#include <cstddef>
#include <span>
#include <string_view>

namespace wavetrak::cli {

using Arguments = std::span<const std::string_view>;

// Each command takes the words after its name and returns the process exit status.
int RunInfo(Arguments args);
int RunExport(Arguments args);
int RunRender(Arguments args);
// Returns 2 for wrong words and 1 when the link does not open, the setup sequence does not finish
// or brings no frame, a requested picture does not arrive, or the file cannot be written. The
// picture is fetched before the frame is saved, so a missing picture means no output file either.
int RunCapture(Arguments args);
int RunSend(Arguments args);
int RunPoll(Arguments args);
int RunReport(Arguments args);
int RunPlot(Arguments args);
int RunMask(Arguments args);
int RunSpectrum(Arguments args);
int RunStats(Arguments args);
int RunRemote(Arguments args);

// Every export format with an example and the rules for what a format cannot carry.
std::string_view ExportHelp();
// When a poll ends.
std::string_view PollHelp();

// Each command's usage, printed when its words are wrong; --help lists them all.
inline constexpr std::string_view PlotUsage =
    "usage: wavetrak-cli plot LOG.csv --column NAME -o OUT.png|OUT.svg\n"
    "       draws one column of a trend log over the logged time, e.g.\n"
    "       wavetrak-cli plot trend.csv --column \"CH1 FREQ. (Hz)\" -o freq.png\n";
// The gate is given in screen divisions and not in seconds: 2,5 measures the three divisions
// between them, while 5,5 breaks the rule FROM < TO.
inline constexpr std::string_view InfoUsage =
    "usage: wavetrak-cli info FILE.DSO [--json] [--gate FROM,TO]\n"
    "       --gate also measures between FROM and TO, divisions from the screen's left\n"
    "         edge (0 <= FROM < TO <= 10), as the GATE rows.\n";
inline constexpr std::string_view ExportUsage =
    "usage: wavetrak-cli export FILE.DSO -o OUT.csv|OUT.sr [--reference REF.DSO]\n";
// The adjacent strings join into one text, so each piece has to end in its own line break. With
// --scale 3 one screen pixel becomes a 3 x 3 block, nine times the pixels in a PNG.
inline constexpr std::string_view RenderUsage =
    "usage: wavetrak-cli render FILE.DSO -o OUT.bmp|OUT.png|OUT.svg [--scale 1..8]\n"
    "         [--grid board|cross|full] [--volts1 I] [--volts2 I] [--time I]\n"
    "         [--cursor none|time|voltage|pair] [--math 0..5] [--reference REF.DSO]\n"
    "       wavetrak-cli render --persistence FOLDER -o OUT.bmp|OUT.png|OUT.svg\n"
    "         [--scale 1..8] [--frames N]\n"
    "       --scale enlarges a PNG or SVG: every screen pixel becomes an N x N block.\n"
    "       --reference draws REF.DSO behind the traces at their scales; with it --math\n"
    "         also takes 6 (CH1 - REF) and 7 (CH2 - REF).\n"
    "       --persistence shades each point by how often the frames of FOLDER (as\n"
    "         \"Export History...\" writes it) passed through it; --frames the last N.\n";
inline constexpr std::string_view ReportUsage =
    "usage: wavetrak-cli report FILE.DSO -o OUT.pdf [--no-scope] [--no-notes]\n"
    "         [--page a4|letter] [--time \"TEXT\"]\n";
// Status 1 is a verdict here, the frame failed the test, so bad input needs the separate status 2.
inline constexpr std::string_view MaskUsage =
    "usage: wavetrak-cli mask FILE.DSO --reference REF.DSO --volts V --time T\n"
    "       Tests FILE against REF widened by V volts and T seconds either side; prints\n"
    "         PASS or the first failing point. Exit status 0 pass, 1 fail, 2 bad input.\n";
// By the JSON rule slot=0 sends a number and values=[3] an array. To send the digit as a string,
// the value itself must carry the quotes, as in "0" with the quotes kept from the shell.
inline constexpr std::string_view RemoteUsage =
    "usage: wavetrak-cli remote CMD [KEY=VALUE ...]\n"
    "       sends one request to the running wavetrak's control socket and prints its\n"
    "         result as JSON, e.g. wavetrak-cli remote measurements slot=0,\n"
    "         wavetrak-cli remote send code=1013 values=[3]; a VALUE that reads as JSON is\n"
    "         that value, any other a string. Exit status 1 with the error when refused.\n";
// Parse in the capture command insists on -o and leaves --picture optional; when either is
// repeated, the last one counts. A faulty link option prints its own error first and then this
// text as well.
inline constexpr std::string_view CaptureUsage =
    "usage: wavetrak-cli capture --port PATH [--usb] [--baud N] [--parity none|even|odd]\n"
    "                            -o OUT.DSO [--picture OUT.BMP]\n"
    "  Saves the frame as a new scope window would, with its notes file beside it.\n";
inline constexpr std::string_view SendUsage =
    "usage: wavetrak-cli send --port PATH [--usb] [--baud N] [--parity none|even|odd]\n"
    "                         CODE [VALUE ...]\n";
// The link options are spelled out here and in the capture and send texts, so a change to them has
// to be made in all three.
inline constexpr std::string_view PollUsage =
    "usage: wavetrak-cli poll --port PATH [--usb] [--baud N] [--parity none|even|odd]\n"
    "                         [--frames N] [--seconds S] [--log FILE.csv] [--stats]\n";
inline constexpr std::string_view SpectrumUsage =
    "usage: wavetrak-cli spectrum FILE.DSO [--channel 1|2|math]\n"
    "         [--window rectangular|hann|flattop|blackman-harris] [--unit dbv|dbu|vrms]\n"
    "         -o OUT.csv|OUT.png|OUT.svg\n"
    "       Prints the strongest line: peak FREQUENCY_HZ LEVEL.\n";
inline constexpr std::string_view StatsUsage =
    "usage: wavetrak-cli stats LOG.csv\n"
    "       Prints measurement,count,last,min,max,mean,sd for each column of a trend log.\n";

// Whether a file name ends with suffix, given in lower case, in any case: the commands
// choose a format by the output's name.
inline bool EndsWith(std::string_view text, std::string_view suffix) {
    // Without this check the unsigned subtraction below would wrap around for a short name, and
    // substr would throw.
    if (text.size() < suffix.size()) return false;
    const std::string_view tail = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        // Only the text is lowered, so "A.SVG" matches ".svg", but a suffix with a capital letter
        // matches nothing. The cast is needed because tolower is undefined for negative values,
        // which bytes outside ASCII can have as plain char.
        if (std::tolower(static_cast<unsigned char>(tail[i])) != suffix[i]) return false;
    }
    // An empty suffix skips the loop and counts as a match.
    return true;
}

}  // namespace wavetrak::cli
