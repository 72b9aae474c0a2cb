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
    std::function<void()> frame;                         // runs one frame
    std::function<void(const script::Pointer&)> pointer;  // feeds one pointer command
};

class ScriptRunner {
public:
    ScriptRunner(engine::World& world, double frame_seconds, std::ostream& transcript, ScriptHost host = {});

    void run(const std::vector<script::Command>& commands);
    void run(const script::Command& command);
    void run_frames(int count);

    int failures() const { return failures_; }
    int expectations() const { return expectations_; }

private:
    struct Step;  // runs one command; throws Failed

    void report(const script::Command& command, const std::string& what);
    std::string frame_tag() const;

    engine::World& world_;
    double frame_seconds_;
    std::ostream& out_;
    ScriptHost host_;
    std::vector<std::string> keys_to_release_;
    int failures_ = 0;
    int expectations_ = 0;
};

}  // namespace quarnel
