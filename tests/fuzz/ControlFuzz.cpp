// The control socket's bytes as a client sends them, cut into lines and answered: every
// reply is one line of JSON with "ok", and any JSON value the reader takes is written back
// to text that reads as the same value.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FakeRemoteProgram.h"
#include "FuzzCheck.h"
#include "remote/ClientSession.h"
#include "remote/JsonText.h"
#include "remote/JsonValue.h"
#include "remote/RemoteCommands.h"

namespace {

void CheckRoundTrip(std::string_view text) {
    const wavetrak::JsonReadResult read = wavetrak::ReadJson(text);
    if (!read.ok()) return;
    wavetrak::JsonText written;
    wavetrak::AppendJsonValue(written, read.value);
    const wavetrak::JsonReadResult again = wavetrak::ReadJson(written.Text());
    FUZZ_CHECK(again.ok());
    wavetrak::JsonText rewritten;
    wavetrak::AppendJsonValue(rewritten, again.value);
    FUZZ_CHECK(rewritten.Text() == written.Text());
}

void CheckReply(const std::string& reply) {
    FUZZ_CHECK(!reply.empty() && reply.back() == '\n');
    FUZZ_CHECK(reply.find('\n') == reply.size() - 1);
    const wavetrak::JsonReadResult read = wavetrak::ReadJson(reply);
    FUZZ_CHECK(read.ok());
    const wavetrak::JsonValue* ok = read.value.Member("ok");
    FUZZ_CHECK(ok != nullptr && ok->kind == wavetrak::JsonValue::Kind::Bool);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static wavetrak::FakeRemoteProgram program;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(bytes);
    wavetrak::RemoteCommands commands(program);
    wavetrak::ClientSession session;
    std::vector<std::string> lines;
    // In two pieces, so a line may be cut anywhere.
    const std::size_t cut = size / 3;
    FUZZ_CHECK(session.Receive(bytes.substr(0, cut), lines));
    FUZZ_CHECK(session.Receive(bytes.substr(cut), lines));
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.find('\n') == std::string::npos);
        CheckReply(commands.Reply(line, session.subscriptions));
    }
    program.calls.clear();
    program.sent.clear();
    return 0;
}
