/*
 * Registers the fields for loading by name, and on each entry that passes the tag filter runs the
 * bindings in list order, handing this behaviour to each one.
 */
#include "engine/physics/trigger_bindings.h"

#include "engine/core/registration.h"
#include "engine/physics/collider.h"

namespace engine {

static const Registration<TriggerBindings> registration("TriggerBindings", [](auto& c) {
    c.field("tag", &TriggerBindings::tag);
    c.field("on_enter", &TriggerBindings::on_enter);
});

void TriggerBindings::on_trigger_enter(Collider& other) {
    if (!tag.empty() && !other.object().compare_tag(tag)) return;
    auto bindings = on_enter;  // a binding may change them
    for (const auto& binding : bindings) binding.run(*this);
}

}  // namespace engine
