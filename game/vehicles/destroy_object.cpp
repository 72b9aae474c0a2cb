/*
 * Swaps one cloned instance in and out according to the player's distance. on_frame measures from
 * pos and calls remove or bring_back, and ind records which of the two may come next. Each swap
 * also passes its change on to the shared traffic manager.
 */
#include "game/vehicles/destroy_object.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/traffic/traffic_manager.h"

namespace {
// Removed instances come back a little higher, so they drop onto the road
// rather than start inside it.
constexpr engine::Vec3 return_lift{0, 1, 0};

void removed_or_live(const int& v) {
    if (v != 0 && v != 1) throw engine::DataError("must be 0 (live) or 1 (removed), found " + std::to_string(v));
}
}  // namespace

void DestroyObject::on_start() {
    return_position = myRoot->transform().position();
    return_rotation = myRoot->transform().rotation();
    ob = world().clone(*myRoot, transform().position(), transform().rotation());
}

// pos follows the instance only while ind is 0, as ob is destroyed otherwise; after a removal it
// marks the last place, and the distance is taken from there. With clearDistance 200, 201 removes
// and 199 brings back, while exactly 200 changes nothing.
void DestroyObject::on_frame() {
    if (ind == 0) pos->transform().set_position(ob->transform().position());
    const engine::TrafficManager& traffic = *engine::TrafficManager::instance;
    if (!traffic.player) return;
    const float d = engine::distance(pos->transform().position(), traffic.player_position());
    if (d > clearDistance && ind == 0)
        remove();
    else if (d < clearDistance && ind == 1)
        bring_back();
}

// The pose is read before destroy, while the instance still exists. An instance removed at height
// 0 returns at height 1.
void DestroyObject::remove() {
    const engine::Transform& live = ob->transform();
    log().info(engine::to_string(live.position()));
    return_position = live.position() + return_lift;
    return_rotation = live.rotation();
    ind = 1;
    world().destroy(*ob);
    count_live(-1);
}

void DestroyObject::bring_back() {
    ob = world().clone(*myRoot, return_position, return_rotation);
    ind = 0;
    count_live(+1);
}

void DestroyObject::count_live(int change) const {
    engine::TrafficManager& traffic = *engine::TrafficManager::instance;
    if (human) traffic.pedestrian_count += change;
    if (vehicle) traffic.vehicle_count += change;
}

static const engine::Registration<DestroyObject> registration("DestroyObject", [](auto& c) {
    c.field("clearDistance", &DestroyObject::clearDistance, engine::package_checks::not_negative);
    c.field("myRoot", &DestroyObject::myRoot);
    c.field("ind", &DestroyObject::ind, removed_or_live);
    c.field("ob", &DestroyObject::ob);
    c.field("pos", &DestroyObject::pos);
    c.field("human", &DestroyObject::human);
    c.field("vehicle", &DestroyObject::vehicle);
});
