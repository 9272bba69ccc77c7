/*
 * Polls the instrument until enough frames have arrived or the time is up, then prints the counts.
 * RunUntil turns the event loop; within it a 20 ms timer calls PollSupervisor::Step, which starts
 * a setup, then polling, and goes through both again after a time-out or a USB return. Frames
 * reach CliShell::LoadFrame, which counts them and passes them to the trend log when one was asked
 * for. The exit status is 0 only when the frame count was reached and the log did not fail.
 */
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

constexpr char PollUsage[] =
    "usage: wavetrak-cli poll --port PATH [--usb] [--baud N] [--parity none|even|odd]\n"
    "                         [--frames N] [--seconds S] [--log FILE.csv]\n";
constexpr int SuperviseMs = 20;
// Longer limits are as good as none, and their milliseconds would not fit the timer.
constexpr long MaxSeconds = 7 * 24 * 3600;

struct PollArguments {
    LinkArguments link;
    long frames = 20;
    long seconds = 30;
    std::optional<std::string> log;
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
        if ((args[i] == "--frames" || args[i] == "--seconds") && i + 1 < args.size()) {
            long& target = args[i] == "--frames" ? parsed.frames : parsed.seconds;
            const std::string_view value = args[++i];
            const auto [end, e] =
                std::from_chars(value.data(), value.data() + value.size(), target);
            // The number must fill the whole word and be above zero: "10s", "0" and "-5" are all
            // refused.
            if (e != std::errc() || end != value.data() + value.size() || target <= 0) return false;
            continue;
        }
        return false;
    }
    return true;
}

// What the user of a scope window does: "Setup Para.", then RUN. Both again when the
// USB device has come back (its loss stopped the polling) and when a declared time-out
// has stalled the link (only a new setup sequence gets it going).
class PollSupervisor {
  public:
    explicit PollSupervisor(CliLinkSession& session) : session_(session) {}

    // One pass of a small state machine that never waits itself, as the link makes progress only
    // while the event loop turns. setupWanted_ asks for a setup and setupRunning_ marks one under
    // way. Reaching polling takes at least two passes, because the pass that starts a setup
    // returns at once.
    void Step() {
        InstrumentLink& link = session_.Link();
        // Compares counts, so several returns between two passes lead to one new setup.
        if (session_.UsbReturns() > returnsSeen_) {
            returnsSeen_ = session_.UsbReturns();
            setupWanted_ = true;
        }
        // Polling has to stop here, because the step below starts a setup only while the link is
        // not polling.
        if (link.IsPolling() && link.ReceiveTimedOut()) {
            link.StopPolling();
            setupWanted_ = true;
        }
        if (setupWanted_ && link.SetupIdle() && !link.IsPolling()) {
            setupWanted_ = false;
            setupRunning_ = link.StartSetupPara(0);
            return;
        }
        if (setupRunning_ && link.SetupIdle()) {
            setupRunning_ = false;
            // A setup that timed out is asked for again on the next pass instead of going on to
            // polling.
            if (link.ReceiveTimedOut()) {
                setupWanted_ = true;
            } else {
                link.StartPolling();
            }
        }
    }

  private:
    CliLinkSession& session_;
    int returnsSeen_ = 0;
    // Starts true, so the first pass with an idle link begins a setup.
    bool setupWanted_ = true;
    bool setupRunning_ = false;
};

}  // namespace

// Real-time polling, as a running scope window does it, until enough frames are in.
int RunPoll(Arguments args) {
    PollArguments parsed;
    if (!Parse(args, parsed)) {
        std::cerr << PollUsage;
        return 2;
    }
    CliApplication application;

    CliShell shell(std::cerr);
    CliLinkSession session(parsed.link, shell);
    if (!session.Open()) return 1;
    // Made even without --log. It is then never started and sees no frames, so Stop and Failed
    // below need no special case.
    PollTrendLog trend(session.Link(), std::cerr);
    if (parsed.log) {
        trend.Start(std::filesystem::path(*parsed.log));
        shell.frameWatcher = [&trend](const TScopeFrame& frame) { trend.LoadFrame(frame); };
    }
    PollSupervisor supervisor(session);
    QTimer supervise;
    QObject::connect(&supervise, &QTimer::timeout, [&] { supervisor.Step(); });
    supervise.start(SuperviseMs);
    // The cap keeps the product within an int: 7 days are 604800 s, or 604800000 ms. With the
    // default of 30 the limit is 30000 ms.
    const bool enough =
        session.RunUntil([&] { return shell.framesLoaded >= parsed.frames; },
                         static_cast<int>(std::min(parsed.seconds, MaxSeconds) * 1000));
    session.Link().StopPolling();
    trend.Stop();
    std::cout << "frames " << shell.framesLoaded << '\n';
    if (parsed.log) std::cout << "traced frames " << trend.TracedFrames() << '\n';
    if (!shell.frameRate.empty()) std::cout << shell.frameRate << '\n';
    if (parsed.link.usb) {
        std::cout << "usb lost " << session.UsbLosses() << " back " << session.UsbReturns() << '\n';
    }
    return enough && !trend.Failed() ? 0 : 1;
}

}  // namespace wavetrak::cli
