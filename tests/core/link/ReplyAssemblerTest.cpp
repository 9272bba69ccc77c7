#include "link/ReplyAssembler.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace wavetrak {
namespace {

// The assembly rules applied one byte at a time.
struct ByteByByte {
    std::vector<std::string> bodies;
    std::string body;
    bool inProgress = false;

    void Take(std::uint8_t byte) {
        if (byte == STX) {
            body.clear();
            inProgress = true;
        } else if (byte == ETX) {
            if (!inProgress) body.clear();
            inProgress = false;
            bodies.push_back(body);
        } else if (inProgress && body.size() < ReplyAssembler::AssemblyCapacity) {
            body += static_cast<char>(byte);
        }
    }
};

// Frame bytes now and then, stray ones and runs of them, and now and then a body longer
// than the buffer.
std::string RandomStream(std::mt19937& random, std::size_t length) {
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string stream;
    while (stream.size() < length) {
        const int k = kind(random);
        if (k < 3) {
            stream += static_cast<char>(STX);
        } else if (k < 6) {
            stream += static_cast<char>(ETX);
        } else if (k == 6) {
            stream.append(ReplyAssembler::AssemblyCapacity + 7, '7');
        } else {
            stream += static_cast<char>(byte(random));
        }
    }
    return stream;
}

// Whatever the cuts between chunks, the messages and the state at the end are those of
// the bytes taken one at a time.
TEST(ReplyAssembler, ChunksOfAnySizeAssembleAsSingleBytesDo) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const std::string stream = RandomStream(random, 300000);
        ByteByByte expected;
        for (char c : stream) expected.Take(static_cast<std::uint8_t>(c));

        // Small chunks for some seeds, large ones for the others.
        std::uniform_int_distribution<std::size_t> size(1, seed % 2 == 0 ? 9 : 50000);
        ReplyAssembler assembler;
        std::vector<std::string> bodies;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(stream.data());
        for (std::size_t pos = 0; pos < stream.size();) {
            const std::size_t n = std::min(size(random), stream.size() - pos);
            std::span<const std::uint8_t> chunk(bytes + pos, n);
            while (!chunk.empty()) {
                bool complete = false;
                const std::size_t used = assembler.Consume(chunk, complete);
                ASSERT_GT(used, 0u);
                ASSERT_LE(used, chunk.size());
                // A message ends at its ETX: the bytes after it are the next call's.
                ASSERT_EQ(complete, chunk[used - 1] == ETX);
                if (complete) bodies.emplace_back(assembler.Body().begin(), assembler.Body().end());
                chunk = chunk.subspan(used);
            }
            pos += n;
        }
        EXPECT_EQ(bodies, expected.bodies);
        EXPECT_EQ(assembler.MessageInProgress(), expected.inProgress);
        if (expected.inProgress) {
            EXPECT_EQ(std::string(assembler.Body().begin(), assembler.Body().end()), expected.body);
        }
    }
}

}  // namespace
}  // namespace wavetrak
