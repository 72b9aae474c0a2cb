/*
 * Builds the ordered list of font folders and reads a font from the first one where the file
 * opens, collecting the failed folders for the error message.
 */
#include "app/render/font_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quarnel::render {

std::vector<std::filesystem::path> font_folders(const char* font_dir) {
    std::vector<std::filesystem::path> folders;
    // An unset variable (null) and an empty one both add no folder.
    if (font_dir && *font_dir) folders.emplace_back(font_dir);
    for (const char* system : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/font-awesome",
                               "/usr/local/share/fonts", "/fonts"})
        folders.emplace_back(system);
    return folders;
}

std::vector<std::uint8_t> read_font_file(const FontFile& file, const std::vector<std::filesystem::path>& folders) {
    std::string looked;
    for (const std::filesystem::path& folder : folders) {
        std::ifstream in(folder / file.name, std::ios::binary);
        // The first file that opens ends the search, whatever its bytes are; whether they form a
        // font is for the Font constructor to find out.
        if (in) return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        looked += (looked.empty() ? "" : ", ") + folder.string();
    }
    throw std::runtime_error(std::string("the font ") + file.name + " is in none of " + looked + " (install " +
                             file.package + ", or set QUARNEL_FONT_DIR to a folder that holds it)");
}

}  // namespace quarnel::render
