// A purchase point: the player walks into its volume, a buy button shows, and
// Buy takes the price from the money and sets the vehicle's ownership flag,
// or shows a notice for a second when the balance is too low. A point whose
// vehicle is owned removes its own object. One class for the four points
// (buyMoto, buyVehicle1, buyVehicle2, buyHeli), each with its row.
#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

struct VehicleSale;

class PurchasePoint : public engine::Behaviour {
public:
    struct Row {
        const VehicleSale& sale;   // the price and the ownership flag
        bool removed_every_frame;  // else only before the first frame
    };

    explicit PurchasePoint(const Row& row) : row(row) {}

    engine::Ref<engine::SceneObject> BuyButton;  // bound to Buy
    engine::Ref<engine::SceneObject> panel;      // notice: not enough money
    engine::Ref<engine::SceneObject> Audio;      // carries the purchase sound

    void Buy();

    void on_start() override;
    void on_frame() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

private:
    bool owned() const;
    engine::Routine pan();

    const Row& row;
};
