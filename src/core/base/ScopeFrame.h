#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace wavetrak {

// Number of entries of every trace array; only the first TracePoints are shown or measured.
inline constexpr std::size_t TraceCapacity = 1004;
inline constexpr std::size_t TracePoints = 500;

// One acquisition: samples, auxiliary traces and the instrument settings in force.
// The record is also the ".DSO" file format, so its layout is fixed to the byte
// (little-endian; every field sits at its natural alignment, the two gaps are explicit).
struct TScopeFrame {
    std::uint8_t Reserved0[2];
    std::array<std::int16_t, TraceCapacity> PointValid;
    std::array<std::uint16_t, TraceCapacity> Ch1Data;
    std::array<std::uint16_t, TraceCapacity> Ch2Data;
    std::uint8_t Reserved6026[2];
    std::array<std::int32_t, TraceCapacity> MathData;
    std::array<std::uint16_t, TraceCapacity> RecallData;
    std::array<std::uint16_t, TraceCapacity> RecallValid;
    std::array<std::uint16_t, TraceCapacity> LimitUpper;
    std::array<std::uint16_t, TraceCapacity> LimitLower;
    std::uint16_t MathPos;
    std::uint8_t Ch1Off;
    std::uint8_t Ch2Off;
    std::uint8_t TimeBase;
    std::uint8_t Ch1VoltDiv;
    std::uint8_t Ch2VoltDiv;
    std::uint8_t Ch1Coupling;
    std::uint8_t Ch2Coupling;
    std::uint8_t Reserved18085;
    std::uint16_t Ch1Pos;
    std::uint16_t Ch2Pos;
    std::uint16_t HorzPos;
    std::uint8_t RecallSel;
    std::uint8_t RecallShown;
    std::uint8_t LimitHidden;
    std::uint8_t TrigMode;
    std::uint8_t TrigSource;
    std::uint8_t TrigCoupling;
    std::uint8_t TrigSlope;
    std::uint8_t TrigIsTV;
    std::uint8_t TvSync;
    std::uint8_t Ch1Probe;
    std::uint8_t Ch2Probe;
    std::uint8_t Reserved18103;
    std::uint16_t TrigLevel;
    std::uint8_t GridSetting;
    std::uint8_t DisplayFormat;
    std::uint8_t TimeQuerySel;
    std::uint8_t MathMode;
    std::uint8_t MathShown;
    std::uint8_t Average;
    std::uint8_t DisplayType;
    // Further values of the recall report: kept and saved, read by nothing.
    std::uint8_t RecallInfo1;
    std::uint8_t RecallInfo2;
    std::uint8_t RecallInfo3;
    std::uint16_t RecallInfo4;
    std::uint8_t RecallInfo5;
    std::uint8_t LinkFlag;
};

inline constexpr std::size_t ScopeFrameSize = 18120;

static_assert(std::endian::native == std::endian::little,
              "the frame record is stored and sent little-endian");
static_assert(sizeof(TScopeFrame) == ScopeFrameSize);
static_assert(offsetof(TScopeFrame, PointValid) == 2);
static_assert(offsetof(TScopeFrame, Ch1Data) == 2010);
static_assert(offsetof(TScopeFrame, Ch2Data) == 4018);
static_assert(offsetof(TScopeFrame, MathData) == 6028);
static_assert(offsetof(TScopeFrame, RecallData) == 10044);
static_assert(offsetof(TScopeFrame, RecallValid) == 12052);
static_assert(offsetof(TScopeFrame, LimitUpper) == 14060);
static_assert(offsetof(TScopeFrame, LimitLower) == 16068);
static_assert(offsetof(TScopeFrame, MathPos) == 18076);
static_assert(offsetof(TScopeFrame, Ch1Off) == 18078);
static_assert(offsetof(TScopeFrame, Ch2Off) == 18079);
static_assert(offsetof(TScopeFrame, TimeBase) == 18080);
static_assert(offsetof(TScopeFrame, Ch1VoltDiv) == 18081);
static_assert(offsetof(TScopeFrame, Ch2VoltDiv) == 18082);
static_assert(offsetof(TScopeFrame, Ch1Coupling) == 18083);
static_assert(offsetof(TScopeFrame, Ch2Coupling) == 18084);
static_assert(offsetof(TScopeFrame, Ch1Pos) == 18086);
static_assert(offsetof(TScopeFrame, Ch2Pos) == 18088);
static_assert(offsetof(TScopeFrame, HorzPos) == 18090);
static_assert(offsetof(TScopeFrame, RecallSel) == 18092);
static_assert(offsetof(TScopeFrame, RecallShown) == 18093);
static_assert(offsetof(TScopeFrame, LimitHidden) == 18094);
static_assert(offsetof(TScopeFrame, TrigMode) == 18095);
static_assert(offsetof(TScopeFrame, TrigSource) == 18096);
static_assert(offsetof(TScopeFrame, TrigCoupling) == 18097);
static_assert(offsetof(TScopeFrame, TrigSlope) == 18098);
static_assert(offsetof(TScopeFrame, TrigIsTV) == 18099);
static_assert(offsetof(TScopeFrame, TvSync) == 18100);
static_assert(offsetof(TScopeFrame, Ch1Probe) == 18101);
static_assert(offsetof(TScopeFrame, Ch2Probe) == 18102);
static_assert(offsetof(TScopeFrame, TrigLevel) == 18104);
static_assert(offsetof(TScopeFrame, GridSetting) == 18106);
static_assert(offsetof(TScopeFrame, DisplayFormat) == 18107);
static_assert(offsetof(TScopeFrame, TimeQuerySel) == 18108);
static_assert(offsetof(TScopeFrame, MathMode) == 18109);
static_assert(offsetof(TScopeFrame, MathShown) == 18110);
static_assert(offsetof(TScopeFrame, Average) == 18111);
static_assert(offsetof(TScopeFrame, DisplayType) == 18112);
static_assert(offsetof(TScopeFrame, RecallInfo1) == 18113);
static_assert(offsetof(TScopeFrame, RecallInfo2) == 18114);
static_assert(offsetof(TScopeFrame, RecallInfo3) == 18115);
static_assert(offsetof(TScopeFrame, RecallInfo4) == 18116);
static_assert(offsetof(TScopeFrame, RecallInfo5) == 18118);
static_assert(offsetof(TScopeFrame, LinkFlag) == 18119);

// A record with every byte zero.
TScopeFrame ZeroFrame();

// The frame a newly created scope window builds for itself.
TScopeFrame FreshFrame();

// The trigger source is CH1 or CH2: the level is then on a channel's scale, so it has a
// marker beside the screen and a readout in volts. EXT and LINE levels have neither.
inline bool TriggersOnChannel(const TScopeFrame& frame) {
    return frame.TrigSource == 0 || frame.TrigSource == 1;
}

// The record as the bytes a data file holds, and back.
std::array<std::uint8_t, ScopeFrameSize> FrameBytes(const TScopeFrame& frame);
TScopeFrame FrameFromBytes(const std::uint8_t* bytes);

}  // namespace wavetrak
