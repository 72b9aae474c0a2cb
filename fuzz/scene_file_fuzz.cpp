// The scene loader takes any text: parse, check and build throw only
// DataError, and check finds no fault exactly when build succeeds. The input
// is also the template "Fuzz" of the content folder, so a reference to
// "template:Fuzz" loads the input again as a template.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/error.h"
#include "engine/core/scene_file.h"
#include "engine/core/world.h"
#include "fuzz/fuzz_check.h"

namespace {

namespace fs = std::filesystem;

struct ContentFolder {
    fs::path root;
    ContentFolder() {
        std::string pattern = (fs::temp_directory_path() / "quarnel-fuzz-XXXXXX").string();
        require(::mkdtemp(pattern.data()) != nullptr, "a temporary content folder can be made");
        root = pattern;
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "templates");
    }
    ~ContentFolder() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void set_template(std::string_view text) const {
        std::ofstream(root / "templates" / "Fuzz.json", std::ios::binary | std::ios::trunc) << text;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ContentFolder content;
    const std::string_view text = as_text(data, size);
    // Writing the file costs more than most inputs do, so only for inputs that load it.
    if (text.find("template:Fuzz") != std::string_view::npos) content.set_template(text);

    std::shared_ptr<const engine::SceneFile> scene;
    try {
        scene = engine::SceneFile::parse(text, "fuzz.json");
    } catch (const engine::DataError&) {
        return 0;
    }
    engine::World world({content.root, {}, 1});
    const std::vector<std::string> faults = scene->check(world);
    for (const std::string& fault : faults) require(fault.starts_with("fuzz.json: "), "a fault names the file");
    bool built = true;
    try {
        scene->build(world);
    } catch (const engine::DataError&) {
        built = false;
    }
    require(built == faults.empty(), "check finds no fault exactly when build succeeds");
    return 0;
}
