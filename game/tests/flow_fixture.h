// Shared by the flow and services tests: a world over the test content folder,
// driven in fixed frame steps.
#pragma once

#include <filesystem>

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

inline constexpr float test_frame = 0.02f;

inline engine::WorldConfig test_content() {
    engine::WorldConfig config;
    config.content_dir = std::filesystem::path(QUARNEL_TEST_DATA) / "flow";
    return config;
}

inline void run_seconds(engine::World& world, float seconds) {
    world.run_frames(static_cast<int>(seconds / test_frame + 0.5f), test_frame);
}

// Loads a scene of the test content and runs the frame that completes it.
inline void open_scene(engine::World& world, const char* name) {
    world.scenes().load(name);
    world.step(test_frame);
}
