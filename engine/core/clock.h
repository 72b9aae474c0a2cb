// The game clock. `frame_seconds` is the real step times the time scale (0.02
// during physics steps); the game clock sums it and stops while the scale is 0.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    static constexpr float physics_step = 0.02f;

    float frame_seconds() const { return delta_; }
    float unscaled_frame_seconds() const { return unscaled_delta_; }
    float time() const { return static_cast<float>(time_); }
    double time_exact() const { return time_; }
    float unscaled_time() const { return static_cast<float>(unscaled_time_); }
    double unscaled_time_exact() const { return unscaled_time_; }
    float time_scale() const { return time_scale_; }
    void set_time_scale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }
    std::uint64_t frame() const { return frame_; }
    bool in_physics_step() const { return in_physics_; }

private:
    friend class World;
    double time_ = 0;
    double unscaled_time_ = 0;
    float delta_ = 0;
    float unscaled_delta_ = 0;
    float frame_delta_ = 0;
    float time_scale_ = 1;
    std::uint64_t frame_ = 0;
    bool in_physics_ = false;
};

}  // namespace engine
