// A city of a few thousand renderers built in code for the renderer's
// benchmarks: a grid of blocks, each with sidewalks and buildings of facade
// and roof, trees and lamp posts along the streets, cars and pedestrians on
// them, and a camera at street level looking down the main street.
#pragma once

#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace render_bench {

// With the street added, one block takes 40 + 12 = 52 units, so the city is 24 * 52 = 1248 units a
// side. The offsets inside a block in build_city are plain numbers that fit a block of 40, so
// changing this size means changing them too.
inline constexpr int blocks_per_side = 24;
inline constexpr float block = 40, street = 12;

// A box is centred half its height above the object's position, so callers pass the point where it
// stands, not its middle; a plane has no height and stays centred on the position.
inline engine::Renderer& look(engine::World& world, const std::string& name, engine::Vec3 at, engine::Vec3 size,
                              engine::Color colour, engine::RenderMaterial material, const char* model = "",
                              engine::RenderShape shape = engine::RenderShape::box) {
    engine::SceneObject& o = world.create_object(name);
    o.transform().set_position(at);
    auto& r = o.add_component<engine::Renderer>();
    r.size = size;
    r.center = {0, shape == engine::RenderShape::plane ? 0.0f : size.y / 2, 0};
    r.color = colour;
    r.material = material;
    r.model = model;
    r.shape = shape;
    return r;
}

// Fills the world; returns how many renderers it made.
inline int build_city(engine::World& world) {
    using M = engine::RenderMaterial;
    // Counted by hand beside the look calls, so a new call needs its own increment. The present
    // sizes give 1 ground, 50 roads, 576 blocks of 13 and 192 pairs of car and walker: 7923.
    int made = 0;
    const float pitch = block + street, extent = pitch * blocks_per_side;
    look(world, "Ground", {extent / 2, 0, extent / 2}, {extent + 200, 0, extent + 200}, {0.35f, 0.6f, 0.3f}, M::grass,
         "", engine::RenderShape::plane);
    ++made;
    for (int i = 0; i <= blocks_per_side; ++i) {
        // The middle of the street before block i: for i = 1 it is 46, filling the gap from 40 to
        // 52. The loop runs to 24 inclusive so that the last row of blocks has a street on its far
        // side too.
        const float at = i * pitch - street / 2;
        // The two directions lie at slightly different heights, 0.02 and 0.03, above the ground at
        // 0, so that overlapping planes don't fight for the same depth at the crossings.
        look(world, "RoadX", {extent / 2, 0.02f, at}, {extent, 0, street}, {0.3f, 0.3f, 0.32f}, M::road, "",
             engine::RenderShape::plane);
        look(world, "RoadZ", {at, 0.03f, extent / 2}, {street, 0, extent}, {0.3f, 0.3f, 0.32f}, M::road, "",
             engine::RenderShape::plane);
        made += 2;
    }
    for (int bx = 0; bx < blocks_per_side; ++bx)
        for (int bz = 0; bz < blocks_per_side; ++bz) {
            const engine::Vec3 corner{bx * pitch, 0, bz * pitch};
            look(world, "Sidewalk", corner + engine::Vec3{block / 2, 0, block / 2}, {block, 0.2f, block},
                 {0.72f, 0.7f, 0.66f}, M::sidewalk);
            ++made;
            for (int k = 0; k < 4; ++k) {
                // Varied but the same in every run, from 10 to 49: block (1, 2) with k = 3 gives 7
                // + 26 + 15 = 48, so 10 + 8 = 18.
                const float height = 10 + static_cast<float>((bx * 7 + bz * 13 + k * 5) % 40);
                // k % 2 and k / 2 spread the four buildings over a two by two grid with centres at
                // 10 and 30; at 16 wide they cover 2 to 18 and 22 to 38.
                const engine::Vec3 at = corner + engine::Vec3{10 + 20.0f * (k % 2), 0.2f, 10 + 20.0f * (k / 2)};
                const engine::Color tone{0.75f + 0.05f * (k % 3), 0.7f, 0.6f + 0.1f * (bx % 3)};
                look(world, "Building", at, {16, height, 16}, tone, M::facade);
                look(world, "Roof", at + engine::Vec3{0, height, 0}, {16.4f, 0.6f, 16.4f}, {0.45f, 0.3f, 0.25f},
                     M::roof);
                made += 2;
            }
            for (int k = 0; k < 2; ++k) {
                look(world, "Tree", corner + engine::Vec3{2.0f + 36.0f * k, 0.2f, 2}, {3, 6, 3}, {0.25f, 0.6f, 0.25f},
                     M::plain, "tree");
                look(world, "Lamp", corner + engine::Vec3{2, 0.2f, 2.0f + 36.0f * k}, {0.6f, 4, 0.6f}, {1, 1, 1},
                     M::plain, "lamp_post");
                made += 2;
            }
            if ((bx + bz) % 3 == 0) {
                look(world, "Car", corner + engine::Vec3{block + street * 0.3f, 0, block / 2}, {2, 1.5f, 4.4f},
                     {0.8f, 0.15f, 0.1f}, M::plain, "car");
                look(world, "Walker", corner + engine::Vec3{block / 2, 0.2f, -1}, {0.6f, 1.8f, 0.4f},
                     {0.9f, 0.5f, 0.2f}, M::plain, "pedestrian");
                made += 2;
            }
        }
    // Down the main street from its start, as the player sees it.
    engine::SceneObject& eye = world.create_object("Main Camera");
    eye.set_tag("MainCamera");
    // x = 46 is the middle of the street between the first two columns of blocks.
    eye.transform().set_position({block + street / 2, 3, 5});
    eye.transform().set_euler_angles({8, 20, 0});
    eye.add_component<engine::Camera>().far_clip = 600;
    return made;
}

}  // namespace render_bench
