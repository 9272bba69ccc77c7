/*
 * Builds the JSON text that reports readings and events to clients. The frame event embeds the
 * same measurements object that the "measurements" command returns, so a change to it alters both.
 */
#include "remote/RemoteEvents.h"

#include "scope/trend/TrendLine.h"

namespace wavetrak {

void AppendMeasurements(JsonText& json, const ParameterLabels& labels) {
    json.BeginObject();
    for (std::size_t label = 0; label < ParameterLabelCount; ++label) {
        json.Key(ParameterLabelName(label)).BeginObject().Key("text").String(labels[label]);
        json.Key("value");
        // The number is read back from the shown text, so it has no more digits than the label;
        // text without a number gives null.
        if (const std::optional<double> value = TrendNumber(labels[label])) {
            json.Number(*value);
        } else {
            json.Null();
        }
        json.EndObject();
    }
    json.EndObject();
}

std::string FrameEventLine(int slot, std::string_view time, const ParameterLabels& labels) {
    JsonText json;
    json.BeginObject().Key("event").String("frame").Key("slot").Integer(slot);
    json.Key("time").String(time).Key("measurements");
    AppendMeasurements(json, labels);
    json.EndObject();
    return json.Take() + '\n';
}

std::string LinkEventLine(std::string_view state) {
    JsonText json;
    json.BeginObject().Key("event").String("link").Key("state").String(state).EndObject();
    return json.Take() + '\n';
}

}  // namespace wavetrak
