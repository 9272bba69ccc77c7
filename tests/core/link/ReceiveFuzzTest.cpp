/*
 * Feeds long random byte streams to the link and checks that the way they are cut into chunks
 * changes nothing. One helper builds the stream and another feeds it in random pieces while the
 * harness clock moves on. The first test compares a link fed in pieces with one given the stream
 * whole; the second only requires that dense frame bytes are survived and counted. Fixed seeds
 * make each run repeatable.
 */
#include <gtest/gtest.h>

#include <random>

#include "LinkHarness.h"

namespace wavetrak::testing {
namespace {

// A stream of the kinds of bytes an instrument line carries: replies of every code
// (some with absurd counts or bodies), garbage, cut-off replies and stray frame bytes.
std::string RandomStream(std::mt19937& random, std::size_t length) {
    const int codes[] = {1, 3, 5, 7, 31, 70, 92, 166, 171, 201, 202, 203, 205, 206, 207, 209, 4};
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> code(0, std::size(codes) - 1);
    std::uniform_int_distribution<int> value(0, 9999);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> samples(0, 12000);
    std::string stream;
    while (stream.size() < length) {
        switch (kind(random)) {
            case 0:
            case 1: {
                std::string body(static_cast<std::size_t>(samples(random)) / 4, '\0');
                for (char& c : body) c = static_cast<char>(byte(random));
                stream += body;
                break;
            }
            case 2:
                // A run of up to 48000 digits can outlast the longest chunk of 40000, so one body
                // may span several calls.
                stream += std::string(static_cast<std::size_t>(samples(random)) * 4, '5');
                break;
            case 3:
                stream += "\x03";
                break;
            default: {
                std::vector<int> fields(static_cast<std::size_t>(samples(random)));
                for (int& f : fields) f = value(random) % 1000;
                const int c = codes[code(random)];
                std::string reply = SampleReply(c, fields, value(random));
                // Halving a reply loses its end, so the bytes that follow run into an unfinished
                // message.
                if (kind(random) == 0) reply.resize(reply.size() / 2);
                stream += reply;
                break;
            }
        }
    }
    return stream;
}

void FeedInChunks(LinkHarness& h, const std::string& stream, std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> size(1, 40000);
    for (std::size_t pos = 0; pos < stream.size();) {
        // The last piece is shortened to what remains, so the pieces add up to exactly the stream.
        const std::size_t n = std::min(size(random), stream.size() - pos);
        h.Feed(std::string_view(stream).substr(pos, n));
        pos += n;
        h.Advance(7);
    }
}

TEST(ReceiveFuzz, RandomChunksDecodeAsTheWholeStreamDoes) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const std::string stream = RandomStream(random, 400000);
        LinkHarness whole;
        whole.Feed(stream);
        LinkHarness chunked;
        // The same generator goes on from where the stream left it, so the seed fixes the cuts as
        // well as the bytes.
        FeedInChunks(chunked, stream, random);
        EXPECT_EQ(chunked.link.RxTotal(), stream.size());
        EXPECT_EQ(FrameBytes(chunked.link.ReceiveFrame()), FrameBytes(whole.link.ReceiveFrame()));
        EXPECT_EQ(chunked.link.Picture(), whole.link.Picture());
        EXPECT_EQ(chunked.pictureFile.written, whole.pictureFile.written);
    }
}

TEST(ReceiveFuzz, ArbitraryBytesInArbitraryChunks) {
    std::mt19937 random(42);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> frameByte(0, 15);
    LinkHarness h;
    h.link.StartPolling();
    std::string stream(600000, '\0');
    for (char& c : stream) {
        // Dense enough in frame bytes that messages of every length begin and end.
        const int f = frameByte(random);
        // Of 16 draws, 0 gives STX, 1 gives ETX, 2 to 9 give the digits '2' to '9', and 10 to 15
        // give a random byte.
        c = static_cast<char>(f == 0 ? 2 : f == 1 ? 3 : f < 10 ? '0' + f : byte(random));
    }
    FeedInChunks(h, stream, random);
    EXPECT_EQ(h.link.RxTotal(), stream.size());
}

}  // namespace
}  // namespace wavetrak::testing
