#pragma once

#include <string>
#include <string_view>

#include "remote/JsonText.h"
#include "scope/measure/Measurements.h"

namespace wavetrak {

// The 18 readings as an object keyed by their names ("CPPCH1" ...): each its shown text
// and its number in volts, hertz or seconds (null for "???").
void AppendMeasurements(JsonText& json, const ParameterLabels& labels);

// The event lines, each ending in "\n": a frame with new traces in the window of slot,
// received at the local time given, and a new state of the instrument link
// ("connected", "USB", "no reply", "disconnected").
std::string FrameEventLine(int slot, std::string_view time, const ParameterLabels& labels);
std::string LinkEventLine(std::string_view state);

}  // namespace wavetrak
