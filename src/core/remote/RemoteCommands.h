#pragma once

#include <string>
#include <string_view>

#include "remote/ClientSession.h"
#include "remote/JsonValue.h"
#include "remote/RemoteProgram.h"

namespace wavetrak {

// The control socket's commands: one request line in, one reply line out. A request is
// {"id": N, "cmd": "...", ...}; its reply {"id": N, "ok": true, "result": ...} or
// {"id": N, "ok": false, "error": "text"}. A line that is no JSON object, a missing or
// unknown command and a wrong argument are answered with ok false and the client goes on.
class RemoteCommands {
  public:
    explicit RemoteCommands(RemoteProgram& program) : program_(program) {}

    // The reply to line, ending in "\n". subscribe changes the client's subscriptions.
    std::string Reply(std::string_view line, RemoteSubscriptions& subscriptions);

    struct Outcome;
    struct Request;

  private:
    using Handler = Outcome (RemoteCommands::*)(const Request&);
    struct Command {
        std::string_view name;
        Handler handler;
    };

    Outcome Windows(const Request& request);
    Outcome Info(const Request& request);
    Outcome Measurements(const Request& request);
    Outcome Frame(const Request& request);
    Outcome Picture(const Request& request);
    Outcome Run(const Request& request);
    Outcome Stop(const Request& request);
    Outcome Setup(const Request& request);
    Outcome Capture(const Request& request);
    Outcome Send(const Request& request);
    Outcome Save(const Request& request);
    Outcome Subscribe(const Request& request);
    // RemoteAnalysisCommands.cpp
    Outcome Spectrum(const Request& request);
    Outcome Stats(const Request& request);

    static const Command* FindCommand(std::string_view name);
    // The slot the request names, or the active window's; an error when there is no
    // window there.
    Outcome ChooseWindow(const Request& request, int& slot) const;
    template <typename Action>
    Outcome Act(const Request& request, Action action);

    RemoteProgram& program_;
};

struct RemoteCommands::Request {
    const JsonValue& body;
    RemoteSubscriptions& subscriptions;
};

// A result as JSON text, or the error text.
struct RemoteCommands::Outcome {
    bool ok = true;
    std::string text;
    static Outcome Result(std::string json) { return {true, std::move(json)}; }
    static Outcome Error(std::string error) { return {false, std::move(error)}; }
};

}  // namespace wavetrak
