// The gym of the test data, loaded from scene data: the three stations, the
// fitness moves, the player with its "Target" trigger object, the follow
// camera, the gem payer (an animation event per second) and the progress
// store. The player walks by being put down somewhere; the physics step of
// the next frame reports what it entered and left. Controls are pressed as
// the player presses them, so a hidden one cannot be.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/packages/character/character_input.h"
#include "engine/tests/log_problems.h"
#include "engine/ui/button.h"
#include "game/progress/save.h"
#include "game/tests/progress_hud.h"
#include "game/tests/walk_to.h"

struct GymScene : ::testing::Test {
    static constexpr float frame = 0.02f;
    static constexpr engine::Vec3 outside{0, 0, -20};

    engine::World world{ProgressHud::config()};
    engine::SceneObject& player = load();

    // Any object, inactive ones included, by its path in the scene.
    engine::SceneObject& object(const char* path) const {
        engine::SceneObject* found = world.find_path(path);
        if (!found) throw std::runtime_error(std::string("the gym has no ") + path);
        return *found;
    }
    bool shown(const char* path) const { return object(path).active_in_hierarchy(); }
    void press(const char* path) const { object(path).get_component<engine::Button>()->press(); }

    void walk_to(engine::Vec3 place) { ::walk_to(world, player, place, frame); }
    void run_seconds(float seconds) { world.run_frames(static_cast<int>(seconds / frame + 0.5f), frame); }

    engine::Animator& animator() const { return *player.get_component<engine::Animator>(); }
    bool can_walk() const { return player.get_component<engine::CharacterInput>()->enabled(); }
    int gems() const { return Save::save->gem; }

private:
    engine::SceneObject& load() {
        world.scenes().load("gym");
        world.step(frame);
        return object("Player");
    }
};
