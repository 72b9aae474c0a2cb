/*
 * Signs the player in when the scene starts, then reports the gem count and the achievements
 * already earned, so progress made while signed out catches up. Both reports read Save and can be
 * called again at any time; without a Save they do nothing. Results come back through callbacks,
 * which only write to the log.
 */
#include "game/services/play_service.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/sdk/game_services.h"
#include "game/progress/mission_achievements.h"
#include "game/progress/save.h"

static engine::GameServices& services(engine::World& world) { return world.service<engine::GameServices>(); }

void PlayService::on_start() {
    // Taken over on every start, because each scene brings its own instance.
    inst = this;
    services(world()).activate();
    services(world()).authenticate(*this, [this](bool success) { signed_in(success); });
}

void PlayService::signed_in(bool success) {
    if (!success) {
        log().info("Unsuccess");
        return;
    }
    log().info("Success");
    Report_Gem();
    Report_Achiev();
}

void PlayService::GetAchiev(const std::string& id) {
    // 100.0 is complete progress, so an achievement is reported as done in one step, never in
    // part.
    services(world()).report_progress(*this, id, 100.0, [this, id](bool success) {
        if (success) log().info("Achiev gotten" + id);
    });
}

void PlayService::Report_Achiev() {
    if (!Save::save) return;
    const std::string* ids[] = {&achievement_1, &achievement_2, &achievement_3, &achievement_4, &achievement_5};
    // Pairs ids and mission counts by index, so both lists must keep the same order and the counts
    // may not outnumber the ids. With 7 missions finished, achievements 1 and 2 are reported, and
    // reported again on each later call.
    for (std::size_t i = 0; i < achievement_missions.size(); ++i)
        if (Save::save->mission_int >= achievement_missions[i]) GetAchiev(*ids[i]);
}

void PlayService::Report_Gem() {
    if (!Save::save) return;
    const std::int64_t score = Save::save->gem;
    services(world()).report_score(*this, score, leaderboard_top_players, [this](bool success) {
        if (success) log().info("success leaderboard");
    });
}

void PlayService::Show_leaderboard() { services(world()).show_leaderboard_ui(); }
void PlayService::Show_achievements() { services(world()).show_achievements_ui(); }

static const engine::Registration<PlayService> registration("PlayService", [](auto& c) {
    c.field("achievement_1", &PlayService::achievement_1);
    c.field("achievement_2", &PlayService::achievement_2);
    c.field("achievement_3", &PlayService::achievement_3);
    c.field("achievement_4", &PlayService::achievement_4);
    c.field("achievement_5", &PlayService::achievement_5);
    c.field("leaderboard_top_players", &PlayService::leaderboard_top_players);
    c.op("GetAchiev", &PlayService::GetAchiev);
    c.op("Report_Achiev", &PlayService::Report_Achiev);
    c.op("Report_Gem", &PlayService::Report_Gem);
    c.op("Show_leaderboard", &PlayService::Show_leaderboard);
    c.op("Show_achievements", &PlayService::Show_achievements);
});
