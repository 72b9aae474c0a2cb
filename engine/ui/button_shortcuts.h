// ButtonShortcuts: keys that click on-screen buttons, so that a keyboard
// reaches what a finger taps (E to get in, Space to jump).
//
// A Button lists its `keys` (engine key names); while it is enabled on an
// active object it takes part. Each frame, right after input is latched, every
// key that went down clicks one button listing it: among the interactable
// ones, the one that took part last (the newest offer on the screen). A key
// clicks once a frame, and what a click shows or hides waits for the next one,
// so a get-in that brings up a get-out on the same key does not also leave.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace engine {

class Button;

class ButtonShortcuts : public Service {
public:
    explicit ButtonShortcuts(World& world) : world_(world) {}

    void add(Button& button);
    void remove(Button& button);
    // The button a key going down now would click, if any.
    Button* target(std::string_view key) const;

    void latch_input() override;

private:
    World& world_;
    std::vector<Ref<Button>> buttons_;  // in the order they took part
};

}  // namespace engine
