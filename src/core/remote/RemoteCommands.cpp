/*
 * Turns one JSON request line into one JSON reply line. Reply parses the line, finds the command
 * in a fixed table and calls its handler, which returns an Outcome: JSON text, or an error text.
 * ReplyLine wraps either with the request's id. Handlers that work on a window go through
 * ChooseWindow first and dereference the view without a further test, because a good outcome means
 * it is not null. The object holds only a reference to the program, so what lasts between requests
 * is in the program or in the caller's subscriptions.
 */
#include "remote/RemoteCommands.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "base/Base64.h"
#include "remote/JsonText.h"
#include "remote/RemoteEvents.h"
#include "scope/encode/FrameCsv.h"
#include "scope/encode/PngImage.h"
#include "scope/frame/FrameTexts.h"
#include "scope/frame/SettingsReadouts.h"
#include "scope/window/ScopeWindowTable.h"

namespace wavetrak {

namespace {

// The largest command code and value a command message carries (four decimal digits),
// and more values than any command of the instrument takes.
constexpr double FieldLimit = 9999;
constexpr std::size_t SendValueLimit = 64;

// A whole number in [low, high], or none.
std::optional<int> WholeNumber(const JsonValue* value, double low, double high) {
    // A null pointer, as Member gives for a missing key, counts as no number, so callers can pass
    // its result straight in.
    if (value == nullptr || !value->IsNumber()) return std::nullopt;
    const double number = value->number;
    // The range test is written as a negated "inside" so that a NaN fails it too. It also has to
    // come before the cast, since converting a double that does not fit an int is undefined. With
    // 0 to 9999, 17 and 17.0 both give 17, while 17.5 fails because its floor is 17.
    if (!(number >= low && number <= high) || std::floor(number) != number) return std::nullopt;
    return static_cast<int>(number);
}

// When ok is true, text must already be complete JSON, as it is inserted unchanged; an error is
// plain text and is escaped here.
std::string ReplyLine(const JsonValue* id, bool ok, const std::string& text) {
    JsonText json;
    json.BeginObject().Key("id");
    if (id != nullptr && id->IsNumber()) {
        // A numeric id goes back as the client wrote it, not by way of the double, so a long id
        // such as 9007199254740993 keeps its last digit.
        json.Raw(id->text);
    } else if (id != nullptr && id->IsString()) {
        json.String(id->text);
    } else {
        json.Null();
    }
    json.Key("ok").Bool(ok);
    if (ok) {
        json.Key("result").Raw(text);
    } else {
        json.Key("error").String(text);
    }
    json.EndObject();
    return json.Take() + '\n';
}

// The result shared by the actions that have nothing to report but the window they acted on.
std::string SlotResult(int slot) {
    JsonText json;
    json.BeginObject().Key("slot").Integer(slot).EndObject();
    return json.Take();
}

}  // namespace

// Names are compared exactly, case included. The returned pointer stays valid because the table is
// static. The array size must equal the number of entries: too small does not compile, while a
// spare entry would have an empty name and a null handler, which a request with an empty "cmd"
// would then call.
const RemoteCommands::Command* RemoteCommands::FindCommand(std::string_view name) {
    static constexpr std::array<Command, 14> Commands{{
        {"windows", &RemoteCommands::Windows},
        {"info", &RemoteCommands::Info},
        {"measurements", &RemoteCommands::Measurements},
        {"frame", &RemoteCommands::Frame},
        {"picture", &RemoteCommands::Picture},
        {"run", &RemoteCommands::Run},
        {"stop", &RemoteCommands::Stop},
        {"setup", &RemoteCommands::Setup},
        {"capture", &RemoteCommands::Capture},
        {"send", &RemoteCommands::Send},
        {"save", &RemoteCommands::Save},
        {"subscribe", &RemoteCommands::Subscribe},
        {"spectrum", &RemoteCommands::Spectrum},
        {"stats", &RemoteCommands::Stats},
    }};
    for (const Command& command : Commands) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

std::string RemoteCommands::Reply(std::string_view line, RemoteSubscriptions& subscriptions) {
    const JsonReadResult read = ReadJson(line);
    // No id can be read from a line that does not parse, so this reply carries a null id; so does
    // the one for a value that is no object.
    if (!read.ok()) return ReplyLine(nullptr, false, "not JSON: " + read.error);
    const JsonValue& body = read.value;
    if (body.kind != JsonValue::Kind::Object)
        return ReplyLine(nullptr, false, "a request is a JSON object");
    const JsonValue* id = body.Member("id");
    const JsonValue* cmd = body.Member("cmd");
    if (cmd == nullptr || !cmd->IsString())
        return ReplyLine(id, false, "the request has no \"cmd\" string");
    const Command* command = FindCommand(cmd->text);
    if (command == nullptr) {
        std::string quoted;
        // The name is quoted as a JSON string first and escaped again by ReplyLine, so after
        // decoding the reply the client still sees quotes around it and control characters as
        // escapes.
        AppendJsonString(quoted, cmd->text);
        return ReplyLine(id, false, "unknown command " + quoted);
    }
    // The request only refers to body, which belongs to the local read result, so a handler must
    // not keep the request or pointers into it beyond the call.
    const Outcome outcome = (this->*command->handler)(Request{body, subscriptions});
    return ReplyLine(id, outcome.ok, outcome.text);
}

// A slot that is given but wrong is an error and never falls back to the active window; "slot":
// null counts as given. The caller's slot may already be changed when an error comes back, so it
// is meaningful only if the outcome is ok. The good outcome has no text and is not meant as a
// reply.
RemoteCommands::Outcome RemoteCommands::ChooseWindow(const Request& request, int& slot) const {
    const JsonValue* given = request.body.Member("slot");
    if (given != nullptr) {
        const std::optional<int> number = WholeNumber(given, 0, ScopeSlotCount - 1);
        if (!number) return Outcome::Error("slot must be a whole number from 0 to 10");
        slot = *number;
    } else if (const std::optional<int> active = program_.ActiveSlot()) {
        slot = *active;
    } else {
        return Outcome::Error("no scope window is open");
    }
    if (program_.View(slot) == nullptr)
        return Outcome::Error("no scope window in slot " + std::to_string(slot));
    return Outcome::Result({});
}

// Needs no slot: with no window open the result is an empty array, not an error.
RemoteCommands::Outcome RemoteCommands::Windows(const Request&) {
    JsonText json;
    json.BeginArray();
    for (const RemoteWindow& window : program_.Windows()) {
        json.BeginObject().Key("slot").Integer(window.slot);
        json.Key("caption").String(window.caption).Key("running").Bool(window.running);
        json.EndObject();
    }
    json.EndArray();
    return Outcome::Result(json.Take());
}

// The members of "wavetrak-cli info --json", in its order.
RemoteCommands::Outcome RemoteCommands::Info(const Request& request) {
    int slot = 0;
    if (Outcome chosen = ChooseWindow(request, slot); !chosen.ok) return chosen;
    const ScopeViewModel& view = *program_.View(slot);
    JsonText json;
    json.BeginObject();
    // The members come from the field tables, so an entry added to one of them also appears in
    // this reply. The first table gives integers, the other two loops give strings.
    for (const FrameField& field : FrameSettingsFields())
        json.Key(field.name).Integer(field.value(view.Frame()));
    for (const SettingsReadoutField& field : SettingsReadoutFields())
        json.Key(field.name).String(view.Readouts().*field.text);
    for (std::size_t label = 0; label < ParameterLabelCount; ++label)
        json.Key(ParameterLabelName(label)).String(view.Parameters()[label]);
    json.EndObject();
    return Outcome::Result(json.Take());
}

RemoteCommands::Outcome RemoteCommands::Measurements(const Request& request) {
    int slot = 0;
    if (Outcome chosen = ChooseWindow(request, slot); !chosen.ok) return chosen;
    JsonText json;
    AppendMeasurements(json, program_.View(slot)->Parameters());
    return Outcome::Result(json.Take());
}

RemoteCommands::Outcome RemoteCommands::Frame(const Request& request) {
    int slot = 0;
    if (Outcome chosen = ChooseWindow(request, slot); !chosen.ok) return chosen;
    const JsonValue* format = request.body.Member("format");
    const std::string_view name =
        format != nullptr && format->IsString() ? std::string_view(format->text) : "";
    // The frame is borrowed from the view and encoded within this call.
    const TScopeFrame& frame = program_.View(slot)->Frame();
    JsonText json;
    if (name == "csv") {
        json.BeginObject().Key("csv").String(FrameCsv(frame)).EndObject();
    } else if (name == "dso") {
        // The frame's bytes are sent as they lie in memory, so a change to the layout of
        // TScopeFrame changes this format. Base64 is needed because a JSON string cannot hold
        // arbitrary bytes.
        const std::string_view bytes(reinterpret_cast<const char*>(&frame), sizeof frame);
        json.BeginObject().Key("dso").String(EncodeBase64(bytes)).EndObject();
    } else {
        return Outcome::Error("format must be \"csv\" or \"dso\"");
    }
    return Outcome::Result(json.Take());
}

RemoteCommands::Outcome RemoteCommands::Picture(const Request& request) {
    int slot = 0;
    if (Outcome chosen = ChooseWindow(request, slot); !chosen.ok) return chosen;
    int scale = 1;
    if (const JsonValue* given = request.body.Member("scale")) {
        const std::optional<int> number = WholeNumber(given, 1, 8);
        if (!number) return Outcome::Error("scale must be a whole number from 1 to 8");
        scale = *number;
    }
    // The screen is asked for separately from the view, so it has its own null test.
    const ScopeRaster* screen = program_.Screen(slot);
    if (screen == nullptr) return Outcome::Error("no scope window in slot " + std::to_string(slot));
    JsonText json;
    json.BeginObject().Key("scale").Integer(scale);
    // The scale multiplies the work of encoding, and the program's calls are made on the event
    // loop, where the fastest compression costs a larger reply but less time.
    json.Key("png").String(EncodeBase64(EncodePng(*screen, scale, PngCompression::Fastest)));
    json.EndObject();
    return Outcome::Result(json.Take());
}

// Shared path of the actions on a window: choose the slot, run the action, answer with the slot.
// An ok reply means the action was accepted; a run or a capture may still be going on. As the
// template is defined here, other source files cannot instantiate it.
template <typename Action>
RemoteCommands::Outcome RemoteCommands::Act(const Request& request, Action action) {
    int slot = 0;
    if (Outcome chosen = ChooseWindow(request, slot); !chosen.ok) return chosen;
    if (const RemoteError error = action(slot)) return Outcome::Error(*error);
    return Outcome::Result(SlotResult(slot));
}

RemoteCommands::Outcome RemoteCommands::Run(const Request& request) {
    return Act(request, [this](int slot) { return program_.Run(slot); });
}

RemoteCommands::Outcome RemoteCommands::Stop(const Request& request) {
    return Act(request, [this](int slot) { return program_.Stop(slot); });
}

RemoteCommands::Outcome RemoteCommands::Setup(const Request& request) {
    return Act(request, [this](int slot) { return program_.Setup(slot); });
}

RemoteCommands::Outcome RemoteCommands::Capture(const Request& request) {
    return Act(request, [this](int slot) { return program_.Capture(slot); });
}

// Takes no slot, as the message goes to the instrument and not to a window. The code and all
// values are checked before the program is called, so a wrong value at the end of the array means
// that nothing is sent.
RemoteCommands::Outcome RemoteCommands::Send(const Request& request) {
    const std::optional<int> code = WholeNumber(request.body.Member("code"), 0, FieldLimit);
    if (!code) return Outcome::Error("code must be a whole number from 0 to 9999");
    std::vector<std::uint16_t> values;
    if (const JsonValue* given = request.body.Member("values")) {
        // One value may stand alone (values=17 from a shell).
        const std::span<const JsonValue> items =
            given->IsNumber() ? std::span(given, 1) : std::span(given->items);
        if ((given->kind != JsonValue::Kind::Array && !given->IsNumber()) ||
            items.size() > SendValueLimit)
            return Outcome::Error("values must be an array of at most 64 numbers");
        for (const JsonValue& item : items) {
            const std::optional<int> value = WholeNumber(&item, 0, FieldLimit);
            if (!value) return Outcome::Error("each value must be a whole number from 0 to 9999");
            // The cast loses nothing: the value is at most 9999, and 16 bits hold up to 65535.
            values.push_back(static_cast<std::uint16_t>(*value));
        }
    }
    if (const RemoteError error = program_.Send(static_cast<std::uint16_t>(*code), values))
        return Outcome::Error(*error);
    JsonText json;
    json.BeginObject().Key("code").Integer(*code).EndObject();
    return Outcome::Result(json.Take());
}

RemoteCommands::Outcome RemoteCommands::Save(const Request& request) {
    const JsonValue* path = request.body.Member("path");
    if (path == nullptr || !path->IsString() || path->text.empty() ||
        path->text.find('\0') != std::string::npos)
        return Outcome::Error("path must be a file name");
    int slot = 0;
    if (Outcome chosen = ChooseWindow(request, slot); !chosen.ok) return chosen;
    if (const RemoteError error = program_.Save(slot, path->text)) return Outcome::Error(*error);
    JsonText json;
    json.BeginObject().Key("slot").Integer(slot).Key("path").String(path->text).EndObject();
    return Outcome::Result(json.Take());
}

RemoteCommands::Outcome RemoteCommands::Subscribe(const Request& request) {
    const JsonValue* events = request.body.Member("events");
    if (events == nullptr || events->kind != JsonValue::Kind::Array)
        return Outcome::Error("events must be an array of \"frame\" and \"link\"");
    // The choice is collected in a fresh object and assigned only when each entry was understood,
    // so a bad entry leaves the old subscriptions as they were. A good request replaces them
    // instead of adding to them.
    RemoteSubscriptions chosen;
    for (const JsonValue& event : events->items) {
        if (event.IsString() && event.text == "frame") {
            chosen.frames = true;
        } else if (event.IsString() && event.text == "link") {
            chosen.link = true;
        } else {
            return Outcome::Error("events must be an array of \"frame\" and \"link\"");
        }
    }
    request.subscriptions = chosen;
    JsonText json;
    json.BeginObject().Key("events").BeginArray();
    // The reply follows the flags and not the request: ["link","frame","link"] is answered with
    // ["frame","link"].
    if (chosen.frames) json.String("frame");
    if (chosen.link) json.String("link");
    json.EndArray().EndObject();
    return Outcome::Result(json.Take());
}

}  // namespace wavetrak
