/*
 * Encodes sampled channels as a sigrok session and returns the file's bytes, or an error text with
 * no bytes. EncodeSigrokSession feeds libsigrok's srzip writer in a fixed order: header, sample
 * rate, one analog packet for each channel, then the end packet. The writer works on a named file,
 * so the session goes to a temporary folder and is read back from there. The library context and
 * the device are shared by all calls, which must therefore run one at a time.
 */
#include "SigrokSessionFile.h"

#include <glib.h>
#include <libsigrok/libsigrok.h>
#include <sys/time.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace wavetrak {
namespace {

// The channels a session may hold, in the order the device has them.
constexpr std::array<const char*, 2> ChannelNames{"CH1", "CH2"};

// libsigrok and the device the sessions are written for. The library has no call that
// frees a device made by its user, so one device lives as long as the process; each
// session enables the channels it carries.
struct SigrokLibrary {
    sr_context* context = nullptr;
    sr_dev_inst* device = nullptr;
    std::array<sr_channel*, ChannelNames.size()> channels{};
    std::string error;
};

// On failure the returned value carries the error text and may hold a null device or channels, so
// callers check error before using the rest.
SigrokLibrary StartLibrary() {
    SigrokLibrary library;
    int result = sr_init(&library.context);
    if (result != SR_OK) {
        library.error = std::string("libsigrok did not start: ") + sr_strerror(result);
        return library;
    }
    library.device = sr_dev_inst_user_new("Wavetrak", "KX2600", "");
    for (std::size_t i = 0; i < ChannelNames.size(); ++i) {
        result = sr_dev_inst_channel_add(library.device, static_cast<int>(i), SR_CHANNEL_ANALOG,
                                         ChannelNames[i]);
        if (result != SR_OK) {
            library.error = std::string("libsigrok made no channel: ") + sr_strerror(result);
            return library;
        }
    }
    std::size_t i = 0;
    // Adding a channel returns only a status, so the pointers are fetched from the device's list
    // afterwards. The list stays the device's property and is not freed here.
    for (GSList* l = sr_dev_inst_channels_get(library.device); l && i < ChannelNames.size();
         l = l->next) {
        library.channels[i++] = static_cast<sr_channel*>(l->data);
    }
    return library;
}

// The start happens once, on first use. A failed start is kept too, so later calls report the same
// error without trying again.
SigrokLibrary& Library() {
    static SigrokLibrary library = StartLibrary();
    return library;
}

// A folder of its own for the writer, which deletes and recreates its file by name.
class TemporaryFolder {
  public:
    // On success path_ is set and error_ stays empty; on failure it is the reverse. The returned
    // name belongs to the caller, hence the g_free after copying it.
    TemporaryFolder() {
        GError* error = nullptr;
        gchar* made = g_dir_make_tmp("wavetrak-XXXXXX", &error);
        if (made) {
            path_ = made;
            g_free(made);
        } else {
            error_ = error ? error->message : "no temporary folder";
            g_clear_error(&error);
        }
    }
    // A copy would delete the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }
    const std::string& Error() const { return error_; }

  private:
    std::filesystem::path path_;
    std::string error_;
};

struct OutputFree {
    void operator()(const sr_output* output) const { sr_output_free(output); }
};
using Output = std::unique_ptr<const sr_output, OutputFree>;

struct HashTableUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};

// Decimals that tell one sample step from the next.
std::int8_t StepDigits(double step) {
    // Written as a negated comparison so that NaN, zero and negative steps all give 0 digits and
    // never reach the logarithm.
    if (!(step > 0)) return 0;
    // A step of 0.04 gives -log10 = 1.4, rounded up to 2 decimals; a step of 5 gives a negative
    // value, clamped to 0.
    return static_cast<std::int8_t>(std::clamp(std::ceil(-std::log10(step)), 0.0, 12.0));
}

int SendHeader(const sr_output* output) {
    sr_datafeed_header header{};
    header.feed_version = 1;
    // The session's start time is the moment of encoding, not the moment of capture.
    gettimeofday(&header.starttime, nullptr);
    const sr_datafeed_packet packet{SR_DF_HEADER, &header};
    GString* out = nullptr;
    const int result = sr_output_send(output, &packet, &out);
    // The writer may hand back output text, which the caller owns. It is freed unused here and in
    // the other Send functions, because the result is read from the file.
    if (out) g_string_free(out, TRUE);
    return result;
}

int SendSampleRate(const sr_output* output, std::uint64_t rate) {
    // A new GVariant has a floating reference; sinking it makes it ours, and the unref after the
    // send releases it.
    sr_config config{SR_CONF_SAMPLERATE, g_variant_ref_sink(g_variant_new_uint64(rate))};
    GSList* list = g_slist_append(nullptr, &config);
    sr_datafeed_meta meta{list};
    const sr_datafeed_packet packet{SR_DF_META, &meta};
    GString* out = nullptr;
    const int result = sr_output_send(output, &packet, &out);
    if (out) g_string_free(out, TRUE);
    // Frees only the list node; config itself lives on the stack and must outlast the send.
    g_slist_free(list);
    g_variant_unref(config.data);
    return result;
}

int SendChannel(const sr_output* output, sr_channel* channel, const SessionChannel& samples) {
    sr_analog_encoding encoding{};
    encoding.unitsize = sizeof(float);
    encoding.is_signed = TRUE;
    encoding.is_float = TRUE;
    // The samples are native floats, so the byte order flag follows the machine.
    encoding.is_bigendian = G_BYTE_ORDER == G_BIG_ENDIAN;
    encoding.digits = StepDigits(samples.step);
    encoding.is_digits_decimal = TRUE;
    // The values are already in volts, so scale 1/1 and offset 0/1 leave them unchanged.
    encoding.scale = {1, 1};
    encoding.offset = {0, 1};
    GSList* channels = g_slist_append(nullptr, channel);
    sr_analog_meaning meaning{SR_MQ_VOLTAGE, SR_UNIT_VOLT, static_cast<sr_mqflag>(0), channels};
    sr_analog_spec precision{encoding.digits};
    // The packet takes a non-const data pointer, so it gets a copy and the caller's samples stay
    // untouched.
    std::vector<float> data = samples.volts;
    sr_datafeed_analog analog{data.data(), static_cast<std::uint32_t>(data.size()), &encoding,
                              &meaning, &precision};
    const sr_datafeed_packet packet{SR_DF_ANALOG, &analog};
    GString* out = nullptr;
    const int result = sr_output_send(output, &packet, &out);
    if (out) g_string_free(out, TRUE);
    g_slist_free(channels);
    return result;
}

int SendEnd(const sr_output* output) {
    // The end packet has no payload.
    const sr_datafeed_packet packet{SR_DF_END, nullptr};
    GString* out = nullptr;
    const int result = sr_output_send(output, &packet, &out);
    if (out) g_string_free(out, TRUE);
    return result;
}

// The empty first member means no bytes, which is how each error result is returned.
SessionFileBytes Failed(const char* what, int result) {
    return {{},
            std::string("The sigrok session writer failed ") + what + ": " + sr_strerror(result)};
}

}  // namespace

SessionFileBytes EncodeSigrokSession(const SessionData& data) {
    // An error found while the session data was prepared passes straight through, before libsigrok
    // is started.
    if (!data.error.empty()) return {{}, data.error};
    SigrokLibrary& library = Library();
    if (!library.error.empty()) return {{}, library.error};
    // The lookup takes a non-const char pointer, hence the cast.
    const sr_output_module* srzip = sr_output_find(const_cast<char*>("srzip"));
    if (!srzip) return {{}, "libsigrok has no srzip session writer"};

    // Every channel is switched on or off explicitly, because the shared device still has the
    // flags of the previous session. With only CH2 in the data, CH1 is disabled and CH2 enabled.
    // This comes before the writer is created for the device.
    for (std::size_t i = 0; i < ChannelNames.size(); ++i) {
        bool carried = false;
        for (const SessionChannel& channel : data.channels) {
            carried = carried || channel.name == ChannelNames[i];
        }
        sr_dev_channel_enable(library.channels[i], carried);
    }

    const TemporaryFolder folder;
    if (folder.Path().empty()) return {{}, folder.Error()};
    const std::filesystem::path file = folder.Path() / "session.sr";
    {
        // Declared before the output so that it is destroyed after it. The table is empty, so no
        // writer options are given.
        const std::unique_ptr<GHashTable, HashTableUnref> options(
            g_hash_table_new(g_str_hash, g_str_equal));
        const Output output(sr_output_new(srzip, options.get(), library.device, file.c_str()));
        if (!output) return {{}, "The sigrok session writer did not start"};
        if (int result = SendHeader(output.get()); result != SR_OK) {
            return Failed("at the header", result);
        }
        if (int result = SendSampleRate(output.get(), data.sampleRate); result != SR_OK) {
            return Failed("at the sample rate", result);
        }
        for (const SessionChannel& channel : data.channels) {
            sr_channel* target = nullptr;
            for (std::size_t i = 0; i < ChannelNames.size(); ++i) {
                if (channel.name == ChannelNames[i]) target = library.channels[i];
            }
            // A name outside ChannelNames ends the encoding; the early return still frees the
            // writer and removes the folder.
            if (!target) return {{}, "The sigrok session has no channel " + channel.name};
            if (int result = SendChannel(output.get(), target, channel); result != SR_OK) {
                return Failed("at the samples", result);
            }
        }
        if (int result = SendEnd(output.get()); result != SR_OK)
            return Failed("at the end", result);
    }
    // The writer has been freed at the end of the block above, so it is done with the file before
    // the read starts.
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets the fail bit, which leaves the stream neither good nor at its end.
    if (!in.good() && !in.eof()) return {{}, "The sigrok session file could not be read back"};
    if (bytes.empty()) return {{}, "The sigrok session writer wrote nothing"};
    return {std::move(bytes), {}};
}

}  // namespace wavetrak
