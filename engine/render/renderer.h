// Renderer: draws a shaded shape filling a box of `size` around `center`, in
// the object's local space. The window and the headless picture draw it; the
// game asks whether any camera sees it.
//
// `model`, when set, names one of the built-in models (model_names below: a
// car, a tree, the player's figure...) drawn in place of the shape, fitted to
// the same box; `material` says what the surface is made of, so the window can
// give it a pattern (windows on a facade, lane markings on a road, ripples on
// water). Both change only the look: bounds and visibility follow the box.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/field_codecs.h"
#include "engine/physics/geometry.h"

namespace engine {

enum class RenderShape { box, sphere, capsule, plane };

enum class RenderMaterial { plain, facade, road, sidewalk, grass, water, roof, glass, metal, wood, crossing };

template <>
struct EnumNames<RenderShape> {
    static constexpr std::array<std::pair<RenderShape, const char*>, 4> names{{{RenderShape::box, "box"},
                                                                               {RenderShape::sphere, "sphere"},
                                                                               {RenderShape::capsule, "capsule"},
                                                                               {RenderShape::plane, "plane"}}};
};

template <>
struct EnumNames<RenderMaterial> {
    static constexpr std::array<std::pair<RenderMaterial, const char*>, 11> names{
        {{RenderMaterial::plain, "plain"},
         {RenderMaterial::facade, "facade"},
         {RenderMaterial::road, "road"},
         {RenderMaterial::sidewalk, "sidewalk"},
         {RenderMaterial::grass, "grass"},
         {RenderMaterial::water, "water"},
         {RenderMaterial::roof, "roof"},
         {RenderMaterial::glass, "glass"},
         {RenderMaterial::metal, "metal"},
         {RenderMaterial::wood, "wood"},
         {RenderMaterial::crossing, "crossing"}}};
};

// The built-in models a renderer may name; the window draws each one.
inline constexpr std::array<const char*, 25> model_names{
    "car",       "motorbike", "helicopter",  "horse",        "figure", "pedestrian", "tree",
    "lamp_post", "fountain",  "clock_tower", "arrow",        "bench",  "bus_stop",   "sign",
    "gate",      "barbell",   "dumbbell",    "exercise_mat", "sofa",   "goal",       "rotor",
    "pickup",    "gem",       "checkpoint",  "pad"};

class Renderer : public Behaviour {
public:
    Vec3 size = Vec3::one();
    Vec3 center;
    Color color;
    RenderShape shape = RenderShape::box;
    std::string model;  // empty: the shape
    RenderMaterial material = RenderMaterial::plain;

    Bounds bounds() const;  // world axis-aligned bounds of the shape
    // Enabled, on an active object, and inside the view volume of an enabled camera.
    bool is_visible() const;

    // The enabled renderers on active objects, kept as they are enabled and
    // disabled so that drawing never walks the whole world; in no fixed order.
    static const std::vector<Renderer*>& all(const World& world);

    void on_enable() override;
    void on_disable() override;

private:
    std::size_t listed_at_ = 0;  // its place in all(), while enabled
};

}  // namespace engine
