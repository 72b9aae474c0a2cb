// World: owns the scenes and their objects, runs the frame and hosts the
// engine's services.
//
// World::step(frame_seconds) runs one frame, always in this order:
//  1. requested scene loads and unloads complete;
//  2. input is latched;
//  3. physics steps of 0.02 s on the scaled clock, as many as the accumulated
//     time allows (none while the time scale is 0): on_physics_step, then each
//     service's physics step (integration, triggers, collisions);
//  4. on_start for live components that have not started, then on_frame;
//  5. routines and scheduled calls whose wait is over resume;
//  6. on_after_frame;
//  7. on_gui, then end-of-frame routines;
//  8. objects asked to be destroyed are destroyed.
// Components that have not started also start before the physics steps, so
// no trigger reaches a component before its on_start.
//
// The waits of step 5 are a WaitQueue (wait_queue.h); lookups and cloning
// live in world_lookup.cpp and world_clone.cpp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/move_log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/temporary_folder.h"
#include "engine/core/wait_queue.h"

namespace engine {

class Scene;
class SceneManager;
std::vector<SceneObject*> scene_roots(const Scene& scene);
class Resources;
class SettingsStore;

// The settings store's file in the data folder.
inline constexpr const char* settings_file_name = "settings.store";

struct WorldConfig {
    std::filesystem::path content_dir;  // scenes/ and templates/ live here
    std::filesystem::path data_dir;     // the settings store and save files
    std::uint64_t seed = 1;
    // Reads the data folder and never writes to it (another process plays on it).
    bool read_only = false;
};

// A part of the engine with its own per-frame work, created on first use by
// World::service<S>() and run in creation order. A service may be created
// while the services run (a callback reaching a new one): it joins that pass.
class Service {
public:
    virtual ~Service() = default;
    virtual void latch_input() {}
    virtual void physics_step(float /*step_seconds*/) {}
    virtual void after_gui() {}
};

enum class TriggerPhase : std::uint8_t { enter, stay, exit };

class World {
public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world whose frame is running, or the newest one.
    static World* current();

    void step(float frame_seconds);
    void run_frames(int count, float frame_seconds);

    const WorldConfig& config() const { return config_; }
    Clock& time() { return clock_; }
    const Clock& time() const { return clock_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    SceneManager& scenes() { return *scenes_; }
    Resources& resources() { return *resources_; }
    SettingsStore& settings();
    // The application data folder, created on first use unless read-only.
    const std::filesystem::path& data_dir();
    bool data_read_only() const { return config_.read_only; }
    // The routines, scheduled calls and delayed destroys (Behaviour's calls reach it).
    WaitQueue& waits() { return *waits_; }

    template <class S>
    S& service();
    template <class S>
    S* find_service() const;

    // Objects. New objects go into the active scene unless one is given.
    SceneObject& create_object(std::string name, Scene* scene = nullptr);
    SceneObject& clone(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject& clone(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    void destroy(SceneObject& object, float delay_seconds = 0);
    void destroy(Behaviour& component, float delay_seconds = 0);
    // Gone at once: hooks of disable and destroy run now; memory is freed at
    // the end of the frame.
    void destroy_now(SceneObject& object);
    // The same for many (a scene's roots), in time linear in their number.
    void destroy_now(std::span<SceneObject* const> objects);
    void keep_across_loads(SceneObject& object);

    // Lookups over the loaded scenes, active objects only.
    SceneObject* find(std::string_view name_or_path) const;
    SceneObject* find_with_tag(std::string_view tag) const;
    std::vector<SceneObject*> find_all_with_tag(std::string_view tag) const;
    template <class T>
    std::vector<T*> find_components(bool include_inactive = false) const;
    template <class T>
    T* find_component() const;
    // Any object by its path, inactive included ("Scene:Root/Child" or "Root/Child").
    SceneObject* find_path(std::string_view path) const;
    std::vector<Scene*> loaded_scenes() const;

    // Operations by name (buttons, schedules, scripts). Errors are logged.
    Value invoke(Behaviour& target, std::string_view operation, const Value* argument = nullptr);

    // Runs `f` as a hook of `b`: engine errors are caught and logged once.
    template <class F>
    void guarded(Behaviour& b, const char* hook, F&& f);
    void report_error(Behaviour* b, const char* hook, const std::exception& e);

    // Physics delivers its events through these.
    void send_trigger(SceneObject& receiver, Collider& other, TriggerPhase phase);
    void send_collision(SceneObject& receiver, const Collision& collision);

    // Changes whenever any object is reparented, and whenever, within the
    // tree of an object that listens (SceneObject::listen_to_structure), an
    // object is activated, deactivated, reordered among its siblings or
    // destroyed, or a component is added or starts or stops taking part:
    // caches of what those trees hold (the UI's hit test, over the canvases)
    // compare it to know they still stand.
    std::uint64_t structure_version() const { return structure_version_; }

    // Changes whenever an object becomes active, is renamed or retagged, or
    // changes parent: a lookup by name, path or tag that found nothing can
    // find something only after it changed.
    std::uint64_t lookup_version() const { return lookup_version_; }

    std::size_t live_count(HookPass pass) const;
    // The components a pass calls, in calling order (benchmarks and tools).
    std::vector<Behaviour*> live_hooks(HookPass pass) const;

    // Objects that listen to their moves (Transform::listen_to_moves) and
    // moved since the last call, each once: their transform or an ancestor's
    // was set to a new value, or a parent changed. The first call starts the
    // tracking. Caches of world poses (the colliders of physics) refresh
    // from it. `into` is emptied first; the two lists trade their storage,
    // so that taking allocates nothing once both have grown.
    void take_moved_objects(std::vector<AnchorPtr>& into) { moves_.take(into); }
    MoveLog& moves() { return moves_; }

private:
    friend class Behaviour;
    friend class SceneObject;
    friend class SceneManager;
    friend class Scene;

    void run_pass(HookPass pass);
    void run_starts();
    void flush_destroyed();

    void activate_tree(SceneObject& object);
    void deactivate_tree(SceneObject& object);
    void wake_and_enable(Behaviour& b);
    void make_live(Behaviour& b);
    void make_dormant(Behaviour& b);
    void drop_pass(Behaviour& b, HookPass pass);
    void teardown(SceneObject& object);
    void teardown(Behaviour& b);
    void detach_destroyed(std::span<SceneObject* const> torn_down);
    void attach_component(SceneObject& object, std::unique_ptr<Behaviour> component);
    void structure_changed(const SceneObject& object);

    WorldConfig config_;
    Clock clock_;
    Input input_;
    Random random_;
    Log log_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<SettingsStore> settings_;
    std::vector<std::unique_ptr<Service>> services_;  // in creation order
    std::vector<Service*> service_by_slot_;           // by service_slot<S>()

    std::vector<Behaviour*> passes_[pass_count];
    bool pass_dirty_[pass_count] = {};
    std::vector<Behaviour*> start_queue_;
    std::unique_ptr<WaitQueue> waits_;
    std::vector<AnchorPtr> destroy_queue_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<std::unique_ptr<Behaviour>> component_graveyard_;
    double physics_accumulator_ = 0;
    MoveLog moves_;
    std::uint64_t structure_version_ = 0;
    std::uint64_t lookup_version_ = 0;
    std::optional<TemporaryFolder> private_data_dir_;  // for a world given no data folder
    bool data_dir_made_ = false;
};

// ---- templates ----

namespace detail {
inline std::size_t next_service_slot = 0;
// A number of its own for each service class, the same in every world, so
// that a lookup reads one array entry.
template <class S>
std::size_t service_slot() {
    static const std::size_t slot = next_service_slot++;
    return slot;
}
}  // namespace detail

template <class S>
S& World::service() {
    if (S* s = find_service<S>()) return *s;
    auto owned = std::make_unique<S>(*this);
    S& ref = *owned;
    const std::size_t slot = detail::service_slot<S>();
    if (slot >= service_by_slot_.size()) service_by_slot_.resize(slot + 1, nullptr);
    service_by_slot_[slot] = &ref;
    services_.push_back(std::move(owned));
    return ref;
}

template <class S>
S* World::find_service() const {
    const std::size_t slot = detail::service_slot<S>();
    return slot < service_by_slot_.size() ? static_cast<S*>(service_by_slot_[slot]) : nullptr;
}

template <class F>
void World::guarded(Behaviour& b, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        report_error(&b, hook, e);
    }
}

template <class T>
std::vector<T*> World::find_components(bool include_inactive) const {
    std::vector<T*> out;
    for (Scene* scene : loaded_scenes())
        for (SceneObject* root : scene_roots(*scene)) {
            auto found = root->get_components_in_children<T>(include_inactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    return out;
}

template <class T>
T* World::find_component() const {
    for (Scene* scene : loaded_scenes())
        for (SceneObject* root : scene_roots(*scene))
            if (T* t = root->get_component_in_children<T>()) return t;
    return nullptr;
}

}  // namespace engine
