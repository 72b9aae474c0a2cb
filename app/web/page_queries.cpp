/*
 * Answers a page script's questions about the running game as JSON text. answer_queries_on()
 * stores the world and the UI renderer, and quarnel_query() then passes each question by name to a
 * helper that reads them. Screen places go through on_page(), which turns engine pixels into CSS
 * pixels. Before the two are stored, the answer to everything is null.
 */
#include "app/web/page_queries.h"

#include <emscripten.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/pointer_reach.h"
#include "app/web/web_page.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/settings_store.h"

namespace quarnel::web {

namespace {

// Borrowed and set together, so answer() tests only this one. Both objects must outlive the last
// query.
engine::World* queried = nullptr;
const render::UiRenderer* drawn_by = nullptr;

// A screen point, y up from the bottom, in CSS pixels from the canvas's top-left.
nlohmann::json on_page(engine::Vec2 point) {
    const CanvasSize size = fit_canvas();
    // With 1600x900 pixels shown at 800x450 CSS, the point (400, 225) becomes x 200, y 337.5.
    // Pairs that start with a string make a JSON object.
    return {{"x", point.x / size.pixels.x * size.css.x}, {"y", (size.pixels.y - point.y) / size.pixels.y * size.css.y}};
}

nlohmann::json reach(std::string_view path) {
    engine::SceneObject* object = queried->find_path(path);
    if (!object) return nullptr;
    const PointerReach r = reach_by_pointer(*queried, *object);
    nlohmann::json answer = on_page(r.point);
    answer["problem"] = r.problem;
    return answer;
}

nlohmann::json drawn(std::string_view path) {
    const std::vector<render::DrawnUi>& items = drawn_by->drawn();
    // A path can be drawn more than once in a frame; searching from the back finds the latest.
    const auto last =
        std::find_if(items.rbegin(), items.rend(), [&](const render::DrawnUi& d) { return d.path == path; });
    if (last == items.rend()) return nullptr;
    nlohmann::json answer = on_page({last->rect.x + last->rect.width / 2, last->rect.y + last->rect.height / 2});
    answer["what"] = last->what;
    return answer;
}

// Every button drawn in the last frame: its path and rectangle in CSS pixels from the canvas's top-left.
nlohmann::json targets() {
    const CanvasSize size = fit_canvas();
    // Taken from the width and used for heights too, so it relies on the canvas being scaled
    // equally both ways.
    const float per_pixel = size.css.x / size.pixels.x;
    nlohmann::json list = nlohmann::json::array();
    for (const render::DrawnUi& d : drawn_by->drawn()) {
        if (d.kind != render::DrawnUi::Kind::button) continue;
        // With y pointing up, y + height is the top edge.
        nlohmann::json target = on_page({d.rect.x, d.rect.y + d.rect.height});  // its top-left corner
        target["path"] = d.path;
        target["width"] = d.rect.width * per_pixel;
        target["height"] = d.rect.height * per_pixel;
        list.push_back(std::move(target));
    }
    return list;
}

nlohmann::json position(std::string_view path) {
    engine::SceneObject* object = queried->find_path(path);
    if (!object) return nullptr;
    const engine::Vec3 p = object->transform().position();
    return {p.x, p.y, p.z};
}

nlohmann::json answer(std::string_view what, std::string_view argument) {
    if (!queried) return nullptr;
    if (what == "reach") return reach(argument);
    if (what == "position") return position(argument);
    if (what == "drawn") return drawn(argument);
    if (what == "targets") return targets();
    if (what == "setting") return queried->settings().get_int(argument);
    if (what == "scenes") {
        // Made an array explicitly, so that no loaded scenes gives [] and not null.
        nlohmann::json names = nlohmann::json::array();
        for (const engine::Scene* scene : queried->scenes().loaded()) names.push_back(scene->name());
        return names;
    }
    return nullptr;
}

}  // namespace

void answer_queries_on(engine::World& world, const render::UiRenderer& ui) {
    queried = &world;
    drawn_by = &ui;
}

}  // namespace quarnel::web

extern "C" EMSCRIPTEN_KEEPALIVE const char* quarnel_query(const char* what, const char* argument) {
    // Static so the returned pointer outlives the call; the next query overwrites the text, so the
    // caller must copy it first.
    static std::string answered;
    answered = quarnel::web::answer(what, argument).dump();
    return answered.c_str();
}
