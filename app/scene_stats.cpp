/*
 * Walks the object trees of the loaded scenes, tallies objects, components and colliders, and
 * prints the tallies as aligned text. Only counts are gathered on the walk; totals and the solid
 * and static shares are worked out when printing.
 */
#include "app/scene_stats.h"

#include <algorithm>
#include <iomanip>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace quarnel {

namespace {

void count(const engine::SceneObject& o, SceneStats& stats) {
    ++stats.objects;
    stats.active += o.active_in_hierarchy();
    for (const auto& component : o.components()) {
        // A destroyed component can still be in the list, so it is skipped before it is counted.
        if (component->destroyed()) continue;
        const std::string name = component->class_name();
        ++stats.components[name];
        // The cast catches every class derived from Collider, and each is tallied under its own
        // class name, in addition to its place among the components.
        if (const auto* c = dynamic_cast<const engine::Collider*>(component.get())) {
            SceneStats::Colliders& kind = stats.colliders[name];
            ++kind.all;
            kind.triggers += c->is_trigger;
            kind.on_body += c->attached_rigidbody() != nullptr;
        }
    }
    // Leaving out a destroyed child leaves out everything below it. Inactive children are still
    // walked and add to objects but not to active.
    for (const auto& child : o.children())
        if (!child->destroyed()) count(*child, stats);
}

std::size_t widest(const auto& table) {
    std::size_t w = 0;
    for (const auto& [name, _] : table) w = std::max(w, name.size());
    return w;
}

}  // namespace

SceneStats count_scenes(const engine::World& world) {
    SceneStats stats;
    for (engine::Scene* scene : world.loaded_scenes())
        for (engine::SceneObject* root : engine::scene_roots(*scene)) count(*root, stats);
    return stats;
}

void print_stats(const SceneStats& stats, std::ostream& out) {
    out << "objects " << stats.objects << ", active " << stats.active << '\n';
    int components = 0;
    for (const auto& [_, n] : stats.components) components += n;
    out << "components " << components << ", by class:\n";
    const auto w = static_cast<int>(widest(stats.components));
    for (const auto& [name, n] : stats.components)
        out << "  " << std::left << std::setw(w) << name << "  " << n << '\n';
    int colliders = 0;
    for (const auto& [_, c] : stats.colliders) colliders += c.all;
    out << "colliders " << colliders << ", by kind:\n";
    const auto cw = static_cast<int>(widest(stats.colliders));
    // Two separate splits of the same total: with 5 in all, 2 triggers and 1 on a body, the line
    // reads 2 triggers, 3 solid; 4 static, 1 on a rigid body.
    for (const auto& [name, c] : stats.colliders)
        out << "  " << std::left << std::setw(cw) << name << "  " << c.all << ": " << c.triggers << " triggers, "
            << c.all - c.triggers << " solid; " << c.all - c.on_body << " static, " << c.on_body
            << " on a rigid body\n";
}

}  // namespace quarnel
