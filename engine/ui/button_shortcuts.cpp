/*
 * Keeps the enabled buttons that have keys in the order they were added and turns key presses into
 * clicks. Choosing and clicking are separate passes, because a click can enable or disable buttons
 * and so change the list being walked.
 */
#include "engine/ui/button_shortcuts.h"

#include <algorithm>

#include "engine/ui/button.h"

namespace engine {

void ButtonShortcuts::add(Button& button) {
    // A button added again moves to the end and counts as the newest; it is not listed twice.
    remove(button);
    buttons_.emplace_back(button);
}

void ButtonShortcuts::remove(Button& button) {
    // Entries whose button is gone are dropped along the way.
    std::erase_if(buttons_, [&](const Ref<Button>& b) { return !b || b.try_get() == &button; });
}

Button* ButtonShortcuts::target(std::string_view key) const {
    for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
        Button* button = it->try_get();
        // A newer button that cannot be clicked is passed over, so an older one with the same key
        // gets it.
        if (!button || !button->interactable || !button->active_and_enabled()) continue;
        if (std::find(button->keys.begin(), button->keys.end(), key) != button->keys.end()) return button;
    }
    return nullptr;
}

// The buttons are chosen before any is clicked; one that an earlier click hid
// is skipped.
void ButtonShortcuts::latch_input() {
    const Input& input = world_.input();
    std::vector<Ref<Button>> chosen;
    for (const auto& b : buttons_) {
        const Button* button = b.try_get();
        if (!button) continue;
        for (const std::string& key : button->keys) {
            // If two buttons list "e", both turns of the loop pick the same target; the search
            // below keeps it from being clicked twice.
            Button* pick = input.key_down(key) ? target(key) : nullptr;
            if (pick &&
                std::none_of(chosen.begin(), chosen.end(), [&](const Ref<Button>& c) { return c.try_get() == pick; }))
                chosen.emplace_back(*pick);
        }
    }
    for (const auto& c : chosen)
        if (Button* button = c.try_get(); button && button->interactable && button->active_and_enabled())
            button->click();
}

}  // namespace engine
