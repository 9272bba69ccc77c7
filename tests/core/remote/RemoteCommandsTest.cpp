/*
 * Sends request lines to the command handler and checks the replies, the calls that reach a fake
 * program and the events a client has chosen. A line goes through Reply, which reads the JSON,
 * checks the arguments, asks the program and answers with one line. The last tests cover the
 * pieces around it: the event lines, and the request line built from command line words.
 */
#include "remote/RemoteCommands.h"

#include <gtest/gtest.h>

#include <cstring>

#include "FakeRemoteProgram.h"
#include "base/Base64.h"
#include "remote/RemoteEvents.h"
#include "remote/RequestWords.h"
#include "scope/encode/FrameCsv.h"

namespace wavetrak {
namespace {

// A new fixture is made for each test, so recorded calls, set failures and subscriptions do not
// carry over. Ask checks the form of a reply; Error and Result build on it and also check that the
// request failed or succeeded.
class RemoteCommandsTest : public ::testing::Test {
  protected:
    // The reply, read back; the test fails when it is no JSON line.
    JsonValue Ask(std::string_view line) {
        const std::string reply = commands.Reply(line, subscriptions);
        EXPECT_TRUE(reply.ends_with('\n'));
        // The first newline must be the last byte: a reader that cuts at newlines would otherwise
        // take one reply for two.
        EXPECT_EQ(reply.find('\n'), reply.size() - 1) << "one line";
        JsonReadResult read = ReadJson(reply);
        EXPECT_TRUE(read.ok()) << reply;
        return std::move(read.value);
    }
    std::string Error(std::string_view line) {
        const JsonValue reply = Ask(line);
        EXPECT_FALSE(reply.Member("ok")->boolean) << line;
        const JsonValue* error = reply.Member("error");
        return error != nullptr ? error->text : "";
    }
    JsonValue Result(std::string_view line) {
        JsonValue reply = Ask(line);
        // The error member is read just when the check fails, since the message is built only
        // then; a good reply need not have one.
        EXPECT_TRUE(reply.Member("ok")->boolean) << line << ": " << reply.Member("error")->text;
        const JsonValue* result = reply.Member("result");
        // Returned as a copy, because the pointer leads into the local reply.
        return result != nullptr ? *result : JsonValue{};
    }

    FakeRemoteProgram program;
    // Built from program, which therefore has to be declared above it.
    RemoteCommands commands{program};
    RemoteSubscriptions subscriptions;
};

TEST_F(RemoteCommandsTest, RepliesCarryTheRequestsId) {
    // Compared as whole text, so the order of the members, the lack of spaces and the final
    // newline are fixed too.
    EXPECT_EQ(commands.Reply(R"({"id": 7, "cmd": "windows"})", subscriptions),
              "{\"id\":7,\"ok\":true,\"result\":[{\"slot\":2,\"caption\":\"Wavetrak - "
              "3\",\"running\":false}]}\n");
    // A string id comes back as the same string, with its quote escaped again; a request without
    // an id gets null.
    EXPECT_EQ(Ask(R"({"id": "a\"b", "cmd": "windows"})").Member("id")->text, "a\"b");
    EXPECT_EQ(Ask(R"({"cmd": "windows"})").Member("id")->kind, JsonValue::Kind::Null);
}

TEST_F(RemoteCommandsTest, WrongRequestsNameWhatWasWrong) {
    // Byte positions count from 0: the request without its closing brace is 26 bytes long, so byte
    // 26 is the end of the text. Slot 11 is out of range, while slot 0 is a valid number with no
    // window in it, and the two get different errors. The newline in "fly\n" is escaped again in
    // the message.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"not json", "not JSON: expected a value at byte 0"},
        {R"({"id": 1, "cmd": "windows")", "not JSON: expected '}' at byte 26"},
        {"[1]", "a request is a JSON object"},
        {R"({"id": 1})", "the request has no \"cmd\" string"},
        {R"({"id": 1, "cmd": 5})", "the request has no \"cmd\" string"},
        {R"({"id": 1, "cmd": "fly\n"})", "unknown command \"fly\\n\""},
        {R"({"cmd": "info", "slot": 11})", "slot must be a whole number from 0 to 10"},
        {R"({"cmd": "info", "slot": 1.5})", "slot must be a whole number from 0 to 10"},
        {R"({"cmd": "info", "slot": 0})", "no scope window in slot 0"},
        {R"({"cmd": "frame"})", "format must be \"csv\" or \"dso\""},
        {R"({"cmd": "frame", "format": "bmp"})", "format must be \"csv\" or \"dso\""},
        {R"({"cmd": "picture", "scale": 9})", "scale must be a whole number from 1 to 8"},
        {R"({"cmd": "send"})", "code must be a whole number from 0 to 9999"},
        {R"({"cmd": "send", "code": 10000})", "code must be a whole number from 0 to 9999"},
        {R"({"cmd": "send", "code": 1, "values": "3"})",
         "values must be an array of at most 64 numbers"},
        {R"({"cmd": "send", "code": 1, "values": [-1]})",
         "each value must be a whole number from 0 to 9999"},
        {R"({"cmd": "save"})", "path must be a file name"},
        {R"({"cmd": "save", "path": ""})", "path must be a file name"},
        {R"({"cmd": "save", "path": "a\u0000b"})", "path must be a file name"},
        {R"({"cmd": "subscribe", "events": ["frame", "x"]})",
         "events must be an array of \"frame\" and \"link\""},
        {R"({"cmd": "spectrum", "channel": "3"})", "channel must be \"1\", \"2\" or \"math\""},
        {R"({"cmd": "spectrum", "window": 1})",
         "window must be \"rectangular\", \"hann\", \"flattop\" or \"blackman-harris\""},
    };
    for (const auto& c : cases) EXPECT_EQ(Error(c.line), c.error) << c.line;
    // None of the refused requests reached an action, so arguments are checked before the program
    // is asked to act.
    EXPECT_TRUE(program.calls.empty());
}

TEST_F(RemoteCommandsTest, WithoutAWindowTheWindowCommandsSaySo) {
    program.open = false;
    // Listing the windows still succeeds when there are none; the result is an empty list, not an
    // error.
    EXPECT_EQ(Result(R"({"cmd": "windows"})").items.size(), 0u);
    for (const char* cmd : {"info", "measurements", "picture", "run", "stop", "setup", "capture",
                            "spectrum", "stats"})
        EXPECT_EQ(Error(std::string(R"({"cmd": ")") + cmd + "\"}"), "no scope window is open");
}

TEST_F(RemoteCommandsTest, InfoHasTheMembersOfTheCommandLinesJson) {
    const JsonValue info = Result(R"({"cmd": "info"})");
    EXPECT_EQ(info.Member("TimeBase")->number, 17);
    EXPECT_EQ(info.Member("Ch2Off")->number, 1);
    EXPECT_EQ(info.Member("CFREQCH1")->text, program.View().Parameters()[CFREQCH1]);
    EXPECT_EQ(info.Member("C1A")->text, program.View().Readouts().C1A);
    // The order of the members counts as well: this label has to close the object.
    EXPECT_EQ(info.members.back().name, "CWIDMCH2");
}

TEST_F(RemoteCommandsTest, MeasurementsAreTextsAndNumbersInSiUnits) {
    const JsonValue readings = Result(R"({"cmd": "measurements", "slot": 2})");
    ASSERT_EQ(readings.members.size(), ParameterLabelCount);
    const JsonValue& freq = *readings.Member("CFREQCH1");
    // The text is made for display, with two decimals and its unit; the value is the bare number.
    // The period follows as 1 / 250 = 0.004 seconds.
    EXPECT_EQ(freq.Member("text")->text, "250.00Hz");
    EXPECT_EQ(freq.Member("value")->number, 250);
    EXPECT_EQ(readings.Member("CPERIODCH1")->Member("value")->number, 0.004);
    // CH2 is off: its readings are "???", numbers none.
    EXPECT_EQ(readings.Member("CFREQCH2")->Member("value")->kind, JsonValue::Kind::Null);
}

TEST_F(RemoteCommandsTest, FrameAsCsvOrTheRecordsBytes) {
    EXPECT_EQ(Result(R"({"cmd": "frame", "format": "csv"})").Member("csv")->text,
              FrameCsv(program.View().Frame()));
    const std::string dso = Result(R"({"cmd": "frame", "format": "dso"})").Member("dso")->text;
    const TScopeFrame& frame = program.View().Frame();
    // The reply has to hold the record's 18120 bytes just as they lie in memory.
    EXPECT_EQ(dso, EncodeBase64(std::string_view(reinterpret_cast<const char*>(&frame), 18120)));
    // 18120 divides by 3, so the text is 6040 groups of 4, 24160 characters, with no padding.
    EXPECT_EQ(dso.size(), 18120u / 3 * 4);
}

TEST_F(RemoteCommandsTest, PictureIsAPngAtTheScaleAsked) {
    const JsonValue picture = Result(R"({"cmd": "picture", "scale": 2})");
    EXPECT_EQ(picture.Member("scale")->number, 2);
    // The eight signature bytes fill ten characters and four bits of the eleventh; the two bits
    // left come from the chunk length that follows, whose first byte is 0.
    EXPECT_TRUE(picture.Member("png")->text.starts_with("iVBORw0KGgo"));  // "\x89PNG\r\n\x1a\n"
}

TEST_F(RemoteCommandsTest, SpectrumOfATraceAndStatisticsOfTheKeptFrames) {
    // No channel is named here, and the reply shows that CH1 was taken.
    const JsonValue spectrum = Result(R"({"cmd": "spectrum", "window": "rectangular"})");
    EXPECT_EQ(spectrum.Member("channel")->text, "CH1");
    EXPECT_EQ(spectrum.Member("window")->text, "rectangular");
    // A 250 Hz square wave: its strongest line at 250 Hz, and odd harmonics.
    EXPECT_NEAR(spectrum.Member("peak")->Member("frequency")->number, 250, 25);
    EXPECT_FALSE(spectrum.Member("harmonics")->items.empty());
    EXPECT_GT(spectrum.Member("rms")->items.size(), 100u);
    // CH2 is off: the refusal names why.
    EXPECT_FALSE(Error(R"({"cmd": "spectrum", "channel": "2"})").empty());

    const JsonValue stats = Result(R"({"cmd": "stats"})");
    EXPECT_EQ(stats.Member("frames")->number, 3);
    const JsonValue& first = stats.Member("columns")->items.at(0);
    EXPECT_FALSE(first.Member("measurement")->text.empty());
    EXPECT_EQ(first.Member("count")->number, 3);
    EXPECT_EQ(first.Member("sd")->number, 0) << "three frames alike";
}

TEST_F(RemoteCommandsTest, ActionsReachTheProgramAndItsErrorsTheClient) {
    for (const char* cmd : {"run", "stop", "setup", "capture"}) {
        // Without a slot the action goes to the active window, and the reply names the slot that
        // was used.
        EXPECT_EQ(Result(std::string(R"({"cmd": ")") + cmd + "\"}").Member("slot")->number, 2);
    }
    // 9999 is the highest value accepted, so this also tests the upper end of the range.
    Result(R"({"cmd": "send", "code": 1013, "values": [3, 9999]})");
    Result(R"({"cmd": "send", "code": 1001})");
    // A bare number is taken as a list of one, here {17}, whereas leaving out the values sends an
    // empty list.
    Result(R"({"cmd": "send", "code": 31, "values": 17})");
    Result(R"({"cmd": "save", "path": "/tmp/x.DSO"})");
    EXPECT_EQ(program.calls, (std::vector<std::string>{"run 2", "stop 2", "setup 2", "capture 2",
                                                       "send", "send", "send", "save 2"}));
    ASSERT_EQ(program.sent.size(), 3u);
    EXPECT_EQ(program.sent[2].second, (std::vector<std::uint16_t>{17}));
    EXPECT_EQ(program.sent[0].second, (std::vector<std::uint16_t>{3, 9999}));
    EXPECT_TRUE(program.sent[1].second.empty());
    EXPECT_EQ(program.saved, "/tmp/x.DSO");

    // The program's error text has to reach the client unchanged.
    program.fail["save"] = "Cannot write /tmp/x.DSO: Permission denied";
    EXPECT_EQ(Error(R"({"cmd": "save", "path": "/tmp/x.DSO"})"),
              "Cannot write /tmp/x.DSO: Permission denied");
}

TEST_F(RemoteCommandsTest, SubscribeChoosesTheEvents) {
    // The names may come in either order.
    Result(R"({"cmd": "subscribe", "events": ["link", "frame"]})");
    EXPECT_TRUE(subscriptions.frames && subscriptions.link);
    // A subscribe replaces the earlier choice instead of adding to it, so naming just "link" turns
    // frames off.
    Result(R"({"cmd": "subscribe", "events": ["link"]})");
    EXPECT_FALSE(subscriptions.frames);
    // The mistake is in the second entry, so the list must be checked to its end before a flag is
    // changed.
    Error(R"({"cmd": "subscribe", "events": ["frame", 1]})");
    EXPECT_TRUE(subscriptions.link) << "a refused subscribe changes nothing";
    // An empty list is valid and ends both subscriptions.
    Result(R"({"cmd": "subscribe", "events": []})");
    EXPECT_FALSE(subscriptions.frames || subscriptions.link);
}

TEST(RemoteEvents, FrameAndLinkEventsAreLines) {
    FakeRemoteProgram program;
    const std::string frame =
        FrameEventLine(2, "2027-01-05T03:04:05.006", program.View().Parameters());
    ASSERT_TRUE(frame.ends_with("}\n"));
    const JsonReadResult read = ReadJson(frame);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value.Member("event")->text, "frame");
    EXPECT_EQ(read.value.Member("slot")->number, 2);
    EXPECT_EQ(read.value.Member("time")->text, "2027-01-05T03:04:05.006");
    // The measurements have the same shape here as in the reply to the measurements command, with
    // a text and a number for each label.
    EXPECT_EQ(read.value.Member("measurements")->Member("CFREQCH1")->Member("value")->number, 250);
    EXPECT_EQ(LinkEventLine("no reply"), "{\"event\":\"link\",\"state\":\"no reply\"}\n");
}

}  // namespace
}  // namespace wavetrak

namespace wavetrak {
namespace {

TEST(RequestWords, ValuesThatReadAsJsonAreJsonTheRestStrings) {
    // A value that parses as JSON goes in as it is: 1013, [3,4], true and the quoted "q". The path
    // and the empty value do not parse, so they become strings.
    const std::string_view words[] = {"code=1013", "values=[3,4]", "path=/tmp/a b.DSO",
                                      "on=true",   "name=",        "x=\"q\""};
    const RequestFromWords request = RequestLineFromWords("send", words, 9);
    ASSERT_TRUE(request.ok()) << request.error;
    EXPECT_EQ(request.line,
              "{\"id\":9,\"cmd\":\"send\",\"code\":1013,\"values\":[3,4],"
              "\"path\":\"/tmp/a b.DSO\",\"on\":true,\"name\":\"\",\"x\":\"q\"}\n");
    // Refused are a word without "=", one with no name before it, and words that would set id or
    // cmd, which the function writes itself.
    for (const std::string_view bad : {"novalue", "=3", "id=4", "cmd=run"}) {
        EXPECT_FALSE(RequestLineFromWords("run", std::span(&bad, 1)).ok()) << bad;
    }
    EXPECT_EQ(ControlSocketFile("/run/user/7"), "/run/user/7/wavetrak/control.sock");
    // An empty directory and a null one both give no path, instead of one that starts at the root.
    EXPECT_FALSE(ControlSocketFile(""));
    EXPECT_FALSE(ControlSocketFile(nullptr));
}

}  // namespace
}  // namespace wavetrak
