/*
 * Sells four vehicles through one behaviour registered under four names, each tied at compile time
 * to its own row. Entering the volume shows the button, and Buy either takes the money and sets
 * the flag in Save or briefly shows the notice. The flag outlives the point: once it is set, the
 * start or frame check removes the point.
 */
#include "game/vehicles/purchase_point.h"

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/progress/save.h"
#include "game/services/ad.h"
#include "game/vehicles/vehicle_sales.h"

namespace {

// Each point keeps a reference to its row, so the rows need static storage; it also lets them
// serve as template arguments below.
constexpr PurchasePoint::Row motorbike{motorbike_sale, false};
constexpr PurchasePoint::Row first_car{first_car_sale, false};
constexpr PurchasePoint::Row second_car{second_car_sale, false};
constexpr PurchasePoint::Row helicopter{helicopter_sale, true};

constexpr float notice_seconds = 1;

}  // namespace

bool PurchasePoint::owned() const { return row.sale.owned_by(*Save::save); }

void PurchasePoint::on_start() {
    BuyButton->set_active(false);
    panel->set_active(false);
    // Ground vehicles are checked once, at the start; the helicopter's row leaves the check to
    // on_frame, which repeats it.
    if (!row.removed_every_frame && owned()) world().destroy(object());
}

void PurchasePoint::on_frame() {
    if (row.removed_every_frame && owned()) world().destroy(object());
}

void PurchasePoint::on_trigger_enter(engine::Collider& other) {
    if (other.object().compare_tag("Player")) BuyButton->set_active(true);
}

void PurchasePoint::on_trigger_exit(engine::Collider& other) {
    if (other.object().compare_tag("Player")) BuyButton->set_active(false);
}

void PurchasePoint::Buy() {
    Save& save = *Save::save;
    // A balance equal to the price is enough: 5,000 against a price of 5,000 goes through and
    // leaves 0.
    if (save.money < row.sale.price) {
        panel->set_active(true);
        // Each refused press starts its own timer, so a second press does not prolong a notice
        // already showing.
        start_routine(pan());
        return;
    }
    // The ad is optional: with no Ad present the purchase simply goes on.
    if (Ad* ad = Ad::ad.try_get()) ad->AdPrimary();
    save.money -= row.sale.price;
    save.*row.sale.owned = 1;
    // Hidden here because the point is destroyed below and should not depend on a later trigger
    // exit.
    BuyButton->set_active(false);
    engine::required_component<engine::AudioSource>(*Audio, "Audio's AudioSource").play();
    world().destroy(object());
}

engine::Routine PurchasePoint::pan() {
    co_await engine::wait_seconds(notice_seconds);
    panel->set_active(false);
}

namespace {

void describe(engine::ClassBuilder<PurchasePoint>& c) {
    c.field("BuyButton", &PurchasePoint::BuyButton);
    c.field("panel", &PurchasePoint::panel);
    c.field("Audio", &PurchasePoint::Audio);
    c.op("Buy", &PurchasePoint::Buy);
}

// Taking the row as a template argument makes each factory a function without parameters.
template <const PurchasePoint::Row& row>
std::unique_ptr<PurchasePoint> make() {
    return std::make_unique<PurchasePoint>(row);
}

const engine::Registration<PurchasePoint> buy_moto("buyMoto", describe, make<motorbike>);
const engine::Registration<PurchasePoint> buy_vehicle1("buyVehicle1", describe, make<first_car>);
const engine::Registration<PurchasePoint> buy_vehicle2("buyVehicle2", describe, make<second_car>);
const engine::Registration<PurchasePoint> buy_heli("buyHeli", describe, make<helicopter>);

}  // namespace
