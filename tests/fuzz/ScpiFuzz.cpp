// SCPI lines as a client sends them: each answer is one line, and the error queue stays
// within its bound whatever comes.
#include <cstdint>
#include <string>
#include <string_view>

#include "FakeRemoteProgram.h"
#include "FuzzCheck.h"
#include "remote/ScpiCommands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static wavetrak::FakeRemoteProgram program;
    wavetrak::ScpiCommands scpi(program, "0");
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::optional<std::string> response = scpi.Execute(bytes.substr(0, end));
        if (response) {
            FUZZ_CHECK(!response->empty() && response->back() == '\n');
            FUZZ_CHECK(response->find('\n') == response->size() - 1);
        }
        FUZZ_CHECK(scpi.ErrorsWaiting() <= wavetrak::ScpiCommands::ErrorQueueLimit);
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    program.calls.clear();
    return 0;
}
