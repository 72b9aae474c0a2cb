// The progress HUD of a gameplay scene, built in code: Save with its reward
// sound, the three counters with their animators, the no-reward panel and the
// progress marker. The counters' animation set is in the test data, so the
// world's content folder must be QUARNEL_TEST_DATA.
#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/progress/save.h"

struct ProgressHud {
    static constexpr float marker_start_x = 100;

    static engine::WorldConfig config() {
        engine::WorldConfig config;
        config.content_dir = QUARNEL_TEST_DATA;
        return config;
    }

    explicit ProgressHud(engine::World& world) : world(world) {}

    engine::World& world;
    engine::SceneObject& holder = world.create_object("Progress");
    engine::Text* money_text = counter("MoneyText");
    engine::Text* gem_text = counter("GemText");
    engine::Text* mission_text = counter("MissionText");
    engine::SceneObject& panel = world.create_object("NoRewardPanel");
    engine::SceneObject& marker = world.create_object("Marker");

    // Wakes it with its references set, as a scene load would.
    Save& make_save(bool with_counters = true) {
        holder.set_active(false);
        holder.add_component<engine::AudioSource>().play_on_wake = false;
        Save& save = holder.add_component<Save>();
        if (with_counters) {
            save.money_text = money_text;
            save.gem_text = gem_text;
            save.mission_text = mission_text;
        }
        save.no_reward_panel = panel;
        save.mission_image = marker;
        marker.transform().set_local_position({marker_start_x, 30, 4});
        holder.set_active(true);
        return save;
    }

    engine::AudioSource& reward_sound() const { return *holder.get_component<engine::AudioSource>(); }
    static bool played(const engine::Text* counter) {
        return counter->object().get_component<engine::Animator>()->get_bool("play");
    }

private:
    engine::Text* counter(const char* name) {
        engine::SceneObject& o = world.create_object(name);
        o.add_component<engine::Animator>().set_controller("counter");
        return &o.add_component<engine::Text>();
    }
};
