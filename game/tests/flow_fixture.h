// Shared by the flow and services tests: a world over the test content folder,
// driven in fixed frame steps, and the progress HUD that rewards pay into.
#pragma once

#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/tests/run_seconds.h"
#include "engine/ui/text.h"
#include "game/progress/save.h"

inline constexpr float test_frame = 0.02f;

inline engine::WorldConfig test_content() {
    engine::WorldConfig config;
    config.content_dir = std::filesystem::path(QUARNEL_TEST_DATA) / "flow";
    return config;
}

// Loads a scene of the test content and runs the frame that completes it.
inline void open_scene(engine::World& world, const char* name) {
    world.scenes().load(name);
    world.step(test_frame);
}

// Save with its reward sound, counters and no-reward panel, woken as a scene
// load would.
inline Save& add_save(engine::World& world) {
    auto counter = [&](const char* name) {
        engine::SceneObject& o = world.create_object(name);
        o.add_component<engine::Animator>();
        return &o.add_component<engine::Text>();
    };
    engine::SceneObject& holder = world.create_object("Progress");
    holder.set_active(false);
    holder.add_component<engine::AudioSource>();
    Save& save = holder.add_component<Save>();
    save.money_text = counter("MoneyText");
    save.gem_text = counter("GemText");
    save.mission_text = counter("MissionText");
    save.no_reward_panel = world.create_object("NoRewardPanel");
    save.mission_image = world.create_object("Marker");
    holder.set_active(true);
    return save;
}

inline std::size_t error_lines(const engine::Log& log) {
    std::size_t n = 0;
    for (const auto& line : log.lines()) n += line.level == engine::LogLevel::error;
    return n;
}
