/*
 * Times how fast an InstrumentLink reassembles and decodes two made-up replies, one of traces and
 * one of settings. Each reply is built once as text, then handed to ReceiveBytes in pieces whose
 * size is the benchmark's argument, so the price of small pieces shows beside that of decoding. A
 * second path goes through UsbPresenceWatch: its poll tick reads from QueuedReply, which is also
 * the watch's client and passes the bytes on to the link. Timers and ports are declared before the
 * link that is built on them, so they are destroyed after it.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "link/InstrumentLink.h"
#include "link/UsbPresenceWatch.h"

namespace wavetrak {
namespace {

// Ports that do nothing, so only reassembly and decoding are measured.
struct QuietTimer : LinkTimer {
    // The link can read back what it set here, but no timeout ever follows: nothing in this type
    // counts time or calls back.
    bool active = false;
    int interval = 0;
    void Start() override { active = true; }
    void Stop() override { active = false; }
    bool IsActive() const override { return active; }
    void SetInterval(int ms) override { interval = ms; }
    int Interval() const override { return interval; }
};

// One object fills nine of the link's twelve ports; the timers take the other three. Status calls
// report success with nothing queued or waiting, so the link gets its bytes only through
// ReceiveBytes.
struct QuietPorts : LinkOutput,
                    UserMessages,
                    StatusPanel,
                    ShellControls,
                    FrameTarget,
                    CaptureView,
                    PictureFile,
                    UsbDevice,
                    LinkInput {
    void WriteSerial(std::span<const std::uint8_t>) override {}
    void WriteUsb(std::span<const std::uint8_t>) override {}
    void ShowError(std::string_view) override {}
    void ShowInformation(std::string_view) override {}
    void SetTxStr(std::string_view) override {}
    void SetTxTotal(std::string_view) override {}
    void SetRxTotal(std::string_view) override {}
    void SetFrameRate(std::string_view) override {}
    void SetControlsEnabled(bool) override {}
    void SetupStarted(int) override {}
    void SetupFinished(int) override {}
    void LoadFrame(const TScopeFrame&) override {}
    bool ShowReceivedPicture() override { return true; }
    void EnableTargetCapture() override {}
    bool WritePicture(std::span<const std::uint8_t>) override { return true; }
    void SetTimeouts(int, int) override {}
    bool GetQueueStatus(std::uint32_t& count) override {
        count = 0;
        return true;
    }
    std::size_t Read(std::span<std::uint8_t>) override { return 0; }
    bool ReadWaiting() override { return false; }
    void ReadAtLinkPace(bool) override {}
    void ExpectReply(bool) override {}
    void StopUsbPoll() override {}
    void StartUsbPoll() override {}
};

// Field(203, 4) gives "0203". The width is a minimum, so a value with more digits would lengthen
// the field and shift all that follows it.
std::string Field(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// The 1000 counts values, not characters: they take 3000 digits, which makes the reply 1 + 4 + 4 +
// 3000 + 4 + 1 = 3014 bytes.
std::string TracesReply() {
    std::string reply = "\x02" + Field(203, 4) + Field(1000, 4);
    // The remainder keeps values within 0 to 255 and so within three digits: k = 7 gives 259 % 256
    // = 3, sent as "003".
    for (int k = 0; k < 1000; ++k) reply += Field((k * 37) % 256, 3);
    return reply + Field(1234, 4) + "\x03";
}

// Here the second field counts characters: 23 values of 4 digits make 92, and the whole reply 106
// bytes. Changing the number of values means changing the 92 too.
std::string SettingsReply() {
    std::string reply = "\x02" + Field(209, 4) + Field(92, 4);
    for (int i = 0; i < 23; ++i) reply += Field(i * 3, 4);
    return reply + Field(1234, 4) + "\x03";
}

void FeedInChunks(benchmark::State& state, const std::string& reply) {
    QuietTimer replyTimer, pollTimer, pictureTimer;
    QuietPorts quiet;
    InstrumentLink link(LinkPorts{quiet, replyTimer, pollTimer, quiet, quiet, quiet, quiet, quiet,
                                  quiet, quiet, quiet, pictureTimer});
    const auto chunkSize = static_cast<std::size_t>(state.range(0));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(reply.data());
    for (auto _ : state) {
        // In pieces of 64 a traces reply takes 48 calls, the last with 6 bytes; the min keeps that
        // last piece inside the string.
        for (std::size_t pos = 0; pos < reply.size(); pos += chunkSize) {
            link.ReceiveBytes({bytes + pos, std::min(chunkSize, reply.size() - pos)});
        }
        benchmark::DoNotOptimize(link.ReceiveFrame().Ch2Data[499]);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
}

void BM_TracesReply(benchmark::State& state) {
    FeedInChunks(state, TracesReply());
}
void BM_SettingsReply(benchmark::State& state) {
    FeedInChunks(state, SettingsReply());
}

// A USB device whose queue holds one whole traces reply at every pass.
struct QueuedReply : UsbConnection, UsbPresenceClient {
    explicit QueuedReply(InstrumentLink& link, std::string reply)
        : link_(link), reply_(std::move(reply)) {}
    bool OpenDevice() override { return true; }
    void CloseDevice() override {}
    // Reading takes nothing off the queue, so each poll tick finds the same full reply again.
    bool QueueStatus(std::uint32_t& queued) override {
        queued = static_cast<std::uint32_t>(reply_.size());
        return true;
    }
    // The span points into reply_ without a copy, so it is good only while this object lives and
    // the string is unchanged.
    std::span<const std::uint8_t> ReadQueued(std::uint32_t count) override {
        return {reinterpret_cast<const std::uint8_t*>(reply_.data()),
                std::min<std::size_t>(count, reply_.size())};
    }
    void UsbDataReceived(std::span<const std::uint8_t> bytes) override {
        link_.ReceiveBytes(bytes);
    }
    void UsbDeviceLost() override {}
    void UsbDeviceBack() override {}

    InstrumentLink& link_;
    std::string reply_;
};

// One pass of the USB poll that finds a whole 203 reply queued: the longest the event
// loop is held by reading and decoding a reply (the read itself never waits).
void BM_UsbPollPassWithTracesReply(benchmark::State& state) {
    QuietTimer replyTimer, pollTimer, pictureTimer;
    QuietPorts quiet;
    InstrumentLink link(LinkPorts{quiet, replyTimer, pollTimer, quiet, quiet, quiet, quiet, quiet,
                                  quiet, quiet, quiet, pictureTimer});
    QueuedReply usb(link, TracesReply());
    UsbPresenceWatch watch(usb, quiet, usb);
    // Opened once, outside the timed loop, so that only the poll passes are measured.
    watch.OpenAtStart();
    for (auto _ : state) {
        watch.UsbPollTick();
        benchmark::DoNotOptimize(link.ReceiveFrame().Ch2Data[499]);
    }
}
BENCHMARK(BM_UsbPollPassWithTracesReply)->Unit(benchmark::kMicrosecond);

// 64 bytes: what 50 ms of a slow serial line delivers; 2048: a full serial event;
// 32768: one USB read.
BENCHMARK(BM_TracesReply)->Arg(64)->Arg(2048)->Arg(32768);
// The 106 bytes arrive in seven pieces, in two, or whole.
BENCHMARK(BM_SettingsReply)->Arg(16)->Arg(64)->Arg(2048);

}  // namespace
}  // namespace wavetrak
