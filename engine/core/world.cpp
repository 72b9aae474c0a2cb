/*
 * Drives the frame and moves objects and components through their lives, from attached and woken
 * to live, dormant and destroyed. Live components sit in one list per hook pass and keep their
 * slot numbers, so leaving a list only nulls an entry, which a later run of that pass squeezes
 * out. Destruction goes in two stages: teardown runs the hooks and clears the anchors, then the
 * memory waits in a graveyard until flush_destroyed. Hooks can change these lists while they are
 * being walked, which is why many loops go by index and state flags are set before the hooks run.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <unordered_set>

#include "engine/core/class_registry.h"
#include "engine/core/invariant.h"
#include "engine/core/resources.h"
#include "engine/core/safe_file.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/settings_store.h"

namespace engine {

namespace {
World* g_current = nullptr;
const char* const pass_names[pass_count] = {"on_frame", "on_after_frame", "on_physics_step", "on_gui"};
}  // namespace

World::World(WorldConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      scenes_(std::make_unique<SceneManager>(*this)),
      resources_(std::make_unique<Resources>(*this)),
      waits_(std::make_unique<WaitQueue>(*this)) {
    g_current = this;
}

World::~World() {
    // Scenes go first so that their components' hooks still find the services.
    scenes_.reset();
    resources_.reset();
    waits_.reset();
    graveyard_.clear();
    component_graveyard_.clear();
    services_.clear();
    service_by_slot_.clear();
    // The store's file lies in the data folder, which may be the private one, so the store goes
    // before the folder.
    settings_.reset();
    private_data_dir_.reset();
    if (g_current == this) g_current = nullptr;
}

World* World::current() { return g_current; }

const std::filesystem::path& World::data_dir() {
    if (config_.data_dir.empty()) {
        // A world given no data folder keeps its files in a private temporary one.
        private_data_dir_.emplace();
        config_.data_dir = private_data_dir_->path();
    }
    if (!data_dir_made_ && !config_.read_only) {
        // Set before the attempt: a failure is logged once and not tried again.
        data_dir_made_ = true;
        if (std::optional<std::string> error = create_folders(config_.data_dir)) log_.error("data folder: " + *error);
    }
    return config_.data_dir;
}

SettingsStore& World::settings() {
    if (!settings_)
        settings_ = std::make_unique<SettingsStore>(
            data_dir() / settings_file_name, [this](const std::string& msg) { log_.error(msg); }, AtomicWriteHooks{},
            config_.read_only ? StoreAccess::read_only : StoreAccess::read_write);
    return *settings_;
}

// ---- the frame ----

void World::step(float frame_seconds) {
    g_current = this;
    clock_.frame_++;
    log_.set_frame(clock_.frame_);
    clock_.unscaled_delta_ = frame_seconds;
    clock_.frame_delta_ = frame_seconds * clock_.time_scale_;
    clock_.delta_ = clock_.frame_delta_;
    clock_.time_ += clock_.frame_delta_;
    clock_.unscaled_time_ += frame_seconds;

    scenes_->process();  // 1
    input_.latch();      // 2
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->latch_input();
    // What was enabled since the last frame starts before its first physics step.
    run_starts();
    // 3: as many fixed physics steps as the accumulated time allows.
    physics_accumulator_ += clock_.frame_delta_;
    int steps = 0;
    // The 1e-7 lets a step run when rounding leaves the sum just short of it. At normal speed with
    // steps of 0.02 s, a frame of 0.05 runs two and keeps 0.01; the next such frame has 0.06 and
    // runs three. At most 16 steps run per frame, so a frame of 1 s simulates 0.32 s and the rest
    // is dropped below.
    while (physics_accumulator_ >= Clock::physics_step - 1e-7 && steps < 16) {
        physics_accumulator_ -= Clock::physics_step;
        ++steps;
        clock_.in_physics_ = true;
        clock_.delta_ = Clock::physics_step;
        run_pass(pass_physics);
        for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->physics_step(Clock::physics_step);
        clock_.in_physics_ = false;
    }
    if (steps == 16) physics_accumulator_ = 0;  // a long stall does not replay
    QUARNEL_INVARIANT(physics_accumulator_ < Clock::physics_step);
    clock_.delta_ = clock_.frame_delta_;
    run_starts();  // 4
    run_pass(pass_frame);
    waits_->resume_due();        // 5
    run_pass(pass_after_frame);  // 6
    run_pass(pass_gui);          // 7
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->after_gui();
    waits_->resume_end_of_frame();
    flush_destroyed();  // 8
}

void World::run_frames(int count, float frame_seconds) {
    for (int i = 0; i < count; ++i) step(frame_seconds);
}

// A component that leaves during the pass has its entry nulled and is skipped if its turn has not
// come. One that leaves and comes back gets a new entry past n, so it is not called twice.
void World::run_pass(HookPass pass) {
    auto& list = passes_[pass];
    const std::size_t n = list.size();  // additions during the pass wait for the next one
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (!b) continue;
        try {
            switch (pass) {
                case pass_frame:
                    b->on_frame();
                    break;
                case pass_after_frame:
                    b->on_after_frame();
                    break;
                case pass_physics:
                    b->on_physics_step();
                    break;
                case pass_gui:
                    b->on_gui();
                    break;
                default:
                    break;
            }
        } catch (const std::exception& e) {
            report_error(b, pass_names[pass], e);
        }
    }
    // Entries can be moved now that the walk is over. [A, null, C] becomes [A, C] and C's slot
    // goes from 2 to 1; without that update drop_pass would null the wrong entry. Components added
    // during the pass are kept, as the loop below covers the whole list.
    if (!pass_dirty_[pass]) return;
    pass_dirty_[pass] = false;
    std::size_t out = 0;
    for (Behaviour* b : list)
        if (b) {
            b->pass_slot_[pass] = static_cast<std::int32_t>(out);
            list[out++] = b;
        }
    list.resize(out);
}

std::size_t World::live_count(HookPass pass) const {
    return static_cast<std::size_t>(
        std::count_if(passes_[pass].begin(), passes_[pass].end(), [](Behaviour* b) { return b != nullptr; }));
}

std::vector<Behaviour*> World::live_hooks(HookPass pass) const {
    std::vector<Behaviour*> out;
    for (Behaviour* b : passes_[pass])
        if (b) out.push_back(b);
    return out;
}

void World::run_starts() {
    // Starts may enable more components; those start in this same pass.
    for (std::size_t i = 0; i < start_queue_.size(); ++i) {
        Behaviour* b = start_queue_[i];
        if (!b) continue;
        // The entry is released and started_ is set before the hook runs: a component that is
        // disabled and enabled again inside on_start is not queued twice, and one that throws does
        // not start again.
        b->start_slot_ = -1;
        start_queue_[i] = nullptr;
        if (!b->live_ || b->started_) continue;
        b->started_ = true;
        guarded(*b, "on_start", [&] { b->on_start(); });
    }
    start_queue_.clear();
}

// ---- operations ----

namespace {
// Lets an operation's argument name an object by its path. Component ids resolve to null here.
class PathResolver : public Resolver {
public:
    explicit PathResolver(World& w) : world_(w) {}
    SceneObject* object(const std::string& id) override { return world_.find_path(id); }
    Behaviour* component(const std::string&) override { return nullptr; }

private:
    World& world_;
};
}  // namespace

// A null Value comes back when the operation is unknown or throws a std::exception, and either
// case is logged.
Value World::invoke(Behaviour& target, std::string_view operation, const Value* argument) {
    const ClassInfo* info = target.class_info();
    const OperationInfo* op = info ? info->find_operation(operation) : nullptr;
    if (!op) {
        log_.error(target.class_name() + " on '" + target.object().path() + "' has no operation '" +
                   std::string(operation) + "'");
        return {};
    }
    Value result;
    PathResolver resolver(*this);
    guarded(target, op->name.c_str(), [&] { result = op->call(target, argument, &resolver); });
    return result;
}

void World::report_error(Behaviour* b, const char* hook, const std::exception& e) {
    std::string where = b ? b->class_name() + " on '" + b->object().path() + "', " + hook : hook;
    if (auto* missing = dynamic_cast<const MissingReference*>(&e))
        log_.error("MissingReference: " + missing->field() + " is not set or was destroyed (" + where + ")");
    else
        log_.error(std::string(e.what()) + " (" + where + ")");
}

void World::send_trigger(SceneObject& receiver, Collider& other, TriggerPhase phase) {
    static const char* const names[] = {"on_trigger_enter", "on_trigger_stay", "on_trigger_exit"};
    if (receiver.unloading_) return;
    auto& list = receiver.components_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i].get();
        // Checked for each component in turn, as a hook of an earlier one may have disabled it.
        if (!b->live_) continue;
        guarded(*b, names[static_cast<int>(phase)], [&] {
            switch (phase) {
                case TriggerPhase::enter:
                    b->on_trigger_enter(other);
                    break;
                case TriggerPhase::stay:
                    b->on_trigger_stay(other);
                    break;
                case TriggerPhase::exit:
                    b->on_trigger_exit(other);
                    break;
            }
        });
    }
}

void World::send_collision(SceneObject& receiver, const Collision& collision) {
    if (receiver.unloading_) return;
    auto& list = receiver.components_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i].get();
        if (b->live_) guarded(*b, "on_collision_enter", [&] { b->on_collision_enter(collision); });
    }
}

// ---- lifecycle ----

void World::attach_component(SceneObject& object, std::unique_ptr<Behaviour> component) {
    structure_changed(object);
    Behaviour& b = *component;
    b.object_ = &object;
    object.components_.push_back(std::move(component));
    // On an inactive object the component stays unwoken until activate_tree reaches it.
    if (object.active_in_hierarchy_) wake_and_enable(b);
}

void World::wake_and_enable(Behaviour& b) {
    if (!b.woken_) {
        b.woken_ = true;
        guarded(b, "on_wake", [&] { b.on_wake(); });
    }
    // on_wake may have disabled or destroyed the component, deactivated its object or already made
    // it live, so everything is tested after the hook.
    if (b.enabled_ && !b.live_ && !b.destroyed_ && b.object_->active_in_hierarchy_) make_live(b);
}

void World::make_live(Behaviour& b) {
    structure_changed(*b.object_);
    b.live_ = true;
    // passes_ is a bit mask over HookPass: a value of 5 enters the lists of on_frame (bit 0) and
    // on_physics_step (bit 2).
    for (int pass = 0; pass < pass_count; ++pass)
        if (b.passes_ & (1u << pass)) {
            b.pass_slot_[pass] = static_cast<std::int32_t>(passes_[pass].size());
            passes_[pass].push_back(&b);
        }
    if (!b.started_ && b.start_slot_ < 0) {
        b.start_slot_ = static_cast<std::int32_t>(start_queue_.size());
        start_queue_.push_back(&b);
    }
    // Runs last, so that an on_enable which disables its component finds slots to give up in
    // make_dormant.
    guarded(b, "on_enable", [&] { b.on_enable(); });
}

void World::make_dormant(Behaviour& b) {
    structure_changed(*b.object_);
    b.live_ = false;
    for (int pass = 0; pass < pass_count; ++pass) drop_pass(b, static_cast<HookPass>(pass));
    if (b.start_slot_ >= 0) {
        start_queue_[b.start_slot_] = nullptr;
        b.start_slot_ = -1;
    }
    guarded(b, "on_disable", [&] { b.on_disable(); });
}

// Erasing would shift the entries behind this one and falsify their slots, even in the middle of
// run_pass; nulling leaves them in place.
void World::drop_pass(Behaviour& b, HookPass pass) {
    std::int32_t slot = b.pass_slot_[pass];
    if (slot < 0) return;
    passes_[pass][slot] = nullptr;
    b.pass_slot_[pass] = -1;
    pass_dirty_[pass] = true;
}

// The parent's state is not looked at, so a caller must know that the parent is active. A child
// that is switched off itself stops the descent there, and its subtree stays inactive. Components
// of an object are woken before its children.
void World::activate_tree(SceneObject& o) {
    if (o.destroyed_ || !o.active_self_) return;
    structure_changed(o);
    ++lookup_version_;
    o.active_in_hierarchy_ = true;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {  // wake may add components
        if (!o.active_in_hierarchy_) return;                  // ... or deactivate the object
        Behaviour& b = *o.components_[i];
        if (!b.destroyed_) wake_and_enable(b);
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) {
        if (!o.active_in_hierarchy_) return;
        activate_tree(*o.children_[i]);
    }
}

void World::deactivate_tree(SceneObject& o) {
    if (!o.active_in_hierarchy_) return;
    structure_changed(o);
    o.active_in_hierarchy_ = false;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Behaviour& b = *o.components_[i];
        // Done for components that are not live as well, since make_dormant does not end routines.
        b.stop_all_routines();
        if (b.live_) make_dormant(b);
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) deactivate_tree(*o.children_[i]);
}

// ---- objects ----

SceneObject& World::create_object(std::string name, Scene* scene) {
    if (!scene) scene = scenes_->active_scene();
    if (!scene) scene = &scenes_->create_scene("Untitled");
    return scene->adopt(std::make_unique<SceneObject>(*this, std::move(name)));
}

void World::destroy(SceneObject& object, float delay_seconds) {
    if (object.destroyed_) return;
    if (delay_seconds > 0) return waits_->destroy_later(object.anchor(), delay_seconds);
    // The anchor is queued, not the object: teardown nulls the anchor's pointer, so an object
    // asked for twice, or torn down by destroy_now before the flush, is passed over. A zero or
    // negative delay comes here too.
    destroy_queue_.push_back(object.anchor());
}

void World::destroy(Behaviour& component, float delay_seconds) {
    if (component.destroyed_) return;
    if (delay_seconds > 0) return waits_->destroy_later(component.anchor(), delay_seconds);
    destroy_queue_.push_back(component.anchor());
}

void World::teardown(Behaviour& b) {
    if (b.destroyed_) return;
    structure_changed(*b.object_);
    if (b.live_) make_dormant(b);
    waits_->forget(b);
    b.destroyed_ = true;
    // A component that never woke gets no on_destroy. The anchor is cleared after the hook, so the
    // component can still be reached through it while the hook runs.
    if (b.woken_) guarded(b, "on_destroy", [&] { b.on_destroy(); });
    b.anchor_->component = nullptr;
}

void World::teardown(SceneObject& o) {
    if (o.destroyed_) return;
    structure_changed(o);
    // Going dormant covers the whole tree first, so its on_disable hooks have run before the first
    // on_destroy. Children are then torn down before the object's own components.
    deactivate_tree(o);
    o.destroyed_ = true;
    for (auto& child : o.children_) teardown(*child);
    for (auto& c : o.components_) teardown(*c);
    o.anchor_->object = nullptr;
}

void World::destroy_now(SceneObject& object) {
    SceneObject* const one[] = {&object};
    destroy_now(one);
}

void World::destroy_now(std::span<SceneObject* const> objects) {
    std::vector<SceneObject*> torn_down;
    // An object listed after its ancestor is already marked by the ancestor's teardown. It is
    // skipped and stays in its parent's ownership, to be freed with it.
    for (SceneObject* o : objects)
        if (!o->destroyed_) {
            teardown(*o);
            torn_down.push_back(o);
        }
    detach_destroyed(torn_down);
}

// Detached now so lookups no longer see them, freed at the end of the frame.
// Each sibling list is swept once, so detaching all the roots of a scene is
// linear, where a search and erase per object was quadratic.
void World::detach_destroyed(std::span<SceneObject* const> torn_down) {
    std::unordered_set<std::vector<std::unique_ptr<SceneObject>>*> lists;
    for (SceneObject* o : torn_down)
        if (o->parent_ || o->scene_) lists.insert(&o->siblings());
    for (auto* list : lists) {
        // A partition keeps the destroyed objects' pointers intact behind the survivors, where
        // std::remove_if could leave moved-from entries. Being stable, it also keeps the
        // survivors' sibling order.
        auto gone = std::stable_partition(list->begin(), list->end(), [](const auto& p) { return !p->destroyed_; });
        std::move(gone, list->end(), std::back_inserter(graveyard_));
        list->erase(gone, list->end());
    }
}

void World::flush_destroyed() {
    // Hooks run by teardown may ask for more destruction, so rounds go on until all three lists
    // are empty. Each round works on lists it has moved out, so new requests do not disturb the
    // walk.
    while (!destroy_queue_.empty() || !graveyard_.empty() || !component_graveyard_.empty()) {
        auto queue = std::move(destroy_queue_);
        destroy_queue_.clear();
        std::vector<SceneObject*> torn_down;
        for (auto& anchor : queue) {
            if (SceneObject* o = anchor->object) {
                if (o->destroyed_) continue;
                teardown(*o);
                torn_down.push_back(o);
            } else if (Behaviour* b = anchor->component) {
                teardown(*b);
                auto& list = b->object_->components_;
                auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == b; });
                if (it != list.end()) {
                    component_graveyard_.push_back(std::move(*it));
                    list.erase(it);
                }
            }
        }
        detach_destroyed(torn_down);
        // These locals free their contents at the end of the round, once the pointers in torn_down
        // are no longer needed.
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        auto dead_components = std::move(component_graveyard_);
        component_graveyard_.clear();
    }
}

// The whole tree moves, even when a child is given. The root's unique_ptr is handed to the
// persistent scene, so pointers to the object stay valid. A root with no scene, or one already
// there, is left as it is.
void World::keep_across_loads(SceneObject& object) {
    SceneObject* root = object.root();
    Scene& persistent = scenes_->persistent_scene();
    if (root->scene_ == &persistent || !root->scene_) return;
    auto& from = root->scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == root; });
    if (it == from.end()) return;
    auto owned = std::move(*it);
    from.erase(it);
    structure_changed(*root);
    owned->assign_scene(&persistent);
    persistent.roots_.push_back(std::move(owned));
}

// Walks from the object up through its ancestors and counts once at the first listener, however
// many there are. With no listener on that path the version stays as it was.
void World::structure_changed(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent_)
        if (o->structure_listeners_ > 0) {
            ++structure_version_;
            return;
        }
}

}  // namespace engine
