/*
 * Stores the settings values of replies in the frame, driven by tables instead of a branch for
 * each field. A SettingField points to a byte or word member of TScopeFrame. One table finds the
 * field by reply code; the others list the fields of longer replies in the order they arrive. The
 * decoders walk these tables and leave the narrowing of each value to Store.
 */
#include "link/SettingsReplies.h"

#include <array>

namespace wavetrak {

namespace {

// A settings field of the frame: a byte or a 16-bit word.
struct SettingField {
    // Byte and Word set one pointer and leave the other null, and Store writes through the one
    // that is set.
    std::uint8_t TScopeFrame::*byte = nullptr;
    std::uint16_t TScopeFrame::*word = nullptr;

    // Values are cut modulo the member's width: 300 in a byte becomes 44, and -1 in a word becomes
    // 65535.
    void Store(TScopeFrame& frame, std::int32_t value) const {
        if (byte) frame.*byte = static_cast<std::uint8_t>(value);
        if (word) frame.*word = static_cast<std::uint16_t>(value);
    }
};

// The parameter type ties each helper to one width, so naming a 16-bit member in Byte does not
// compile.
constexpr SettingField Byte(std::uint8_t TScopeFrame::*field) {
    return {field, nullptr};
}
constexpr SettingField Word(std::uint16_t TScopeFrame::*field) {
    return {nullptr, field};
}

// Several codes may share a field, as 31 and 32 do with TimeBase, but a code should appear once,
// since the search stops at the first match.
struct OneValueCode {
    std::int32_t code;
    SettingField field;
};

// The reply code of a setting is one less than the code of the command that changes it.
constexpr std::array OneValueCodes{
    OneValueCode{1, Byte(&TScopeFrame::Ch1Coupling)},
    OneValueCode{3, Byte(&TScopeFrame::Ch1Off)},
    OneValueCode{5, Byte(&TScopeFrame::Ch1VoltDiv)},
    OneValueCode{7, Word(&TScopeFrame::Ch1Pos)},
    OneValueCode{9, Byte(&TScopeFrame::Ch1Probe)},
    OneValueCode{21, Byte(&TScopeFrame::Ch2Coupling)},
    OneValueCode{23, Byte(&TScopeFrame::Ch2Off)},
    OneValueCode{25, Byte(&TScopeFrame::Ch2VoltDiv)},
    OneValueCode{27, Word(&TScopeFrame::Ch2Pos)},
    OneValueCode{29, Byte(&TScopeFrame::Ch2Probe)},
    OneValueCode{31, Byte(&TScopeFrame::TimeBase)},
    OneValueCode{32, Byte(&TScopeFrame::TimeBase)},
    OneValueCode{42, Word(&TScopeFrame::HorzPos)},
    OneValueCode{52, Byte(&TScopeFrame::MathMode)},
    OneValueCode{70, Byte(&TScopeFrame::RecallSel)},
    OneValueCode{80, Byte(&TScopeFrame::TrigMode)},
    OneValueCode{82, Byte(&TScopeFrame::TrigSource)},
    OneValueCode{84, Byte(&TScopeFrame::TrigCoupling)},
    OneValueCode{86, Byte(&TScopeFrame::TrigIsTV)},
    OneValueCode{88, Byte(&TScopeFrame::TvSync)},
    OneValueCode{90, Byte(&TScopeFrame::TrigSlope)},
    OneValueCode{92, Word(&TScopeFrame::TrigLevel)},
    OneValueCode{110, Byte(&TScopeFrame::GridSetting)},
    OneValueCode{112, Byte(&TScopeFrame::DisplayType)},
    OneValueCode{114, Byte(&TScopeFrame::DisplayFormat)},
    OneValueCode{124, Byte(&TScopeFrame::Average)},
    OneValueCode{171, Byte(&TScopeFrame::TimeQuerySel)},
};

// The fields of the all-settings reply, in the order of its four-character fields.
constexpr std::array AllSettingsOrder{
    Byte(&TScopeFrame::Ch1Off),        Byte(&TScopeFrame::Ch1VoltDiv),
    Byte(&TScopeFrame::Ch1Coupling),   Word(&TScopeFrame::Ch1Pos),
    Byte(&TScopeFrame::Ch1Probe),      Byte(&TScopeFrame::Ch2Off),
    Byte(&TScopeFrame::Ch2VoltDiv),    Byte(&TScopeFrame::Ch2Coupling),
    Word(&TScopeFrame::Ch2Pos),        Byte(&TScopeFrame::Ch2Probe),
    Byte(&TScopeFrame::TimeBase),      Word(&TScopeFrame::HorzPos),
    Byte(&TScopeFrame::TrigIsTV),      Byte(&TScopeFrame::TrigSource),
    Byte(&TScopeFrame::TrigCoupling),  Byte(&TScopeFrame::TvSync),
    Byte(&TScopeFrame::TrigSlope),     Byte(&TScopeFrame::TrigMode),
    Word(&TScopeFrame::TrigLevel),     Byte(&TScopeFrame::DisplayType),
    Byte(&TScopeFrame::DisplayFormat), Byte(&TScopeFrame::GridSetting),
    Byte(&TScopeFrame::MathMode),
};

// The position decides the offset, so the order must match the reply. RecallInfo1 is read at
// offset 12, RecallInfo4 at 24 and RecallInfo5 at 28.
constexpr std::array RecallInfoOrder{
    Byte(&TScopeFrame::RecallInfo1), Byte(&TScopeFrame::RecallInfo2),
    Byte(&TScopeFrame::RecallInfo3), Word(&TScopeFrame::RecallInfo4),
    Byte(&TScopeFrame::RecallInfo5),
};

constexpr std::uint8_t NothingRecalled = 255;

// Stores consecutive four-character fields from the value offset on.
template <std::size_t N>
void StoreFields(const ReplyBody& body, std::size_t firstOffset,
                 const std::array<SettingField, N>& fields, TScopeFrame& frame) {
    for (std::size_t i = 0; i < N; ++i) {
        // A word takes four characters just as a byte does, so the step does not depend on the
        // member. Fields missing from a short body overwrite their members with 0.
        fields[i].Store(frame, body.Field(firstOffset + ReplyBody::FieldWidth * i));
    }
}

}  // namespace

bool DecodeOneValueReply(std::int32_t code, std::int32_t value, TScopeFrame& frame) {
    for (const OneValueCode& entry : OneValueCodes) {
        if (entry.code == code) {
            entry.field.Store(frame, value);
            return true;
        }
    }
    return false;
}

void DecodeAllSettings(const ReplyBody& body, TScopeFrame& frame) {
    // The table's 23 fields start at offsets 8 to 96, so a full body has at least 100 bytes.
    StoreFields(body, ReplyBody::ValueOffset, AllSettingsOrder, frame);
}

void DecodeRecallReport(const ReplyBody& body, TScopeFrame& frame) {
    frame.RecallSel = static_cast<std::uint8_t>(body.Value());
    // RecallSel is already stored here, while the RecallInfo members keep their earlier values.
    // The test sees the value cut to a byte, so a reply of -1 also counts as 255.
    if (frame.RecallSel == NothingRecalled) return;
    // RecallSel takes the field at offset 8, so the list begins one field later.
    StoreFields(body, ReplyBody::ValueOffset + ReplyBody::FieldWidth, RecallInfoOrder, frame);
}

}  // namespace wavetrak
