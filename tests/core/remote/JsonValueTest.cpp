/*
 * Checks the JSON reader, the JSON writer and the Base64 encoder that remote requests and replies
 * rely on. ReadJson gives a value or an error naming the byte where reading stopped; JsonText
 * writes what it is told in call order. A round trip through both ties them together.
 */
#include "remote/JsonValue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Base64.h"
#include "remote/JsonText.h"

namespace wavetrak {
namespace {

TEST(JsonValue, ReadsWhatARequestHolds) {
    const JsonReadResult read = ReadJson(
        R"( {"id": -12.5e1, "cmd": "send", "values": [1, 0, true, false, null], "o": {}} )");
    ASSERT_TRUE(read.ok()) << read.error;
    const JsonValue& value = read.value;
    EXPECT_EQ(value.Member("id")->number, -125);
    // A number keeps its spelling beside its value: it equals -125, yet its text stays "-12.5e1".
    EXPECT_EQ(value.Member("id")->text, "-12.5e1");
    EXPECT_EQ(value.Member("cmd")->text, "send");
    const JsonValue& values = *value.Member("values");
    ASSERT_EQ(values.items.size(), 5u);
    EXPECT_TRUE(values.items[2].boolean);
    EXPECT_EQ(values.items[4].kind, JsonValue::Kind::Null);
    EXPECT_EQ(value.Member("o")->kind, JsonValue::Kind::Object);
    // A missing member is a null pointer, unlike a member that is present and holds JSON null.
    EXPECT_EQ(value.Member("missing"), nullptr);
}

TEST(JsonValue, StringEscapesBecomeUtf8) {
    const struct {
        const char* json;
        const char* text;
    } cases[] = {
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\u0041\u00e9\u20AC")", "A\xC3\xA9\xE2\x82\xAC"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {"\"caf\xC3\xA9\"", "caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        const JsonReadResult read = ReadJson(c.json);
        ASSERT_TRUE(read.ok()) << c.json << ": " << read.error;
        EXPECT_EQ(read.value.text, c.text) << c.json;
    }
}

TEST(JsonValue, RefusesWhatIsNotOneJsonValue) {
    // Besides broken syntax these hold half surrogate pairs, a raw tab inside a string, a second
    // value after the first, and 1e999, which is beyond the range of a double.
    const char* cases[] = {
        "",         "{",         "{\"a\" 1}",   "{\"a\":1,}",  "[1,]",
        "[1 2]",    "01",        "1.",          "-",           "1e",
        "+1",       ".5",        "tru",         "nul",         "\"abc",
        "\"a\\x\"", "\"\\u12\"", "\"\\ud800\"", "\"\\udc00\"", "\"\\ud800\\u0041\"",
        "\"a\tb\"", "{} {}",     "1e999",       "{1:2}",
    };
    for (const char* text : cases) {
        const JsonReadResult read = ReadJson(text);
        EXPECT_FALSE(read.ok()) << text;
        EXPECT_NE(read.error.find("at byte"), std::string::npos) << text << ": " << read.error;
    }
}

TEST(JsonValue, NestingIsBounded) {
    // The brackets are balanced, so depth is the one thing that can be refused.
    const auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    EXPECT_TRUE(ReadJson(nested(JsonDepthLimit)).ok());
    const JsonReadResult tooDeep = ReadJson(nested(JsonDepthLimit + 1));
    EXPECT_TRUE(tooDeep.error.starts_with("nested too deep")) << tooDeep.error;
    // Far deeper than any stack would take if the reader recursed without a limit.
    EXPECT_FALSE(ReadJson(std::string(1 << 20, '[')).ok());
}

TEST(JsonText, WritesCompactJsonThatReadsBack) {
    // The calls give keys and values; commas and colons come from the writer. NaN has no JSON form
    // and becomes null.
    JsonText json;
    json.BeginObject().Key("s").String("q\"\\\n\x01").Key("n").Number(0.1).Key("i").Integer(-3);
    json.Key("nan").Number(std::nan("")).Key("a").BeginArray().Bool(true).Null();
    json.BeginObject().EndObject().EndArray().EndObject();
    EXPECT_EQ(json.Text(), R"({"s":"q\"\\\n\u0001","n":0.1,"i":-3,"nan":null,"a":[true,null,{}]})");
    const JsonReadResult read = ReadJson(json.Text());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value.Member("s")->text, "q\"\\\n\x01");
    JsonText again;
    // Equal text after reading and writing again needs members kept in order and numbers spelled
    // as before.
    AppendJsonValue(again, read.value);
    EXPECT_EQ(again.Text(), json.Text());
}

TEST(Base64, EncodesEveryRemainder) {
    const struct {
        const char* bytes;
        const char* encoded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) EXPECT_EQ(EncodeBase64(c.bytes), c.encoded) << c.bytes;
    // The length is given because the bytes hold a zero, at which a plain C string would end.
    EXPECT_EQ(EncodeBase64(std::string("\xFF\x00\xFE", 3)), "/wD+");
}

}  // namespace
}  // namespace wavetrak
