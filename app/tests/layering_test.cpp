// The layers stand on one another: the engine knows nothing of the game, the
// game nothing of the program. One include root serves them all, so this
// reads every source file and names each include that reaches upwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// From the bottom up; the benchmarks and fuzz targets stand above them all.
const std::vector<std::string> source_layers = {"engine", "game", "app"};
const std::vector<std::string> layers_above = {"bench", "fuzz"};

// The rank of the folder a path of the tree starts with, or -1 for a path
// outside the layers (the standard library, a package's header).
int layer_rank(const fs::path& path_in_tree) {
    const std::string top = path_in_tree.begin() == path_in_tree.end() ? "" : path_in_tree.begin()->string();
    for (std::size_t i = 0; i < source_layers.size(); ++i)
        if (top == source_layers[i]) return static_cast<int>(i);
    for (const std::string& above : layers_above)
        if (top == above) return static_cast<int>(source_layers.size());
    return -1;
}

// Every include of `file` that reaches a layer above `rank`, as "file:line: include".
std::vector<std::string> upward_includes(const fs::path& root, const fs::path& file, int rank) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> found;
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        fs::path target = m[1].str();
        // A relative include counts by where it lands.
        if (target.string().starts_with("."))
            target = (file.parent_path() / target).lexically_normal().lexically_relative(root);
        if (layer_rank(target) > rank)
            found.push_back(file.lexically_relative(root).string() + ":" + std::to_string(number) + ": " + line);
    }
    return found;
}

bool is_source(const fs::path& file) {
    const std::string ext = file.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".inl";
}

}  // namespace

TEST(Layering, NoLayerIncludesALayerAboveIt) {
    // The content folder sits at the root of the tree.
    const fs::path root = fs::path(QUARNEL_CONTENT_DIR).parent_path();
    std::vector<std::string> violations;
    int files = 0;
    for (std::size_t rank = 0; rank < source_layers.size(); ++rank)
        for (const auto& entry : fs::recursive_directory_iterator(root / source_layers[rank])) {
            if (!entry.is_regular_file() || !is_source(entry.path())) continue;
            ++files;
            for (std::string& v : upward_includes(root, entry.path(), static_cast<int>(rank)))
                violations.push_back(std::move(v));
        }
    EXPECT_GT(files, 100) << "the tree was not found under " << root;
    EXPECT_EQ(violations, std::vector<std::string>{});
}
