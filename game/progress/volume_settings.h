// VolumeSettings: the player's volume for each kind of sound (music, effects,
// ambience), in steps of a tenth, kept in the progress store so that a
// restart keeps them. Every scene that carries it applies the kept volumes
// when it starts; the pause screen's buttons change them and its texts show
// them. The texts are optional: the menu only applies.
#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/sound_kind.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

class VolumeSettings : public engine::Behaviour {
public:
    static constexpr std::int32_t steps = 10;  // a level is 0 (silent) to 10 (full)

    engine::Ref<engine::Text> music_text;
    engine::Ref<engine::Text> effects_text;
    engine::Ref<engine::Text> ambience_text;

    void on_wake() override;

    void MusicUp() { change(engine::SoundKind::music, 1); }
    void MusicDown() { change(engine::SoundKind::music, -1); }
    void EffectsUp() { change(engine::SoundKind::effects, 1); }
    void EffectsDown() { change(engine::SoundKind::effects, -1); }
    void AmbienceUp() { change(engine::SoundKind::ambience, 1); }
    void AmbienceDown() { change(engine::SoundKind::ambience, -1); }

    std::int32_t level(engine::SoundKind kind) const;

private:
    void change(engine::SoundKind kind, std::int32_t by);
    void apply(engine::SoundKind kind);
};
