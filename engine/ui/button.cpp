/*
 * Brings every way of pressing a button to click(), which runs the code listeners and then the
 * scene bindings. The callers decide whether a click is allowed: press() refuses with a warning,
 * on_pointer_click() silently. Enabling and disabling enter the button in ButtonShortcuts and take
 * it out again.
 */
#include "engine/ui/button.h"

#include "engine/core/error.h"
#include "engine/core/key_code.h"
#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/ui/button_shortcuts.h"

namespace engine {

static const Registration<Button> registration("Button", [](auto& c) {
    c.field("interactable", &Button::interactable);
    c.field("on_click", &Button::on_click);
    c.field(
        "keys", &Button::keys, +[](const std::vector<std::string>& keys) {
            for (const std::string& key : keys)
                if (!is_key_name(key))
                    throw DataError("'" + key + "' is not a key name (\"e\", \"space\", \"f9\", ...)");
        });
    // The operation is press() and not click(), so a click from scene data obeys interactable too.
    c.op("click", &Button::press);
});

void Button::add_listener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

void Button::remove_all_listeners() { listeners_.clear(); }

void Button::click() {
    // Copies: a listener may add listeners or change the bindings.
    auto listeners = listeners_;
    for (auto& listener : listeners) world().guarded(*this, "click listener", listener);
    // Copied only after the listeners have run, so a listener's change to on_click counts in this
    // same click, while a change made by a binding waits for the next.
    auto bindings = on_click;
    for (const auto& binding : bindings) binding.run(*this);
}

void Button::press() {
    if (!interactable || !active_and_enabled()) {
        log().warning("Button on '" + object().path() + "' cannot be pressed now; the click is ignored");
        return;
    }
    click();
}

void Button::on_enable() {
    if (!keys.empty()) world().service<ButtonShortcuts>().add(*this);
}

void Button::on_disable() {
    // Looks the service up without assuming that it exists. The keys are not checked, because they
    // may have been emptied since the button was added.
    if (ButtonShortcuts* shortcuts = world().find_service<ButtonShortcuts>()) shortcuts->remove(*this);
}

void Button::on_pointer_click(const PointerEvent&) {
    if (interactable) click();
}

}  // namespace engine
