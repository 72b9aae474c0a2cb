/*
 * Steps through the hints in a fixed order, with the settings store as the record of what is done.
 * Each frame picks the first hint whose key is not 1, notes the player's position and the view's
 * heading when that hint changes, and sets the key once done() holds. The next hint therefore
 * comes up on the following frame.
 */
#include "game/flow/first_play_hints.h"

#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/settings_store.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/progress/save.h"

namespace {

constexpr int hint_count = 3;

float heading_of(const engine::SceneObject& o) {
    const engine::Vec3 f = o.transform().forward();
    // Degrees from the z axis towards x: a forward of (1, 0, 0) gives 90.
    return std::atan2(f.x, f.z) * 57.29578f;
}

}  // namespace

int FirstPlayHints::due() const {
    int hint = 0;
    while (hint < hint_count && world().settings().get_int(keys[hint]) == 1) ++hint;
    return hint;
}

bool FirstPlayHints::done(int hint) const {
    switch (hint) {
        case 0: {
            engine::Vec3 walked = player->transform().position() - shown_at_;
            // Height is left out, so a fall or a climb on the spot is not walking.
            walked.y = 0;
            return walked.length() >= steps_to_walk;
        }
        case 1:
            // A turn to either side counts, measured from the heading noted when the hint came up.
            return std::abs(engine::delta_angle(shown_heading_, heading_of(*view))) >= degrees_to_turn;
        default: {
            const Save* save = Save::save.try_get();
            return save && save->ind_panel;
        }
    }
}

const std::string& FirstPlayHints::words(int hint, bool touch) const {
    const std::string* table[hint_count][2] = {
        {&move_keys, &move_touch}, {&look_keys, &look_touch}, {&mission_keys, &mission_touch}};
    return *table[hint][touch ? 1 : 0];
}

void FirstPlayHints::on_frame() {
    constexpr int mission_hint = 2;  // a mission started is that hint's lesson learnt, shown or not
    if (done(mission_hint)) world().settings().set_int(keys[mission_hint], 1);
    const int hint = due();
    // shown_ starts at -1, so the first frame notes a starting point before done() measures a walk
    // or a turn from it.
    if (hint != shown_) {
        shown_ = hint;
        shown_at_ = player->transform().position();
        shown_heading_ = heading_of(*view);
    }
    panel->set_active(hint < hint_count);
    // At 3 there is no entry left to read in keys or in the table of words().
    if (hint == hint_count) return;
    text->text = words(hint, world().input().touch_last_used());
    if (done(hint)) world().settings().set_int(keys[hint], 1);
}

static const engine::Registration<FirstPlayHints> registration("FirstPlayHints", [](auto& c) {
    c.field("player", &FirstPlayHints::player);
    c.field("view", &FirstPlayHints::view);
    c.field("panel", &FirstPlayHints::panel);
    c.field("text", &FirstPlayHints::text);
    c.field("move_keys", &FirstPlayHints::move_keys);
    c.field("move_touch", &FirstPlayHints::move_touch);
    c.field("look_keys", &FirstPlayHints::look_keys);
    c.field("look_touch", &FirstPlayHints::look_touch);
    c.field("mission_keys", &FirstPlayHints::mission_keys);
    c.field("mission_touch", &FirstPlayHints::mission_touch);
});
