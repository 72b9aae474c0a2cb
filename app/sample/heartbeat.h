// Heartbeat: the sample scene's sign of life. It writes a numbered line to the
// log every `interval` seconds of game clock and turns its object about the
// vertical axis.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"

namespace quarnel {

class Heartbeat : public engine::Behaviour {
public:
    std::string message = "heartbeat";
    float interval = 1;  // seconds of game clock
    float spin = 0;      // degrees per second
    int beats = 0;

    void on_enable() override;
    void on_disable() override;
    void on_frame() override;
    void reset() { beats = 0; }

private:
    engine::Routine beat();
    std::uint64_t routine_ = 0;
};

}  // namespace quarnel
