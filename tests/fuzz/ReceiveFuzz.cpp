// The receive routine fed the input's bytes in chunks, with the reply time-out, polling
// ticks, the setup sequence, commands and message boxes that run event loops interleaved. The front
// of the input is the wire, its end the script: which event comes next, how large a chunk, how long
// a wait.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "FuzzCheck.h"
#include "LinkHarness.h"

namespace {

using wavetrak::testing::LinkHarness;

enum class Event : std::uint8_t {
    SmallChunk,
    LargeChunk,
    Wait,
    StartPolling,
    StopPolling,
    StartSetup,
    SendValue,
    SendPlain,
    SendKey,
    SendKnob,
    SendValues,
    AutoSet,
    // The next message box or picture shown runs a nested event loop, in which a chunk
    // arrives or time passes.
    BoxRunsLoop,
    kMaxValue = BoxRunsLoop,
};

constexpr std::size_t LargestChunk = 8192;

void Feed(LinkHarness& h, FuzzedDataProvider& input, std::size_t maxChunk, std::uint64_t& fed) {
    // One buffer for every chunk of the run: the link copies what it keeps.
    static std::array<std::uint8_t, LargestChunk> buffer;
    const auto size = input.ConsumeIntegralInRange<std::size_t>(0, maxChunk);
    const std::size_t got = input.ConsumeData(buffer.data(), size);
    h.link.ReceiveBytes(std::span(buffer).first(got));
    fed += got;
}

void SendValues(LinkHarness& h, FuzzedDataProvider& input) {
    std::array<std::uint16_t, 4> values{};
    const auto count = input.ConsumeIntegralInRange<std::size_t>(0, values.size());
    for (std::size_t i = 0; i < count; ++i) values[i] = input.ConsumeIntegral<std::uint16_t>();
    h.link.SendCommand(std::span(values).first(count), input.ConsumeIntegral<std::uint16_t>());
}

// Chunks fed inside a box count when the box is shown, if it ever is.
void ArmBox(LinkHarness& h, FuzzedDataProvider& input, std::uint64_t& fed) {
    std::function<void()> loop;
    if (input.ConsumeBool()) {
        const auto size = input.ConsumeIntegralInRange<std::size_t>(0, 4096);
        loop = [&h, &fed, chunk = input.ConsumeBytes<std::uint8_t>(size)] {
            h.link.ReceiveBytes(chunk);
            fed += chunk.size();
        };
    } else {
        loop = [&h, ms = input.ConsumeIntegralInRange<long>(1, 1000)] { h.Advance(ms); };
    }
    if (input.ConsumeBool())
        h.messages.whileShown = std::move(loop);
    else
        h.capture.whileShown = std::move(loop);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    LinkHarness h;
    h.frames.keep = false;
    h.output.keep = false;
    std::uint64_t fed = 0;
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeEnum<Event>()) {
            case Event::SmallChunk:
                Feed(h, input, 64, fed);
                break;
            case Event::LargeChunk:
                Feed(h, input, LargestChunk, fed);
                break;
            case Event::Wait:
                // Up to past the Auto Set's long time-out; the clock jumps from expiry to expiry.
                h.Advance(input.ConsumeIntegralInRange<long>(1, 8000));
                break;
            case Event::StartPolling:
                h.link.StartPolling();
                break;
            case Event::StopPolling:
                h.link.StopPolling();
                break;
            case Event::StartSetup:
                h.link.StartSetupPara(input.ConsumeIntegralInRange<int>(0, 10));
                break;
            case Event::SendValue:
                h.link.SendValueCommand(input.ConsumeIntegral<std::uint16_t>(),
                                        input.ConsumeIntegral<std::uint16_t>());
                break;
            case Event::SendPlain:
                h.link.SendPlainCommand(input.ConsumeIntegral<std::uint16_t>());
                break;
            case Event::SendKey:
                h.link.SendKeyCommand(input.ConsumeIntegral<std::uint16_t>(),
                                      input.ConsumeIntegral<std::uint16_t>());
                break;
            case Event::SendKnob:
                h.link.SendKnobCommand(
                    input.ConsumeIntegral<std::uint16_t>(),
                    static_cast<wavetrak::KnobKind>(input.ConsumeIntegralInRange<int>(-1, 5)));
                break;
            case Event::SendValues:
                SendValues(h, input);
                break;
            case Event::AutoSet:
                h.link.AutoSet();
                break;
            case Event::BoxRunsLoop:
                ArmBox(h, input, fed);
                break;
        }
    }
    // Every byte is counted once, however it was cut and whatever it held.
    FUZZ_CHECK(h.link.RxTotal() == static_cast<std::uint32_t>(fed));
    return 0;
}
