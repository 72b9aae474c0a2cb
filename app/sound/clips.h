// The game's sounds, made in code when the mixer starts: one mono clip per
// name the scene data's AudioSources use. A clip says how it is heard: in
// the world at its object's place, or as a bed and a UI sound that is the
// same wherever the camera is; and what the mixer follows while it plays.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quarnel::sound {

inline constexpr int clip_rate = 22050;  // samples a second

enum class Follows {
    nothing,
    vehicle_speed,  // the pitch rises with the speed of the vehicle the player drives
    own_motion,     // heard only while its object moves (footsteps)
};

struct Clip {
    std::vector<std::int16_t> samples;
    bool positional = false;
    float reach = 6;  // world units within which a positional clip is heard at its volume
    Follows follows = Follows::nothing;
};

// Every name a clip is made for, in the order of the table.
std::vector<std::string_view> clip_names();
// Empty for a name no clip is made for.
std::optional<Clip> make_clip(std::string_view name);

}  // namespace quarnel::sound
