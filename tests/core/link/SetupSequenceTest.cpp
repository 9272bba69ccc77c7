/*
 * Runs the link's setup download against a table-driven instrument and checks both sides of it:
 * the order of the requests sent, and the frame, control calls and error messages that result. A
 * reply fed to the link can make it send the next request, so repeated answering carries the
 * sequence from the first query to the finished frame. The tests of silence move the harness clock
 * instead of answering. Requests are compared as short texts such as "171" or "200/9".
 */
#include <gtest/gtest.h>

#include <map>

#include "LinkHarness.h"

namespace wavetrak::testing {
namespace {

// The command code of a sent message, with the data request's value as "200/v".
std::string Request(const std::string& message) {
    // Index 0 holds the start byte, so the four code digits begin at 1; stoi drops leading zeros,
    // turning "0171" into "171".
    const std::string code = std::to_string(std::stoi(message.substr(1, 4)));
    if (code != "200") return code;
    return code + "/" + std::to_string(std::stoi(message.substr(9, 4)));
}

// An instrument that answers each request of the setup sequence from a table.
struct AnsweringInstrument {
    std::map<std::string, std::string> replies;
    std::size_t answered = 0;

    // Answers every message not answered yet; returns the requests seen.
    void Answer(LinkHarness& h) {
        // The size is read again on each pass because Feed may make the link send another request,
        // which this same loop then answers. The index moves on before Feed, so no message is
        // answered twice.
        while (answered < h.output.serial.size()) {
            const auto reply = replies.find(Request(h.output.serial[answered++]));
            // Requests missing from the table, such as 200/9, only need an acknowledgement.
            h.Feed(reply == replies.end() ? Message("OK") : reply->second);
        }
    }
};

std::vector<std::string> Requests(const LinkHarness& h) {
    std::vector<std::string> requests;
    for (const std::string& message : h.output.serial) requests.push_back(Request(message));
    return requests;
}

AnsweringInstrument Instrument(int timeQuerySel, int recallSel) {
    AnsweringInstrument instrument;
    // 31 and 32 get different values, 12 and 13, so the frame's TimeBase shows which of the two
    // was asked.
    instrument.replies = {
        {"171", ValueReply(171, {timeQuerySel})},
        {"124", ValueReply(124, {4})},
        {"70", ValueReply(70, {recallSel})},
        {"31", ValueReply(31, {12})},
        {"32", ValueReply(32, {13})},
        {"200/3", SampleReply(203, std::vector<int>(1000, 225))},
    };
    return instrument;
}

TEST(SetupSequence, QueriesEverythingInOrderAndPassesTheFrameOn) {
    LinkHarness h;
    AnsweringInstrument instrument = Instrument(0, 2);
    ASSERT_TRUE(h.link.StartSetupPara(3));
    EXPECT_TRUE(h.link.SetupLoading());
    EXPECT_FALSE(h.link.SetupIdle());
    EXPECT_FALSE(h.link.StartSetupPara(4));  // a second press while it runs
    // Twenty rounds exceed the nine requests expected; a round with nothing new to answer does
    // nothing.
    for (int i = 0; i < 20; ++i) instrument.Answer(h);
    EXPECT_EQ(Requests(h), (std::vector<std::string>{"171", "124", "70", "31", "200/9", "200/7",
                                                     "200/3", "200/5", "200/6"}));
    ASSERT_EQ(h.frames.loaded.size(), 1u);
    const TScopeFrame& frame = h.frames.loaded[0];
    EXPECT_EQ(frame.TimeBase, 12);
    EXPECT_EQ(frame.Average, 4);
    EXPECT_EQ(frame.RecallShown, 1);
    EXPECT_EQ(frame.Ch1Data[0], 225);
    EXPECT_EQ(h.controls.enabled, (std::vector<bool>{false, true}));
    EXPECT_EQ(h.controls.setupStarted, 1);
    EXPECT_EQ(h.controls.setupFinished, 1);
    // Still 3: the refused start with 4 did not replace the slot.
    EXPECT_EQ(h.controls.lastSlot, 3);
    EXPECT_TRUE(h.link.SetupIdle());
    EXPECT_FALSE(h.link.SetupLoading());
}

TEST(SetupSequence, NoRecalledWaveAndTheOtherTimeQuery) {
    LinkHarness h;
    // Selector 1 asks 32 instead of 31, and recall 255 leaves out 200/5, so eight requests remain.
    AnsweringInstrument instrument = Instrument(1, 255);
    h.link.StartSetupPara(0);
    for (int i = 0; i < 20; ++i) instrument.Answer(h);
    EXPECT_EQ(Requests(h), (std::vector<std::string>{"171", "124", "70", "32", "200/9", "200/7",
                                                     "200/3", "200/6"}));
    ASSERT_EQ(h.frames.loaded.size(), 1u);
    EXPECT_EQ(h.frames.loaded[0].TimeBase, 13);
    EXPECT_EQ(h.frames.loaded[0].RecallShown, 0);
}

TEST(SetupSequence, SilenceEndsItWithOneMessageAndNoFrame) {
    LinkHarness h;
    h.link.StartSetupPara(1);
    EXPECT_EQ(h.output.serial.size(), 1u);
    h.Advance(InstrumentLink::ReplyTimeoutMs);
    EXPECT_EQ(h.messages.errors, std::vector<std::string>{"Receive time out."});
    // The remaining requests go out without waiting.
    EXPECT_EQ(Requests(h).back(), "200/6");
    EXPECT_TRUE(h.frames.loaded.empty());
    EXPECT_TRUE(h.link.SetupIdle());
    EXPECT_EQ(h.controls.setupFinished, 1);
    // The requests sent without waiting must not each raise a time-out of their own.
    h.Advance(5000);
    EXPECT_EQ(h.messages.errors.size(), 1u);
}

TEST(SetupSequence, ATimeOutDeclaredBeforeItDoesNotCutItShort) {
    LinkHarness h;
    h.link.SendPlainCommand(41);
    h.Advance(InstrumentLink::ReplyTimeoutMs);
    ASSERT_TRUE(h.link.ReceiveTimedOut());
    AnsweringInstrument instrument = Instrument(0, 255);
    // Counts the plain command as answered, so the instrument replies to setup requests only.
    instrument.answered = h.output.serial.size();
    h.link.StartSetupPara(0);
    EXPECT_EQ(h.output.serial.size(), instrument.answered + 1);  // waits for the first reply
    for (int i = 0; i < 20; ++i) instrument.Answer(h);
    EXPECT_EQ(h.frames.loaded.size(), 1u);
    EXPECT_EQ(h.messages.errors.size(), 1u);
}

TEST(SetupSequence, BytesFromTheInstrumentRestartTheTimeout) {
    LinkHarness h;
    h.link.StartSetupPara(1);
    h.Advance(400);
    h.Feed("garbage");  // outside any message, yet a sign of life
    // 800 ms have passed since the request but only 400 ms since the last byte, and the latter is
    // what counts.
    h.Advance(400);
    EXPECT_TRUE(h.messages.errors.empty());
    EXPECT_EQ(h.output.serial.size(), 1u);
}

TEST(SetupSequence, QuitEndsTheWaits) {
    LinkHarness h;
    h.link.StartSetupPara(1);
    // The sequence ends inside this call, with no reply and no clock step, and still reports its
    // finish once.
    h.link.Quit();
    EXPECT_TRUE(h.link.SetupIdle());
    EXPECT_EQ(h.controls.setupFinished, 1);
}

}  // namespace
}  // namespace wavetrak::testing
