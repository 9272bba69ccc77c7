#pragma once

#include <string>
#include <string_view>

namespace wavetrak {

// Binary data inside a text: a JSON reply, a picture in an SVG. The standard alphabet with '='
// padding (RFC 4648).
std::string EncodeBase64(std::string_view bytes);

}  // namespace wavetrak
