// What the program's tests share: the save files kept with the game's tests,
// the content folder of the steering scenes, and a look for a piece of text
// in what a run printed.
#pragma once

#include <filesystem>
#include <string>

inline const std::filesystem::path savefiles =
    (std::filesystem::path(QUARNEL_TEST_DATA) / "../../../game/tests/data/savefiles").lexically_normal();

inline const std::filesystem::path steering_content = std::filesystem::path(QUARNEL_TEST_DATA) / "steering";

inline bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
