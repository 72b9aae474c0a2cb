/*
 * Turns the world's renderers into two draw lists, one for the camera and one for the shadow map.
 * For each renderer, gather computes a placement and a bounding box, tests it against both volumes
 * and passes survivors to add, which files a single shape or a model's parts. Moving models are
 * posed first from their animator state and from motion measured between frames. That motion is
 * remembered per renderer in tracked_, which clear leaves alone.
 */
#include "app/render/frame_gatherer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/packages/horse/horse_controller.h"
#include "engine/physics/rigidbody.h"

namespace quarnel::render {

namespace {

using engine::Renderer;
using engine::Vec3;

// A flat size would make the normal matrix singular.
constexpr float thinnest = 1e-3f;
// A jump farther than this in one frame is a move by the game, not a walk.
constexpr float teleport_metres = 5;

// An unknown name gives the number of names, which add checks against the model table before
// falling back to the plain shape.
std::size_t model_index(const std::string& name) {
    for (std::size_t i = 0; i < engine::model_names.size(); ++i)
        if (name == engine::model_names[i]) return i;
    return engine::model_names.size();
}

// The placement's columns are the box's edges in the world, so half the sum of their absolute
// values reaches every corner. Edges of 2 and 4 metres turned 45 degrees about y give a half width
// of (1.41 + 2.83) / 2 = 2.12.
engine::Bounds bounds_of(const Mat4& place) {
    const Vec3 center = place.column(3);
    auto abs3 = [](Vec3 v) { return Vec3{std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; };
    const Vec3 half = (abs3(place.column(0)) + abs3(place.column(1)) + abs3(place.column(2))) * 0.5f;
    return engine::Bounds::around(center, half);
}

// A part either multiplies the renderer's colour or replaces it; the alpha is the renderer's both
// ways.
engine::Color tinted(engine::Color c, const Tint& tint) {
    if (tint.from_renderer) return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a};
    return {tint.r, tint.g, tint.b, c.a};
}

AnimationState animation_of(const Renderer& renderer, engine::AnimatorStateInfo& keep) {
    const auto* animator = renderer.object().get_component<engine::Animator>();
    if (!animator || !animator->active_and_enabled()) return {};
    keep = animator->current_state();
    return {keep.name, keep.tag, keep.normalized_time};
}

// Seated on a horse, or in something that moves by itself (a helicopter, a car).
Seat seat_of(const Renderer& renderer) {
    // The search starts at the parent, so the renderer's own body does not count as a seat. Horses
    // get a pass of their own first, so one higher up wins over a nearer plain rigidbody.
    for (const engine::SceneObject* o = renderer.object().parent(); o; o = o->parent())
        if (o->get_component<engine::HorseController>()) return Seat::horse;
    for (const engine::SceneObject* o = renderer.object().parent(); o; o = o->parent())
        if (o->get_component<engine::Rigidbody>()) return Seat::other;
    return Seat::none;
}

}  // namespace

Mat4 placement(const Renderer& renderer) {
    const engine::Transform& t = renderer.transform();
    Vec3 size = renderer.size;
    // A bare plane's own y size is ignored.
    if (renderer.shape == engine::RenderShape::plane && renderer.model.empty()) size.y = 1;
    size = {std::max(size.x, thinnest), std::max(size.y, thinnest), std::max(size.z, thinnest)};
    // The offset is taken before the columns are multiplied by size, so center is measured in the
    // object's units: with size 4 and scale 1, a center of 0.5 moves the box 0.5 metres, not 2.
    Mat4 m = Mat4::affine(t.position(), t.rotation(), t.lossy_scale());
    // The renderer's own box inside its object: offset, then sized.
    const Vec3 offset =
        m.column(0) * renderer.center.x + m.column(1) * renderer.center.y + m.column(2) * renderer.center.z;
    for (int row = 0; row < 3; ++row) {
        m.at(row, 3) += row == 0 ? offset.x : row == 1 ? offset.y : offset.z;
        m.at(row, 0) *= size.x;
        m.at(row, 1) *= size.y;
        m.at(row, 2) *= size.z;
    }
    return m;
}

float largest_side(const Mat4& place) {
    return std::max({place.column(0).length(), place.column(1).length(), place.column(2).length()});
}

std::string describe(const FrameGatherer& frame) {
    const FrameStats& s = frame.stats();
    std::string out = "drew " + std::to_string(s.drawn) + " of " + std::to_string(s.listed) + " renderers (" +
                      std::to_string(s.models) + " models), " + std::to_string(frame.view().instance_count()) +
                      " instances in " + std::to_string(frame.view().batch_count()) + " batches:";
    const char* separator = " ";
    for (const auto& [material, name] : engine::EnumNames<engine::RenderMaterial>::names)
        if (const std::size_t n = frame.view().instances_of(material)) {
            out += separator + std::string(name) + " " + std::to_string(n);
            separator = ", ";
        }
    return out;
}

void FrameGatherer::clear() {
    view_.clear();
    shadow_.clear();
    stats_ = {};
}

void FrameGatherer::gather(const engine::World& world, const ViewVolume& volume, const Mat4& shadow_view_projection) {
    // The counter moves first, so that motion_of stamps its entries with this frame's number.
    ++frame_;
    time_ = world.time().time();
    frame_seconds_ = world.time().frame_seconds();
    clear();
    const Frustum view(volume.culling), light(shadow_view_projection);
    for (const Renderer* renderer : Renderer::all(world)) {
        ++stats_.listed;
        const Mat4 place = placement(*renderer);
        const engine::Bounds bounds = bounds_of(place);
        // The floor avoids a division by zero when the eye is at the box's centre.
        const float distance = std::max(engine::distance(bounds.center(), volume.eye), 1e-3f);
        // With 900 pixels a metre at one metre, a renderer 60 metres off gets 15, so one 0.05
        // metres across covers 0.75 pixels and falls below fewest_pixels.
        const float pixels_per_metre = volume.pixels_per_metre / distance;
        const bool in_view = view.sees(bounds) && largest_side(place) * pixels_per_metre >= fewest_pixels;
        // The ground and other flat planes cast nothing worth the fill.
        const bool flat = renderer->shape == engine::RenderShape::plane && renderer->model.empty();
        // Tested apart from the view, since something off the screen can still throw its shadow
        // into it.
        const bool in_shadow = !flat && light.sees(bounds);
        if (!in_view && !in_shadow) continue;
        stats_.drawn += in_view;
        stats_.shadow_casters += in_shadow;
        add(*renderer, place, in_view ? pixels_per_metre : 0, in_shadow);
    }
    if (frame_ % 120 == 0) forget_unseen();
}

void FrameGatherer::add(const Renderer& renderer, const Mat4& place, float in_view, bool in_shadow) {
    if (!renderer.model.empty()) {
        const std::size_t model = model_index(renderer.model);
        if (model < models().size()) {
            stats_.models += in_view > 0;
            add_model(renderer, model, place, in_view, in_shadow);
            return;
        }
    }
    add_part(mesh_of(renderer.shape), renderer.material, place, renderer.color, in_view, in_shadow);
}

// The shadow takes the coarse cut always: its map is coarser than the screen.
void FrameGatherer::add_part(Mesh mesh, engine::RenderMaterial material, const Mat4& place, engine::Color colour,
                             float in_view, bool in_shadow) {
    // This comes before the pixel tests, so a part too small for the screen still casts its
    // shadow.
    if (in_shadow) shadow_.add(far_mesh(mesh), material, place, colour);
    if (in_view == 0) return;
    const float pixels = largest_side(place) * in_view;
    if (pixels < fewest_pixels) return;
    view_.add(pixels < coarse_below_pixels ? far_mesh(mesh) : mesh, material, place, colour);
}

void FrameGatherer::add_model(const Renderer& renderer, std::size_t model, const Mat4& place, float in_view,
                              bool in_shadow) {
    // Still models use the shared rest placements; moving ones are written to posed_, a scratch
    // buffer that the next moving model overwrites, so the parts are added before this returns.
    const std::vector<Mat4>* parts = &parts_.at_rest(model);
    if (parts_.moves(model)) {
        parts_.place(model, pose_of(renderer, model), posed_);
        parts = &posed_;
    }
    const std::vector<Part>& table = models()[model].parts;
    for (std::size_t p = 0; p < table.size(); ++p) {
        add_part(table[p].mesh, table[p].material, place * (*parts)[p], tinted(renderer.color, table[p].tint), in_view,
                 in_shadow);
    }
}

Pose FrameGatherer::pose_of(const Renderer& renderer, std::size_t model) {
    engine::AnimatorStateInfo info;  // the state's name and tag live here
    switch (models()[model].rig) {
        case Rig::figure: {
            const AnimationState state = animation_of(renderer, info);
            return figure_pose(state, motion_of(renderer), seat_of(renderer));
        }
        case Rig::horse: {
            const AnimationState state = animation_of(renderer, info);
            return horse_pose(state, motion_of(renderer));
        }
        case Rig::vehicle:
            return vehicle_pose(motion_of(renderer), models()[model].wheel_radius);
        case Rig::gate:
            return gate_pose(animation_of(renderer, info));
        case Rig::turning:
            // Turning models need the clock alone, so they skip motion_of and leave no entry in
            // tracked_.
            return turning_pose({0, 0, time_});
        case Rig::still:
            break;
    }
    return {};
}

// Call this once per renderer and frame: a second call would see no movement and drag the smoothed
// speed down. Travel is signed along the forward direction, so walking backwards reduces it and
// moving sideways adds nothing.
Motion FrameGatherer::motion_of(const Renderer& renderer) {
    const engine::Transform& t = renderer.transform();
    const Vec3 now = t.position();
    auto [at, fresh] = tracked_.try_emplace(&renderer);
    Tracked& tracked = at->second;
    Vec3 moved = fresh ? Vec3{} : now - tracked.last;
    // A jump counts as no movement, but the new position is still stored, so the next frame
    // measures from there.
    if (moved.length() > teleport_metres) moved = {};
    tracked.last = now;
    tracked.seen = frame_;
    tracked.travelled += dot(moved, t.forward());
    // Without elapsed time the speed stays as it was. Otherwise it closes 30% of the gap per
    // frame: from rest towards 4 m/s it goes 1.2, 2.04, 2.63. Height changes do not count.
    if (frame_seconds_ > 0) {
        const float ground_speed = Vec3{moved.x, 0, moved.z}.length() / frame_seconds_;
        // Smoothed, as frame times jitter in a window.
        tracked.speed += (ground_speed - tracked.speed) * 0.3f;
    }
    return {tracked.speed, tracked.travelled, time_};
}

// Drops entries not stamped in this frame or the one before: at frame 120, those last seen at 118
// or earlier. The keys are compared as addresses and never followed, so a destroyed renderer does
// no harm here.
void FrameGatherer::forget_unseen() {
    std::erase_if(tracked_, [&](const auto& entry) { return entry.second.seen + 1 < frame_; });
}

}  // namespace quarnel::render
