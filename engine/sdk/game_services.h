// The game-services platform: sign-in of the local player, achievement
// progress, leaderboard scores and their screens. A simulation: whether the
// sign-in succeeds is configuration (GameServicesSettings or
// set_sign_in_succeeds); what it was told is kept in the data folder
// (services_record.h). Completion callbacks arrive at the start of the next
// frame (sdk_dispatcher.h).
//
//   GameServices& services = world().service<GameServices>();
//   services.activate();
//   services.authenticate(*this, [this](bool ok) { ... });
//   services.report_progress(*this, id, 100.0, [this, id](bool ok) { ... });
//
// Reports need a signed-in player; otherwise they fail and nothing is kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/snapshot_writer.h"
#include "engine/core/world.h"
#include "engine/sdk/services_record.h"

namespace engine {

class Behaviour;
class SdkDispatcher;

class GameServices : public Service {
public:
    using Done = std::function<void(bool success)>;

    // Reads the record from the data folder; a damaged file is logged and kept
    // aside, and the record starts empty. With a read-only data folder nothing
    // is ever written or moved.
    explicit GameServices(World& world);
    ~GameServices() override;  // writes what the last frame changed

    // Makes this platform the active social platform.
    void activate();
    bool is_active() const { return active_; }

    // Signs the local player in; fails when the platform is not active or the
    // configuration says so.
    void authenticate(Behaviour& receiver, Done done);
    bool is_signed_in() const { return signed_in_; }

    // Progress in percent; 100 or more unlocks.
    void report_progress(Behaviour& receiver, const std::string& achievement_id, double progress, Done done);
    void report_score(Behaviour& receiver, std::int64_t score, const std::string& leaderboard_id, Done done);

    // Written to the log, with what they would show.
    void show_leaderboard_ui();
    void show_achievements_ui();

    bool sign_in_succeeds() const { return sign_in_succeeds_; }
    void set_sign_in_succeeds(bool succeeds) { sign_in_succeeds_ = succeeds; }

    const ServicesRecord& record() const { return record_; }

    // Writes the record when it changed during the frame.
    void after_gui() override;

private:
    void answer(Behaviour& receiver, const std::string& what, Done done, bool success);
    bool refuse_signed_out(Behaviour& receiver, const std::string& what, Done& done);
    void write();

    World& world_;
    SdkDispatcher& dispatcher_;
    std::filesystem::path file_;
    ServicesRecord record_;
    bool dirty_ = false;
    bool writes_blocked_ = false;  // read-only, or a damaged file could not be kept aside
    bool active_ = false;
    bool signed_in_ = false;
    bool sign_in_succeeds_ = true;
    SnapshotWriter writer_{file_};  // last: the frame never waits on the disk
};

}  // namespace engine
