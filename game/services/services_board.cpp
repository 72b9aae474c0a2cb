/*
 * Fills the achievements and leaderboard panels from the record held by the game services, then
 * swaps the buttons for the chosen panel; Back reverses the swap. PlayService supplies the
 * identifiers used to look up entries, and Save supplies the count of finished missions. Both
 * panels need a PlayService in place, while a missing Save merely counts as no missions finished.
 * Texts are written only when a panel is opened, so an open panel does not follow later changes.
 */
#include "game/services/services_board.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/sdk/game_services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progress/mission_achievements.h"
#include "game/progress/save.h"
#include "game/services/play_service.h"

namespace {

const engine::Color unlocked_colour{1, 0.82f, 0.25f, 1};
const engine::Color locked_colour{0.6f, 0.62f, 0.68f, 1};

constexpr const char* posted_when = "Your gems are posted each time you pause";

// Only exactly 1 takes the singular: 0 gives "0 gems".
std::string gems(std::int64_t count) { return std::to_string(count) + (count == 1 ? " gem" : " gems"); }

}  // namespace

// Compares addresses, so the argument must be one of the two panel objects themselves; that one is
// switched on and the other off.
void ServicesBoard::show(engine::SceneObject& panel) {
    buttons->set_active(false);
    achievements_panel->set_active(&panel == &*achievements_panel);
    leaderboard_panel->set_active(&panel == &*leaderboard_panel);
}

void ServicesBoard::ShowAchievements() {
    const PlayService& play = *PlayService::inst;
    const std::string* ids[] = {&play.achievement_1, &play.achievement_2, &play.achievement_3, &play.achievement_4,
                                &play.achievement_5};
    const engine::ServicesRecord& record = world().service<engine::GameServices>().record();
    const std::int32_t finished = Save::save ? Save::save->mission_int : 0;
    for (std::size_t i = 0; i < achievement_missions.size(); ++i) {
        // An achievement with no entry in the record counts as not unlocked.
        auto kept = record.achievements.find(*ids[i]);
        const bool unlocked = kept != record.achievements.end() && kept->second.unlocked;
        // The record outranks the local count, so an unlocked achievement stays unlocked even with
        // 0 missions finished here. Otherwise, with 6 needed, 4 finished reads "locked, 4 of 6
        // done" and 6 finished reads as done but awaiting sign-in.
        const std::int32_t needed = achievement_missions[i];
        const std::string goal = "Finish " + std::to_string(needed) + " missions";
        // Done but not unlocked: the platform has not heard of it, which takes a signed-in player.
        const std::string state =
            unlocked             ? "unlocked"
            : finished >= needed ? "done, unlocks once signed in"
                                 : "locked, " + std::to_string(finished) + " of " + std::to_string(needed) + " done";
        // The scene may provide fewer texts or icons than there are achievements; the surplus
        // achievements are then left out of that list.
        if (i < achievement_texts.size()) achievement_texts[i]->text = goal + ": " + state;
        if (i < achievement_icons.size()) {
            achievement_icons[i]->sprite = unlocked ? "icon:trophy" : "icon:lock";
            achievement_icons[i]->color = unlocked ? unlocked_colour : locked_colour;
        }
    }
    show(*achievements_panel);
}

void ServicesBoard::ShowLeaderboard() {
    const engine::ServicesRecord& record = world().service<engine::GameServices>().record();
    auto kept = record.leaderboards.find(PlayService::inst->leaderboard_top_players);
    std::vector<std::string> lines;
    // An entry without any posts is treated like a missing one, so its best and latest scores are
    // not shown as if they were real.
    if (kept == record.leaderboards.end() || kept->second.posts == 0) {
        // The blank middle line overwrites a score left there by an earlier opening.
        lines = {"No score posted yet", "", posted_when};
    } else {
        const engine::LeaderboardRecord& board = kept->second;
        lines = {"Your best: " + gems(board.best), "Last posted: " + gems(board.latest), posted_when};
    }
    // Stops at the shorter list: a fourth text would keep its content, and with two texts the
    // posting hint is dropped.
    for (std::size_t i = 0; i < leaderboard_texts.size() && i < lines.size(); ++i)
        leaderboard_texts[i]->text = lines[i];
    show(*leaderboard_panel);
}

// Switches both panels off, so it need not know which one was open.
void ServicesBoard::Back() {
    achievements_panel->set_active(false);
    leaderboard_panel->set_active(false);
    buttons->set_active(true);
}

static const engine::Registration<ServicesBoard> registration("ServicesBoard", [](auto& c) {
    c.field("buttons", &ServicesBoard::buttons);
    c.field("achievements_panel", &ServicesBoard::achievements_panel);
    c.field("leaderboard_panel", &ServicesBoard::leaderboard_panel);
    c.field("achievement_texts", &ServicesBoard::achievement_texts);
    c.field("achievement_icons", &ServicesBoard::achievement_icons);
    c.field("leaderboard_texts", &ServicesBoard::leaderboard_texts);
    c.op("ShowAchievements", &ServicesBoard::ShowAchievements);
    c.op("ShowLeaderboard", &ServicesBoard::ShowLeaderboard);
    c.op("Back", &ServicesBoard::Back);
});
