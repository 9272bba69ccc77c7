/*
 * Feeds a client session input in chunks and queued output, and checks how it cuts lines, limits
 * both directions and drops a client. Receive appends finished lines to the caller's vector, so a
 * test clears it between steps; Queue and TakeOutput work on the waiting output.
 */
#include "remote/ClientSession.h"

#include <gtest/gtest.h>

namespace wavetrak {
namespace {

TEST(ClientSession, CutsLinesAcrossChunks) {
    ClientSession session;
    std::vector<std::string> lines;
    ASSERT_TRUE(session.Receive("{\"a\"", lines));
    EXPECT_TRUE(lines.empty());
    // The "\r" before a newline is cut off, an empty line is handed on, and "rest" waits for its
    // end.
    ASSERT_TRUE(session.Receive(":1}\r\n\nnext\nrest", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"{\"a\":1}", "", "next"}));
    lines.clear();
    ASSERT_TRUE(session.Receive("\n", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"rest"}));
}

TEST(ClientSession, ALineOverTheLimitDropsTheClient) {
    ClientSession exact;
    std::vector<std::string> lines;
    // The newline does not count towards the limit.
    ASSERT_TRUE(exact.Receive(std::string(ClientSession::LineLimit, 'x') + "\n", lines));
    EXPECT_EQ(lines.size(), 1u);

    // A line with no end, sent in pieces: the piece that passes the limit drops it, and
    // nothing of it is kept.
    ClientSession endless;
    const std::string piece(64 * 1024, 'x');
    std::size_t received = 0;
    while (endless.Receive(piece, lines)) received += piece.size();
    // Holds because LineLimit is a multiple of the 64 KiB piece; another limit may need another
    // piece size.
    EXPECT_EQ(received, ClientSession::LineLimit);
    EXPECT_TRUE(endless.Dropped());
    EXPECT_FALSE(endless.Receive("\n", lines));
}

TEST(ClientSession, OutputIsBoundedForAClientThatStopsReading) {
    ClientSession session;
    const std::string event(1000, 'e');
    std::size_t queued = 0;
    while (session.Queue(event)) queued += event.size();
    EXPECT_LE(queued, ClientSession::OutputLimit);
    EXPECT_GT(queued + event.size(), ClientSession::OutputLimit);
    EXPECT_TRUE(session.Dropped());
    // Dropping the client also discards its waiting output.
    EXPECT_EQ(session.Waiting(), 0u);
}

TEST(ClientSession, AReadingClientGetsEverythingInOrder) {
    ClientSession session;
    std::string got;
    for (int i = 0; i < 5000; ++i) {
        ASSERT_TRUE(session.Queue(std::to_string(i) + "\n"));
        // Lines are 2 to 5 bytes long, so taking 3 splits them and lets a backlog build up.
        got += session.TakeOutput(3);
    }
    got += session.TakeOutput(1 << 20);
    std::string expected;
    for (int i = 0; i < 5000; ++i) expected += std::to_string(i) + "\n";
    EXPECT_EQ(got, expected);
    EXPECT_EQ(session.Waiting(), 0u);
}

}  // namespace
}  // namespace wavetrak
