#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wavetrak {

// One SCPI program message line cut into its header and parameters.
struct ScpiMessage {
    // "*IDN" for a common command; otherwise the header's nodes ("MEAS", "FREQ").
    std::vector<std::string> nodes;
    bool common = false;
    bool query = false;
    std::vector<std::string> parameters;
};

struct ScpiParse {
    ScpiMessage message;
    bool ok = false;  // false: no header could be read from the line
};

// Blanks around the line and its parameters are dropped; the header ends at the first
// blank, its parameters are split at commas.
ScpiParse ParseScpiLine(std::string_view line);

// Whether node names the mnemonic given in its long form, with the short form in capitals
// ("MEASure" takes "MEAS" and "MEASURE" in any case). A number after the node's letters
// is given back in suffix (1 when there is none) for mnemonics such as CHANnel<n>; it is
// refused where allowSuffix is false.
bool MatchesMnemonic(std::string_view node, std::string_view mnemonic, bool allowSuffix = false,
                     int* suffix = nullptr);

}  // namespace wavetrak
