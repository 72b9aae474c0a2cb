/*
 * Turns instanced unit shapes into lit, patterned and fogged pixels, and fills the rest of the
 * picture with sky. The surface vertex stage takes each part's size from the lengths of its
 * placement's columns, so patterns are laid out in metres however a shape is stretched: facade
 * windows repeat every 3 m across and 3.2 m up. The fragment stage picks a colour and shine, adds
 * ambient light and shadowed sun, then mixes in fog. The depth pair must fill the shadow map
 * before the surfaces read it, with the same light_view_projection. Surfaces and sky need the same
 * fog_colour and a unit-length towards_light.
 */
#include "app/render/world_shaders.h"

namespace quarnel::render {

// Instances carry their placement in attributes 2 to 5 and their colour in 6.
const char* const surface_vertex_shader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 place0;
layout(location = 3) in vec4 place1;
layout(location = 4) in vec4 place2;
layout(location = 5) in vec4 place3;
layout(location = 6) in vec4 colour;
uniform mat4 view_projection;
uniform mat4 light_view_projection;
out vec3 world_position;
out vec3 world_normal;
out vec2 face;              // metres across and up a side, or in x and z on a top
out vec4 light_position;
flat out vec4 tint;
flat out vec3 part_size;    // metres
flat out vec3 part_normal;  // the mesh's own, before placing
void main() {
    mat4 place = mat4(place0, place1, place2, place3);
    vec3 scale = vec3(length(place0.xyz), length(place1.xyz), length(place2.xyz));
    vec4 world = place * vec4(position, 1.0);
    world_position = world.xyz;
    // The inverse transpose of a scaled rotation, without the inverse.
    world_normal = mat3(place) * (normal / max(scale * scale, vec3(1e-6)));
    vec3 surface = (position + 0.5) * scale;  // from the part's lowest corner
    face = abs(normal.y) > 0.5 ? surface.xz : vec2(abs(normal.x) > 0.5 ? surface.z : surface.x, surface.y);
    part_size = scale;
    part_normal = normal;
    tint = colour;
    light_position = light_view_projection * world;
    gl_Position = view_projection * world;
}
)";

// Compiled once for each material with MATERIAL defined to its number, so
// that each program holds only its own pattern: a software rasteriser runs
// every side of a branch.
const char* const surface_fragment_shader = R"(
in vec3 world_position;
in vec3 world_normal;
in vec2 face;
in vec4 light_position;
flat in vec4 tint;
flat in vec3 part_size;
flat in vec3 part_normal;
uniform vec3 towards_light;
uniform vec3 sun_colour;
uniform vec3 sky_ambient;
uniform vec3 ground_ambient;
uniform vec3 fog_colour;
uniform vec2 fog_range;
uniform vec3 camera_position;
uniform float time;
uniform sampler2DShadow shadow_map;
out vec4 fragment;

#define PLAIN 0
#define FACADE 1
#define ROAD 2
#define SIDEWALK 3
#define GRASS 4
#define WATER 5
#define ROOF 6
#define GLASS 7
#define METAL 8
#define WOOD 9
#define CROSSING 10

// A hash without sine, which is dear in software.
float hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), u.x), u.y);
}
float band(float x, float from, float to) { return step(from, x) * step(x, to); }

vec3 sky_seen(vec3 n, vec3 view) {
    vec3 r = reflect(-view, n);
    return mix(fog_colour, vec3(0.3, 0.5, 0.85), clamp(r.y * 2.0, 0.0, 1.0));
}

// The surface's colour and how much it shines.
vec3 pattern(vec3 base, inout vec3 n, vec3 view, out float shine) {
    shine = 0.0;
    vec2 uv = face;
#if MATERIAL == FACADE
    if (abs(part_normal.y) > 0.5) return base * 0.55 + vec3(0.12);  // the flat top
    vec2 cell = vec2(uv.x / 3.0, (uv.y - 0.9) / 3.2);
    vec2 f = fract(cell);
    float width = abs(part_normal.x) > 0.5 ? part_size.z : part_size.x;
    float inside = band(uv.y, 0.9, part_size.y - 0.6) * band(uv.x, 0.8, width - 0.8);
    float pane = band(f.x, 0.2, 0.8) * band(f.y, 0.22, 0.82) * inside;
    float ledge = inside * (1.0 - step(0.06, f.y)) * 0.25;
    vec3 glass = mix(vec3(0.16, 0.22, 0.3), sky_seen(n, view), 0.45);
    glass = mix(glass, vec3(1.0, 0.86, 0.55), step(0.93, hash(floor(cell) + floor(world_position.xz / 50.0))) * 0.6);
    shine = 0.7 * pane;
    return mix(base * (1.0 - ledge), glass, pane);
#elif MATERIAL == ROAD
    bool along_z = part_size.z >= part_size.x;
    float across = along_z ? uv.x : uv.y, along = along_z ? uv.y : uv.x;
    float width = along_z ? part_size.x : part_size.z, length = along_z ? part_size.z : part_size.x;
    vec3 asphalt = base * (0.85 + 0.3 * noise(uv * 1.7));
    // Zebra crossings at both ends of a long stretch; lines along the rest.
    float zone = (band(along, 1.0, 4.0) + band(along, length - 4.0, length - 1.0)) * step(12.0, length);
    float centre = band(abs(across - width * 0.5), 0.0, 0.08) * step(fract(along / 6.0), 0.55) * (1.0 - zone);
    float edge = (band(across, 0.3, 0.45) + band(across, width - 0.45, width - 0.3)) * (1.0 - zone);
    float crossing = zone * step(fract(across), 0.5) * band(across, 0.5, width - 0.5);
    vec3 line = mix(vec3(0.93), vec3(0.95, 0.8, 0.2), centre);
    return mix(asphalt, line, clamp(centre + edge + crossing, 0.0, 1.0));
#elif MATERIAL == SIDEWALK
    vec2 slab = uv / 1.2;
    vec2 f = fract(slab);
    float joint = 1.0 - band(f.x, 0.04, 0.96) * band(f.y, 0.04, 0.96);
    return base * (0.92 + 0.12 * hash(floor(slab)) - 0.2 * joint);
#elif MATERIAL == GRASS
    return base * (0.8 + 0.35 * noise(world_position.xz * 0.2));
#elif MATERIAL == WATER
    // Two swells and a drifting ripple tilt the surface.
    vec2 p = world_position.xz;
    vec2 slope = vec2(cos(p.x * 0.9 + p.y * 0.3 + time * 1.6), cos(p.y * 1.3 - p.x * 0.4 - time * 1.1)) * 0.5 +
                 vec2(noise(p * 0.7 + time * 0.5), noise(p.yx * 0.7 - time * 0.4)) - 0.5;
    n = normalize(n + vec3(slope.x, 0.0, slope.y) * 0.22);
    shine = 1.0;
    float grazing = 1.0 - abs(dot(n, view));
    float fresnel = grazing * grazing * grazing;
    vec3 deep = base * (0.8 + 0.35 * (slope.x + slope.y));
    return mix(deep, sky_seen(n, view), 0.15 + 0.5 * fresnel);
#elif MATERIAL == ROOF
    float tile = step(0.85, fract(uv.y / 0.35)) + step(0.9, fract(uv.x / 0.5 + 0.5 * step(0.5, fract(uv.y / 0.7))));
    return base * (1.0 - 0.18 * clamp(tile, 0.0, 1.0));
#elif MATERIAL == GLASS
    shine = 0.9;
    return mix(base, sky_seen(n, view), 0.4);
#elif MATERIAL == METAL
    shine = 0.6;
    return base;
#elif MATERIAL == WOOD
    // Boards along the longer side, each its own shade.
    vec2 p = part_size.x >= part_size.z ? uv : uv.yx;
    float board = floor(p.y / 0.22);
    float gap = 1.0 - band(fract(p.y / 0.22), 0.04, 1.0);
    return base * (0.86 + 0.14 * hash(vec2(board, floor(p.x / 2.4 + hash(vec2(board, 1.0))))) - 0.3 * gap);
#elif MATERIAL == CROSSING
    // Zebra stripes along the traffic, side by side across the road, which
    // shows between them.
    float across = part_size.z >= part_size.x ? uv.y : uv.x;
    if (fract(across / 1.2) > 0.5) discard;
    return base;
#else
    return base;
#endif
}

float sunlit() {
    vec3 p = light_position.xyz / light_position.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    return texture(shadow_map, vec3(p.xy, p.z - 0.0015));
}

void main() {
    vec3 n = normalize(world_normal);
    vec3 to_eye = camera_position - world_position;
    float distance = length(to_eye);
    vec3 view = to_eye / max(distance, 1e-4);
    float shine;
    vec3 base = pattern(tint.rgb, n, view, shine);
    float sun = max(dot(n, towards_light), 0.0) * sunlit();
    vec3 ambient = mix(ground_ambient, sky_ambient, n.y * 0.5 + 0.5);
    vec3 lit = base * (ambient + sun_colour * sun);
#if MATERIAL == FACADE || MATERIAL == WATER || MATERIAL == GLASS || MATERIAL == METAL
    vec3 half_way = normalize(view + towards_light);
    float highlight = max(dot(n, half_way), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;  // to the 32nd power
    lit += sun_colour * highlight * shine * sun;
#endif
    float fog = smoothstep(fog_range.x, fog_range.y, distance);
    fragment = vec4(mix(lit, fog_colour, fog), 1.0);
}
)";

// Shares attribute locations 0 and 2 to 5 with the surface vertex shader, so the same vertex and
// instance layout can feed both; the normal and the colour are left out because depth needs
// neither. The position must be worked out as the surface stage does it for light_position, since
// sunlit() compares that depth with the one stored here. Its 0.0015 offset towards the light
// absorbs small differences, which would otherwise speckle lit surfaces with their own shadow. No
// #version line stands in any of these texts, and the layout qualifiers need one, so it has to be
// put in front before compiling.
const char* const depth_vertex_shader = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 place0;
layout(location = 3) in vec4 place1;
layout(location = 4) in vec4 place2;
layout(location = 5) in vec4 place3;
uniform mat4 light_view_projection;
void main() { gl_Position = light_view_projection * mat4(place0, place1, place2, place3) * vec4(position, 1.0); }
)";

// The constant white carries no information: the rasteriser takes the depth from gl_Position, and
// the shadow lookup compares against depth alone. With no discard and no write to gl_FragDepth,
// the depth test may run before this stage. It knows no material either, so a shape drawn through
// it goes into the map whole, including the gaps that the CROSSING pattern cuts out of the visible
// surface.
const char* const depth_fragment_shader = R"(
out vec4 fragment;
void main() { fragment = vec4(1.0); }
)";

// One triangle over the whole screen at the far plane, so only what no
// surface covers shows the sky.
const char* const sky_vertex_shader = R"(
out vec2 screen;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    screen = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Rebuilds the view ray of each pixel from its screen position, -1 to 1 both ways, and colours it
// by direction alone. The ray is normalised here because it is longer towards the edges of the
// screen. At height 0 the gradient gives plain fog_colour, which fully fogged surfaces also have,
// so the far city meets the sky without a seam. The square root lifts the blue quickly: height
// 0.25 is already half way to the zenith. The sun's disc is full within about 1.4 degrees of
// towards_light and gone by about 2, with the wider glow around it.
const char* const sky_fragment_shader = R"(
in vec2 screen;
uniform vec3 view_forward;
uniform vec3 view_right;  // scaled by the half-width of the view at one metre
uniform vec3 view_up;     // and by its half-height
uniform vec3 towards_light;
uniform vec3 fog_colour;
out vec4 fragment;
void main() {
    vec3 direction = normalize(view_forward + view_right * screen.x + view_up * screen.y);
    float height = direction.y;
    vec3 zenith = vec3(0.22, 0.45, 0.85);
    vec3 sky = mix(fog_colour, zenith, sqrt(clamp(height, 0.0, 1.0)));
    float towards_sun = max(dot(direction, towards_light), 0.0);
    float glow = towards_sun * towards_sun;
    glow *= glow;
    glow *= glow;
    glow *= glow;
    glow *= glow;
    glow *= glow;  // to the 64th power
    sky += vec3(1.0, 0.85, 0.6) * glow * 0.35;
    sky = mix(sky, vec3(1.0, 0.97, 0.88), smoothstep(0.9994, 0.9997, towards_sun));
    // Below the horizon the haze of the far ground.
    sky = mix(sky, fog_colour * 0.92, smoothstep(0.0, -0.08, height));
    fragment = vec4(sky, 1.0);
}
)";

}  // namespace quarnel::render
