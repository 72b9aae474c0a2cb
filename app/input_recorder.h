// Writes what a player does as an input-only script that `quarnel play
// --script` replays to the same world: first the header (build and content,
// scene, seed, frame time, screen and display, the data folder it started
// from), then for every game step the input that changed (keys, axes, the
// pointer and its buttons, fingers, the screen's size), the steps themselves
// counted into `frames` lines, with `at S` only for a step that was not of
// the fixed frame time.
//
// It reads the input the engine latched in each step, so it records the same
// whatever front end fed it (the window's events, a script, a browser).
#pragma once

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/play_command.h"
#include "app/script.h"
#include "engine/core/world.h"

namespace quarnel {

class InputRecorder {
public:
    // `header` gives the scene, seed, frame time, build, content and data;
    // the screen and display are the world's as its first step begins.
    InputRecorder(std::ostream& out, script::Header header);

    // Around every step of the world, the first (the scene's loading frame,
    // which a replay runs before its script) included.
    void before_step(engine::World& world);
    void after_step(engine::World& world, double seconds);
    // Writes the steps still counted; the script is complete after it.
    void finish();

    int frames() const { return frames_; }  // after the loading frame

private:
    struct Seen {
        std::set<std::string> keys;
        std::map<std::string, float, std::less<>> axes;
        bool buttons[3] = {};
        script::Screen screen{0, 0};
    };

    void write_header(engine::World& world);
    void note_input(const engine::Input& input);
    void write_counted_frames();

    std::ostream& out_;
    script::Header header_;
    double frame_seconds_;
    Seen seen_;
    std::vector<std::string> changes_;  // the lines due before the next step
    int counted_ = 0;                   // steps not yet written
    int frames_ = 0;
    int flushed_at_ = 0;
    bool started_ = false;  // the header is written
    bool loaded_ = false;   // the loading frame is over
};

}  // namespace quarnel
