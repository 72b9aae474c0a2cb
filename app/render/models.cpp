// The built-in models, one table each, in metres; y runs from the ground up
// through the model's box, +z is its front.
#include "app/render/model.h"

namespace quarnel::render {

namespace {

using engine::Vec3;
using M = engine::RenderMaterial;
using J = Joint;

// These tints leave from_renderer false, so they stay as written whatever the renderer's colour;
// body and shade() follow it instead.
constexpr Tint dark{0.12f, 0.12f, 0.13f};
constexpr Tint steel{0.62f, 0.64f, 0.67f};
constexpr Tint chrome{0.8f, 0.82f, 0.85f};
constexpr Tint tinted_glass{0.32f, 0.42f, 0.52f};
constexpr Tint headlight{1.0f, 0.95f, 0.75f};
constexpr Tint taillight{0.85f, 0.1f, 0.08f};
constexpr Tint skin{0.93f, 0.76f, 0.6f};
constexpr Tint hair{0.28f, 0.17f, 0.09f};
constexpr Tint trousers{0.2f, 0.23f, 0.33f};
constexpr Tint timber{0.55f, 0.36f, 0.2f};
constexpr Tint stone{0.78f, 0.76f, 0.72f};
constexpr Tint white{0.95f, 0.95f, 0.95f};
constexpr Tint fountain_water{0.35f, 0.6f, 0.85f};

// Sizes are given before the turn: a cylinder's length is its y size, and these turns carry that y
// onto x or z.
constexpr Vec3 across{0, 0, 90};  // a cylinder turned to lie along x
constexpr Vec3 along{90, 0, 0};   // a cylinder or cone turned to lie along z

// The centre doubles as the axle, so a wheel part turns about itself unless its axle is set
// afterwards. Note that euler comes last here but before the tint in Part.
Part part(Mesh mesh, M material, Vec3 center, Vec3 size, Tint tint, Joint joint = J::none, Vec3 euler = {}) {
    return {mesh, material, center, size, euler, tint, joint, center};
}

// A tyre lying along x and a hub off its centre, so that the turning shows.
void wheel(std::vector<Part>& parts, Vec3 axle, float diameter, float width) {
    parts.push_back(part(Mesh::cylinder, M::plain, axle, {diameter, width, diameter}, dark, J::wheel, across));
    // The hub is a bar that `across` does not turn, so its x size is the width. At 1.05 times the
    // tyre's it shows on both sides: 0.294 m against 0.28 on the car, 7 mm out at each face.
    Part hub = part(Mesh::box, M::metal, axle + Vec3{0, 0, diameter * 0.18f},
                    {width * 1.05f, diameter * 0.16f, diameter * 0.14f}, chrome, J::wheel);
    // part() set the axle to the hub's own centre, 0.18 of the diameter off; without this line the
    // hub would spin in place instead of circling with the tyre.
    hub.axle = axle;
    parts.push_back(hub);
}

// The origin is the middle of the box, so the road lies at y = -0.75, half of 1.5.
Model car() {
    std::vector<Part> parts = {
        part(Mesh::box, M::plain, {0, -0.2f, 0}, {1.9f, 0.6f, 4.3f}, body),
        part(Mesh::box, M::glass, {0, 0.33f, -0.25f}, {1.7f, 0.56f, 2.2f}, tinted_glass),
        part(Mesh::box, M::plain, {0, 0.66f, -0.25f}, {1.62f, 0.1f, 2.0f}, body),
        part(Mesh::box, M::metal, {0, -0.38f, 2.17f}, {1.92f, 0.22f, 0.12f}, dark),
        part(Mesh::box, M::metal, {0, -0.38f, -2.17f}, {1.92f, 0.22f, 0.12f}, dark),
    };
    // The lamps' faces stand at z = 2.185, 3.5 cm beyond the body's end at 2.15, so they are not
    // buried in it.
    for (float x : {-0.62f, 0.62f}) {
        parts.push_back(part(Mesh::box, M::plain, {x, -0.1f, 2.16f}, {0.36f, 0.14f, 0.05f}, headlight));
        parts.push_back(part(Mesh::box, M::plain, {x, -0.1f, -2.16f}, {0.36f, 0.14f, 0.05f}, taillight));
    }
    // The axle's height less the radius, -0.4 - 0.35, gives -0.75, so the tyres touch the road.
    // The last value returned below is that radius, half of 0.7: change both together, or the
    // wheels' turning no longer matches the distance rolled.
    for (float x : {-0.86f, 0.86f})
        for (float z : {-1.35f, 1.35f}) wheel(parts, {x, -0.4f, z}, 0.7f, 0.28f);
    return {"car", {2, 1.5f, 4.4f}, {}, parts, Rig::vehicle, 0.35f};
}

Model motorbike() {
    std::vector<Part> parts = {
        part(Mesh::box, M::plain, {0, -0.15f, 0}, {0.25f, 0.35f, 1.1f}, body),
        part(Mesh::box, M::plain, {0, 0.06f, 0.22f}, {0.36f, 0.26f, 0.5f}, body),
        part(Mesh::box, M::plain, {0, 0.08f, -0.3f}, {0.3f, 0.1f, 0.6f}, dark),
        part(Mesh::box, M::metal, {0, -0.1f, 0.62f}, {0.07f, 0.72f, 0.07f}, steel, J::none, {-20, 0, 0}),
        part(Mesh::box, M::metal, {0, 0.3f, 0.5f}, {0.72f, 0.05f, 0.05f}, dark),
        part(Mesh::box, M::plain, {0, 0.16f, 0.74f}, {0.16f, 0.12f, 0.08f}, headlight),
        part(Mesh::cylinder, M::metal, {0.2f, -0.32f, -0.4f}, {0.1f, 0.7f, 0.1f}, chrome, J::none, along),
    };
    // Again -0.42 - 0.33 gives the box's bottom at -0.75, and the 0.33 returned is half the
    // diameter passed here.
    for (float z : {-0.68f, 0.68f}) wheel(parts, {0, -0.42f, z}, 0.66f, 0.14f);
    return {"motorbike", {0.8f, 1.5f, 2}, {}, parts, Rig::vehicle, 0.33f};
}

// The rig stays still, as the blades are a model of their own. The tail boom runs from z = -4 to
// 0, its front end hidden in the body's sphere, which reaches back to -0.9.
Model helicopter() {
    std::vector<Part> parts = {
        part(Mesh::sphere, M::plain, {0, 0, 1}, {2.4f, 2.2f, 3.8f}, body),
        part(Mesh::sphere, M::glass, {0, 0.3f, 1.9f}, {1.9f, 1.4f, 2.0f}, tinted_glass),
        part(Mesh::cylinder, M::plain, {0, 0.35f, -2.0f}, {0.5f, 4.0f, 0.5f}, body, J::none, along),
        part(Mesh::box, M::plain, {0, 0.8f, -3.6f}, {0.12f, 1.2f, 0.8f}, shade(0.8f)),
        part(Mesh::box, M::metal, {0.25f, 0.8f, -3.6f}, {0.05f, 1.2f, 0.16f}, dark),
        part(Mesh::cylinder, M::metal, {0, 1.25f, 0.8f}, {0.3f, 0.5f, 0.3f}, dark),
    };
    for (float x : {-0.95f, 0.95f}) {
        parts.push_back(part(Mesh::box, M::metal, {x, -1.4f, 0.8f}, {0.12f, 0.12f, 3.8f}, dark));
        for (float z : {0.0f, 1.6f})
            parts.push_back(part(Mesh::box, M::metal, {x * 0.9f, -1.05f, z}, {0.08f, 0.7f, 0.08f}, dark));
    }
    return {"helicopter", {4, 3, 8}, {}, parts};
}

// The blades alone: the helicopter's rotor object turns them.
Model rotor() {
    // The parts are all centred on the origin, so turning the whole object about y keeps the hub
    // in place. The two blades share height, material and tint, so their crossing shows no seam.
    return {"rotor",
            {10, 0.3f, 10},
            {},
            {
                part(Mesh::cylinder, M::metal, {}, {0.5f, 0.3f, 0.5f}, dark),
                part(Mesh::box, M::plain, {}, {10, 0.06f, 0.4f}, dark),
                part(Mesh::box, M::plain, {}, {0.4f, 0.06f, 10}, dark),
            }};
}

Model horse() {
    // Neck, head and mane hang on one joint, and neck and mane share the -35 degree tilt, so the
    // mane stays on the neck when a pose turns it.
    std::vector<Part> parts = {
        part(Mesh::capsule, M::plain, {0, 0.15f, 0}, {0.85f, 1.9f, 0.85f}, body, J::none, along),
        part(Mesh::box, M::plain, {0, 0.6f, 0.98f}, {0.34f, 0.9f, 0.42f}, body, J::neck, {-35, 0, 0}),
        part(Mesh::box, M::plain, {0, 0.95f, 1.32f}, {0.3f, 0.3f, 0.66f}, shade(0.92f), J::neck),
        part(Mesh::box, M::plain, {0, 0.75f, 0.84f}, {0.08f, 0.72f, 0.3f}, hair, J::neck, {-35, 0, 0}),
        part(Mesh::box, M::plain, {0, 0.15f, -1.15f}, {0.12f, 0.8f, 0.14f}, hair, J::none, {25, 0, 0}),
        part(Mesh::box, M::wood, {0, 0.6f, 0}, {0.95f, 0.12f, 0.62f}, timber),
    };
    // Each leg is 1.1 m long and hangs from a pivot at y = 0, so it ends at -1.1, the bottom of
    // the 2.2 m box. Raising a hip without lengthening its leg would lift the hoof off the ground.
    const std::pair<Joint, Vec3> legs[] = {{J::leg_front_left, {-0.25f, 0, 0.7f}},
                                           {J::leg_front_right, {0.25f, 0, 0.7f}},
                                           {J::leg_back_left, {-0.25f, 0, -0.7f}},
                                           {J::leg_back_right, {0.25f, 0, -0.7f}}};
    std::vector<JointPivot> skeleton = {{J::neck, J::none, {0, 0.45f, 0.8f}}};
    for (auto [joint, hip] : legs) {
        skeleton.push_back({joint, J::none, hip});
        parts.push_back(part(Mesh::box, M::plain, hip + Vec3{0, -0.55f, 0}, {0.18f, 1.1f, 0.18f}, shade(0.85f), joint));
        // The hoof shares the leg's joint, so both swing as one; its lower face, -1.05 - 0.05, is
        // level with the leg's end.
        parts.push_back(part(Mesh::box, M::plain, hip + Vec3{0, -1.05f, 0.02f}, {0.2f, 0.1f, 0.24f}, dark, joint));
    }
    return {"horse", {0.9f, 2.2f, 3.4f}, skeleton, parts, Rig::horse};
}

// The shirt takes the renderer's colour; feet at the bottom of the box.
Model figure(const char* name) {
    // Pivots are measured from the model's centre, not from the parent: the elbow's 0.22 is 0.28 m
    // below the shoulder's 0.5. Each parent is listed before its children, so one pass down the
    // list can carry a turn from joint to joint; keep that order when adding one.
    std::vector<JointPivot> skeleton = {
        {J::hips, J::none, {0, 0, 0}},
        {J::torso, J::hips, {0, 0.05f, 0}},
        {J::head, J::torso, {0, 0.56f, 0}},
        {J::shoulder_left, J::torso, {-0.24f, 0.5f, 0}},
        {J::elbow_left, J::shoulder_left, {-0.24f, 0.22f, 0}},
        {J::shoulder_right, J::torso, {0.24f, 0.5f, 0}},
        {J::elbow_right, J::shoulder_right, {0.24f, 0.22f, 0}},
        {J::hip_left, J::hips, {-0.1f, -0.02f, 0}},
        {J::knee_left, J::hip_left, {-0.1f, -0.44f, 0}},
        {J::hip_right, J::hips, {0.1f, -0.02f, 0}},
        {J::knee_right, J::hip_right, {0.1f, -0.44f, 0}},
    };
    // The hair's sphere ends at 0.8 + 0.1 = 0.9, the top of the box, and sits 3 cm further back
    // than the head's, which leaves the face uncovered.
    std::vector<Part> parts = {
        part(Mesh::box, M::plain, {0, -0.04f, 0}, {0.34f, 0.16f, 0.2f}, trousers, J::hips),
        part(Mesh::box, M::plain, {0, 0.3f, 0}, {0.42f, 0.52f, 0.23f}, body, J::torso),
        part(Mesh::box, M::plain, {0, 0.59f, 0}, {0.1f, 0.08f, 0.1f}, skin, J::torso),
        part(Mesh::sphere, M::plain, {0, 0.74f, 0.01f}, {0.24f, 0.28f, 0.25f}, skin, J::head),
        part(Mesh::sphere, M::plain, {0, 0.8f, -0.02f}, {0.26f, 0.2f, 0.27f}, hair, J::head),
    };
    for (float side : {-1.0f, 1.0f}) {
        // Facing +z with +x on the right, the figure's left is -x. This must agree with the signs
        // of the pivots above, or a limb would swing about the other side's joint.
        const bool left = side < 0;
        const Joint shoulder = left ? J::shoulder_left : J::shoulder_right,
                    elbow = left ? J::elbow_left : J::elbow_right;
        const Joint hip = left ? J::hip_left : J::hip_right, knee = left ? J::knee_left : J::knee_right;
        // Limb parts overlap at their joint to keep a bent limb closed: the upper arm ends at 0.21
        // and the forearm begins at 0.225, around the elbow at 0.22.
        parts.push_back(
            part(Mesh::box, M::plain, {0.26f * side, 0.36f, 0}, {0.1f, 0.3f, 0.12f}, shade(0.9f), shoulder));
        parts.push_back(part(Mesh::box, M::plain, {0.26f * side, 0.09f, 0}, {0.09f, 0.27f, 0.09f}, skin, elbow));
        parts.push_back(part(Mesh::box, M::plain, {0.1f * side, -0.23f, 0}, {0.15f, 0.43f, 0.16f}, trousers, hip));
        parts.push_back(part(Mesh::box, M::plain, {0.1f * side, -0.64f, 0}, {0.13f, 0.42f, 0.14f}, trousers, knee));
        // The skeleton has no ankle, so the shoe hangs on the knee and follows the shin.
        parts.push_back(part(Mesh::box, M::plain, {0.1f * side, -0.87f, 0.04f}, {0.14f, 0.07f, 0.25f}, dark, knee));
    }
    return {name, {0.6f, 1.8f, 0.4f}, skeleton, parts, Rig::figure};
}

// The trunk spans y = -3 to -0.6 and the lower crown starts at -1, so the trunk's top is hidden in
// it.
Model tree() {
    return {"tree",
            {3, 6, 3},
            {},
            {
                part(Mesh::cylinder, M::wood, {0, -1.8f, 0}, {0.36f, 2.4f, 0.36f}, timber),
                part(Mesh::sphere, M::grass, {0, 0.5f, 0}, {2.9f, 3.0f, 2.9f}, body),
                part(Mesh::sphere, M::grass, {0.3f, 1.7f, 0.2f}, {1.9f, 1.8f, 1.9f}, shade(1.1f)),
            }};
}

// The lamp hangs out over the street, towards +z.
Model lamp_post() {
    // The box is centred on the origin, so its depth counts twice: the lamp's front edge at z =
    // 0.42 + 0.16 = 0.58 needs a depth of at least 1.16, although it hangs on one side only.
    return {"lamp_post",
            {0.6f, 4, 1.4f},
            {},
            {
                part(Mesh::cylinder, M::metal, {0, -1.85f, 0}, {0.36f, 0.3f, 0.36f}, dark),
                part(Mesh::cylinder, M::metal, {0, -0.1f, 0}, {0.13f, 3.8f, 0.13f}, dark),
                part(Mesh::box, M::metal, {0, 1.8f, 0.2f}, {0.08f, 0.08f, 0.5f}, dark),
                part(Mesh::box, M::plain, {0, 1.72f, 0.42f}, {0.28f, 0.12f, 0.32f}, headlight),
            }};
}

// The water spans y = -0.66 to -0.62 and the basin's top is at -0.65, so the water shows 3 cm
// above the stone instead of flickering on a shared plane. The cone likewise starts at 0.55,
// inside the bowl that ends at 0.6.
Model fountain() {
    return {"fountain",
            {6, 2.5f, 6},
            {},
            {
                part(Mesh::cylinder, M::sidewalk, {0, -0.95f, 0}, {6, 0.6f, 6}, stone),
                part(Mesh::cylinder, M::water, {0, -0.64f, 0}, {5.5f, 0.04f, 5.5f}, fountain_water),
                part(Mesh::cylinder, M::sidewalk, {0, -0.2f, 0}, {0.5f, 1.4f, 0.5f}, stone),
                part(Mesh::cylinder, M::sidewalk, {0, 0.5f, 0}, {2, 0.2f, 2}, stone),
                part(Mesh::cone, M::water, {0, 0.9f, 0}, {0.6f, 0.7f, 0.6f}, fountain_water),
            }};
}

// Its clock faces look along -z, where the clock's displays hang.
Model clock_tower() {
    // Body and roof meet at y = 4.8: -0.6 + 5.4 from below, 5.4 - 0.6 from above. The dial and the
    // panel, 0.04 thick at z = -1.31, reach from 1 cm inside the wall at -1.3 to 3 cm outside it.
    return {"clock_tower",
            {3, 12, 3},
            {},
            {
                part(Mesh::box, M::facade, {0, -0.6f, 0}, {2.6f, 10.8f, 2.6f}, body),
                part(Mesh::cone, M::roof, {0, 5.4f, 0}, {3, 1.2f, 3}, {0.6f, 0.25f, 0.2f}),
                part(Mesh::cylinder, M::plain, {0, 3, -1.31f}, {1.8f, 0.04f, 1.8f}, white, J::none, along),
                part(Mesh::box, M::plain, {0, 0, -1.31f}, {1.6f, 0.5f, 0.04f}, {0.08f, 0.12f, 0.08f}),
            }};
}

// Points along +z.
Model arrow() {
    // The cone's 0.8 becomes its length along z and its 0.3 the height. It runs from z = 0.2,
    // where the shaft ends, to 1, the front of the box.
    return {"arrow",
            {1, 0.5f, 2},
            {},
            {
                part(Mesh::box, M::plain, {0, 0, -0.4f}, {0.36f, 0.22f, 1.2f}, body),
                part(Mesh::cone, M::plain, {0, 0, 0.6f}, {0.95f, 0.8f, 0.3f}, body, J::none, along),
            }};
}

// The backrest is at z = -0.24, so whoever sits here faces +z.
Model bench() {
    return {"bench",
            {2, 1, 0.7f},
            {},
            {
                part(Mesh::box, M::wood, {0, -0.05f, 0}, {2, 0.08f, 0.5f}, timber),
                part(Mesh::box, M::wood, {0, 0.25f, -0.24f}, {2, 0.4f, 0.06f}, timber),
                part(Mesh::box, M::metal, {-0.85f, -0.3f, 0}, {0.08f, 0.4f, 0.46f}, dark),
                part(Mesh::box, M::metal, {0.85f, -0.3f, 0}, {0.08f, 0.4f, 0.46f}, dark),
            }};
}

// The glass stands at z = -0.45, so the shelter opens towards +z. Glass and posts end at y = 1.15,
// 2 cm inside the roof that starts at 1.13.
Model bus_stop() {
    return {"bus_stop",
            {3, 2.5f, 1},
            {},
            {
                part(Mesh::box, M::metal, {0, 1.19f, 0}, {3, 0.12f, 1}, body),
                part(Mesh::box, M::glass, {0, 0.1f, -0.45f}, {2.9f, 2.1f, 0.05f}, tinted_glass),
                part(Mesh::box, M::metal, {-1.45f, -0.05f, 0.4f}, {0.08f, 2.4f, 0.08f}, dark),
                part(Mesh::box, M::metal, {1.45f, -0.05f, 0.4f}, {0.08f, 2.4f, 0.08f}, dark),
                part(Mesh::box, M::wood, {0, -0.75f, -0.25f}, {2, 0.08f, 0.4f}, timber),
            }};
}

// The white strip lies on the board's +z face, from z = 0.04 to 0.06, so that side is the front.
Model sign() {
    return {"sign",
            {1.4f, 3, 0.2f},
            {},
            {
                part(Mesh::box, M::metal, {0, -0.6f, 0}, {0.12f, 1.8f, 0.12f}, steel),
                part(Mesh::box, M::plain, {0, 0.8f, 0}, {1.4f, 0.9f, 0.08f}, body),
                part(Mesh::box, M::plain, {0, 0.8f, 0.05f}, {1.1f, 0.2f, 0.02f}, white),
            }};
}

// The arm turns up about the post's top.
Model gate() {
    // The bands are 0.13 thick on an arm of 0.12, so they stand out 5 mm all round. They hang on
    // the lever too, or they would stay behind when the arm turns.
    return {"gate",
            {6, 1.5f, 0.6f},
            {{J::lever, J::none, {-2.7f, 0.4f, 0}}},
            {
                part(Mesh::box, M::metal, {-2.8f, -0.2f, 0}, {0.4f, 1.1f, 0.4f}, body),
                part(Mesh::box, M::plain, {0.2f, 0.4f, 0}, {5.6f, 0.12f, 0.12f}, white, J::lever),
                part(Mesh::box, M::plain, {-1.0f, 0.4f, 0}, {0.8f, 0.13f, 0.13f}, taillight, J::lever),
                part(Mesh::box, M::plain, {1.4f, 0.4f, 0}, {0.8f, 0.13f, 0.13f}, taillight, J::lever),
            },
            Rig::gate};
}

Model barbell() {
    std::vector<Part> parts = {part(Mesh::cylinder, M::metal, {}, {0.05f, 2, 0.05f}, chrome, J::none, across)};
    // Plates 0.08 thick at 0.75 and 0.85 leave a gap from 0.79 to 0.81, so each shows as its own
    // disc.
    for (float x : {-0.85f, -0.75f, 0.75f, 0.85f})
        parts.push_back(part(Mesh::cylinder, M::plain, {x, 0, 0}, {0.45f, 0.08f, 0.45f}, dark, J::none, across));
    return {"barbell", {2, 0.45f, 0.45f}, {}, parts};
}

// The bar ends at x = -0.15 and 0.15, the middle of each weight, so its ends stay hidden.
Model dumbbell() {
    return {"dumbbell",
            {0.4f, 0.15f, 0.15f},
            {},
            {
                part(Mesh::cylinder, M::metal, {}, {0.04f, 0.3f, 0.04f}, chrome, J::none, across),
                part(Mesh::cylinder, M::plain, {-0.15f, 0, 0}, {0.15f, 0.09f, 0.15f}, dark, J::none, across),
                part(Mesh::cylinder, M::plain, {0.15f, 0, 0}, {0.15f, 0.09f, 0.15f}, dark, J::none, across),
            }};
}

Model exercise_mat() {
    return {"exercise_mat", {1, 0.05f, 2}, {}, {part(Mesh::box, M::plain, {}, {1, 0.05f, 2}, body)}};
}

// Every piece takes the renderer's one colour, and the shades tell them apart: darker back and
// arms, brighter cushions. The cushions start at y = -0.06, 2 cm inside the base, and leave 5 cm
// between them at x = 0.
Model sofa() {
    return {"sofa",
            {3, 1, 1},
            {},
            {
                part(Mesh::box, M::plain, {0, -0.22f, 0.05f}, {2.6f, 0.36f, 0.9f}, body),
                part(Mesh::box, M::plain, {0, 0.12f, -0.38f}, {3, 0.76f, 0.24f}, shade(0.88f)),
                part(Mesh::box, M::plain, {-1.4f, -0.08f, 0.05f}, {0.2f, 0.6f, 0.9f}, shade(0.82f)),
                part(Mesh::box, M::plain, {1.4f, -0.08f, 0.05f}, {0.2f, 0.6f, 0.9f}, shade(0.82f)),
                part(Mesh::box, M::plain, {-0.65f, -0.01f, 0.07f}, {1.25f, 0.1f, 0.8f}, shade(1.12f)),
                part(Mesh::box, M::plain, {0.65f, -0.01f, 0.07f}, {1.25f, 0.1f, 0.8f}, shade(1.12f)),
            }};
}

// Its mouth opens towards +z.
Model goal() {
    // Thin closed boxes stand for the net at the back, top and sides; the front at z = 0.9 has
    // posts and a bar alone.
    return {"goal",
            {6, 2.4f, 2},
            {},
            {
                part(Mesh::cylinder, M::plain, {-2.9f, 0, 0.9f}, {0.12f, 2.4f, 0.12f}, white),
                part(Mesh::cylinder, M::plain, {2.9f, 0, 0.9f}, {0.12f, 2.4f, 0.12f}, white),
                part(Mesh::cylinder, M::plain, {0, 1.14f, 0.9f}, {0.12f, 5.9f, 0.12f}, white, J::none, across),
                part(Mesh::box, M::plain, {0, 0, -0.95f}, {5.8f, 2.3f, 0.04f}, {0.8f, 0.82f, 0.85f}),
                part(Mesh::box, M::plain, {0, 1.15f, 0}, {5.8f, 0.04f, 1.9f}, {0.8f, 0.82f, 0.85f}),
                part(Mesh::box, M::plain, {-2.9f, 0, 0}, {0.04f, 2.3f, 1.9f}, {0.8f, 0.82f, 0.85f}),
                part(Mesh::box, M::plain, {2.9f, 0, 0}, {0.04f, 2.3f, 1.9f}, {0.8f, 0.82f, 0.85f}),
            }};
}

// A bundle of notes with its band, turning where it lies.
Model pickup() {
    // Spin turns about the model's centre, so the upper bundle, 5 cm off it, circles slightly
    // while the lower one turns in place. The band is 2 cm larger than the notes in height and
    // depth, so it shows 1 cm out on each side it wraps.
    return {
        "pickup",
        {1, 0.4f, 1},
        {},
        {
            part(Mesh::box, M::plain, {0, -0.1f, 0}, {0.9f, 0.18f, 0.5f}, body, J::spin),
            part(Mesh::box, M::plain, {0, -0.1f, 0}, {0.16f, 0.2f, 0.52f}, {0.95f, 0.9f, 0.6f}, J::spin),
            part(Mesh::box, M::plain, {0.05f, 0.1f, 0.05f}, {0.8f, 0.18f, 0.45f}, shade(0.88f), J::spin, {0, 20, 0}),
        },
        Rig::turning};
}

// The second cone is turned over to point down. The two overlap from y = -0.1 to 0, so no gap
// opens between them.
Model gem() {
    return {"gem",
            {0.8f, 0.8f, 0.8f},
            {},
            {
                part(Mesh::cone, M::glass, {0, 0.15f, 0}, {0.8f, 0.5f, 0.8f}, body, J::spin),
                part(Mesh::cone, M::glass, {0, -0.2f, 0}, {0.8f, 0.4f, 0.8f}, shade(0.85f), J::spin, {180, 0, 0}),
            },
            Rig::turning};
}

// A gate to run through: two posts and a banner in the renderer's colour.
Model checkpoint() {
    // The banner's ends at x = 1.25 reach 1 cm into the posts, whose inner edges are at 1.24. The
    // disc marks the ground with its lower face at -1.5, the box's bottom.
    return {"checkpoint",
            {3, 3, 1},
            {},
            {
                part(Mesh::cylinder, M::metal, {-1.35f, 0, 0}, {0.22f, 3, 0.22f}, white),
                part(Mesh::cylinder, M::metal, {1.35f, 0, 0}, {0.22f, 3, 0.22f}, white),
                part(Mesh::box, M::plain, {0, 1.15f, 0}, {2.5f, 0.6f, 0.1f}, body),
                part(Mesh::cylinder, M::plain, {0, -1.49f, 0}, {2.6f, 0.02f, 0.9f}, shade(0.85f)),
            }};
}

// A round pad on the ground with a bright ring. The ring's top stands 4 cm
// over the pad's middle, where the ground's layers lie within 2.5 cm, and a
// centimetre under the body's top, so no two faces share a depth.
Model pad() {
    // The ring is what the narrower disc leaves uncovered of the white one: (4 - 3.4) / 2 = 0.3 m
    // all round.
    return {"pad",
            {4, 0.1f, 4},
            {},
            {
                part(Mesh::cylinder, M::plain, {0, -0.005f, 0}, {4, 0.09f, 4}, white),
                part(Mesh::cylinder, M::plain, {0, 0.025f, 0}, {3.4f, 0.05f, 3.4f}, body),
            }};
}

// A model is found by its index, so a new one must take the same place here as in the engine's
// list of names; a swap would draw the wrong model without an error. The rotor shows that the
// order differs from that of the functions above.
std::vector<Model> all_models() {
    return {car(),
            motorbike(),
            helicopter(),
            horse(),
            figure("figure"),
            figure("pedestrian"),
            tree(),
            lamp_post(),
            fountain(),
            clock_tower(),
            arrow(),
            bench(),
            bus_stop(),
            sign(),
            gate(),
            barbell(),
            dumbbell(),
            exercise_mat(),
            sofa(),
            goal(),
            rotor(),
            pickup(),
            gem(),
            checkpoint(),
            pad()};
}

}  // namespace

const std::vector<Model>& models() {
    // Built on the first call and kept until the program ends, so references to the table and its
    // entries stay valid and indices stay fixed.
    static const std::vector<Model> table = all_models();
    return table;
}

}  // namespace quarnel::render
