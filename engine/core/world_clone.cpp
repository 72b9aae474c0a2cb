// World::clone: a deep copy of an object's tree whose references into the
// tree point at the copies.
#include <unordered_map>

#include "engine/core/class_registry.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace engine {

namespace {
// Redirects references while fields are copied. A pointer to something outside the copied tree,
// null included, comes back unchanged, so the copy goes on sharing it with the original.
class TreeCloneMap : public CloneMap {
public:
    SceneObject* object(SceneObject* original) const override {
        auto it = objects.find(original);
        return it == objects.end() ? original : it->second;
    }
    Behaviour* component(Behaviour* original) const override {
        auto it = components.find(original);
        return it == components.end() ? original : it->second;
    }
    std::unordered_map<SceneObject*, SceneObject*> objects;
    std::unordered_map<Behaviour*, Behaviour*> components;
    // Keeps source and copy side by side in tree order, which the unordered maps do not, for the
    // field pass in clone.
    std::vector<std::pair<const Behaviour*, Behaviour*>> pairs;
};

// Builds objects and components parent first and records them in the map, but copies no registered
// fields: a field may point at a child that has no copy yet. Destroyed components and children are
// left out.
std::unique_ptr<SceneObject> copy_tree(World& world, const SceneObject& src, TreeCloneMap& map) {
    auto dst = std::make_unique<SceneObject>(world, src.name());
    dst->set_tag(src.tag());
    dst->set_layer(src.layer());
    if (!src.active_self()) dst->set_active(false);
    dst->transform().set_local_position(src.transform().local_position());
    dst->transform().set_local_rotation(src.transform().local_rotation());
    dst->transform().set_local_scale(src.transform().local_scale());
    map.objects[const_cast<SceneObject*>(&src)] = dst.get();
    for (const auto& c : src.components()) {
        if (c->destroyed()) continue;
        const ClassInfo* info = c->class_info();
        if (!info) {
            world.log().warning("clone: an unregistered component on '" + src.path() + "' is not copied");
            continue;
        }
        auto copy = info->instantiate();
        copy->set_enabled(c->enabled());
        map.components[c.get()] = copy.get();
        map.pairs.emplace_back(c.get(), copy.get());
        dst->add_component(std::move(copy));
    }
    for (const auto& child : src.children()) {
        if (!child->destroyed()) dst->adopt_child(copy_tree(world, *child, map));
    }
    return dst;
}
}  // namespace

// Without a given pose the copy stands where the original does, even under another parent.
SceneObject& World::clone(const SceneObject& original, SceneObject* parent) {
    return clone(original, original.transform().position(), original.transform().rotation(), parent);
}

SceneObject& World::clone(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    TreeCloneMap map;
    auto copy = copy_tree(*this, original, map);
    // By now each copy is in the map, so a component on the root can refer to one on a child, and
    // the reverse, and both references land inside the new tree.
    for (auto& [src, dst] : map.pairs)
        for (const auto& f : src->class_info()->fields) f.copy(*dst, *src, map);
    // Placed before it wakes, so its hooks see it where it belongs.
    bool active = copy->active_self_;
    // Held inactive through adoption, parenting and placing; set_active at the end restores the
    // flag, so a copy of an object that is itself inactive stays inactive.
    copy->active_self_ = false;
    // The parent's scene wins over the active one; with neither, a scene is created, as the copy
    // needs an owner.
    Scene* scene = parent ? parent->scene() : scenes_->active_scene();
    if (!scene) scene = &scenes_->create_scene("Untitled");
    SceneObject& out = scene->adopt(std::move(copy));
    if (parent) out.set_parent(parent, false);
    out.transform().set_position(position);
    out.transform().set_rotation(rotation);
    out.set_active(active);
    return out;
}

}  // namespace engine
