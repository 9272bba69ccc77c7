/*
 * Sends one numbered command with its values over the instrument link, then prints the raw reply
 * and the settings that differ afterwards. RunSend keeps a copy of the link's frame from before
 * the command and compares it with the frame after the reply, while a byte tap collects the reply
 * as it arrived. Exit code 2 means wrong arguments, 1 that the link did not open or no complete
 * reply came in time.
 */
#include <charconv>
#include <cstring>
#include <iostream>
#include <vector>

#include "CliCommands.h"
#include "CliLinkSession.h"
#include "scope/frame/FrameTexts.h"

namespace wavetrak::cli {
namespace {

constexpr int ReplyLimitMs = 10000;
constexpr std::size_t MaxValues = 20;
constexpr std::size_t ShownReplyBytes = 120;

// Accepts 0 to 65535. The number is read into a wider type first, so 70000 is seen and refused,
// not cut down to 16 bits; a minus sign is refused because from_chars takes none for unsigned
// types.
std::optional<std::uint16_t> WordArgument(std::string_view text) {
    unsigned long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number > 0xFFFF) return {};
    return static_cast<std::uint16_t>(number);
}

bool Parse(Arguments args, LinkArguments& link, std::vector<std::uint16_t>& numbers) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string error;
        // True with an error text means a link option that is wrong; true without one, an option
        // that was taken.
        if (TakeLinkOption(args, i, link, error)) {
            if (!error.empty()) {
                std::cerr << "wavetrak-cli send: " << error << '\n';
                return false;
            }
            continue;
        }
        const auto number = WordArgument(args[i]);
        if (!number) return false;
        numbers.push_back(*number);
    }
    // The one extra is the command number in front of the values. Refusing an empty list also
    // keeps numbers[0] in RunSend valid.
    return !numbers.empty() && numbers.size() <= MaxValues + 1;
}

// The reply as text, its framing bytes named.
std::string Visible(const std::string& bytes) {
    std::string shown;
    // The limit counts reply bytes, not characters shown: a framing byte counts as one although
    // its name takes five. A reply of 300 bytes shows its first 120, then "... (300 bytes)".
    for (std::size_t i = 0; i < bytes.size() && i < ShownReplyBytes; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == 0x02)
            shown += "<STX>";
        else if (c == 0x03)
            shown += "<ETX>";
        else if (c >= 0x20 && c < 0x7F)
            shown += static_cast<char>(c);
        else
            shown += '.';
    }
    if (bytes.size() > ShownReplyBytes) shown += "... (" + std::to_string(bytes.size()) + " bytes)";
    return shown;
}

void PrintChanges(const TScopeFrame& before, const TScopeFrame& after) {
    bool any = false;
    for (const FrameField& field : FrameSettingsFields()) {
        if (field.value(before) == field.value(after)) continue;
        std::cout << field.name << ' ' << field.value(after);
        if (field.text) std::cout << "  " << field.text(after);
        std::cout << '\n';
        any = true;
    }
    // Samples are compared as raw bytes and reported in one line, however many differ.
    if (std::memcmp(before.Ch1Data.data(), after.Ch1Data.data(), sizeof after.Ch1Data) != 0 ||
        std::memcmp(before.Ch2Data.data(), after.Ch2Data.data(), sizeof after.Ch2Data) != 0) {
        std::cout << "channel samples changed\n";
        any = true;
    }
    if (!any) std::cout << "no setting changed\n";
}

}  // namespace

// Sends one command message and shows what the reply changed.
int RunSend(Arguments args) {
    LinkArguments link;
    std::vector<std::uint16_t> numbers;
    if (!Parse(args, link, numbers)) {
        std::cerr << SendUsage;
        return 2;
    }
    CliApplication application;

    CliShell shell(std::cerr);
    CliLinkSession session(link, shell);
    std::string reply;
    // Set before Open, so that the tap is in place when the first bytes arrive.
    session.SetByteTap(
        [&](std::span<const std::uint8_t> bytes) { reply.append(bytes.begin(), bytes.end()); });
    if (!session.Open()) return 1;
    InstrumentLink& instrument = session.Link();
    // This must be a copy made before the command goes out, or there would be no old state left to
    // compare with.
    const TScopeFrame before = instrument.ReceiveFrame();
    // The first number is the command, the rest its values: "5 1 2" sends command 5 with 1 and 2,
    // and "5" alone sends it with none.
    instrument.SendCommandNow(std::span(numbers).subspan(1), numbers[0]);
    session.RunUntil([&] { return instrument.ReplyReceived() || instrument.ReceiveTimedOut(); },
                     ReplyLimitMs);
    // The wait can also end because its own limit ran out, with neither flag set, so both are
    // tested again.
    if (!instrument.ReplyReceived() || instrument.ReceiveTimedOut()) return 1;
    std::cout << "reply " << Visible(reply) << '\n';
    PrintChanges(before, instrument.ReceiveFrame());
    return 0;
}

}  // namespace wavetrak::cli
