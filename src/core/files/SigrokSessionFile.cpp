#include "files/SigrokSessionFile.h"

#include <zip.h>

#include <array>
#include <bit>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace wavetrak {
namespace {

// The version of the session format these archives follow.
constexpr std::string_view FormatVersion = "2";
// The writer version the metadata names; the tools show it and decide nothing by it. It
// is the version of the tools' own writer whose sessions these archives reproduce.
constexpr std::string_view WriterVersion = "0.5.2";

struct Member {
    std::string name;
    std::string bytes;
};

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;

std::string FloatsLittleEndian(const std::vector<float>& volts) {
    std::string bytes;
    bytes.reserve(volts.size() * sizeof(std::uint32_t));
    for (const float value : volts) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
        }
    }
    return bytes;
}

std::vector<Member> Members(const SessionData& data) {
    std::vector<Member> members{{"version", std::string(FormatVersion)},
                                {"metadata", SigrokSessionMetadata(data)}};
    for (std::size_t k = 0; k < data.channels.size(); ++k) {
        members.push_back({"analog-1-" + std::to_string(k + 1) + "-1",
                           FloatsLittleEndian(data.channels[k].volts)});
    }
    return members;
}

SessionFileBytes Failed(std::string_view step, const char* cause) {
    return {{}, "The sigrok session could not be " + std::string(step) + ": " + cause};
}

// Adds the members; their bytes stay where they are until the archive is closed.
SessionFileBytes AddMembers(zip_t* archive, const std::vector<Member>& members) {
    for (const Member& member : members) {
        zip_source_t* bytes =
            zip_source_buffer(archive, member.bytes.data(), member.bytes.size(), 0);
        if (!bytes) return Failed("assembled", zip_strerror(archive));
        if (zip_file_add(archive, member.name.c_str(), bytes, ZIP_FL_ENC_GUESS) < 0) {
            zip_source_free(bytes);
            return Failed("assembled", zip_strerror(archive));
        }
    }
    return {};
}

// The finished archive, as the buffer that the archive was written into holds it.
SessionFileBytes ArchiveBytes(zip_source_t* source) {
    if (zip_source_open(source) < 0) {
        return Failed("read back", zip_error_strerror(zip_source_error(source)));
    }
    std::string bytes;
    zip_int64_t size = -1;
    if (zip_source_seek(source, 0, SEEK_END) == 0) size = zip_source_tell(source);
    if (size > 0 && zip_source_seek(source, 0, SEEK_SET) == 0) {
        bytes.resize(static_cast<std::size_t>(size));
        if (zip_source_read(source, bytes.data(), bytes.size()) != size) bytes.clear();
    }
    zip_source_close(source);
    if (bytes.empty()) return Failed("read back", zip_error_strerror(zip_source_error(source)));
    return {std::move(bytes), {}};
}

}  // namespace

std::string SigrokSampleRateText(std::uint64_t samplesPerSecond) {
    constexpr std::array<char, 6> Prefixes{'k', 'M', 'G', 'T', 'P', 'E'};
    std::uint64_t divisor = 1;
    std::size_t prefix = 0;
    while (samplesPerSecond / divisor >= 1000 && prefix < Prefixes.size()) {
        divisor *= 1000;
        ++prefix;
    }
    std::string text = std::to_string(samplesPerSecond / divisor);
    if (prefix > 0) {
        // The fraction with as many digits as the prefix takes, less its trailing zeros.
        std::string fraction = std::to_string(samplesPerSecond % divisor);
        fraction.insert(0, prefix * 3 - fraction.size(), '0');
        fraction.erase(fraction.find_last_not_of('0') + 1);
        if (!fraction.empty()) text += "." + fraction;
    }
    text += ' ';
    if (prefix > 0) text += Prefixes[prefix - 1];
    return text + "Hz";
}

std::string SigrokSessionMetadata(const SessionData& data) {
    std::string text = "[global]\nsigrok version=" + std::string(WriterVersion) + "\n\n";
    text += "[device 1]\nsamplerate=" + SigrokSampleRateText(data.sampleRate) + "\n";
    text += "total analog=" + std::to_string(data.channels.size()) + "\n";
    for (std::size_t k = 0; k < data.channels.size(); ++k) {
        text += "analog" + std::to_string(k + 1) + "=" + data.channels[k].name + "\n";
    }
    return text;
}

SessionFileBytes EncodeSigrokSession(const SessionData& data) {
    if (!data.error.empty()) return {{}, data.error};
    const std::vector<Member> members = Members(data);

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        SessionFileBytes failed = Failed("assembled", zip_error_strerror(&error));
        zip_error_fini(&error);
        return failed;
    }
    zip_t* opened = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!opened) {
        zip_source_free(buffer);
        SessionFileBytes failed = Failed("assembled", zip_error_strerror(&error));
        zip_error_fini(&error);
        return failed;
    }
    zip_error_fini(&error);
    // The archive holds one reference to the buffer and drops it when it closes; this
    // one keeps the written bytes until they are read back.
    zip_source_keep(buffer);
    const Source source(buffer);
    Archive archive(opened);

    if (SessionFileBytes added = AddMembers(archive.get(), members); !added.error.empty()) {
        return added;
    }
    zip_t* finished = archive.release();
    if (zip_close(finished) < 0) {
        SessionFileBytes failed = Failed("assembled", zip_strerror(finished));
        zip_discard(finished);
        return failed;
    }
    return ArchiveBytes(source.get());
}

}  // namespace wavetrak
