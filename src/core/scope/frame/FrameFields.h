#pragma once

#include <span>
#include <string_view>

#include "base/ScopeFrame.h"

namespace wavetrak {

// One settings field of the frame, for listings (command-line info, reports).
struct FrameField {
    std::string_view name;                         // the record's field name
    long (*value)(const TScopeFrame&);             // the stored value
    std::string_view (*text)(const TScopeFrame&);  // its display text; null when it has none
};

// Every field after the trace arrays, in record order, LinkFlag last.
std::span<const FrameField> FrameSettingsFields();

}  // namespace wavetrak
