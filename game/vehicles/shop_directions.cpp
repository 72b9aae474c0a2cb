/*
 * Direct starts a guide and on_frame ends it, with guiding_ as their shared state: 0 when idle,
 * else the vehicle's number. Direct fills in the notice before it considers the arrow, so the
 * words appear even when the arrow is not available.
 */
#include "game/vehicles/shop_directions.h"

#include <string>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/missions/look_at_target_controller.h"
#include "game/vehicles/vehicle_sales.h"

void ShopDirections::Direct(std::int32_t vehicle) {
    if (vehicle < 1 || vehicle > static_cast<std::int32_t>(vehicle_sales.size())) {
        log().error("ShopDirections.Direct: no vehicle " + std::to_string(vehicle) + " (1 to 4)");
        return;
    }
    const std::size_t k = static_cast<std::size_t>(vehicle - 1);
    const Save& save = *Save::save;
    if (vehicle_sales[k]->owned_by(save)) return;
    // Either list may be shorter than the sales: without words the notice keeps its text, without
    // a shop the arrow is left as it is.
    if (k < directions.size()) notice->text = directions[k];
    if (save.ind_panel || k >= shops.size()) return;
    engine::SceneObject* shop = shops[k].try_get();
    if (!shop) return;
    arrow_turn->Target = *shop;
    arrow->set_active(true);
    // A call during another guide replaces its target and restarts the time.
    guiding_ = vehicle;
    guided_seconds_ = 0;
}

void ShopDirections::on_frame() {
    if (guiding_ == 0) return;
    const Save* save = Save::save.try_get();
    if (save && save->ind_panel) {  // the mission's arrow now: leave it alone
        guiding_ = 0;
        return;
    }
    guided_seconds_ += frame_time();
    // The index is in range because Direct sets guiding_ only after checking it against shops; do
    // not shorten the list during a guide.
    const engine::SceneObject* shop = shops[static_cast<std::size_t>(guiding_ - 1)].try_get();
    const bool arrived =
        shop && engine::distance(shop->transform().position(), player->transform().position()) <= arrive_distance;
    if (!shop || arrived || guided_seconds_ >= guide_seconds) stop();
}

// Not used when a mission takes over, since that must leave the arrow lit.
void ShopDirections::stop() {
    guiding_ = 0;
    arrow->set_active(false);
}

static const engine::Registration<ShopDirections> registration("ShopDirections", [](auto& c) {
    c.field("notice", &ShopDirections::notice);
    c.field("directions", &ShopDirections::directions);
    c.field("shops", &ShopDirections::shops);
    c.field("arrow", &ShopDirections::arrow);
    c.field("arrow_turn", &ShopDirections::arrow_turn);
    c.field("player", &ShopDirections::player);
    c.field("arrive_distance", &ShopDirections::arrive_distance);
    c.field("guide_seconds", &ShopDirections::guide_seconds);
    c.op("Direct", &ShopDirections::Direct);
});
