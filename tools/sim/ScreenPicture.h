#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "SignalGenerator.h"
#include "link/PictureBuffer.h"

namespace wavetrak::sim {

inline constexpr std::size_t PictureFileSize = PictureBytes;

// The instrument's screen as a 320 x 240 monochrome BMP file image: graticule dots,
// a frame around the plot and the traces of the channels that are on.
std::vector<std::uint8_t> ScreenPicture(const SettingValues& settings, const Traces& traces);

}  // namespace wavetrak::sim
