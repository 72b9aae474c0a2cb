// What an Image's `sprite` names: the window draws no picture files, so a
// sprite is a shape in the image's colour or one of the built-in icons.
//
//   ""           a panel with rounded corners
//   "square"     a plain rectangle, corners sharp (bars, screen shades)
//   "round"      ends fully rounded: a pill, or a disc when square
//   "icon:NAME"  the icon NAME (icon_names below), fitted into the rectangle
#pragma once

#include <array>
#include <string_view>

namespace engine {

inline constexpr std::array<const char*, 34> icon_names{
    "money",  "gems", "pause", "play", "car",   "motorbike", "helicopter", "horse", "call",  "get_in", "get_out", "map",
    "sound",  "mute", "games", "more", "home",  "star",      "settings",   "share", "close", "jump",   "clock",   "gym",
    "trophy", "shop", "video", "back", "check", "flag",      "restart",    "lock",  "swim",  "info"};

inline constexpr std::string_view icon_prefix = "icon:";

// The icon a sprite names ("icon:money" gives "money"), or empty.
inline std::string_view sprite_icon(std::string_view sprite) {
    return sprite.starts_with(icon_prefix) ? sprite.substr(icon_prefix.size()) : std::string_view{};
}

}  // namespace engine
