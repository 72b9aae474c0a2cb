// What every area offers a player, checked on the bundled content: a pause
// button that a tap reaches and that opens the pause screen, and no text on
// any scene that reads like a developer's placeholder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/pointer_reach.h"
#include "app/tests/bundled_scene.h"
#include "engine/ui/button.h"
#include "game/flow/pause_script.h"

namespace {

// Every scene a player walks about in.
const char* const areas[] = {"ToHome", "City", "ToGym", "ToHorse", "ToGarden"};

// Finds the button by what its click is bound to, not by name or label, so a renamed button still
// counts. The first match wins; null when no button has the binding.
engine::Button* pause_button(engine::World& world) {
    for (engine::Button* button : world.find_components<engine::Button>())
        for (const engine::OperationBinding& binding : button->on_click)
            if (binding.class_name == "PauseScript" && binding.operation == "Pause") return button;
    return nullptr;
}

// Walks the object and its children depth first, appending to `out` without clearing it. Missing
// components or children read as empty lists, so such objects add nothing.
void collect_texts(const nlohmann::json& object, std::vector<std::string>& out) {
    for (const auto& component : object.value("components", nlohmann::json::array()))
        if (component.value("class", "") == "Text" && component.contains("text"))
            out.push_back(component["text"].get<std::string>());
    for (const auto& child : object.value("children", nlohmann::json::array())) collect_texts(child, out);
}

}  // namespace

TEST(AreaScreens, EveryAreaHasAPauseButtonThatATapReachesAndThatPauses) {
    for (const char* area : areas) {
        SCOPED_TRACE(area);
        // A new world for each area, so the pause set by one tap cannot carry into the next.
        BundledScene scene(area);
        scene.frames(5);
        engine::Button* button = pause_button(scene.world);
        // A failed ASSERT leaves the whole test, so the areas after this one would go unchecked.
        ASSERT_NE(button, nullptr) << "no button pauses";
        const quarnel::PointerReach reach = quarnel::reach_by_pointer(scene.world, button->object());
        ASSERT_EQ(reach.problem, "");
        scene.tap(reach.point);
        const auto pauses = scene.world.find_components<PauseScript>();
        ASSERT_EQ(pauses.size(), 1u);
        EXPECT_TRUE(pauses[0]->paused());
        EXPECT_EQ(scene.world.time().time_scale(), 0);
        EXPECT_TRUE(pauses[0]->Pause_canvas->active_in_hierarchy());
        EXPECT_FALSE(button->object().active_in_hierarchy()) << "the pause button shows over its own screen";
    }
}

TEST(AreaScreens, NoSceneShowsPlaceholderText) {
    // Words a developer leaves in a label and a player should never read.
    const std::regex placeholder(R"(title \d|placeholder|lorem|todo|fixme|tidy up|sibling|\bfoo\b|\btest\b)",
                                 std::regex::icase);
    int texts = 0;
    // The scene files are read as plain JSON, without a world, so text on objects that start
    // hidden is checked too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUARNEL_CONTENT_DIR "/scenes")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json scene = nlohmann::json::parse(in);
        std::vector<std::string> found;
        for (const auto& object : scene.at("objects")) collect_texts(object, found);
        // The search ignores case and matches anywhere: "Subtitle 2" fails on "title" and a digit,
        // while "latest" passes because "test" must stand as a whole word.
        for (const std::string& text : found)
            EXPECT_FALSE(std::regex_search(text, placeholder)) << entry.path().filename() << ": \"" << text << "\"";
        texts += static_cast<int>(found.size());
    }
    // Without this, a change of JSON keys that left collect_texts with nothing would let the test
    // pass having checked no text.
    EXPECT_GT(texts, 100) << "the walk found the scenes' texts";
}
