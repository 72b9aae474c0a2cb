/*
 * Registers the `streets` field and tells the world's TrafficRoster when a junction is enabled or
 * disabled; either call marks the roster's street network stale, to be rebuilt on next use.
 */
#include "engine/packages/traffic/traffic_junction.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/traffic/traffic_roster.h"

namespace engine {

static const Registration<TrafficJunction> registration("TrafficJunction",
                                                        [](auto& c) { c.field("streets", &TrafficJunction::streets); });

void TrafficJunction::on_enable() { world().service<TrafficRoster>().add(*this); }
void TrafficJunction::on_disable() { world().service<TrafficRoster>().remove(*this); }

}  // namespace engine
