// Button: runs its click listeners (added in code) and then its operation
// bindings (from scene data) when clicked. Each listener and binding is
// guarded on its own: one that fails is logged and the rest still run. The
// pointer reaches it through a raycast target (an image or a text) on its
// object or below it; the keyboard through its `keys` (see ButtonShortcuts).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/operation_binding.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Button : public Behaviour, public PointerHandler {
public:
    bool interactable = true;
    std::vector<OperationBinding> on_click;
    std::vector<std::string> keys;  // engine key names that click it while it is shown

    void add_listener(std::function<void()> listener);
    void remove_all_listeners();

    // Runs the listeners, then the bindings.
    void click();
    // A click as the player makes it: only when interactable, enabled and on
    // an active object; otherwise logged and ignored. Scripts use this.
    void press();

    void on_pointer_click(const PointerEvent&) override;
    void on_enable() override;
    void on_disable() override;

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
