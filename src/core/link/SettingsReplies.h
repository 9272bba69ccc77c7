#pragma once

#include "base/ScopeFrame.h"
#include "link/ReplyBody.h"

namespace wavetrak {

// A one-value reply: stores the value, cut to the field's width, in the field that the
// code names. Returns false for a code that is not a one-value reply.
bool DecodeOneValueReply(std::int32_t code, std::int32_t value, TScopeFrame& frame);

// Code 209: all settings but Average, RecallSel and TimeQuerySel.
void DecodeAllSettings(const ReplyBody& body, TScopeFrame& frame);

// Code 207: RecallSel and, unless it is 255 (nothing recalled), the RecallInfo bytes.
void DecodeRecallReport(const ReplyBody& body, TScopeFrame& frame);

}  // namespace wavetrak
