/*
 * Holds the player's progress in plain public fields and mirrors them to the settings store.
 * on_wake publishes the instance and loads the fields, on_start places the progress marker, and
 * on_frame writes all the fields back, so other code just changes a field and the next frame
 * stores it. The same pass refreshes the counters and reports earned achievements. The remaining
 * methods give feedback on rewards or pass ad requests on. A single key table drives loading,
 * storing and resetting, so the three can't drift apart.
 */
#include "game/progress/save.h"

#include <algorithm>
#include <span>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/core/settings_store.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/progress/balance.h"
#include "game/progress/mission_achievements.h"
#include "game/progress/money_format.h"
#include "game/services/ad.h"
#include "game/services/play_service.h"

namespace {

// Ties a settings key to a field through a member pointer, so one loop can serve all of them.
struct StoredInt {
    const char* key;
    std::int32_t Save::*field;
};

// In the order they are read on wake. The per-frame pass writes all but the
// last two before it sets the counters, and those two after.
constexpr StoredInt stored_ints[] = {
    {"ind1", &Save::ind1},   {"ind2", &Save::ind2},   {"ind3", &Save::ind3},   {"ind4", &Save::ind4},
    {"mis1", &Save::mis1},   {"mis2", &Save::mis2},   {"mis3", &Save::mis3},   {"mis4", &Save::mis4},
    {"mis5", &Save::mis5},   {"mis6", &Save::mis6},   {"mis7", &Save::mis7},   {"mis8", &Save::mis8},
    {"mis9", &Save::mis9},   {"mis10", &Save::mis10}, {"mis11", &Save::mis11}, {"mis12", &Save::mis12},
    {"mis13", &Save::mis13}, {"mis14", &Save::mis14}, {"mis15", &Save::mis15}, {"mission", &Save::mission_int},
    {"money", &Save::money}, {"gem", &Save::gem},
};
// These counts split the table by position: 20 entries, then money and gem. A new entry goes
// before those two and raises the 20, otherwise it is left out of the writes.
constexpr std::span<const StoredInt> written_before_counters = std::span(stored_ints).first(20);
constexpr std::span<const StoredInt> written_after_counters = std::span(stored_ints).last(2);

constexpr int mission_count = 15;
constexpr float marker_travel = 396;  // local x from no missions finished to all of them
constexpr std::int32_t video_reward = 10000;
constexpr float no_reward_notice_seconds = 1;
constexpr float skipped_notice_seconds = 2.5f;  // long enough to read

// Expects the animator on the same object as the counter's text.
void fire_play(const engine::Ref<engine::Text>& counter, const char* label) {
    engine::Ref<engine::Animator> animator{label};
    animator = counter->object().get_component<engine::Animator>();
    animator->set_trigger("play");
}

void play_reward_sound(const engine::SceneObject& holder) {
    engine::required_component<engine::AudioSource>(holder, "Save reward sound (audio source)").play();
}

void write(engine::SettingsStore& store, const Save& save, std::span<const StoredInt> values) {
    for (const StoredInt& value : values) store.set_int(value.key, save.*value.field);
}

}  // namespace

void Save::slid() {
    // Clamped so that a count above 15 leaves the marker at the end. With 5 finished, t is 1/3 and
    // the marker stands 132 to the right of its start.
    const float t = std::clamp(static_cast<float>(mission_int) / mission_count, 0.0f, 1.0f);
    engine::Transform& marker = mission_image->transform();
    // Keeps the height the scene gave it. Needs `xcord` and `ycord`, which on_start sets.
    marker.set_local_position({xcord + (ycord - xcord) * t, marker.local_position().y, 0});
}

void Save::RewardSucces() {
    // Stops at the 32-bit maximum instead of wrapping. The new balance reaches the store with the
    // next on_frame.
    add_to_balance(money, video_reward);
    play_reward_sound(object());
    fire_play(money_text, "Save.money_text animator");
}

void Save::RewardUnsucces() {
    no_reward_panel->set_active(true);
    // Scheduled by name, the one pan() is registered under below; a rename has to change both.
    schedule("pan", no_reward_notice_seconds);
}

void Save::pan() { no_reward_panel->set_active(false); }

void Save::RewardSkipped() {
    // This panel is optional, unlike `no_reward_panel`, which is used unchecked.
    if (!skipped_panel) return;
    skipped_panel->set_active(true);
    start_routine(hide_skipped_panel());
}

engine::Routine Save::hide_skipped_panel() {
    co_await engine::wait_seconds(skipped_notice_seconds);
    skipped_panel->set_active(false);
}

// Animation only: the balances are the caller's to change.
void Save::plus_money_gem() {
    fire_play(money_text, "Save.money_text animator");
    fire_play(gem_text, "Save.gem_text animator");
}

// Leaves `gem` as it is; whoever awards the gem adds it.
void Save::plus_gem() {
    play_reward_sound(object());
    fire_play(gem_text, "Save.gem_text animator");
}

void Save::RewardVideo() {
    // Does nothing when there is no Ad instance.
    if (Ad* ad = Ad::ad.try_get()) ad->AdReward();
}

void Save::Ad_Primary() {
    if (Ad* ad = Ad::ad.try_get()) ad->AdPrimary();
}

void Save::Ad_Secondary() {
    if (Ad* ad = Ad::ad.try_get()) ad->AdSecondary();
}

void Save::on_wake() {
    save = this;
    const engine::SettingsStore& store = world().settings();
    // Replaces whatever values the scene gave these fields. It has to come before the first
    // on_frame, which would otherwise write the scene's values over the saved progress.
    for (const StoredInt& value : stored_ints) this->*value.field = store.get_int(value.key);
    no_reward_panel->set_active(false);
    if (skipped_panel) skipped_panel->set_active(false);
}

void Save::on_start() {
    // Read before slid() moves the marker; taken later, the moved position would pass for the
    // start of the track.
    xcord = mission_image->transform().local_position().x;
    ycord = xcord + marker_travel;
    slid();
}

void Save::on_frame() {
    engine::SettingsStore& store = world().settings();
    if (reset_all) {
        // Clears all 22 stored fields; the writes further down put the zeros in the store in this
        // same frame, and clearing the flag keeps later progress from being wiped.
        for (const StoredInt& value : stored_ints) this->*value.field = 0;
        reset_all = false;
    } else if (PlayService* play = PlayService::inst.try_get()) {
        // A step of its own too: whatever the services do, the store below is written.
        world().guarded(*this, "on_frame", [&] {
            // In the order of the achievement thresholds. There are five of each, so the earned
            // count can't run past the end of this array.
            const std::string* ids[] = {&play->achievement_1, &play->achievement_2, &play->achievement_3,
                                        &play->achievement_4, &play->achievement_5};
            // Goes through all the earned ones on each frame, not just new ones: with 7 missions
            // finished, the first two ids are passed every time.
            for (int i = 0; i < mission_achievements_earned(mission_int); ++i) play->GetAchiev(*ids[i]);
        });
    }
    // Stays outside the guarded steps, so a counter that fails can't hold up saving.
    write(store, *this, written_before_counters);
    // Each counter is a step of its own: a missing one leaves the others and
    // the store writes still to happen.
    world().guarded(*this, "on_frame", [&] { money_text->text = format_money(money); });
    // Plain digits, whereas money gets its thousands grouped.
    world().guarded(*this, "on_frame", [&] { gem_text->text = std::to_string(gem); });
    world().guarded(*this, "on_frame", [&] { mission_text->text = std::to_string(mission_int); });
    write(store, *this, written_after_counters);
    // Once per frame, after both writes, so that it covers the whole table.
    store.flush();
}

static const engine::Registration<Save> registration("Save", [](auto& c) {
    c.field("money", &Save::money);
    c.field("gem", &Save::gem);
    c.field("ind1", &Save::ind1);
    c.field("ind2", &Save::ind2);
    c.field("ind3", &Save::ind3);
    c.field("ind4", &Save::ind4);
    c.field("money_text", &Save::money_text);
    c.field("gem_text", &Save::gem_text);
    c.field("ind_panel", &Save::ind_panel);
    c.field("no_reward_panel", &Save::no_reward_panel);
    c.field("skipped_panel", &Save::skipped_panel);
    c.field("reset_all", &Save::reset_all);
    c.field("mis1", &Save::mis1);
    c.field("mis2", &Save::mis2);
    c.field("mis3", &Save::mis3);
    c.field("mis4", &Save::mis4);
    c.field("mis5", &Save::mis5);
    c.field("mis6", &Save::mis6);
    c.field("mis7", &Save::mis7);
    c.field("mis8", &Save::mis8);
    c.field("mis9", &Save::mis9);
    c.field("mis10", &Save::mis10);
    c.field("mis11", &Save::mis11);
    c.field("mis12", &Save::mis12);
    c.field("mis13", &Save::mis13);
    c.field("mis14", &Save::mis14);
    c.field("mis15", &Save::mis15);
    // The store knows this one as "mission"; the scene uses the field's own name.
    c.field("mission_int", &Save::mission_int);
    c.field("mission_text", &Save::mission_text);
    c.field("mission_image", &Save::mission_image);
    // on_frame doesn't move the marker, so a change in the mission count shows there once this has
    // been called.
    c.op("slid", &Save::slid);
    c.op("RewardSucces", &Save::RewardSucces);
    c.op("RewardUnsucces", &Save::RewardUnsucces);
    c.op("RewardSkipped", &Save::RewardSkipped);
    c.op("pan", &Save::pan);
    c.op("plus_money_gem", &Save::plus_money_gem);
    c.op("plus_gem", &Save::plus_gem);
    c.op("RewardVideo", &Save::RewardVideo);
    c.op("Ad_Primary", &Save::Ad_Primary);
    c.op("Ad_Secondary", &Save::Ad_Secondary);
});
