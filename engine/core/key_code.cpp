/*
 * Maps each KeyCode to the text name under which Input stores that key, and checks whether a text
 * is such a name.
 */
#include "engine/core/key_code.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Indexed by the numeric value of KeyCode, so the order must match the enum: alpha0 is 26 and
// finds "0". A key inserted in one list must go in the same place in the other.
constexpr std::array<std::string_view, 63> names{
    "a",    "b",     "c",          "d",           "e",         "f",          "g",     "h",   "i",         "j",  "k",
    "l",    "m",     "n",          "o",           "p",         "q",          "r",     "s",   "t",         "u",  "v",
    "w",    "x",     "y",          "z",           "0",         "1",          "2",     "3",   "4",         "5",  "6",
    "7",    "8",     "9",          "f1",          "f2",        "f3",         "f4",    "f5",  "f6",        "f7", "f8",
    "f9",   "f10",   "f11",        "f12",         "escape",    "space",      "enter", "tab", "backspace", "up", "down",
    "left", "right", "left shift", "right shift", "left ctrl", "right ctrl",
};

}  // namespace

std::string_view key_name(KeyCode key) { return names.at(static_cast<std::size_t>(key)); }

// Compares exactly: "Escape" is not found, though Input would fold it.
bool is_key_name(std::string_view name) { return std::find(names.begin(), names.end(), name) != names.end(); }

}  // namespace engine
