// What a sound is to the player, so that each kind has a volume of its own:
// a button's click or a coin is an effect, a tune is music, the hum of a
// street or birdsong is ambience.
#pragma once

#include <array>
#include <utility>

#include "engine/core/field_codecs.h"

namespace engine {

enum class SoundKind { effects, music, ambience };

inline constexpr std::size_t sound_kind_count = 3;

template <>
struct EnumNames<SoundKind> {
    static constexpr std::array<std::pair<SoundKind, const char*>, sound_kind_count> names{{
        {SoundKind::effects, "effects"},
        {SoundKind::music, "music"},
        {SoundKind::ambience, "ambience"},
    }};
};

}  // namespace engine
