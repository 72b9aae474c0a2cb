// Base64 (RFC 4648, with padding), for bytes carried in a text line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarnel {

std::string base64_encode(std::string_view bytes);
// Nothing when the text is not base64.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace quarnel
