/*
 * Picks the driver backend for the given settings, building the kernel backend first because each
 * of the three outcomes uses it, alone or as the second half of a fallback pair.
 */
#include "D2xxBackendChoice.h"

#include "D2xxFallbackBackend.h"
#include "FtdiLibraryBackend.h"
#include "KernelFtdiBackend.h"

namespace wavetrak {

std::unique_ptr<D2xxBackend> ChooseD2xxBackend(const GlobalSettings& settings) {
    KernelFtdiBackend::Location location;
    location.devicePath = settings.UsbDevicePath;
    auto kernel = std::make_unique<KernelFtdiBackend>(std::move(location));
    if (!settings.UsbDevicePath.empty()) return kernel;
    auto library = FtdiLibraryBackend::Load();
    if (!library) return kernel;
    return std::make_unique<D2xxFallbackBackend>(std::move(library), std::move(kernel));
}

}  // namespace wavetrak
