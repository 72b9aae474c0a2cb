// The scene loader takes any text: parse, check and build throw only
// DataError, and check finds no fault exactly when build succeeds. The input
// is also the template "Fuzz" of the content folder, so a reference to
// "template:Fuzz", or an instance of "Fuzz", loads the input again as a template.
#include <cstdint>

#include "engine/core/error.h"
#include "engine/core/scene_file.h"
#include "engine/core/world.h"
#include "fuzz/content_folder.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ContentFolder content;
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
