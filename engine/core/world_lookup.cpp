// World's lookups by name, path and tag over the loaded scenes.
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace engine {

std::vector<Scene*> World::loaded_scenes() const { return scenes_->loaded(); }

// Depth first, a parent before its children, and the first match ends the search. With active_only
// an inactive object cuts off its whole subtree.
static SceneObject* find_in(const SceneObject& o, std::string_view name, bool active_only) {
    if (active_only && !o.active_in_hierarchy()) return nullptr;
    if (o.name() == name) return const_cast<SceneObject*>(&o);
    for (const auto& c : o.children())
        if (!c->destroyed())
            if (SceneObject* f = find_in(*c, name, active_only)) return f;
    return nullptr;
}

// Only a slash marks a path: "Root/Arm" goes to find_path, while "Level:Root" without a slash is
// compared as a plain object name.
SceneObject* World::find(std::string_view name_or_path) const {
    if (name_or_path.find('/') != std::string_view::npos) {
        SceneObject* o = find_path(name_or_path);
        return o && o->active_in_hierarchy() ? o : nullptr;
    }
    for (Scene* s : loaded_scenes())
        for (SceneObject* r : scene_roots(*s))
            if (SceneObject* f = find_in(*r, name_or_path, true)) return f;
    return nullptr;
}

// Splits the path into scene, root and remainder: "Level:Root/Arm/Hand" gives "Level", "Root" and
// "Arm/Hand". Inactive objects count here; find filters them out afterwards.
SceneObject* World::find_path(std::string_view path) const {
    std::vector<Scene*> scenes = loaded_scenes();
    if (auto colon = path.find(':'); colon != std::string_view::npos) {
        // Over every loaded scene, the one of kept objects included.
        std::string_view scene_name = path.substr(0, colon);
        // Works on a local list. An unknown scene name empties it, and the result is then null.
        std::erase_if(scenes, [&](Scene* s) { return s->name() != scene_name; });
        path = path.substr(colon + 1);
    }
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Scene* s : scenes)
        for (SceneObject* r : scene_roots(*s))
            if (r->name() == head) {
                // No remainder means the root itself is wanted, so "Root" and "Root/" give the
                // same object.
                if (rest.empty()) return r;
                // Roots may share a name, so a root without the wanted child does not end the
                // search; the next one is tried.
                if (SceneObject* f = r->find_child(rest)) return f;
            }
    return nullptr;
}

static void collect_tagged(const SceneObject& o, std::string_view tag, std::vector<SceneObject*>& out,
                           bool first_only) {
    // With first_only, `out` must start empty: its first entry makes the remaining calls of the
    // walk return at once.
    if (!o.active_in_hierarchy() || (first_only && !out.empty())) return;
    if (o.tag() == tag) out.push_back(const_cast<SceneObject*>(&o));
    for (const auto& c : o.children())
        if (!c->destroyed()) collect_tagged(*c, tag, out, first_only);
}

SceneObject* World::find_with_tag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (Scene* s : loaded_scenes())
        for (SceneObject* r : scene_roots(*s)) {
            collect_tagged(*r, tag, out, true);
            if (!out.empty()) return out.front();
        }
    return nullptr;
}

// Results follow the order of the loaded scenes and their roots, with a parent before its
// children.
std::vector<SceneObject*> World::find_all_with_tag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (Scene* s : loaded_scenes())
        for (SceneObject* r : scene_roots(*s)) collect_tagged(*r, tag, out, false);
    return out;
}

}  // namespace engine
