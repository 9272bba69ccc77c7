/*
 * Builds the framed replies that tests feed to the link and the messages they expect back: STX,
 * zero-padded decimal fields, ETX.
 */
#include "LinkHarness.h"

#include <cstdio>

namespace wavetrak::testing {

std::string Field4(int value) {
    char text[16];
    // The width is a minimum: 9 gives 0009, but 12345 gives five digits and shifts the fields
    // behind it.
    std::snprintf(text, sizeof text, "%04d", value);
    return text;
}

std::string ValueReply(int code, std::initializer_list<int> fields, int count) {
    std::string text = "\x02";
    text.append(Field4(code)).append(Field4(count));
    for (int field : fields) text += Field4(field);
    return text + "\x03";
}

std::string SampleReply(int code, const std::vector<int>& samples, int count) {
    std::string text = "\x02";
    text.append(Field4(code)).append(Field4(count));
    char sample[8];
    for (int value : samples) {
        std::snprintf(sample, sizeof sample, "%03d", value);
        text += sample;
    }
    return text + "\x03";
}

std::vector<std::string> Commands(const LinkHarness& h) {
    std::vector<std::string> commands;
    for (const std::string& sent : h.output.serial) {
        // Position 1 skips STX, so the code field is compared; an empty message would make substr
        // throw.
        if (sent.substr(1, 4) != "0200") commands.push_back(sent);
    }
    return commands;
}

std::string Message(std::string_view fields) {
    std::string text = "\x02";
    text.append(fields).append("\x03");
    return text;
}

}  // namespace wavetrak::testing
