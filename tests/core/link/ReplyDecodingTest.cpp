/*
 * Feeds raw reply bytes into a LinkHarness and checks what the link stores in ReceiveFrame, when
 * it counts a reply as received and when the reply timer runs. A value reply is STX, a four-digit
 * code, a four-digit length, four-digit values, a four-digit checksum and ETX, and the tests cut
 * it into chunks at awkward places. A table covers the decoding of single codes; the later tests
 * cover assembly and the picture capture. Each test or table case has its own harness, so state
 * from before a reply has to be built by feeding earlier replies.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LinkHarness.h"

namespace wavetrak::testing {
namespace {

struct ReplyCase {
    const char* name;
    // Only the fields that Prepare turns into replies reach the link: TimeBase, Ch1Off, Ch2Off,
    // Ch1Probe and the recall fields. Setting another one here has no effect until Prepare sends
    // it too.
    std::function<void(TScopeFrame&)> before;  // ReceiveFrame as earlier replies left it
    std::vector<std::string> chunks;
    std::function<void(const TScopeFrame&)> check;
};

// Replies that set up ReceiveFrame for a case, fed before the case's own chunks.
std::vector<std::string> Prepare(const TScopeFrame& frame) {
    // A 207 reply whose first value is 255 leaves RecallInfo alone, so a case that prepared
    // RecallSel as 255 would lose its RecallInfo values.
    return {ValueReply(31, {frame.TimeBase}), ValueReply(3, {frame.Ch1Off}),
            ValueReply(23, {frame.Ch2Off}), ValueReply(9, {frame.Ch1Probe}),
            ValueReply(207, {frame.RecallSel, frame.RecallInfo1, frame.RecallInfo2,
                             frame.RecallInfo3, frame.RecallInfo4, frame.RecallInfo5})};
}

std::vector<int> Ramp(int n, int base) {
    std::vector<int> samples(static_cast<std::size_t>(n));
    // The modulo keeps samples below 1000, so they fit a four-digit field. Sample 1003 of
    // Ramp(1100, 0) is therefore 3.
    for (int i = 0; i < n; ++i) samples[static_cast<std::size_t>(i)] = (base + i) % 1000;
    return samples;
}

TEST(ReplyDecoding, CasesSetTheFieldsAndMarkTheReply) {
    // The literals break after \x02 because a hex escape takes in all hex digits that follow it.
    // In the first case 0003 is the code, 0004 the length, 0001 the value, and 9999 a checksum
    // that does not match 3 + 4 + 1 = 8. Code 5 fills a single byte, so 300 is stored as 300 - 256
    // = 44.
    const ReplyCase cases[] = {
        {"code 3 in three chunks, checksum ignored",
         nullptr,
         {"\x02"
          "00",
          "0300040001", "9999\x03"},
         [](const TScopeFrame& f) { EXPECT_EQ(f.Ch1Off, 1); }},
        {"code 5 keeps the low byte",
         nullptr,
         {ValueReply(5, {300})},
         [](const TScopeFrame& f) { EXPECT_EQ(f.Ch1VoltDiv, 44); }},
        {"16-bit field",
         nullptr,
         {ValueReply(92, {9000})},
         [](const TScopeFrame& f) { EXPECT_EQ(f.TrigLevel, 9000); }},
        {"non-digits read as 0",
         [](TScopeFrame& f) { f.Ch1Probe = 7; },
         {"\x02"
          "00090004 1x2\x03"},
         [](const TScopeFrame& f) { EXPECT_EQ(f.Ch1Probe, 0); }},
        {"acknowledgement stores nothing",
         nullptr,
         {Message("OK")},
         [](const TScopeFrame& f) { EXPECT_EQ(FrameBytes(f), FrameBytes(ZeroFrame())); }},
        {"unlisted code stores nothing",
         nullptr,
         {ValueReply(77, {12})},
         [](const TScopeFrame& f) { EXPECT_EQ(FrameBytes(f), FrameBytes(ZeroFrame())); }},
        {"207 with 255 leaves RecallInfo",
         [](TScopeFrame& f) { f.RecallInfo1 = 9; },
         {ValueReply(207, {255, 1, 2, 3, 4, 5})},
         [](const TScopeFrame& f) {
             EXPECT_EQ(f.RecallSel, 255);
             // Still the 9 from the prepared reply, not the 1 that followed 255 in this one.
             EXPECT_EQ(f.RecallInfo1, 9);
         }},
        {"207 with a slot fills RecallInfo",
         nullptr,
         {ValueReply(207, {2, 11, 12, 13, 1400, 15})},
         [](const TScopeFrame& f) {
             EXPECT_EQ(f.RecallSel, 2);
             EXPECT_EQ(f.RecallInfo1, 11);
             EXPECT_EQ(f.RecallInfo3, 13);
             EXPECT_EQ(f.RecallInfo4, 1400);
             EXPECT_EQ(f.RecallInfo5, 15);
         }},
        {"two replies in one chunk are both decoded",
         nullptr,
         {ValueReply(3, {1}) + ValueReply(25, {7})},
         [](const TScopeFrame& f) {
             EXPECT_EQ(f.Ch1Off, 1);
             EXPECT_EQ(f.Ch2VoltDiv, 7);
         }},
        {"end of one reply and start of the next in one chunk",
         nullptr,
         {"\x02"
          "000500",
          "0400060000\x03\x02"
          "0025",
          "000400080000\x03"},
         [](const TScopeFrame& f) {
             // The middle chunk holds the first reply's ETX and the second's STX, so decoding the
             // first must not lose the bytes behind it.
             EXPECT_EQ(f.Ch1VoltDiv, 6);
             EXPECT_EQ(f.Ch2VoltDiv, 8);
         }},
        {"a reply whose ETX was lost is abandoned at the next STX",
         nullptr,
         {"\x02"
          "00050004",
          "0006" + ValueReply(25, {8})},
         [](const TScopeFrame& f) {
             // The unfinished body already held code 5 and value 6, but without an ETX it is never
             // decoded.
             EXPECT_EQ(f.Ch1VoltDiv, 0);
             EXPECT_EQ(f.Ch2VoltDiv, 8);
         }},
        {"203 with TimeBase 6 and CH2 off doubles CH1 only",
         [](TScopeFrame& f) {
             f.TimeBase = 6;
             f.Ch2Off = 1;
         },
         {SampleReply(203, Ramp(1000, 100))},
         [](const TScopeFrame& f) {
             for (std::size_t i = 0; i < 250; ++i) {
                 // One channel's 250 samples fill 500 points, each stored twice: sample 1, worth
                 // 101, goes to points 2 and 3.
                 ASSERT_EQ(f.Ch1Data[2 * i], 100 + i);
                 ASSERT_EQ(f.Ch1Data[2 * i + 1], 100 + i);
             }
             EXPECT_EQ(f.Ch2Data, ZeroFrame().Ch2Data);
         }},
        {"203 with TimeBase 6 and CH1 off doubles CH2 only",
         [](TScopeFrame& f) {
             f.TimeBase = 6;
             f.Ch1Off = 1;
         },
         {SampleReply(203, Ramp(1000, 100))},
         [](const TScopeFrame& f) {
             // CH2's samples start at index 500 of the reply even with CH1 off. Point 0 is 100 +
             // 500 = 600, and point 499 takes sample 500 + 249, which is 849.
             EXPECT_EQ(f.Ch2Data[0], 600);
             EXPECT_EQ(f.Ch2Data[499], 849);
             EXPECT_EQ(f.Ch1Data, ZeroFrame().Ch1Data);
         }},
        {"203 at another time base reads 500 points each",
         [](TScopeFrame& f) { f.Ch1Off = 1; },
         {SampleReply(203, Ramp(1000, 0))},
         [](const TScopeFrame& f) {
             // The time base is 0 here, so nothing is doubled and CH1's half is stored even though
             // Ch1Off is set.
             EXPECT_EQ(f.Ch1Data[499], 499);
             EXPECT_EQ(f.Ch2Data[0], 500);
             EXPECT_EQ(f.Ch2Data[499], 999);
             EXPECT_EQ(f.Ch1Data[500], 0);
         }},
        {"205 fills the recalled wave",
         nullptr,
         {SampleReply(205, Ramp(1000, 0))},
         [](const TScopeFrame& f) {
             EXPECT_EQ(f.RecallData[10], 10);
             EXPECT_EQ(f.RecallValid[10], 510);
         }},
        {"206 fills the limits",
         nullptr,
         {SampleReply(206, Ramp(1000, 0))},
         [](const TScopeFrame& f) {
             EXPECT_EQ(f.LimitUpper[3], 3);
             EXPECT_EQ(f.LimitLower[3], 503);
         }},
        {"201 reads count samples",
         nullptr,
         {SampleReply(201, Ramp(600, 0), 600)},
         [](const TScopeFrame& f) {
             EXPECT_EQ(f.Ch1Data[599], 599);
             EXPECT_EQ(f.Ch1Data[600], 0);
         }},
        {"202 with a count above the array stops at its end",
         nullptr,
         {SampleReply(202, Ramp(1100, 0), 9999)},
         [](const TScopeFrame& f) { EXPECT_EQ(f.Ch2Data[1003], 3); }},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        LinkHarness h;
        if (c.before) {
            TScopeFrame wanted = ZeroFrame();
            c.before(wanted);
            for (const std::string& reply : Prepare(wanted)) h.Feed(reply);
        }
        // Sent after the prepared replies, so that the wait belongs to the case's own chunks. The
        // flag is asserted clear only for cases that prepared nothing.
        h.link.SendPlainCommand(1);
        if (!c.before) {
            ASSERT_FALSE(h.link.ReplyReceived());
        }
        for (const std::string& chunk : c.chunks) h.Feed(chunk);
        EXPECT_TRUE(h.link.ReplyReceived());
        c.check(h.link.ReceiveFrame());
    }
}

TEST(ReplyDecoding, AllSettingsReplyFillsItsTwentyThreeFields) {
    LinkHarness h;
    std::string reply =
        "\x02"
        "02090092";
    // Value i is 10 * i, so an expected number tells its position: TimeBase at 110 is the
    // eleventh. The length 0092 is 23 values of four digits, and the largest value, 230, still
    // fits a byte.
    for (int i = 1; i <= 23; ++i) reply += Field4(i * 10);
    reply += "9999\x03";
    h.Feed(reply);
    const TScopeFrame& f = h.link.ReceiveFrame();
    EXPECT_EQ(f.Ch1Off, 10);
    EXPECT_EQ(f.Ch1Pos, 40);
    EXPECT_EQ(f.Ch2Probe, 100);
    EXPECT_EQ(f.TimeBase, 110);
    EXPECT_EQ(f.HorzPos, 120);
    EXPECT_EQ(f.TrigLevel, 190);
    EXPECT_EQ(f.MathMode, 230);
    // These two fields are not part of the reply and must stay untouched.
    EXPECT_EQ(f.Average, 0);
    EXPECT_EQ(f.TimeQuerySel, 0);
}

TEST(ReplyAssembly, ChunksKeepTheTimeoutRunningOnlyWhileAReplyIsUnfinished) {
    LinkHarness h;
    h.link.SendPlainCommand(1);
    h.Feed(
        "\x02"
        "0003");
    EXPECT_TRUE(h.replyTimer.IsActive());
    EXPECT_FALSE(h.link.ReplyReceived());
    h.Feed("00040001");
    EXPECT_TRUE(h.replyTimer.IsActive());
    h.Feed("0008\x03");
    EXPECT_FALSE(h.replyTimer.IsActive());
    EXPECT_TRUE(h.link.ReplyReceived());
    // 5 + 8 + 5 bytes: STX, checksum and ETX are counted too.
    EXPECT_EQ(h.link.RxTotal(), 18u);
    EXPECT_EQ(h.status.rxTotal, "18");
}

TEST(ReplyAssembly, BytesOutsideAMessageAreDroppedAndAStrayEtxCountsAsAReply) {
    LinkHarness h;
    h.link.SendPlainCommand(1);
    h.Feed("noise");
    EXPECT_FALSE(h.link.ReplyReceived());
    EXPECT_FALSE(h.replyTimer.IsActive());
    h.Feed("0003000400010008\x03");
    // The ETX completes an empty reply. The digits before it had no STX and were dropped, so the
    // flag is set while Ch1Off stays 0.
    EXPECT_TRUE(h.link.ReplyReceived());
    EXPECT_EQ(h.link.ReceiveFrame().Ch1Off, 0);
}

TEST(ReplyAssembly, OverlongBodyIsCutAndTheNextReplyStillDecodes) {
    LinkHarness h;
    // substr(1, 12) skips the STX and takes 000500040009: code, length and value. They lie at the
    // front of the body and so survive the cut, while the filler runs on into a second chunk.
    std::string endless = "\x02" + ValueReply(5, {9}).substr(1, 12);
    endless += std::string(40000, '7');
    h.Feed(endless);
    h.Feed(std::string(40000, '1') + "\x03");
    EXPECT_EQ(h.link.ReceiveFrame().Ch1VoltDiv, 9);
    h.Feed(ValueReply(25, {3}));
    EXPECT_EQ(h.link.ReceiveFrame().Ch2VoltDiv, 3);
}

std::string SerialPicture() {
    std::vector<int> samples(PictureBytes);
    // The changing pattern makes a lost or shifted byte visible. Sample 0 is 511, or 0x1FF, whose
    // low byte is 255.
    for (std::size_t k = 0; k < samples.size(); ++k) samples[k] = static_cast<int>(k % 256);
    samples[0] = 511;  // only the low byte is kept
    return SampleReply(166, samples);
}

TEST(SerialPicture, IsWrittenShownAndEndsTheCapture) {
    LinkHarness h;
    h.capture.captureDisabled = true;
    h.link.CapturePicture();
    EXPECT_TRUE(h.link.CaptureWaiting());
    // The last four digits are the sum of the fields before them: 166 + 4 + 0 = 170.
    EXPECT_EQ(h.LastSent(), Message("016600040000"
                                    "0170"));
    const std::string picture = SerialPicture();
    for (std::size_t pos = 0; pos < picture.size(); pos += 2048) h.Feed(picture.substr(pos, 2048));
    ASSERT_EQ(h.pictureFile.written.size(), 1u);
    const std::string& file = h.pictureFile.written[0];
    ASSERT_EQ(file.size(), PictureBytes);
    EXPECT_EQ(static_cast<std::uint8_t>(file[0]), 255);
    // 9661 is 37 * 256 + 189, so the byte is 189.
    EXPECT_EQ(static_cast<std::uint8_t>(file[9661]), 9661 % 256);
    EXPECT_EQ(h.capture.picturesShown, 1);
    EXPECT_EQ(h.controls.enabled, std::vector<bool>{true});
    EXPECT_TRUE(h.link.ReplyReceived());
    EXPECT_FALSE(h.link.CaptureWaiting());
}

// The whole picture arrives, yet the failed write keeps it from counting as a reply. The timer
// therefore goes on running, and its time-out is what ends the capture and enables the controls
// again.
TEST(SerialPicture, FileErrorLeavesTheReplyToTheTimeout) {
    LinkHarness h;
    h.pictureFile.writable = false;
    h.capture.captureDisabled = true;
    h.link.CapturePicture();
    EXPECT_TRUE(h.link.CaptureWaiting());
    h.Feed(SerialPicture());
    EXPECT_FALSE(h.link.ReplyReceived());
    EXPECT_EQ(h.capture.picturesShown, 0);
    h.Advance(InstrumentLink::ReplyTimeoutMs);
    EXPECT_EQ(h.messages.errors, std::vector<std::string>{"Receive time out."});
    EXPECT_FALSE(h.capture.captureDisabled);
    EXPECT_EQ(h.controls.enabled, std::vector<bool>{true});
}

}  // namespace
}  // namespace wavetrak::testing
