/*
 * Holds the frame's settings as a constant table, so a listing can walk them without naming the
 * members itself. Each row pairs a name with a function that reads the member and, where there is
 * a display text, a second one that looks it up. Callers receive a view of the table, not a copy.
 */
#include "scope/frame/FrameFields.h"

#include "scope/frame/FrameTexts.h"

namespace wavetrak {
namespace {

// One token gives both the name and the member read, so the two cannot drift apart. The lambda
// captures nothing, which lets it convert to a plain function pointer.
#define WAVETRAK_FIELD(NAME) #NAME, [](const TScopeFrame& f) -> long { return f.NAME; }
// EXPR must call the frame f. The result is only a view, so the text behind it has to outlive the
// call.
#define WAVETRAK_TEXT(EXPR) [](const TScopeFrame& f) -> std::string_view { return EXPR; }

// Rows are listed in this order. Where the last entry is null, only the number can be shown.
const FrameField Fields[] = {
    {WAVETRAK_FIELD(MathPos), nullptr},
    {WAVETRAK_FIELD(Ch1Off), nullptr},
    {WAVETRAK_FIELD(Ch2Off), nullptr},
    {WAVETRAK_FIELD(TimeBase), WAVETRAK_TEXT(TimeBaseText(f.TimeBase))},
    {WAVETRAK_FIELD(Ch1VoltDiv), WAVETRAK_TEXT(VoltDivText(f.Ch1VoltDiv))},
    {WAVETRAK_FIELD(Ch2VoltDiv), WAVETRAK_TEXT(VoltDivText(f.Ch2VoltDiv))},
    {WAVETRAK_FIELD(Ch1Coupling), WAVETRAK_TEXT(CouplingText(f.Ch1Coupling))},
    {WAVETRAK_FIELD(Ch2Coupling), WAVETRAK_TEXT(CouplingText(f.Ch2Coupling))},
    {WAVETRAK_FIELD(Ch1Pos), nullptr},
    {WAVETRAK_FIELD(Ch2Pos), nullptr},
    {WAVETRAK_FIELD(HorzPos), nullptr},
    {WAVETRAK_FIELD(RecallSel), nullptr},
    {WAVETRAK_FIELD(RecallShown), nullptr},
    {WAVETRAK_FIELD(LimitHidden), nullptr},
    {WAVETRAK_FIELD(TrigMode), WAVETRAK_TEXT(TrigModeText(f.TrigMode))},
    {WAVETRAK_FIELD(TrigSource), WAVETRAK_TEXT(TrigSourceText(f.TrigSource))},
    {WAVETRAK_FIELD(TrigCoupling), WAVETRAK_TEXT(TrigCouplingText(f.TrigCoupling))},
    {WAVETRAK_FIELD(TrigSlope), WAVETRAK_TEXT(TrigSlopeText(f.TrigSlope))},
    {WAVETRAK_FIELD(TrigIsTV), nullptr},
    {WAVETRAK_FIELD(TvSync), WAVETRAK_TEXT(TvSyncText(f.TvSync))},
    {WAVETRAK_FIELD(Ch1Probe), WAVETRAK_TEXT(ProbeText(f.Ch1Probe))},
    {WAVETRAK_FIELD(Ch2Probe), WAVETRAK_TEXT(ProbeText(f.Ch2Probe))},
    {WAVETRAK_FIELD(TrigLevel), nullptr},
    {WAVETRAK_FIELD(GridSetting), nullptr},
    {WAVETRAK_FIELD(DisplayFormat), nullptr},
    {WAVETRAK_FIELD(TimeQuerySel), nullptr},
    {WAVETRAK_FIELD(MathMode), nullptr},
    {WAVETRAK_FIELD(MathShown), nullptr},
    {WAVETRAK_FIELD(Average), nullptr},
    {WAVETRAK_FIELD(DisplayType), nullptr},
    {WAVETRAK_FIELD(RecallInfo1), nullptr},
    {WAVETRAK_FIELD(RecallInfo2), nullptr},
    {WAVETRAK_FIELD(RecallInfo3), nullptr},
    {WAVETRAK_FIELD(RecallInfo4), nullptr},
    {WAVETRAK_FIELD(RecallInfo5), nullptr},
    {WAVETRAK_FIELD(LinkFlag), WAVETRAK_TEXT(f.LinkFlag == 1 ? "USB" : "serial")},
};

#undef WAVETRAK_FIELD
#undef WAVETRAK_TEXT

}  // namespace

std::span<const FrameField> FrameSettingsFields() {
    return Fields;
}

}  // namespace wavetrak
