/*
 * Reaches the vendor's driver library at run time, so the program starts without it installed.
 * Load opens the library and looks up the ten functions, giving back an object only if they are
 * all there; the methods can therefore call through the table without checking. Each method
 * converts the handle and integer widths to the library's types and returns its status unchanged.
 * The object owns the loaded library and releases it when destroyed.
 */
#include "FtdiLibraryBackend.h"

#include <dlfcn.h>

#include <cstring>

namespace wavetrak {

// The entry points as the library exports them. Counts the library writes back are
// received in zeroed 64-bit cells and read as 32 bits, so the layout of its own word
// types does not matter on this little-endian platform.
struct FtdiLibraryBackend::EntryPoints {
    using Handle = void*;
    // dlsym yields bare addresses, so the compiler cannot compare these signatures with the
    // library's. A wrong parameter type here would build and then fail at the call.
    std::uint32_t (*open)(int, Handle*);
    std::uint32_t (*close)(Handle);
    std::uint32_t (*resetDevice)(Handle);
    std::uint32_t (*setBaudRate)(Handle, unsigned long);
    std::uint32_t (*setDataCharacteristics)(Handle, unsigned char, unsigned char, unsigned char);
    std::uint32_t (*setFlowControl)(Handle, unsigned short, unsigned char, unsigned char);
    std::uint32_t (*setTimeouts)(Handle, unsigned long, unsigned long);
    std::uint32_t (*getQueueStatus)(Handle, std::uint64_t*);
    std::uint32_t (*read)(Handle, void*, unsigned long, std::uint64_t*);
    std::uint32_t (*write)(Handle, const void*, unsigned long, std::uint64_t*);
};

namespace {

// Tried in this order; the first that loads is used.
constexpr const char* LibraryNames[] = {"libftd2xx.so", "libftd2xx.so.1"};

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
    void* symbol = dlsym(library, name);
    // Copies the address bit for bit, as C++ does not guarantee a cast from an object pointer to a
    // function pointer. A missing symbol leaves function null and the result false.
    std::memcpy(&function, &symbol, sizeof function);
    return symbol != nullptr;
}

// Undoes the conversion in Open: an FtHandle from this backend is the library's own pointer held
// as an integer.
void* AsHandle(FtHandle handle) {
    return reinterpret_cast<void*>(handle);
}

// A cell of 0x0000000100000005 reads as 5.
std::uint32_t Low32(std::uint64_t cell) {
    return static_cast<std::uint32_t>(cell & 0xFFFFFFFFu);
}

}  // namespace

std::unique_ptr<FtdiLibraryBackend> FtdiLibraryBackend::Load() {
    void* library = nullptr;
    for (const char* name : LibraryNames) {
        // RTLD_NOW makes a library with unresolved functions fail here instead of at a later call;
        // RTLD_LOCAL keeps its symbols out of the lookups of libraries loaded afterwards.
        library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (library) break;
    }
    if (!library) return nullptr;
    auto entries = std::make_unique<EntryPoints>();
    // The chain stops at the first missing name, leaving later pointers unset, so an incomplete
    // table must not leave this function.
    const bool complete =
        Resolve(library, "FT_Open", entries->open) &&
        Resolve(library, "FT_Close", entries->close) &&
        Resolve(library, "FT_ResetDevice", entries->resetDevice) &&
        Resolve(library, "FT_SetBaudRate", entries->setBaudRate) &&
        Resolve(library, "FT_SetDataCharacteristics", entries->setDataCharacteristics) &&
        Resolve(library, "FT_SetFlowControl", entries->setFlowControl) &&
        Resolve(library, "FT_SetTimeouts", entries->setTimeouts) &&
        Resolve(library, "FT_GetQueueStatus", entries->getQueueStatus) &&
        Resolve(library, "FT_Read", entries->read) && Resolve(library, "FT_Write", entries->write);
    if (!complete) {
        dlclose(library);
        return nullptr;
    }
    // From here the object owns the library handle, and its destructor makes the matching dlclose.
    return std::unique_ptr<FtdiLibraryBackend>(new FtdiLibraryBackend(library, std::move(entries)));
}

FtdiLibraryBackend::FtdiLibraryBackend(void* library, std::unique_ptr<EntryPoints> entries)
    : library_(library), entries_(std::move(entries)) {}

// The function pointers lead into the library, so nothing may call through them after this. Open
// devices are not closed here; that is left to Close.
FtdiLibraryBackend::~FtdiLibraryBackend() {
    dlclose(library_);
}

FtStatus FtdiLibraryBackend::Open(std::int32_t index, FtHandle& handle) {
    void* opened = nullptr;
    const FtStatus status = entries_->open(index, &opened);
    // A failed open leaves the caller's handle as it was.
    if (status == FtOk) handle = reinterpret_cast<FtHandle>(opened);
    return status;
}

FtStatus FtdiLibraryBackend::Close(FtHandle handle) {
    return entries_->close(AsHandle(handle));
}

FtStatus FtdiLibraryBackend::ResetDevice(FtHandle handle) {
    return entries_->resetDevice(AsHandle(handle));
}

FtStatus FtdiLibraryBackend::SetBaudRate(FtHandle handle, std::uint32_t baudRate) {
    return entries_->setBaudRate(AsHandle(handle), baudRate);
}

FtStatus FtdiLibraryBackend::SetDataCharacteristics(FtHandle handle, std::uint8_t wordLength,
                                                    std::uint8_t stopBits, std::uint8_t parity) {
    return entries_->setDataCharacteristics(AsHandle(handle), wordLength, stopBits, parity);
}

FtStatus FtdiLibraryBackend::SetFlowControl(FtHandle handle, std::uint16_t flowControl,
                                            std::uint8_t xon, std::uint8_t xoff) {
    return entries_->setFlowControl(AsHandle(handle), flowControl, xon, xoff);
}

FtStatus FtdiLibraryBackend::SetTimeouts(FtHandle handle, std::uint32_t readMs,
                                         std::uint32_t writeMs) {
    return entries_->setTimeouts(AsHandle(handle), readMs, writeMs);
}

FtStatus FtdiLibraryBackend::GetQueueStatus(FtHandle handle, std::uint32_t& queued) {
    std::uint64_t cell = 0;
    const FtStatus status = entries_->getQueueStatus(AsHandle(handle), &cell);
    // A failing query yields 0, so whatever the library left in the cell is not taken for waiting
    // bytes.
    queued = status == FtOk ? Low32(cell) : 0;
    return status;
}

FtStatus FtdiLibraryBackend::Read(FtHandle handle, std::span<std::uint8_t> buffer,
                                  std::uint32_t& bytesRead) {
    std::uint64_t cell = 0;
    const FtStatus status = entries_->read(AsHandle(handle), buffer.data(), buffer.size(), &cell);
    // The count is passed on even with a failing status, but never above the buffer's size, so a
    // caller can use it as a length within the buffer.
    bytesRead = std::min<std::uint32_t>(Low32(cell), static_cast<std::uint32_t>(buffer.size()));
    return status;
}

FtStatus FtdiLibraryBackend::Write(FtHandle handle, std::span<const std::uint8_t> bytes,
                                   std::uint32_t& bytesWritten) {
    std::uint64_t cell = 0;
    const FtStatus status = entries_->write(AsHandle(handle), bytes.data(), bytes.size(), &cell);
    // Limited in the same way: for a 10-byte request the count is at most 10. A smaller count is
    // reported as it is, and the rest is not sent again here.
    bytesWritten = std::min<std::uint32_t>(Low32(cell), static_cast<std::uint32_t>(bytes.size()));
    return status;
}

}  // namespace wavetrak
