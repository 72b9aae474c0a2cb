/*
 * Checks a frame's list of drawn rectangles for layout faults and puts them into words.
 * ui_faults() first drops the entries that a later panel hides, then tests each remaining text,
 * icon and button on its own and against those drawn after it. The order of the list therefore
 * matters: it must be the order of painting. describe() adds counts and joins the faults into one
 * line.
 */
#include "app/render/ui_report.h"

#include <algorithm>

namespace quarnel::render {

namespace {

using Kind = DrawnUi::Kind;

constexpr float tolerance = 1;  // pixels of rounding that are no overlap
constexpr float covering_alpha = 0.9f;

// The extent shared on an axis is negative when the two lie apart. Spans 0 to 10 and 9.5 to 20
// share only 0.5, which is within the tolerance and no overlap.
bool overlap(engine::Rect a, engine::Rect b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > tolerance && h > tolerance;
}

bool inside(engine::Rect inner, engine::Rect outer) {
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.x + inner.width <= outer.x + outer.width + tolerance &&
           inner.y + inner.height <= outer.y + outer.height + tolerance;
}

// The slash keeps siblings with a common beginning apart: "Menu/Play" is below "Menu", "MenuBar"
// is not. A path is not below itself, and nothing is below an empty one.
bool below(const std::string& path, const std::string& ancestor) {
    return !ancestor.empty() && path.size() > ancestor.size() && path.starts_with(ancestor) &&
           path[ancestor.size()] == '/';
}

// Gives, for example, "text 'Play' (Menu/Play/Label)", or "button (gui:Play)" when there are no
// words to quote.
std::string name(const DrawnUi& d) {
    const char* kind = d.kind == Kind::text     ? "text"
                       : d.kind == Kind::icon   ? "icon"
                       : d.kind == Kind::button ? "button"
                                                : "panel";
    std::string out = std::string(kind) + " ";
    if (!d.what.empty()) out += "'" + d.what + "' ";
    return out + "(" + (d.path.empty() ? "gui" : d.path) + ")";
}

// What a player can see: whatever no later, nearly opaque panel covers.
std::vector<const DrawnUi*> visible(const std::vector<DrawnUi>& drawn) {
    // Points into the caller's list, which must not change while the result is in use.
    std::vector<const DrawnUi*> out;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // One panel must cover the entry whole; two that hide half each do not count. A panel does
        // not hide entries of its own object or of objects beneath it.
        const bool covered =
            std::any_of(drawn.begin() + static_cast<std::ptrdiff_t>(i) + 1, drawn.end(), [&](const DrawnUi& later) {
                return later.kind == Kind::panel && later.opacity >= covering_alpha &&
                       inside(drawn[i].rect, later.rect) && !below(drawn[i].path, later.path) &&
                       drawn[i].path != later.path;
            });
        if (!covered) out.push_back(&drawn[i]);
    }
    return out;
}

}  // namespace

std::vector<std::string> ui_faults(const std::vector<DrawnUi>& drawn, int width, int height) {
    const engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const std::vector<const DrawnUi*> seen = visible(drawn);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const DrawnUi& d = *seen[i];
        // Panels may run off the screen and lie under or over anything, so no test applies to
        // them.
        if (d.kind == Kind::panel) continue;
        if (!inside(d.rect, screen)) faults.push_back(name(d) + " leaves the screen");
        if (d.kind == Kind::text && !d.fits) faults.push_back(name(d) + " does not fit its box");
        if (d.kind == Kind::button) {
            // The label must itself be visible, belong to the button's object or one beneath it,
            // and overlap the button. An equal path is what matches an immediate-mode button to
            // its text.
            const bool labelled = std::any_of(seen.begin(), seen.end(), [&](const DrawnUi* o) {
                return (o->kind == Kind::text || o->kind == Kind::icon) &&
                       (o->path == d.path || below(o->path, d.path)) && overlap(o->rect, d.rect);
            });
            if (!labelled) faults.push_back(name(d) + " has no label or icon");
        }
        // Starting at i + 1 reports each pair once.
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const DrawnUi& o = *seen[j];
            // Text and icons may not overlap each other, but may lie on a button, where labels
            // belong. Only o is tested for being a panel, as d was ruled out above.
            const bool content = d.kind != Kind::button && o.kind != Kind::button && o.kind != Kind::panel;
            const bool buttons = d.kind == Kind::button && o.kind == Kind::button;
            if ((content || buttons) && overlap(d.rect, o.rect)) faults.push_back(name(d) + " overlaps " + name(o));
        }
    }
    return faults;
}

std::string describe(const std::vector<DrawnUi>& drawn, int width, int height) {
    // Counts hidden entries too, unlike the fault tests.
    const auto count = [&](Kind kind) {
        return std::to_string(
            std::count_if(drawn.begin(), drawn.end(), [&](const DrawnUi& d) { return d.kind == kind; }));
    };
    std::string out =
        "ui: " + count(Kind::text) + " texts, " + count(Kind::icon) + " icons, " + count(Kind::button) + " buttons; ";
    const std::vector<std::string> faults = ui_faults(drawn, width, height);
    if (faults.empty()) return out + "no faults";
    out += std::to_string(faults.size()) + " faults: ";
    for (std::size_t i = 0; i < faults.size(); ++i) out += (i ? "; " : "") + faults[i];
    return out;
}

}  // namespace quarnel::render
