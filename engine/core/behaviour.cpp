/*
 * Passes a component's requests on to the world its object belongs to: clock, log, waiting
 * routines and scheduled calls. The world is reached through object_, so these requests need an
 * attached component unless they test object_ first. The enabled flag and the pass bits are kept
 * here, and the world is told when a change to them affects it.
 */
#include "engine/core/behaviour.h"

#include "engine/core/class_registry.h"
#include "engine/core/world.h"

namespace engine {

// Holders of the shared anchor can outlive the component; the destructor clears its pointer so
// that they read null, not a dangling address.
Behaviour::Behaviour() : anchor_(std::make_shared<Anchor>()) { anchor_->component = this; }

Behaviour::~Behaviour() { anchor_->component = nullptr; }

Transform& Behaviour::transform() const { return object_->transform(); }
World& Behaviour::world() const { return object_->world(); }
Log& Behaviour::log() const { return world().log(); }

std::string Behaviour::class_name() const {
    return class_info_ ? class_info_->name : std::string("(unregistered component)");
}

void Behaviour::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // In these states only the flag is stored, so a component disabled before it wakes never
    // reaches make_dormant.
    if (!object_ || destroyed_ || !object_->active_in_hierarchy() || !woken_) return;
    if (enabled)
        world().make_live(*this);
    else
        world().make_dormant(*this);
}

void Behaviour::drop_pass(HookPass pass) {
    // Dropping pass_physics, which is 2, clears bit 4 and turns 0xF into 0xB.
    passes_ &= static_cast<std::uint8_t>(~(1u << pass));
    if (object_) world().drop_pass(*this, pass);
}

void Behaviour::on_frame() { drop_pass(pass_frame); }
void Behaviour::on_after_frame() { drop_pass(pass_after_frame); }
void Behaviour::on_physics_step() { drop_pass(pass_physics); }
void Behaviour::on_gui() { drop_pass(pass_gui); }

std::uint64_t Behaviour::start_routine(Routine routine) {
    return world().waits().start_routine(*this, std::move(routine));
}

void Behaviour::stop_routine(std::uint64_t id) { world().waits().stop_routine(id); }

void Behaviour::stop_all_routines() {
    // Without an object there is no world to ask, so this does nothing.
    if (object_) world().waits().stop_routines(*this);
}

void Behaviour::schedule(std::string_view operation, float seconds) { schedule_repeating(operation, seconds, 0); }

void Behaviour::schedule_repeating(std::string_view operation, float seconds, float interval) {
    world().waits().schedule(*this, operation, seconds, interval);
}

void Behaviour::cancel_scheduled(std::string_view operation) { world().waits().cancel_scheduled(*this, operation); }

void Behaviour::cancel_all_scheduled() { world().waits().cancel_all_scheduled(*this); }

bool Behaviour::is_scheduled(std::string_view operation) const {
    return world().waits().is_scheduled(*this, operation);
}

float Behaviour::frame_time() const { return world().time().frame_seconds(); }
float Behaviour::game_time() const { return world().time().time(); }
float Behaviour::unscaled_frame_time() const { return world().time().unscaled_frame_seconds(); }

}  // namespace engine
