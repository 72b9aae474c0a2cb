// SceneObject: an entity of a scene with a name, tag, layer, active flag,
// transform, components and children. The world owns every object; game code
// holds Ref<SceneObject> or plain pointers that it never frees.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Behaviour;
class World;
class Scene;

class SceneObject {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    World& world() const { return world_; }
    Scene* scene() const { return scene_; }
    const AnchorPtr& anchor() const { return anchor_; }

    const std::string& name() const { return name_; }
    void set_name(std::string name);
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag);
    bool compare_tag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }

    // Active flag of this object alone, and whether it and all its ancestors are
    // active (and it is part of a loaded scene).
    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool active);
    bool destroyed() const { return destroyed_; }
    // Part of a scene that is being unloaded as a whole: it hears no more
    // physics events, since its neighbours in the scene may be gone already.
    bool unloading() const { return unloading_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy. set_parent keeps the world pose unless told otherwise; a null
    // parent makes the object a root of its scene.
    SceneObject* parent() const { return parent_; }
    void set_parent(SceneObject* parent, bool keep_world_pose = true);
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    std::size_t child_count() const { return children_.size(); }
    SceneObject* child(std::size_t index) const;
    int sibling_index() const;
    void set_sibling_index(int index);
    void set_as_first_sibling() { set_sibling_index(0); }
    void set_as_last_sibling();
    SceneObject* root();
    bool is_descendant_of(const SceneObject& ancestor) const;  // or the object itself
    // A child by name, or a path of names ("Panel/Text"); inactive ones included.
    SceneObject* find_child(std::string_view path) const;
    // "Root/Child/Grandchild" within its scene.
    std::string path() const;

    // Components.
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }
    Behaviour& add_component(std::unique_ptr<Behaviour> component);
    template <class T, class... Args>
    T& add_component(Args&&... args);
    template <class T>
    T* get_component() const;
    template <class T>
    std::vector<T*> get_components() const;
    // This object first, then its descendants; inactive ones only when asked.
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const;
    // The same into `out`, emptied first: a caller that keeps it allocates nothing once it is large enough.
    template <class T>
    void get_components_in_children(std::vector<T*>& out, bool include_inactive = false) const;
    template <class T>
    T* get_component_in_parent() const;
    Behaviour* get_component(std::string_view class_name) const;

    // For builders of trees that are not yet in a scene (loader, clone).
    void adopt_child(std::unique_ptr<SceneObject> child);

    // While someone listens, a change of structure in this object's tree
    // changes World::structure_version.
    void listen_to_structure(bool listen) { structure_listeners_ += listen ? 1 : -1; }

private:
    friend class World;
    friend class Scene;
    friend class SceneManager;

    template <class T>
    void collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const;
    std::vector<std::unique_ptr<SceneObject>>& siblings();
    void assign_scene(Scene* scene);
    void mark_unloading();

    World& world_;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    AnchorPtr anchor_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_self_ = true;
    bool active_in_hierarchy_ = false;
    bool destroyed_ = false;
    bool unloading_ = false;
    int structure_listeners_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

}  // namespace engine

#include "engine/core/behaviour.h"
#include "engine/core/class_registry.h"
#include "engine/core/component_cast.h"

namespace engine {

template <class T, class... Args>
T& SceneObject::add_component(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if (const ClassInfo* info = ClassRegistry::global().find(typeid(T))) info->bind(*component);
    return static_cast<T&>(add_component(std::move(component)));
}

template <class T>
T* SceneObject::get_component() const {
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = component_cast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::get_components() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = component_cast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void SceneObject::collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = component_cast<T>(c.get())) {
            out.push_back(t);
            if (first_only) return;
        }
    }
    for (const auto& child : children_) {
        child->collect_in_children(out, include_inactive, first_only);
        if (first_only && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::get_component_in_children(bool include_inactive) const {
    std::vector<T*> out;
    collect_in_children(out, include_inactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::get_components_in_children(bool include_inactive) const {
    std::vector<T*> out;
    collect_in_children(out, include_inactive, false);
    return out;
}

template <class T>
void SceneObject::get_components_in_children(std::vector<T*>& out, bool include_inactive) const {
    out.clear();
    collect_in_children(out, include_inactive, false);
}

template <class T>
T* SceneObject::get_component_in_parent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->active_in_hierarchy_)
            if (T* t = o->get_component<T>()) return t;
    return nullptr;
}

}  // namespace engine
