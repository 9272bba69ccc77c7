#pragma once

#include <cstdint>
#include <span>

namespace wavetrak {

// The screen picture file "Test.BMP" in the current folder.
class PictureFile {
  public:
    virtual ~PictureFile() = default;
    // Creates or replaces the file with exactly these bytes. On failure the shell shows
    // the file error box and returns false.
    virtual bool WritePicture(std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace wavetrak
