// The scene loader takes any text: parse, check and build throw only
// DataError, and check finds no fault exactly when build succeeds. The input
// is also the template "Fuzz" of the content folder, so a reference to
// "template:Fuzz", or an instance of "Fuzz", loads the input again as a template.
// The folder also holds templates that multiply ("Fan/0" places ten of
// "Fan/1", and so on: a hundred million objects) and two chains a thousand
// long ("Chain/0" places "Chain/1", ...; "Refs/0" refers to
// "template:Refs/1", ...), which an input may place or refer to.
#include <cstdint>
#include <string>

#include "engine/core/error.h"
#include "engine/core/scene_file.h"
#include "engine/core/world.h"
#include "fuzz/content_folder.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr int fan_levels = 8;
constexpr int chain_length = 1000;

const ContentFolder& content_with_deep_templates() {
    static const ContentFolder content;
    static const bool written = [] {
        std::filesystem::create_directories(content.root / "templates" / "Fan");
        std::filesystem::create_directories(content.root / "templates" / "Chain");
        std::filesystem::create_directories(content.root / "templates" / "Refs");
        for (int level = 0; level < fan_levels; ++level) {
            std::string children;
            for (int i = 0; i < 10; ++i)
                children += std::string(i ? ", " : "") + "{ \"template\": \"Fan/" + std::to_string(level + 1) + "\" }";
            content.write("templates/Fan/" + std::to_string(level) + ".json",
                          "{ \"name\": \"F\", \"children\": [ " + children + " ] }");
        }
        content.write("templates/Fan/" + std::to_string(fan_levels) + ".json", "{ \"name\": \"Leaf\" }");
        for (int i = 0; i < chain_length; ++i) {
            const std::string next = std::to_string(i + 1);
            content.write("templates/Chain/" + std::to_string(i) + ".json",
                          "{ \"name\": \"C\", \"children\": [ { \"template\": \"Chain/" + next + "\" } ] }");
            content.write("templates/Refs/" + std::to_string(i) + ".json",
                          "{ \"name\": \"R\", \"components\": [ { \"class\": \"LampSwitch\", \"lamp\": "
                          "\"template:Refs/" +
                              next + "\" } ] }");
        }
        content.write("templates/Chain/" + std::to_string(chain_length) + ".json", "{ \"name\": \"End\" }");
        content.write("templates/Refs/" + std::to_string(chain_length) + ".json", "{ \"name\": \"End\" }");
        return true;
    }();
    (void)written;
    return content;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ContentFolder& content = content_with_deep_templates();
    const std::string_view text = as_text(data, size);
    // Writing the file costs more than most inputs do, so only for inputs that load it.
    if (text.find("Fuzz") != std::string_view::npos) content.write("templates/Fuzz.json", text);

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
