// Behaviour: the base of every component. The engine calls its hooks at fixed
// points of the object's life and of each frame (see World::step).
//
// Overrides of on_frame, on_after_frame, on_physics_step and on_gui are found
// at run time: the base versions take the component off their pass the first
// time they run, so a component costs nothing in the passes it does not use.
// Never call the base hooks from an override.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/value.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Log;
struct ClassInfo;
class Collider;
struct Collision;
class Animator;

enum HookPass : std::uint8_t { pass_frame, pass_after_frame, pass_physics, pass_gui, pass_count };

class Behaviour {
public:
    Behaviour();
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    virtual void on_wake() {}
    virtual void on_enable() {}
    virtual void on_disable() {}
    virtual void on_start() {}
    virtual void on_frame();
    virtual void on_after_frame();
    virtual void on_physics_step();
    virtual void on_gui();
    virtual void on_trigger_enter(Collider&) {}
    virtual void on_trigger_stay(Collider&) {}
    virtual void on_trigger_exit(Collider&) {}
    virtual void on_collision_enter(const Collision&) {}
    virtual void on_destroy() {}
    // Animation-state behaviours, attached to a state of an animation controller.
    virtual void on_state_enter(Animator&) {}
    virtual void on_state_exit(Animator&) {}

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    Log& log() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and woken.
    bool active_and_enabled() const { return live_; }
    bool started() const { return started_; }
    bool destroyed() const { return destroyed_; }

    const ClassInfo* class_info() const { return class_info_; }
    // The index of its registered class (ClassInfo::index), or -1 when it was
    // made some other way than that class makes it (see component_cast.h).
    std::int32_t class_index() const { return class_index_; }
    std::string class_name() const;
    const AnchorPtr& anchor() const { return anchor_; }

    template <class T>
    T* get_component() const;

    // Waiting routines and scheduled calls (by operation name, on the game clock).
    std::uint64_t start_routine(Routine routine);
    void stop_routine(std::uint64_t id);
    void stop_all_routines();
    void schedule(std::string_view operation, float seconds);
    void schedule_repeating(std::string_view operation, float seconds, float interval);
    void cancel_scheduled(std::string_view operation);  // every pending run of that name
    void cancel_all_scheduled();
    bool is_scheduled(std::string_view operation) const;

    // Clock shortcuts: the step of this phase (0.02 in physics steps), the game
    // clock and the unscaled step.
    float frame_time() const;
    float game_time() const;
    float unscaled_frame_time() const;

private:
    friend class World;
    friend class SceneObject;
    friend struct ClassInfo;

    void drop_pass(HookPass pass);

    SceneObject* object_ = nullptr;
    const ClassInfo* class_info_ = nullptr;
    std::int32_t class_index_ = -1;
    AnchorPtr anchor_;
    std::int32_t pass_slot_[pass_count] = {-1, -1, -1, -1};
    std::int32_t start_slot_ = -1;
    std::uint8_t passes_ = 0xF;  // passes whose hook may be overridden
    bool enabled_ = true;
    bool woken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace engine

#include "engine/core/scene_object.h"

namespace engine {
template <class T>
T* Behaviour::get_component() const {
    return object_->get_component<T>();
}
}  // namespace engine
