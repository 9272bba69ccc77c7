#include "D2xxBackendChoice.h"

#include "FtdiLibraryBackend.h"
#include "KernelFtdiBackend.h"

namespace wavetrak {

std::unique_ptr<D2xxBackend> ChooseD2xxBackend(const GlobalSettings& settings) {
    KernelFtdiBackend::Location location;
    location.devicePath = settings.UsbDevicePath;
    if (location.devicePath.empty()) {
        if (auto library = FtdiLibraryBackend::Load()) return library;
    }
    return std::make_unique<KernelFtdiBackend>(std::move(location));
}

}  // namespace wavetrak
