// A stand-in for FTDI's D2XX library, built as libftd2xx.so: one converter at index 0
// with a receive queue the test fills, a record of what was written, and a count of the
// queue tests (each is one look at the device by the program's poll). With
// FAKE_FTD2XX_REPORT set, the count is printed on the error stream when the library is
// unloaded, so a program's idle looks can be counted.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

namespace {

constexpr std::uint32_t Ok = 0;
constexpr std::uint32_t InvalidHandle = 1;
constexpr std::uint32_t DeviceNotFound = 2;

struct Device {
    bool open = false;
    std::deque<unsigned char> incoming;
    std::string written;
    unsigned long queueTests = 0;
};

Device device;
int deviceHandle;  // its address is the handle

bool Valid(void* handle) {
    return device.open && handle == &deviceHandle;
}

struct Report {
    ~Report() {
        if (std::getenv("FAKE_FTD2XX_REPORT") != nullptr)
            std::fprintf(stderr, "fake libftd2xx: %lu queue tests\n", device.queueTests);
    }
} report;

}  // namespace

extern "C" {

std::uint32_t FT_Open(int index, void** handle) {
    if (index != 0 || device.open) return DeviceNotFound;
    device.open = true;
    *handle = &deviceHandle;
    return Ok;
}

std::uint32_t FT_Close(void* handle) {
    if (!Valid(handle)) return InvalidHandle;
    device.open = false;
    return Ok;
}

std::uint32_t FT_ResetDevice(void* handle) {
    return Valid(handle) ? Ok : InvalidHandle;
}

std::uint32_t FT_SetBaudRate(void* handle, unsigned long) {
    return Valid(handle) ? Ok : InvalidHandle;
}

std::uint32_t FT_SetDataCharacteristics(void* handle, unsigned char, unsigned char, unsigned char) {
    return Valid(handle) ? Ok : InvalidHandle;
}

std::uint32_t FT_SetFlowControl(void* handle, unsigned short, unsigned char, unsigned char) {
    return Valid(handle) ? Ok : InvalidHandle;
}

std::uint32_t FT_SetTimeouts(void* handle, unsigned long, unsigned long) {
    return Valid(handle) ? Ok : InvalidHandle;
}

// The library's word is 32 bits wide.
std::uint32_t FT_GetQueueStatus(void* handle, std::uint32_t* queued) {
    ++device.queueTests;
    if (!Valid(handle)) return InvalidHandle;
    *queued = static_cast<std::uint32_t>(device.incoming.size());
    return Ok;
}

std::uint32_t FT_Read(void* handle, void* buffer, unsigned long count, std::uint32_t* got) {
    *got = 0;
    if (!Valid(handle)) return InvalidHandle;
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (*got < count && !device.incoming.empty()) {
        bytes[(*got)++] = device.incoming.front();
        device.incoming.pop_front();
    }
    return Ok;
}

std::uint32_t FT_Write(void* handle, const void* buffer, unsigned long count,
                       std::uint32_t* written) {
    *written = 0;
    if (!Valid(handle)) return InvalidHandle;
    device.written.append(static_cast<const char*>(buffer), count);
    *written = static_cast<std::uint32_t>(count);
    return Ok;
}

// The test's side.
void FakeFtd2xxArrive(const char* bytes, unsigned long count) {
    device.incoming.insert(device.incoming.end(), bytes, bytes + count);
}

const char* FakeFtd2xxWritten() {
    return device.written.c_str();
}

unsigned long FakeFtd2xxQueueTests() {
    return device.queueTests;
}
}
