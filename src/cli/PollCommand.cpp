#include <QTimer>
#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>

#include "CliCommands.h"
#include "CliLinkSession.h"
#include "PollTrendLog.h"

namespace wavetrak::cli {
namespace {

constexpr int SuperviseMs = 20;
constexpr long DefaultFrames = 20;
constexpr long DefaultSeconds = 30;
// Longer limits are as good as none, and their milliseconds would not fit the timer.
constexpr long MaxSeconds = 7 * 24 * 3600;

struct PollArguments {
    LinkArguments link;
    std::optional<long> frames;
    std::optional<long> seconds;
    std::optional<std::string> log;
    bool stats = false;
};

bool Parse(Arguments args, PollArguments& parsed) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string error;
        if (TakeLinkOption(args, i, parsed.link, error)) {
            if (!error.empty()) {
                std::cerr << "wavetrak-cli poll: " << error << '\n';
                return false;
            }
            continue;
        }
        if (args[i] == "--log" && i + 1 < args.size() && !args[i + 1].empty()) {
            parsed.log = std::string(args[++i]);
            continue;
        }
        if (args[i] == "--stats") {
            parsed.stats = true;
            continue;
        }
        if ((args[i] == "--frames" || args[i] == "--seconds") && i + 1 < args.size()) {
            std::optional<long>& target = args[i] == "--frames" ? parsed.frames : parsed.seconds;
            const std::string_view value = args[++i];
            long number = 0;
            const auto [end, e] =
                std::from_chars(value.data(), value.data() + value.size(), number);
            if (e != std::errc() || end != value.data() + value.size() || number <= 0) return false;
            target = number;
            continue;
        }
        return false;
    }
    return true;
}

// What the user of a scope window does: "Setup Para.", then RUN; and both again whenever
// the run has ended while the poll goes on: once the USB device or the serial port that
// went is back, and when a declared time-out has stalled the link (only a new setup
// sequence gets it going).
class PollSupervisor {
  public:
    PollSupervisor(CliLinkSession& session, bool usb) : session_(session), usb_(usb) {}

    void Step() {
        InstrumentLink& link = session_.Link();
        if (link.IsPolling() && link.ReceiveTimedOut()) link.StopPolling();
        if (setupRunning_) {
            if (!link.SetupIdle()) return;
            setupRunning_ = false;
            if (!link.ReceiveTimedOut() && Connected()) link.StartPolling();
            return;
        }
        if (link.IsPolling() || !link.SetupIdle() || !Connected()) return;
        setupRunning_ = link.StartSetupPara(0);
    }

  private:
    bool Connected() {
        InstrumentLink& link = session_.Link();
        return usb_ ? link.UsbDeviceOpen() : !link.SerialPortLostState();
    }

    CliLinkSession& session_;
    bool usb_;
    bool setupRunning_ = false;
};

// How a poll ends: after the frames asked for, after the time asked for, or after the
// default time when only frames were asked for (fewer came than asked: a failure).
struct PollLimits {
    std::optional<long> frames;
    long seconds;
    bool secondsAsked;
};

PollLimits LimitsOf(const PollArguments& parsed) {
    const bool neither = !parsed.frames && !parsed.seconds;
    return {neither ? std::optional<long>(DefaultFrames) : parsed.frames,
            parsed.seconds.value_or(DefaultSeconds), parsed.seconds.has_value()};
}

// A run ended by its limit is a success once any frame came; a message says what failed.
bool Succeeded(const PollLimits& limits, bool framesReached, long framesLoaded) {
    if (framesReached) return true;
    if (framesLoaded == 0) {
        std::cerr << "No frame came in " << limits.seconds << " s.\n";
        return false;
    }
    if (limits.secondsAsked) return true;
    std::cerr << "Only " << framesLoaded << " of " << *limits.frames << " frames came in "
              << limits.seconds << " s.\n";
    return false;
}

}  // namespace

std::string_view PollHelp() {
    return "Polling (wavetrak-cli poll), until a limit is reached:\n"
           "  --seconds S  polls for S seconds\n"
           "  --frames N   stops after N frames, or after 30 s when fewer came (a failure)\n"
           "  both         whichever comes first; neither: 20 frames or 30 s\n"
           "  A lost port or USB device that comes back is set up and polled again.\n"
           "  --stats      prints the statistics of each trend log column at the end\n";
}

// Real-time polling, as a running scope window does it, until a limit is reached.
int RunPoll(Arguments args) {
    PollArguments parsed;
    if (!Parse(args, parsed)) {
        std::cerr << PollUsage << PollHelp();
        return 2;
    }
    const PollLimits limits = LimitsOf(parsed);
    CliApplication application;

    CliShell shell(std::cerr);
    CliLinkSession session(parsed.link, shell);
    if (!session.Open()) return 1;
    PollTrendLog trend(session.Link(), std::cerr);
    if (parsed.log) trend.Start(std::filesystem::path(*parsed.log));
    if (parsed.stats) trend.StartStatistics();
    if (parsed.log || parsed.stats) {
        shell.frameWatcher = [&trend](const TScopeFrame& frame) { trend.LoadFrame(frame); };
    }
    PollSupervisor supervisor(session, parsed.link.usb);
    QTimer supervise;
    QObject::connect(&supervise, &QTimer::timeout, [&] { supervisor.Step(); });
    supervise.start(SuperviseMs);
    const bool framesReached =
        session.RunUntil([&] { return limits.frames && shell.framesLoaded >= *limits.frames; },
                         static_cast<int>(std::min(limits.seconds, MaxSeconds) * 1000));
    session.Link().StopPolling();
    trend.Stop();
    std::cout << "frames " << shell.framesLoaded << '\n';
    if (parsed.log) std::cout << "traced frames " << trend.TracedFrames() << '\n';
    if (!shell.frameRate.empty()) std::cout << shell.frameRate << '\n';
    if (parsed.link.usb) {
        std::cout << "usb lost " << session.UsbLosses() << " back " << session.UsbReturns() << '\n';
    }
    if (parsed.stats) std::cout << StatisticsCsv(trend.Statistics().Rows());
    const bool succeeded = Succeeded(limits, framesReached, shell.framesLoaded);
    return succeeded && !trend.Failed() ? 0 : 1;
}

}  // namespace wavetrak::cli
