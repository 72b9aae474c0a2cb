/*
 * Simulates a game-services platform whose state is one record, loaded at construction and changed
 * by the report methods. Changes only set dirty_, and after_gui() hands the whole record to the
 * writer once per frame, so many reports in a frame cost one submission. Results go back through
 * answer(), which posts the callback to the dispatcher instead of calling it inside the request.
 * Activation comes first, then sign-in, then reports.
 */
#include "engine/sdk/game_services.h"

#include <cmath>

#include "engine/core/behaviour.h"
#include "engine/core/error.h"
#include "engine/core/safe_file.h"
#include "engine/sdk/sdk_dispatcher.h"

namespace engine {

namespace {
std::string quoted(const std::string& id) { return "'" + id + "'"; }
}  // namespace

// The writer is built from file_ in its member initializer, so file_ must stay declared before it.
GameServices::GameServices(World& world)
    : world_(world), dispatcher_(world.service<SdkDispatcher>()), file_(services_record_file(world.data_dir())) {
    writes_blocked_ = world.data_read_only();
    const FileContents contents = read_file(file_, services_record_limit);
    if (!contents.error.empty()) {
        // A file that exists but could not be read may still hold good data, so writing is blocked
        // for the whole life of the service.
        writes_blocked_ = true;
        world_.log().error("services: " + contents.error + "; nothing will be written over it");
        return;
    }
    // No file is the normal first run: the record stays empty and writing stays allowed.
    if (contents.missing) return;
    try {
        record_ = decode_services_file(contents, file_.string());
    } catch (const DataError& e) {
        world_.log().error("services: " + std::string(e.what()));
        // A read error has already returned above, so at this point the flag can only mean a
        // read-only folder.
        if (writes_blocked_) return;  // read-only: left as it is
        MovedAside moved = move_aside(file_, ".damaged");
        if (moved.to.empty()) {
            writes_blocked_ = true;
            world_.log().error("services: " + moved.error + "; nothing will be written over it");
        } else {
            world_.log().error("services: kept the damaged file as " + moved.to.string() + " and started afresh");
        }
    }
}

GameServices::~GameServices() {
    if (dirty_) write();
}

void GameServices::activate() {
    active_ = true;
    world_.log().info("services: the game-services platform is the active social platform");
}

void GameServices::authenticate(Behaviour& receiver, Done done) {
    if (!active_) {
        world_.log().warning("services: sign-in failed: the platform is not active");
    } else if (!sign_in_succeeds_) {
        world_.log().info("services: sign-in of the local player failed");
    } else {
        signed_in_ = true;
        world_.log().info("services: local player signed in");
    }
    answer(receiver, "services: sign-in", std::move(done), signed_in_);
}

// Returns true when it has refused and already answered; the caller must then return at once,
// because done has been moved from. When it returns false, done is untouched and the caller still
// owes the answer.
bool GameServices::refuse_signed_out(Behaviour& receiver, const std::string& what, Done& done) {
    if (signed_in_) return false;
    world_.log().warning("services: " + what + " refused: no player signed in");
    answer(receiver, "services: " + what, std::move(done), false);
    return true;
}

void GameServices::report_progress(Behaviour& receiver, const std::string& achievement_id, double progress, Done done) {
    std::string what = "progress on achievement " + quoted(achievement_id);
    if (refuse_signed_out(receiver, what, done)) return;
    // The finite test is needed for NaN, which would pass the comparison with 0. Values above 100
    // are accepted and capped below.
    if (achievement_id.empty() || !std::isfinite(progress) || progress < 0) {
        world_.log().error("services: " + what + " refused: progress " + std::to_string(progress) +
                           " is not a percentage, or the identifier is empty");
        answer(receiver, "services: " + what, std::move(done), false);
        return;
    }
    // The lookup creates a missing entry, so it comes after the checks: a refused report leaves no
    // trace in the record.
    AchievementRecord& a = record_.achievements[achievement_id];
    AchievementRecord before = a;
    // Progress never goes down: with 40 stored, a report of 25 leaves 40, and one of 130 stores
    // 100 and unlocks. An unlocked achievement stays unlocked.
    a.progress = std::max(a.progress, std::min(progress, 100.0));
    a.unlocked = a.unlocked || progress >= 100;
    if (a.unlocked != before.unlocked || a.progress != before.progress) {
        dirty_ = true;
        world_.log().info("services: achievement " + quoted(achievement_id) +
                          (a.unlocked ? " unlocked" : " at " + format_progress(a.progress)));
    }
    answer(receiver, "services: " + what, std::move(done), true);
}

void GameServices::report_score(Behaviour& receiver, std::int64_t score, const std::string& leaderboard_id, Done done) {
    std::string what = "score for leaderboard " + quoted(leaderboard_id);
    if (refuse_signed_out(receiver, what, done)) return;
    if (leaderboard_id.empty()) {
        world_.log().error("services: score refused: no leaderboard identifier");
        answer(receiver, "services: " + what, std::move(done), false);
        return;
    }
    LeaderboardRecord& b = record_.leaderboards[leaderboard_id];
    post_score(b, score);
    // Set without comparing, unlike achievements: a score below the best is still written out.
    dirty_ = true;
    world_.log().info("services: score " + std::to_string(score) + " posted to " + quoted(leaderboard_id) + " (best " +
                      std::to_string(b.best) + ")");
    answer(receiver, "services: " + what, std::move(done), true);
}

void GameServices::show_leaderboard_ui() {
    if (!signed_in_) {
        world_.log().info("services: leaderboard screen: no player signed in, the sign-in prompt shows");
        return;
    }
    std::string shown;
    for (const auto& [id, b] : record_.leaderboards)
        shown += (shown.empty() ? "" : "; ") + id + " best " + std::to_string(b.best) + " (latest " +
                 std::to_string(b.latest) + ")";
    world_.log().info("services: leaderboard screen shown: " + (shown.empty() ? "no scores" : shown));
}

void GameServices::show_achievements_ui() {
    if (!signed_in_) {
        world_.log().info("services: achievements screen: no player signed in, the sign-in prompt shows");
        return;
    }
    std::string shown;
    for (const auto& [id, a] : record_.achievements)
        shown += (shown.empty() ? "" : "; ") + id + (a.unlocked ? " unlocked" : " " + format_progress(a.progress));
    world_.log().info("services: achievements screen shown: " + (shown.empty() ? "no achievements" : shown));
}

void GameServices::after_gui() {
    // Handled before the dirty check, so a record that has to be retried is submitted again in
    // this same call, with any newer changes included.
    if (writer_.has_news()) {
        SnapshotWriter::News news = writer_.take_news();
        for (const std::string& failure : news.failures)
            world_.log().error("services: could not write " + file_.string() + ": " + failure);
        if (news.retry) dirty_ = true;  // the next frame hands the record again
    }
    if (dirty_) write();
}

void GameServices::write() {
    // Returns before dirty_ is cleared, so with writes blocked the record lives on in memory only.
    if (writes_blocked_) return;
    dirty_ = false;
    writer_.submit(encode_services_record(record_));
}

void GameServices::answer(Behaviour& receiver, const std::string& what, Done done, bool success) {
    // Without a callback nothing is posted, so the result text isn't passed on either.
    if (!done) return;
    dispatcher_.post(receiver, what + (success ? " succeeded" : " failed"),
                     [done = std::move(done), success] { done(success); });
}

}  // namespace engine
