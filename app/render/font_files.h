// Where the UI's two fonts are found at run time: the text face and the icon
// face, each by file name in a list of folders, the first holding it winning:
// $QUARNEL_FONT_DIR when set, then the folders Debian's font packages install
// to, then /fonts, where a browser build packs them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quarnel::render {

struct FontFile {
    const char* name;     // "DejaVuSans.ttf"
    const char* package;  // the Debian package that installs it
};

inline constexpr FontFile text_font_file{"DejaVuSans.ttf", "fonts-dejavu-core"};
inline constexpr FontFile icon_font_file{"fontawesome-webfont.ttf", "fonts-font-awesome"};

// The folders searched, in order; `font_dir` is $QUARNEL_FONT_DIR's value.
std::vector<std::filesystem::path> font_folders(const char* font_dir);

// The file's bytes from the first folder that holds it; throws
// std::runtime_error naming the file, the folders looked in and the package.
std::vector<std::uint8_t> read_font_file(const FontFile& file, const std::vector<std::filesystem::path>& folders);

}  // namespace quarnel::render
