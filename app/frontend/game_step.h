// One fixed step of the game as a front end runs it, shared by the window and
// the browser page so that both feed, record and step the world alike.
#pragma once

#include <chrono>

#include "app/frontend/input_mapper.h"
#include "app/input_recorder.h"
#include "engine/core/world.h"
#include "engine/platform/frame_timings.h"

namespace quarnel::frontend {

// The frame's mouse motion goes to its first step, so a later step of the
// same frame sees none; `recorder`, when given, writes the step's input.
// The step's own time goes to the performance readout.
inline void step_game(engine::World& world, InputMapper& input, InputRecorder* recorder, double seconds) {
    input.finish_frame();
    if (recorder) recorder->before_step(world);
    const auto started = std::chrono::steady_clock::now();
    world.step(static_cast<float>(seconds));
    world.service<engine::FrameTimings>().step_ran(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    if (recorder) recorder->after_step(world, seconds);
}

}  // namespace quarnel::frontend
