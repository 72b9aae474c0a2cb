// Scene and level names that the game loads or compares. Scene names map to
// files under the content folder's scenes/.
#pragma once

namespace scene_names {

inline constexpr const char* menu = "ToMenu";
inline constexpr const char* home = "ToHome";  // also a level with a fixed spawn point
inline constexpr const char* to_city = "ToCity";
inline constexpr const char* city = "City";  // where a stored place is restored

// Levels with a fixed spawn point.
inline constexpr const char* gym = "ToGym";
inline constexpr const char* horse = "ToHorse";
inline constexpr const char* garden = "ToGarden";
inline constexpr const char* saved_home = "xxHome";  // as read from the save file

// The loading-bar screens.
inline constexpr const char* loading_bars_1 = "LoadingBars/scene1";
inline constexpr const char* loading_bars_2 = "LoadingBars/scene2";
inline constexpr const char* loading_bars_3 = "LoadingBars/scene3";

}  // namespace scene_names
