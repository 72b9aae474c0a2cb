/*
 * clean_up() finds or makes the two group children, moves the listed objects under them, destroys
 * the auxiliaries and logs the counts. The mesh and collider lists keep their entries; a repeated
 * run moves nothing because regroup() passes over objects already in place.
 */
#include "engine/packages/furnishing_display.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"

namespace engine {

void FurnishingDisplay::clean_up() {
    int regrouped_meshes = regroup(meshes, group("Meshes"));
    int regrouped_colliders = regroup(colliders, group("Colliders"));
    int removed = 0;
    // Empty references and objects already marked destroyed are passed over, so the count covers
    // only what is removed here.
    for (Ref<SceneObject>& a : auxiliaries)
        if (SceneObject* o = a.try_get(); o && !o->destroyed()) {
            world().destroy(*o);
            ++removed;
        }
    auxiliaries.clear();
    log().info("furnishing: '" + object().path() + "' cleaned up: " + std::to_string(regrouped_meshes) + " mesh and " +
               std::to_string(regrouped_colliders) + " collider objects regrouped, " + std::to_string(removed) +
               " auxiliary objects removed");
}

SceneObject& FurnishingDisplay::group(const char* name) {
    // A child marked destroyed is not reused even if its name fits, since whatever was moved under
    // it would hang from an object on its way out.
    for (const auto& child : object().children())
        if (child->name() == name && !child->destroyed()) return *child;
    SceneObject& made = world().create_object(name, object().scene());
    made.set_parent(&object(), false);
    return made;
}

int FurnishingDisplay::regroup(std::vector<Ref<SceneObject>>& objects, SceneObject& into) {
    int moved = 0;
    for (Ref<SceneObject>& r : objects) {
        SceneObject* o = r.try_get();
        if (!o || o->parent() == &into) continue;
        // Moving an ancestor of the display under one of the display's own children would close
        // the hierarchy into a loop, so it is logged and skipped while the rest go on.
        if (object().is_descendant_of(*o)) {
            log().error("furnishing: '" + o->path() + "' holds the display itself and stays where it is");
            continue;
        }
        o->set_parent(&into);
        ++moved;
    }
    return moved;
}

static const Registration<FurnishingDisplay> registration("FurnishingDisplay", [](auto& c) {
    c.field("meshes", &FurnishingDisplay::meshes);
    c.field("colliders", &FurnishingDisplay::colliders);
    c.field("auxiliaries", &FurnishingDisplay::auxiliaries);
    c.op("clean_up", &FurnishingDisplay::clean_up);
});

}  // namespace engine
