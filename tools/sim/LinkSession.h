#pragma once

#include <chrono>
#include <iosfwd>
#include <optional>
#include <random>

#include "CommandReader.h"
#include "FaultsFile.h"
#include "Instrument.h"
#include "PseudoTerminal.h"
#include "SimOptions.h"

namespace wavetrak::sim {

// The instrument on its line: reads commands from the terminal, answers them through the
// fault switches of the options, and pulls and replugs the USB cable when asked to.
class LinkSession {
  public:
    LinkSession(const SimOptions& options, std::ostream& announce, std::ostream& log);

    // Serves until the stop descriptor becomes readable; returns the exit status.
    int Run(int stopDescriptor);

  private:
    using Clock = std::chrono::steady_clock;

    bool Plug();
    void Unplug();
    void HangUp();
    void Serve(std::span<const std::uint8_t> bytes);
    void ReadFaults();
    void Respond(const Bytes& reply);
    void WritePaced(std::span<const std::uint8_t> bytes);
    bool Chance(double rate);
    bool StopRequested() const;
    bool WaitUnlessStopped(long ms) const;
    void WriteStateFile() const;
    int WaitMs() const;

    SimOptions options_;
    const SimOptions commandLine_;
    FaultsFile faults_;
    std::ostream& announce_;
    std::ostream& log_;
    Instrument instrument_;
    CommandReader reader_;
    PseudoTerminal terminal_;
    std::mt19937 random_;
    long commandsSeen_ = 0;
    bool unplugDone_ = false;
    bool clientAttached_ = false;
    std::optional<Clock::time_point> returnAt_;
    Clock::time_point paceUntil_ = Clock::now();
    int stopDescriptor_ = -1;
};

}  // namespace wavetrak::sim
