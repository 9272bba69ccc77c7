#include "LinkSession.h"

#include <poll.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <thread>

#include "files/FileIo.h"

namespace wavetrak::sim {
namespace {

// Applies to each wait for room in the line, not to a whole reply, so a slow client that keeps
// reading can take longer in total.
constexpr int WriteTimeoutMs = 2000;
constexpr int IdleWaitMs = 1000;
constexpr int NoClientLookMs = 20;
constexpr auto ChunkGap = std::chrono::milliseconds(3);
constexpr std::size_t GarbageMaxLength = 12;

}  // namespace

LinkSession::LinkSession(const SimOptions& options, std::ostream& announce, std::ostream& log)
    : options_(options),
      commandLine_(options),
      faults_(options.faultsFile),
      announce_(announce),
      log_(log),
      instrument_(options.usb ? PictureFormat::Raw : PictureFormat::Decimal,
                  LiveSignal{options.steady, {options.jitterPoints, options.seed}},
                  options.passFail),
      random_(options.seed) {}

bool LinkSession::Plug() {
    std::string error;
    if (!terminal_.Open(options_.linkPath, error)) {
        log_ << "kx2600-sim: " << error << '\n';
        return false;
    }
    // A new reader forgets any half command from before the cable was pulled.
    reader_ = CommandReader{};
    clientAttached_ = false;
    announce_ << terminal_.ClientPath() << std::endl;
    return true;
}

void LinkSession::Unplug() {
    terminal_.Close();
    // Stays set for the rest of the session, so the unplugging by command count happens at most
    // once, and one asked for by the faults file uses it up as well.
    unplugDone_ = true;
    returnAt_ = Clock::now() + std::chrono::milliseconds(options_.returnAfterMs);
    log_ << "kx2600-sim: unplugged" << std::endl;
}

int LinkSession::WaitMs() const {
    if (!returnAt_) return IdleWaitMs;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(*returnAt_ - Clock::now()).count();
    // With 2500 ms left this gives 1000 and the loop looks again; once the time has passed it
    // gives 0, because poll would take a negative time-out as waiting forever.
    return static_cast<int>(std::clamp<long long>(left, 0, IdleWaitMs));
}

int LinkSession::Run(int stopDescriptor) {
    stopDescriptor_ = stopDescriptor;
    if (!Plug()) return 1;
    WriteStateFile();
    std::array<std::uint8_t, 4096> buffer{};
    for (;;) {
        // A line without a client reports a hang-up at once, so it is only looked at now
        // and then until one comes.
        const bool watchLine = terminal_.IsOpen() && clientAttached_;
        std::array<pollfd, 2> waits{pollfd{stopDescriptor, POLLIN, 0},
                                    pollfd{terminal_.Descriptor(), POLLIN, 0}};
        const int waitMs = watchLine ? WaitMs() : std::min(WaitMs(), NoClientLookMs);
        if (poll(waits.data(), watchLine ? 2 : 1, waitMs) < 0 && errno != EINTR) return 1;
        if (waits[0].revents != 0) return 0;
        if (returnAt_ && Clock::now() >= *returnAt_) {
            returnAt_.reset();
            if (!Plug()) return 1;
            log_ << "kx2600-sim: plugged in again" << std::endl;
            // The poll results were taken before the new terminal existed, so the pass starts over
            // with its descriptor.
            continue;
        }
        if (!terminal_.IsOpen()) continue;
        if (watchLine && (waits[1].revents & POLLIN) != 0) {
            const long n = terminal_.Read(buffer);
            if (n < 0) return 1;
            Serve(std::span(buffer).first(static_cast<std::size_t>(n)));
        }
        // Serve may have pulled the cable, so the terminal is asked again here. HangUp runs only
        // on the change from attached to not attached.
        const bool attached = terminal_.IsOpen() && terminal_.ClientAttached();
        if (clientAttached_ && !attached) HangUp();
        clientAttached_ = attached;
    }
}

// What the client sent before it went is still served; what it left half-sent is not.
void LinkSession::HangUp() {
    terminal_.ResetLine();
    reader_ = CommandReader{};
}

// A changed faults file takes effect before the next command is answered.
void LinkSession::ReadFaults() {
    if (!faults_.Active()) return;
    std::string error;
    const std::optional<Faults> faults = faults_.Changed(error);
    if (!error.empty()) log_ << "kx2600-sim: " << error << std::endl;
    if (!faults) return;
    // Built from the untouched command-line options each time, so the faults of successive file
    // versions do not pile up.
    options_ = WithFaults(commandLine_, *faults);
    log_ << "kx2600-sim: faults now '" << (faults->silent ? "silent " : "")
         << (faults->garbage ? "garbage " : "") << "drop " << options_.dropRate << " chunk "
         << options_.chunkSize << "'" << std::endl;
    if (faults->unplugMs > 0 && options_.usb && terminal_.IsOpen()) {
        // The file's time is the length of the absence: 500 closes the terminal now and lets Run
        // open a new one about 500 ms later.
        options_.returnAfterMs = faults->unplugMs;
        Unplug();
    }
}

void LinkSession::Serve(std::span<const std::uint8_t> bytes) {
    ReadFaults();
    for (const Command& command : reader_.Feed(bytes)) {
        // Commands queued behind a slow answer are left to the stop.
        if (StopRequested()) return;
        ++commandsSeen_;
        const Bytes reply = instrument_.Answer(command);
        WriteStateFile();
        if (!options_.silent && !reply.empty() && !Chance(options_.dropRate)) Respond(reply);
        if (options_.usb && options_.unplugAfter > 0 && !unplugDone_ &&
            commandsSeen_ >= options_.unplugAfter) {
            Unplug();
            return;
        }
    }
}

void LinkSession::Respond(const Bytes& reply) {
    if (options_.delayMs > 0 && !WaitUnlessStopped(options_.delayMs)) return;
    if (options_.garbage) {
        // Anything but the framing bytes: the receiver must drop it between messages.
        std::uniform_int_distribution<int> length(1, GarbageMaxLength);
        std::uniform_int_distribution<int> byte(0x20, 0xFF);
        Bytes junk(static_cast<std::size_t>(length(random_)));
        for (auto& b : junk) b = static_cast<std::uint8_t>(byte(random_));
        WritePaced(junk);
    }
    WritePaced(reply);
}

// Splits into the configured chunks and keeps below the configured bit rate
// (ten bits a byte: start, eight data bits, stop).
void LinkSession::WritePaced(std::span<const std::uint8_t> bytes) {
    std::size_t piece = options_.chunkSize > 0 ? options_.chunkSize : bytes.size();
    if (options_.paceBaud > 0) {
        // Keeps a piece to about 10 ms of line time: at 9600 baud at most 9 bytes, and below 2000
        // baud a single byte. A smaller configured chunk size still wins.
        piece = std::min<std::size_t>(piece, std::max<long>(options_.paceBaud / 1000, 1));
    }
    while (!bytes.empty() && terminal_.IsOpen() && !StopRequested()) {
        const std::size_t n = std::min(piece, bytes.size());
        if (options_.paceBaud > 0) {
            std::this_thread::sleep_until(paceUntil_);
            // Marks when the bytes sent so far would have left the line; 9 bytes at 9600 baud add
            // 9375 microseconds. It carries over between replies, so answers in a row share the
            // rate, and taking the later of it and now keeps idle time from being saved up for a
            // burst.
            paceUntil_ =
                std::max(paceUntil_, Clock::now()) +
                std::chrono::microseconds(static_cast<long>(n) * 10'000'000 / options_.paceBaud);
        }
        if (!terminal_.Write(bytes.first(n), WriteTimeoutMs)) {
            log_ << (terminal_.ClientAttached() ? "kx2600-sim: the client does not read"
                                                : "kx2600-sim: the client hung up")
                 << "; answer dropped" << std::endl;
            return;
        }
        bytes = bytes.subspan(n);
        // Paced, each chunk already goes at its own time; unpaced, a gap keeps the pieces
        // from running together in the reader's buffer.
        if (options_.chunkSize > 0 && options_.paceBaud == 0 && !bytes.empty())
            std::this_thread::sleep_for(ChunkGap);
    }
}

// Saved as the programs save every file, so a reader never sees half of it.
void LinkSession::WriteStateFile() const {
    if (options_.stateFile.empty()) return;
    std::ostringstream out;
    for (std::size_t s = 0; s < SettingCount; ++s) {
        out << SettingName(static_cast<Setting>(s)) << ' ' << instrument_.Settings()[s] << '\n';
    }
    const FileStatus written = WriteWholeFile(options_.stateFile, out.str());
    if (!written.ok()) log_ << "kx2600-sim: " << FileErrorMessage(written) << std::endl;
}

// The delay before an answer ends early when a stop is requested; false then.
bool LinkSession::WaitUnlessStopped(long ms) const {
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return true;
        pollfd stop{stopDescriptor_, POLLIN, 0};
        const int ready = poll(&stop, 1, static_cast<int>(std::min<long long>(left, IdleWaitMs)));
        if (ready > 0) return false;
        if (ready < 0 && errno != EINTR) return true;
    }
}

bool LinkSession::StopRequested() const {
    // The zero time-out makes this a look without waiting. Nothing is read from the descriptor, so
    // the poll in Run still sees the request and ends the loop.
    pollfd stop{stopDescriptor_, POLLIN, 0};
    return poll(&stop, 1, 0) > 0;
}

// The draw lies below 1, so a rate of 1 always holds. A rate of 0 draws nothing and leaves the
// sequence of random_ where it was.
bool LinkSession::Chance(double rate) {
    if (rate <= 0) return false;
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < rate;
}

}  // namespace wavetrak::sim
