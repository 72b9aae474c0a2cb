/*
 * Maintains trees of scene objects: a parent holds its children through unique pointers, and a
 * scene holds its roots the same way, so moving an object means moving its pointer between those
 * lists. Adopting or reparenting also stamps the scene on the whole subtree and marks the
 * transform as touched or activates the tree where needed. Changes are made known to the world
 * through version counters or a structure notice. Switching a tree on or off is left to the world,
 * and is requested only once links and scene are in place.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : world_(world), anchor_(std::make_shared<Anchor>()), name_(std::move(name)), transform_(*this) {
    // The anchor is shared and can outlive the object, so its holders look through this pointer
    // instead of keeping the object alive.
    anchor_->object = this;
}

SceneObject::~SceneObject() {
    // Cleared first, so that code reached while children and components are torn down already sees
    // null through the anchor.
    anchor_->object = nullptr;
    children_.clear();
    components_.clear();
}

void SceneObject::set_name(std::string name) {
    name_ = std::move(name);
    ++world_.lookup_version_;
}

void SceneObject::set_tag(std::string tag) {
    tag_ = std::move(tag);
    ++world_.lookup_version_;
}

// An object's own flag takes effect only under an active parent, or for a root that is in a scene.
// Otherwise it is just recorded: switching on a child of an inactive parent changes nothing in the
// hierarchy yet.
void SceneObject::set_active(bool active) {
    if (active_self_ == active || destroyed_) return;
    active_self_ = active;
    bool parent_active = parent_ ? parent_->active_in_hierarchy_ : scene_ != nullptr;
    if (!parent_active) return;
    if (active)
        world_.activate_tree(*this);
    else
        world_.deactivate_tree(*this);
}

// Needs a parent or a scene, because a root without a scene is in no list; callers check this
// first.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::siblings() {
    if (parent_) return parent_->children_;
    return scene_->roots_;
}

void SceneObject::assign_scene(Scene* scene) {
    scene_ = scene;
    for (const auto& c : children_) c->assign_scene(scene);
}

void SceneObject::mark_unloading() {
    unloading_ = true;
    for (const auto& c : children_) c->mark_unloading();
}

// Links the child without activating it, unlike Scene::adopt, which activates the finished tree.
void SceneObject::adopt_child(std::unique_ptr<SceneObject> child) {
    world_.structure_changed(*this);
    child->parent_ = this;
    child->assign_scene(scene_);
    child->transform_.touched();  // below a marked parent, it must be marked too
    children_.push_back(std::move(child));
}

void SceneObject::set_parent(SceneObject* parent, bool keep_world_pose) {
    if (parent == parent_ || destroyed_) return;
    // The test counts the object itself as a descendant, so this also refuses making it its own
    // parent. A cycle would make the upward walks in root() and path() endless.
    if (parent && parent->is_descendant_of(*this)) {
        world_.log().error("set_parent: '" + path() + "' cannot become a child of its own descendant");
        return;
    }
    // The world pose is read while the old parent is still linked, since afterwards the same calls
    // would answer for the new one.
    Vec3 position = transform_.position();
    Quat rotation = transform_.rotation();
    Vec3 lossy = transform_.lossy_scale();
    bool was_active = active_in_hierarchy_;

    std::unique_ptr<SceneObject> self;
    if (scene_ || parent_) {
        auto& from = siblings();
        auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
        // The local pointer owns the object between the two lists; erasing the slot before moving
        // it out would destroy the object and its subtree.
        self = std::move(*it);
        from.erase(it);
    } else {
        return;  // unattached objects are reparented by whoever builds them
    }
    // Any reparenting counts: it changes the chain of ancestors of whatever
    // lies below, which a listener (the UI's hovered chain) may reach above
    // its own tree.
    ++world_.structure_version_;
    ++world_.lookup_version_;
    parent_ = parent;
    // A null parent keeps the current scene, where the object becomes a root.
    Scene* scene = parent ? parent->scene_ : scene_;
    assign_scene(scene);
    (parent ? parent->children_ : scene->roots_).push_back(std::move(self));

    if (keep_world_pose) {
        transform_.set_position(position);
        transform_.set_rotation(rotation);
        Vec3 parent_scale = parent ? parent->transform_.lossy_scale() : Vec3::one();
        // World scale is divided by the new parent's on each axis: a lossy x of 6 under a parent
        // scale of 2 gives a local x of 3. Where the parent's scale is 0 the lossy value is used
        // as it is, avoiding a division by zero.
        transform_.set_local_scale({parent_scale.x != 0 ? lossy.x / parent_scale.x : lossy.x,
                                    parent_scale.y != 0 ? lossy.y / parent_scale.y : lossy.y,
                                    parent_scale.z != 0 ? lossy.z / parent_scale.z : lossy.z});
    }
    transform_.touched();  // a new parent moves it, or changes what carries it
    bool now_active = active_self_ && (parent ? parent->active_in_hierarchy_ : true);
    // Compares the state before and after the move, so going from one active parent to another
    // triggers neither call.
    if (was_active && !now_active) world_.deactivate_tree(*this);
    if (!was_active && now_active) world_.activate_tree(*this);
}

SceneObject* SceneObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

int SceneObject::sibling_index() const {
    if (!parent_ && !scene_) return 0;
    auto& list = const_cast<SceneObject*>(this)->siblings();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::set_sibling_index(int index) {
    if (!parent_ && !scene_) return;
    auto& list = siblings();
    int from = sibling_index();
    // Out-of-range indexes land on the nearest end, which is how set_as_last_sibling can pass a
    // huge number.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    world_.structure_changed(*this);
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    // The target counts positions after the removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    list.insert(list.begin() + to, std::move(self));
}

void SceneObject::set_as_last_sibling() { set_sibling_index(1 << 30); }

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

bool SceneObject::is_descendant_of(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

// Consumes one name per step, matching direct children only and taking the first live one. An
// empty path returns this object, and a missing step ends the search with null.
SceneObject* SceneObject::find_child(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : at->children_)
            if (!c->destroyed_ && c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

Behaviour& SceneObject::add_component(std::unique_ptr<Behaviour> component) {
    // The reference is taken before ownership moves away, so it can still be returned.
    Behaviour& ref = *component;
    world_.attach_component(*this, std::move(component));
    return ref;
}

Behaviour* SceneObject::get_component(std::string_view class_name) const {
    // Components without class info cannot match by name and are passed over.
    for (const auto& c : components_)
        if (!c->destroyed_ && c->class_info() && c->class_info()->name == class_name) return c.get();
    return nullptr;
}

SceneObject* Scene::find_root(std::string_view name) const {
    for (const auto& r : roots_)
        if (!r->destroyed() && r->name() == name) return r.get();
    return nullptr;
}

SceneObject& Scene::adopt(std::unique_ptr<SceneObject> root) {
    SceneObject& ref = *root;
    world_.structure_changed(ref);
    // The scene must be set on the whole tree before activation, which follows once the root is in
    // the list.
    ref.assign_scene(this);
    roots_.push_back(std::move(root));
    if (ref.active_self()) world_.activate_tree(ref);
    return ref;
}

// Copies the pointers, so a caller can loop over them while the scene's own list changes; the
// objects themselves are not kept alive.
std::vector<SceneObject*> scene_roots(const Scene& scene) {
    std::vector<SceneObject*> out;
    out.reserve(scene.roots().size());
    for (const auto& r : scene.roots())
        if (!r->destroyed()) out.push_back(r.get());
    return out;
}

}  // namespace engine
