// The world's state as canonical text, and its hash, so that a test can pin
// the outcome of a run: every object's path and active flag, its local
// transform rounded to 1e-4, and the registered fields of its components.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/world.h"

namespace quarnel {

std::string world_state_text(const engine::World& world);
std::uint64_t world_state_hash(const engine::World& world);
std::string hash_hex(std::uint64_t hash);  // 16 hex digits

}  // namespace quarnel
