// A piece of street for the vehicle tests: the traffic manager with the
// player as its player reference, and the progress store that owns the
// vehicles. Frames are fixed steps of 0.02 s.
#pragma once

#include <string>

#include "engine/core/world.h"
#include "engine/packages/traffic/traffic_manager.h"
#include "engine/physics/collider.h"
#include "game/progress/save.h"
#include "game/tests/progress_hud.h"

struct Street {
    static constexpr float frame_seconds = 0.02f;

    engine::World world{ProgressHud::config()};
    ProgressHud hud{world};
    Save& save = hud.make_save();
    engine::SceneObject& player = object("Player");
    engine::TrafficManager& traffic = world.create_object("Traffic").add_component<engine::TrafficManager>();

    Street() {
        player.set_tag("Player");
        traffic.player = player;
    }

    engine::SceneObject& object(const std::string& name, engine::Vec3 at = {}) {
        engine::SceneObject& o = world.create_object(name);
        o.transform().set_position(at);
        return o;
    }

    // A collider of a tagged object, to send trigger and collision events with.
    engine::BoxCollider& touching(const std::string& name, const std::string& tag, engine::Vec3 at = {}) {
        engine::SceneObject& o = object(name, at);
        o.set_tag(tag);
        return o.add_component<engine::BoxCollider>();
    }

    using enum engine::TriggerPhase;
    void touch(engine::Behaviour& b, engine::Collider& by, engine::TriggerPhase phase) {
        world.send_trigger(b.object(), by, phase);
    }

    void frame() { world.step(frame_seconds); }
    void run_seconds(float seconds) {
        world.run_frames(static_cast<int>(seconds / frame_seconds + 0.5f), frame_seconds);
    }

    std::size_t errors() {
        std::size_t n = 0;
        for (const auto& line : world.log().lines()) n += line.level == engine::LogLevel::error;
        return n;
    }
};
