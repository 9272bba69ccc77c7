#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "remote/RemoteProgram.h"
#include "remote/ScpiParser.h"

namespace wavetrak {

// The SCPI commands of the program for one client, with that client's error queue. They
// act on the active scope window, as the menus do.
//   *IDN?  *CLS  *OPC?  :RUN  :STOP  :SYSTem:ERRor[:NEXT]?
//   :MEASure:<FREQuency|PERiod|VPP|VRMS|VAVerage|RISetime|FALLtime|PWIDth|NWIDth>? CHANnel<n>
//   :WAVeform:DATA? CHANnel<n>
class ScpiCommands {
  public:
    // Errors kept until read; one more replaces the last with "Queue overflow".
    static constexpr std::size_t ErrorQueueLimit = 16;
    // What a query answers for a value that is not available ("???").
    static constexpr std::string_view NotANumber = "9.91E37";

    ScpiCommands(RemoteProgram& program, std::string version)
        : program_(program), version_(std::move(version)) {}

    // The response line to a query, ending in "\n"; none for a command, or for a query
    // that failed (its error waits in the queue). A blank line is no message.
    std::optional<std::string> Execute(std::string_view line);

    std::size_t ErrorsWaiting() const { return errors_.size(); }

  private:
    struct Header;
    void PushError(int code, std::string_view text);
    std::string NextError();
    std::optional<std::string> Measure(const ScpiMessage& message, std::string_view reading);
    std::optional<std::string> WaveformData(const ScpiMessage& message);
    // The channel (1 or 2) of the message's one parameter, or none with the error queued.
    std::optional<int> ChannelParameter(const ScpiMessage& message);
    const ScopeViewModel* ActiveView();

    RemoteProgram& program_;
    std::string version_;
    std::deque<std::string> errors_;
};

}  // namespace wavetrak
