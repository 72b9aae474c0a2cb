/*
 * Turns a folder's game files into name and bytes pairs in memory, and writes such pairs back out
 * into a temporary folder. Reading is lenient: a file that is too large or cannot be read goes by
 * name into the caller's list. Writing is strict: the first failure throws.
 */
#include "app/start_data.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "app/game_data_files.h"
#include "app/usage_error.h"
#include "engine/core/safe_file.h"

namespace quarnel {

bool plain_file_name(const std::string& name) {
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // isalnum is undefined for negative values, which a plain char can hold for bytes outside
        // ASCII.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

std::vector<script::DataFile> read_start_data(const std::filesystem::path& folder, std::vector<std::string>& skipped,
                                              std::uintmax_t largest) {
    std::vector<script::DataFile> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!game_data_file(name) || !entry.is_regular_file(error)) continue;
        // A failed size query returns the largest uintmax_t, so it lands here too. Under the
        // default limit a file of exactly 1048576 bytes still passes.
        if (entry.file_size(error) > largest) {
            skipped.push_back(name);
            continue;
        }
        engine::FileContents contents = engine::read_file(entry.path(), largest);
        if (!contents.error.empty() || contents.missing || contents.too_large)
            skipped.push_back(name);
        else
            files.push_back({name, std::move(contents.bytes)});
    }
    // In name order, so the same folder always makes the same header.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return files;
}

StartFolder::StartFolder(const std::vector<script::DataFile>& files) {
    if (!folder_.made()) throw UsageError("cannot make a temporary data folder");
    for (const script::DataFile& f : files) {
        std::ofstream out(path() / f.name, std::ios::binary);
        // The flush brings a failed write of buffered bytes into this check; left to the
        // destructor, it would go unnoticed.
        if (!(out << f.bytes && out.flush())) throw UsageError("cannot write " + (path() / f.name).string());
    }
}

}  // namespace quarnel
