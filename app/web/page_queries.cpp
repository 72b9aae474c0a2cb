#include "app/web/page_queries.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/pointer_reach.h"
#include "app/web/web_page.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/settings_store.h"

namespace quarnel::web {

namespace {

engine::World* queried = nullptr;

nlohmann::json reach(std::string_view path) {
    engine::SceneObject* object = queried->find_path(path);
    if (!object) return nullptr;
    const PointerReach r = reach_by_pointer(*queried, *object);
    const CanvasSize size = fit_canvas();
    return {{"x", r.point.x / size.pixels.x * size.css.x},
            {"y", (size.pixels.y - r.point.y) / size.pixels.y * size.css.y},
            {"problem", r.problem}};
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
    if (what == "setting") return queried->settings().get_int(argument);
    if (what == "scenes") {
        nlohmann::json names = nlohmann::json::array();
        for (const engine::Scene* scene : queried->scenes().loaded()) names.push_back(scene->name());
        return names;
    }
    return nullptr;
}

}  // namespace

void answer_queries_on(engine::World& world) { queried = &world; }

}  // namespace quarnel::web

extern "C" EMSCRIPTEN_KEEPALIVE const char* quarnel_query(const char* what, const char* argument) {
    static std::string answered;
    answered = quarnel::web::answer(what, argument).dump();
    return answered.c_str();
}
