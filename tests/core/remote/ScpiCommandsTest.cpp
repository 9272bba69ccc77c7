#include "remote/ScpiCommands.h"

#include <gtest/gtest.h>

#include "FakeRemoteProgram.h"
#include "scope/frame/PointValues.h"
#include "scope/trend/TrendLine.h"

namespace wavetrak {
namespace {

class ScpiCommandsTest : public ::testing::Test {
  protected:
    std::string Query(std::string_view line) {
        const std::optional<std::string> response = scpi.Execute(line);
        EXPECT_TRUE(response) << line << " answered nothing";
        EXPECT_TRUE(!response || response->ends_with('\n'));
        return response ? response->substr(0, response->size() - 1) : "";
    }
    // The errors the lines left, in order, as SYSTem:ERRor? reads them.
    std::vector<std::string> ErrorsOf(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) EXPECT_FALSE(scpi.Execute(line)) << line;
        std::vector<std::string> errors;
        for (std::string error = Query("SYST:ERR?"); error != "0,\"No error\"";
             error = Query("SYST:ERR?"))
            errors.push_back(error);
        return errors;
    }

    FakeRemoteProgram program;
    ScpiCommands scpi{program, "1.2.3"};
};

TEST_F(ScpiCommandsTest, CommonCommands) {
    EXPECT_EQ(Query("*IDN?"), "Wavetrak,KX2600 companion,0,1.2.3");
    EXPECT_EQ(Query("  *idn?\r"), "Wavetrak,KX2600 companion,0,1.2.3");
    EXPECT_EQ(Query("*OPC?"), "1");
    EXPECT_EQ(ErrorsOf({"BOGUS", "*CLS"}), std::vector<std::string>{});
    EXPECT_FALSE(scpi.Execute(""));
    EXPECT_EQ(scpi.ErrorsWaiting(), 0u);
}

TEST_F(ScpiCommandsTest, MeasurementsInShortAndLongFormsAnyCase) {
    const struct {
        const char* line;
        const char* value;
    } cases[] = {
        {":MEASure:FREQuency? CHANnel1", "250.00"}, {":meas:freq? chan1", "250.00"},
        {"MEASURE:FREQUENCY? CHANNEL1", "250.00"},  {":MEAS:PER? CHAN1", "0.00400"},
        {":MEAS:PWID? CHAN1", "0.00200"},           {":MEAS:NWIDth? CHAN1", "0.00200"},
        {":MEAS:FREQ? CHAN2", "9.91E37"},  // CH2 is off: "???"
    };
    for (const auto& c : cases) EXPECT_EQ(Query(c.line), c.value) << c.line;
    EXPECT_EQ(Query(":MEAS:VPP? CHANnel1"), *TrendValue(program.View().Parameters()[CPPCH1]));
    for (const char* reading : {"VRMS", "VAVerage", "RISetime", "FALLtime", "RIS", "FALL", "VAV"})
        EXPECT_FALSE(Query(std::string(":MEAS:") + reading + "? CHAN1").empty()) << reading;
    EXPECT_EQ(scpi.ErrorsWaiting(), 0u);
}

TEST_F(ScpiCommandsTest, WaveformDataIsTheFiveHundredVolts) {
    const std::string data = Query(":WAV:DATA? CHAN1");
    std::vector<double> volts;
    for (std::size_t at = 0; at <= data.size();) {
        const std::size_t comma = std::min(data.find(',', at), data.size());
        volts.push_back(std::stod(data.substr(at, comma - at)));
        at = comma + 1;
    }
    ASSERT_EQ(volts.size(), TracePoints);
    for (std::size_t point : {0u, 150u, 499u})
        EXPECT_EQ(volts[point], *ValuesAt(program.View().Frame(), point).ch1Volts) << point;
}

TEST_F(ScpiCommandsTest, RunAndStopActOnTheActiveWindow) {
    EXPECT_FALSE(scpi.Execute(":RUN"));
    EXPECT_FALSE(scpi.Execute("stop"));
    EXPECT_EQ(program.calls, (std::vector<std::string>{"run 2", "stop 2"}));
    program.fail["run"] = "the link is busy";
    EXPECT_EQ(ErrorsOf({":RUN"}),
              std::vector<std::string>{"-200,\"Execution error; the link is busy\""});
}

TEST_F(ScpiCommandsTest, TheErrorQueueNamesEachFault) {
    EXPECT_EQ(
        ErrorsOf({":MEAS:FREQ?", ":WAV:DATA?", ":MEAS:FREQ? CHAN3", ":MEAS:FREQ? CHAN1,CHAN2",
                  ":MEAS:COLOUR? CHAN1", ":FOO:BAR", ":MEAS:FREQ CHAN1", "*IDN? 1",
                  ":MEASure::FREQ? CHAN1", "*", ":RUNN"}),
        (std::vector<std::string>{"-109,\"Missing parameter\"", "-109,\"Missing parameter\"",
                                  "-222,\"Data out of range\"", "-108,\"Parameter not allowed\"",
                                  "-113,\"Undefined header\"", "-113,\"Undefined header\"",
                                  "-113,\"Undefined header\"", "-108,\"Parameter not allowed\"",
                                  "-113,\"Undefined header\"", "-113,\"Undefined header\"",
                                  "-113,\"Undefined header\""}));
    program.open = false;
    EXPECT_EQ(ErrorsOf({":MEAS:FREQ? CHAN1", ":STOP"}),
              (std::vector<std::string>{"-200,\"Execution error; no scope window\"",
                                        "-200,\"Execution error; no scope window\""}));
}

TEST_F(ScpiCommandsTest, TheErrorQueueIsBounded) {
    for (int i = 0; i < 100; ++i) scpi.Execute("NOPE");
    EXPECT_EQ(scpi.ErrorsWaiting(), ScpiCommands::ErrorQueueLimit);
    std::string last;
    for (std::size_t i = 0; i < ScpiCommands::ErrorQueueLimit; ++i)
        last = Query(":SYSTem:ERRor:NEXT?");
    EXPECT_EQ(last, "-350,\"Queue overflow\"");
    EXPECT_EQ(Query("SYSTEM:ERROR?"), "0,\"No error\"");
}

TEST(ScpiParser, ReadsHeadersAndParameters) {
    const ScpiParse parse = ParseScpiLine("  :MEAS:FREQ?  CHAN1 , x \r\n");
    ASSERT_TRUE(parse.ok);
    EXPECT_EQ(parse.message.nodes, (std::vector<std::string>{"MEAS", "FREQ"}));
    EXPECT_TRUE(parse.message.query);
    EXPECT_FALSE(parse.message.common);
    EXPECT_EQ(parse.message.parameters, (std::vector<std::string>{"CHAN1", "x"}));
    for (const char* bad : {"", ":", "::A", "A:", "A!B", "*1", "*", "A:A:A:A:A:A:A:A:A"})
        EXPECT_FALSE(ParseScpiLine(bad).ok) << bad;
}

TEST(ScpiParser, MnemonicsTakeTheirShortAndLongForms) {
    const struct {
        const char* node;
        const char* mnemonic;
        bool matches;
    } cases[] = {
        {"MEAS", "MEASure", true},        {"measure", "MEASure", true}, {"MEASU", "MEASure", false},
        {"MEA", "MEASure", false},        {"DATA", "DATA", true},       {"MEAS1", "MEASure", false},
        {"FREQuency", "FREQuency", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesMnemonic(c.node, c.mnemonic), c.matches) << c.node << " " << c.mnemonic;
    int suffix = 0;
    EXPECT_TRUE(MatchesMnemonic("chan2", "CHANnel", true, &suffix));
    EXPECT_EQ(suffix, 2);
    EXPECT_TRUE(MatchesMnemonic("CHANNEL", "CHANnel", true, &suffix));
    EXPECT_EQ(suffix, 1);
    EXPECT_FALSE(MatchesMnemonic("CHAN123", "CHANnel", true, &suffix));
}

}  // namespace
}  // namespace wavetrak
