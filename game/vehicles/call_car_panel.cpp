/*
 * Registers CallCarPanel under its name, with an empty field list.
 */
#include "game/vehicles/call_car_panel.h"

#include "engine/core/registration.h"

static const engine::Registration<CallCarPanel> registration("CallCarPanel", [](auto&) {});
