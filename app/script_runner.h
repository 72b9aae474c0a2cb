// Drives a world with script commands and writes the transcript: each command
// as it runs, what it prints, and every failure with its line. A failed
// command or expectation is counted and the run goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/core/world.h"

namespace quarnel {

// What a script's frames and pointer go through: headless, the world itself;
// in the window, its own frame and its own input path, so a script clicks as
// the player does.
struct ScriptHost {
    std::function<void(double seconds)> frame;            // runs one frame of that time
    std::function<void(const script::Pointer&)> pointer;  // feeds one pointer command
    std::function<void(const script::Touch&)> touch;      // feeds one finger
};

class ScriptRunner {
public:
    // Builds a new world starting at the scene for `restart`, the old one
    // torn down first, and hands it back; the runner then runs its first frame.
    using Restarter = std::function<engine::World&(const std::string& scene)>;

    ScriptRunner(engine::World& world, double frame_seconds, std::ostream& transcript, ScriptHost host = {});

    // Without one, `restart` fails and the run goes on.
    void set_restarter(Restarter restarter) { restarter_ = std::move(restarter); }
    engine::World& world() const { return *world_; }

    void run(const std::vector<script::Command>& commands);
    void run(const script::Command& command);
    void run_frames(int count);
    void run_frames(int count, double seconds);
    // From now on, in this world and those after a restart, every full-screen
    // ad waits for the player, who skips it as soon as it is up.
    void skip_ads();

    int failures() const { return failures_; }
    int expectations() const { return expectations_; }

private:
    struct Step;  // runs one command; throws Failed

    void feed(const script::Pointer& pointer);
    void feed(const script::Touch& touch);
    // Down at a point for a frame, up for the next, as a finger taps.
    void tap(engine::Vec2 point);
    void report(const script::Command& command, const std::string& what);
    std::string frame_tag() const;
    void skip_ad_on_screen();

    engine::World* world_;
    Restarter restarter_;
    double frame_seconds_;
    std::ostream& out_;
    ScriptHost host_;
    std::vector<std::string> keys_to_release_;
    bool skip_ads_ = false;
    int failures_ = 0;
    int expectations_ = 0;
};

}  // namespace quarnel
