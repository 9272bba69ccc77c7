// The session archive for the sigrok tools, opened again with libzip: its members in
// order, the metadata text the tools read, the volts as little-endian floats.
#include "files/SigrokSessionFile.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wavetrak {
namespace {

using Members = std::vector<std::pair<std::string, std::string>>;

// Every member of the archive, by name and content, in the archive's order.
Members ReadMembers(const std::string& archiveBytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. The source only borrows the string's bytes, so
    // they must stay alive until the archive is closed.
    zip_source_t* source =
        zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, &error);
    // ZIP_CHECKCONS makes the open fail when the archive's headers disagree with each other, so a
    // readable but inconsistent archive does not pass.
    zip_t* archive =
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        // A successful open takes over the source; after a failed one it still belongs to the
        // caller and must be freed here.
        zip_source_free(source);
        ADD_FAILURE() << "not a zip archive";
        return {};
    }
    Members members;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, i, 0, &stat);
        // The size is that of the uncompressed content, so one read into this buffer should fetch
        // the whole member, and a shorter count is a failure.
        std::string bytes(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, i, 0);
        EXPECT_EQ(zip_fread(file, bytes.data(), bytes.size()),
                  static_cast<zip_int64_t>(bytes.size()));
        zip_fclose(file);
        // The name belongs to the archive, so it is copied into a string before the archive is
        // closed.
        members.emplace_back(stat.name, std::move(bytes));
    }
    zip_close(archive);
    return members;
}

// The byte string is built with its length, 12, because it starts with zero bytes at which a plain
// literal would end.
TEST(SigrokSessionFile, ArchiveHoldsVersionMetadataAndEachChannelsFloats) {
    // 0.5, -1.25 and 3 as little-endian IEEE 754 single precision.
    const std::string floats("\x00\x00\x00\x3f\x00\x00\xa0\xbf\x00\x00\x40\x40", 12);
    const std::vector<float> volts{0.5f, -1.25f, 3.0f};
    struct Case {
        const char* name;
        SessionData data;
        Members expected;
    };
    // The middle number in a member name counts the channels written, from 1, and not the
    // channel's own number. The second channel's single 3.0 is the last four bytes of the float
    // text, hence substr(8).
    const Case cases[] = {
        {"both channels",
         {50000, {{"CH1", volts, 0.01}, {"CH2", {3.0f}, 0.01}}, {}},
         {{"version", "2"},
          {"metadata",
           "[global]\nsigrok version=0.5.2\n\n[device 1]\nsamplerate=50 kHz\n"
           "total analog=2\nanalog1=CH1\nanalog2=CH2\n"},
          {"analog-1-1-1", floats},
          {"analog-1-2-1", floats.substr(8)}}},
        // A channel left out moves the next one to the first member.
        {"CH2 alone",
         {2500000, {{"CH2", volts, 0.01}}, {}},
         {{"version", "2"},
          {"metadata",
           "[global]\nsigrok version=0.5.2\n\n[device 1]\nsamplerate=2.5 MHz\n"
           "total analog=1\nanalog1=CH2\n"},
          {"analog-1-1-1", floats}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SessionFileBytes encoded = EncodeSigrokSession(c.data);
        ASSERT_EQ(encoded.error, "");
        EXPECT_EQ(ReadMembers(encoded.bytes), c.expected);
    }
}

// The reason set in the data must come back unchanged, with no partial archive beside it.
TEST(SigrokSessionFile, NothingToWriteGivesTheReasonAndNoBytes) {
    SessionData data;
    data.error = "No channel to write: both are off or their volts per division are damaged";
    const SessionFileBytes encoded = EncodeSigrokSession(data);
    EXPECT_EQ(encoded.bytes, "");
    EXPECT_EQ(encoded.error, data.error);
}

TEST(SigrokSessionFile, SampleRateTextsAsTheToolsWriteThem) {
    // The largest unit that leaves at least 1 before the point is chosen, and trailing zeros are
    // dropped: 1250 gives 1.25 kHz. The rate 1'000'001 needs all six decimals, so rounding to
    // fewer would show.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {25'000'000'000, "25 GHz"},
        {2'500'000'000, "2.5 GHz"},
        {200'000'000, "200 MHz"},
        {2'500'000, "2.5 MHz"},
        {50'000, "50 kHz"},
        {1'000, "1 kHz"},
        {1'250, "1.25 kHz"},
        {1'000'001, "1.000001 MHz"},
        {999, "999 Hz"},
        {10, "10 Hz"},
        {0, "0 Hz"},
    };
    for (const auto& [rate, text] : cases) EXPECT_EQ(SigrokSampleRateText(rate), text) << rate;
}

}  // namespace
}  // namespace wavetrak
