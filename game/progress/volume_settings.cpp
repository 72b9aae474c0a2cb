/*
 * Reads and writes one integer level per sound kind in the settings store, and turns it into a
 * listener volume and a percentage text. A table row ties each kind to its key, label, first level
 * and text field, so the button methods share a single path. A press goes through change, which
 * stores and flushes the new level; apply then reads it back through level. Waking runs the same
 * apply for every row.
 */
#include "game/progress/volume_settings.h"

#include <algorithm>
#include <string>

#include "engine/audio/listener.h"
#include "engine/core/registration.h"
#include "engine/core/settings_store.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace {

struct KindRow {
    engine::SoundKind kind;
    const char* key;  // in the progress store
    const char* label;
    std::int32_t first_level;  // before the player ever changed it
    engine::Ref<engine::Text> VolumeSettings::*text;
};

// Music starts a little under the rest, so that it sits behind the game.
const std::array<KindRow, engine::sound_kind_count> rows{{
    {engine::SoundKind::music, "volumeMusic", "Music", 8, &VolumeSettings::music_text},
    {engine::SoundKind::effects, "volumeEffects", "Effects", 10, &VolumeSettings::effects_text},
    {engine::SoundKind::ambience, "volumeAmbience", "Ambience", 10, &VolumeSettings::ambience_text},
}};

// The result of the search is dereferenced unchecked, so every sound kind needs its row in the
// table.
const KindRow& row_of(engine::SoundKind kind) {
    return *std::find_if(rows.begin(), rows.end(), [kind](const KindRow& r) { return r.kind == kind; });
}

}  // namespace

std::int32_t VolumeSettings::level(engine::SoundKind kind) const {
    const KindRow& row = row_of(kind);
    const engine::SettingsStore& store = world().settings();
    if (!store.has_key(row.key)) return row.first_level;
    return std::clamp(store.get_int(row.key), 0, steps);  // an edited file cannot go past the ends
}

void VolumeSettings::on_wake() {
    for (const KindRow& row : rows) apply(row.kind);
}

void VolumeSettings::change(engine::SoundKind kind, std::int32_t by) {
    // Clamping makes a press at either end harmless: music with nothing stored goes from 8 to 9,
    // while a further step up from 10 stays 10.
    const std::int32_t to = std::clamp(level(kind) + by, 0, steps);
    world().settings().set_int(row_of(kind).key, to);
    world().settings().flush();
    // Must follow set_int, because apply takes the level from the store and not from an argument.
    apply(kind);
}

void VolumeSettings::apply(engine::SoundKind kind) {
    const KindRow& row = row_of(kind);
    const std::int32_t at = level(kind);
    // The cast comes before the division: level 8 gives 0.8, where integer division would give 0.
    // The text below multiplies by 100 first for the same reason, giving 80%.
    world().service<engine::AudioListener>().set_kind_volume(kind, static_cast<float>(at) / steps);
    if (const engine::Ref<engine::Text>& text = this->*row.text)
        text->text = std::string(row.label) + " " + std::to_string(at * 100 / steps) + "%";
}

static const engine::Registration<VolumeSettings> registration("VolumeSettings", [](auto& c) {
    c.field("music_text", &VolumeSettings::music_text);
    c.field("effects_text", &VolumeSettings::effects_text);
    c.field("ambience_text", &VolumeSettings::ambience_text);
    c.op("MusicUp", &VolumeSettings::MusicUp);
    c.op("MusicDown", &VolumeSettings::MusicDown);
    c.op("EffectsUp", &VolumeSettings::EffectsUp);
    c.op("EffectsDown", &VolumeSettings::EffectsDown);
    c.op("AmbienceUp", &VolumeSettings::AmbienceUp);
    c.op("AmbienceDown", &VolumeSettings::AmbienceDown);
});
