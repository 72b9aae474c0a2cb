// What the UI painter drew in a frame, rectangle by rectangle, and what a
// player would call a fault in it: text over text, an unlabelled button,
// something off the screen, text too long for its box.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace quarnel::render {

struct DrawnUi {
    enum class Kind { text, icon, button, panel };
    Kind kind = Kind::panel;
    engine::Rect rect;  // screen pixels; a text's is what its lines cover
    std::string path;   // the object's path; empty for the immediate-mode GUI's
    std::string what;   // a text's words, an icon's name
    bool fits = true;   // a text: whether it fit its box
    float opacity = 1;  // a panel: its colour's alpha
};

// One line a fault, in drawing order; empty when there is none. Anything
// that a panel drawn after it covers whole, nearly opaque, is hidden and
// not looked at.
std::vector<std::string> ui_faults(const std::vector<DrawnUi>& drawn, int width, int height);

// "ui: 12 texts, 4 icons, 7 buttons; no faults" or "...; 2 faults: A; B".
std::string describe(const std::vector<DrawnUi>& drawn, int width, int height);

}  // namespace quarnel::render
