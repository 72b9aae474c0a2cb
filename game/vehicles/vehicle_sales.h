// What the shops sell: each of the player's four vehicles with its price in
// money and the ownership flag in Save that a purchase sets (owned at 1), in
// the order of the vehicle panel: motorbike, first car, second car,
// helicopter.
#pragma once

#include <array>
#include <cstdint>

#include "game/progress/save.h"

struct VehicleSale {
    std::int32_t price;
    std::int32_t Save::*owned;

    bool owned_by(const Save& save) const { return save.*owned == 1; }
};

inline constexpr VehicleSale motorbike_sale{5000, &Save::ind1};
inline constexpr VehicleSale first_car_sale{80000, &Save::ind2};
inline constexpr VehicleSale second_car_sale{65000, &Save::ind3};
inline constexpr VehicleSale helicopter_sale{120000, &Save::ind4};

inline constexpr std::array<const VehicleSale*, 4> vehicle_sales{&motorbike_sale, &first_car_sale, &second_car_sale,
                                                                 &helicopter_sale};
