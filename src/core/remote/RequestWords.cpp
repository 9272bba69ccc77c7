/*
 * Builds a request line from shell words and names the socket file it is meant for. The first
 * wrong pair ends the work with an error and leaves the line empty.
 */
#include "remote/RequestWords.h"

#include "remote/JsonText.h"
#include "remote/JsonValue.h"

namespace wavetrak {

RequestFromWords RequestLineFromWords(std::string_view cmd, std::span<const std::string_view> pairs,
                                      long id) {
    RequestFromWords request;
    JsonText json;
    json.BeginObject().Key("id").Integer(id).Key("cmd").String(cmd);
    for (const std::string_view pair : pairs) {
        // Only the first '=' splits, so note=a=b gives the key "note" and the value "a=b".
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            request.error = "expected KEY=VALUE, not " + std::string(pair);
            return request;
        }
        const std::string_view key = pair.substr(0, equals);
        if (key == "id" || key == "cmd") {
            request.error = std::string(key) + " is set by the command itself";
            return request;
        }
        const std::string_view value = pair.substr(equals + 1);
        json.Key(key);
        // A value that parses goes in as written: values=[1,2] becomes an array and path=12 a
        // number, while path="12" with its quotes kept stays a string.
        if (!value.empty() && ReadJson(value).ok()) {
            json.Raw(value);
        } else {
            json.String(value);
        }
    }
    json.EndObject();
    request.line = json.Take() + '\n';
    return request;
}

std::optional<std::filesystem::path> ControlSocketFile(const char* xdgRuntimeDir) {
    if (xdgRuntimeDir == nullptr || *xdgRuntimeDir == '\0') return std::nullopt;
    return std::filesystem::path(xdgRuntimeDir) / "wavetrak" / "control.sock";
}

}  // namespace wavetrak
