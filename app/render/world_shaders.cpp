/*
 * Holds the GLSL source of three programs: the patterned surfaces, their depth as the light sees
 * it, and the sky. The surface vertex stage places an instance, works out its sunlight, ambient
 * light and shadow coordinate, and passes on distances in metres, so a pattern keeps its size
 * however far a part is scaled. The fragment stage paints the pattern and lets the shadow test
 * scale the sun's share alone. MATERIAL must be defined first and surface_common must follow it,
 * because the preprocessor picks the inputs, outputs and branches of both surface stages. The
 * strings carry no #version line, which has to come before everything else.
 */
#include "app/render/world_shaders.h"

namespace quarnel::render {

// A software rasteriser shades every pixel on the CPU, so the surfaces are lit
// at their vertices: the sun and the sky's light depend on the normal alone,
// which is one a face on a box and smooth on the coarse round meshes. A pixel
// only adds its pattern, its one shadow tap and, on the large flat ground, its
// fog. Both stages are compiled once for each material with MATERIAL defined to
// its number, so that each program holds only its own pattern (a software
// rasteriser runs every side of a branch).
const char* const surface_common = R"(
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
// Unpatterned materials take their whole colour from the vertices.
#define UNPATTERNED (MATERIAL == PLAIN || MATERIAL == GLASS || MATERIAL == METAL)
// The ground's planes reach far past the fog, so their fog cannot be spread
// from their corners.
#define FOG_PER_PIXEL (MATERIAL == ROAD || MATERIAL == SIDEWALK || MATERIAL == GRASS || MATERIAL == WATER || \
                       MATERIAL == CROSSING)
)";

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
uniform mat4 shadow_texture_matrix;  // world to the shadow map's texture space, depth biased
uniform float shadow_normal_offset;  // metres a receiver reads the map out along its normal
uniform vec3 towards_light;
uniform vec3 sun_colour;
uniform vec3 sky_ambient;
uniform vec3 ground_ambient;
uniform vec3 fog_colour;
uniform vec2 fog_range;  // metres in front of the camera where the fog starts and where it is whole
uniform vec3 camera_position;
uniform vec3 camera_forward;
uniform float pixels_per_metre;  // on the screen, one metre in front of the camera
out vec3 ambient_light;  // what lights the surface without the sun
out vec3 sun_light;      // what the sun adds where nothing shades it
out vec3 shadow_coord;
#if FOG_PER_PIXEL
out float view_depth;
#endif
#if MATERIAL == FACADE
out vec2 face;         // metres across and up a side
flat out vec4 wall;    // the side's width and height, 1 on a flat top, and a seed for the lit windows
flat out vec3 tint;
out vec3 glass;
#elif MATERIAL == ROAD
out vec2 road;         // metres across and along
flat out vec2 road_size;
flat out vec3 tint;
#elif MATERIAL == SIDEWALK || MATERIAL == ROOF || MATERIAL == WOOD
out vec2 face;         // metres across and up a side, or in x and z on a top; along the boards for wood
flat out vec3 tint;
#elif MATERIAL == GRASS || MATERIAL == WATER
out vec2 ground;       // world x and z
flat out vec3 tint;
#elif MATERIAL == CROSSING
out float across;      // metres across the road, which the stripes follow
flat out vec3 tint;
#endif
#if MATERIAL == WATER
out vec3 to_eye;
#endif

vec3 sky_seen(vec3 n, vec3 view) {
    vec3 r = reflect(-view, n);
    return mix(fog_colour, vec3(0.3, 0.5, 0.85), clamp(r.y * 2.0, 0.0, 1.0));
}

float highlight(vec3 n, vec3 view) {
    float h = max(dot(n, normalize(view + towards_light)), 0.0);
    h *= h;
    h *= h;
    h *= h;
    h *= h;
    return h * h;  // to the 32nd power
}

void main() {
    mat4 place = mat4(place0, place1, place2, place3);
    vec3 scale = vec3(length(place0.xyz), length(place1.xyz), length(place2.xyz));
    // A part thinner on the screen than a pixel and a half (a lamp post down
    // the street) is drawn that wide, a solid and not a broken line.
    float part_depth = max(dot(place3.xyz - camera_position, camera_forward), 0.1);
    vec3 widen = max(vec3(1.0), 1.5 / max(scale * (pixels_per_metre / part_depth), vec3(1e-4)));
    vec4 world = place * vec4(position * widen, 1.0);
    // The inverse transpose of a scaled rotation, without the inverse.
    vec3 n = normalize(mat3(place) * (normal / max(scale * scale, vec3(1e-6))));
    vec3 eye = camera_position - world.xyz;
    vec3 view = normalize(eye);
    float depth = dot(-eye, camera_forward);
    float diffuse = max(dot(n, towards_light), 0.0);
    ambient_light = mix(ground_ambient, sky_ambient, n.y * 0.5 + 0.5);
    sun_light = sun_colour * diffuse;
    // Read out along the normal, the more the more the surface turns from the
    // sun: a face the light grazes is the one that would shade itself in stripes.
    float grazing = sqrt(1.0 - diffuse * diffuse);
    shadow_coord = (shadow_texture_matrix * vec4(world.xyz + n * (shadow_normal_offset * (0.3 + grazing)), 1.0)).xyz;
    vec3 surface = (position + 0.5) * scale;  // from the part's lowest corner
    vec2 uv = abs(normal.y) > 0.5 ? surface.xz : vec2(abs(normal.x) > 0.5 ? surface.z : surface.x, surface.y);
#if UNPATTERNED
    vec3 base = colour.rgb;
#if MATERIAL == GLASS
    base = mix(base, sky_seen(n, view), 0.4);
    float shine = 0.9;
#elif MATERIAL == METAL
    float shine = 0.6;
#endif
    ambient_light *= base;
    sun_light *= base;
#if MATERIAL == GLASS || MATERIAL == METAL
    sun_light += sun_colour * (highlight(n, view) * shine * diffuse);
#endif
#else
    tint = colour.rgb;
#endif
#if MATERIAL == FACADE
    face = uv;
    wall = vec4(abs(normal.x) > 0.5 ? scale.z : scale.x, scale.y, abs(normal.y) > 0.5 ? 1.0 : 0.0,
                dot(floor(place3.xz / 50.0), vec2(1.0, 57.0)));
    glass = mix(vec3(0.16, 0.22, 0.3), sky_seen(n, view), 0.45);
#elif MATERIAL == ROAD
    bool along_z = scale.z >= scale.x;
    road = along_z ? uv : uv.yx;
    road_size = along_z ? scale.xz : scale.zx;
#elif MATERIAL == WOOD
    face = scale.x >= scale.z ? uv : uv.yx;
#elif MATERIAL == SIDEWALK || MATERIAL == ROOF
    face = uv;
#elif MATERIAL == GRASS || MATERIAL == WATER
    ground = world.xz;
#elif MATERIAL == CROSSING
    across = scale.z >= scale.x ? uv.y : uv.x;
#endif
#if MATERIAL == WATER
    to_eye = eye;
#endif
#if FOG_PER_PIXEL
    view_depth = depth;
#else
    // Fading both terms to the haze's colour as the pixel fades its sum.
    float fog = smoothstep(fog_range.x, fog_range.y, depth);
    ambient_light = mix(ambient_light, fog_colour, fog);
    sun_light *= 1.0 - fog;
#endif
    gl_Position = view_projection * world;
}
)";

// The inputs repeat the vertex stage's outputs under the same #if tests, so the two lists must
// change together: an input read here without its output there fails to link. Patterns work in
// metres. On a facade, 4.5 across and 5.7 up gives cell (1.5, 1.5), the middle of a window,
// provided the wall reaches past 5.3 across and 6.3 up. On a road 20 long the crossings cover 1 to
// 4 and 16 to 19, and the lines stop there through (1.0 - zone). Water takes its light here and
// not from the vertices, because its normal changes from pixel to pixel.
const char* const surface_fragment_shader = R"(
in vec3 ambient_light;
in vec3 sun_light;
in vec3 shadow_coord;
#if FOG_PER_PIXEL
in float view_depth;
#endif
#if MATERIAL == FACADE
in vec2 face;
flat in vec4 wall;
flat in vec3 tint;
in vec3 glass;
#elif MATERIAL == ROAD
in vec2 road;
flat in vec2 road_size;
flat in vec3 tint;
#elif MATERIAL == SIDEWALK || MATERIAL == ROOF || MATERIAL == WOOD
in vec2 face;
flat in vec3 tint;
#elif MATERIAL == GRASS || MATERIAL == WATER
in vec2 ground;
flat in vec3 tint;
#elif MATERIAL == CROSSING
in float across;
flat in vec3 tint;
#endif
#if MATERIAL == WATER
in vec3 to_eye;
uniform vec3 towards_light;
uniform vec3 sun_colour;
uniform vec3 sky_ambient;
uniform vec3 ground_ambient;
uniform float time;
#endif
uniform vec3 fog_colour;
uniform vec2 fog_range;
uniform sampler2DShadow shadow_map;
// Smooth noise, one random value a texel, read between texels.
uniform sampler2D noise_map;
out vec4 fragment;

// A hash without sine, which is dear in software.
float hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
float noise(vec2 p) { return texture(noise_map, p * (1.0 / 64.0)).r; }
float band(float x, float from, float to) { return step(from, x) * step(x, to); }
// How much of the pixel lies in [from, to]: a band thinner than a pixel fades
// rather than breaking up between pixels, as a far or a smaller picture's would.
float pixel_band(float x, float from, float to) {
    float pixel = max(fwidth(x), 1e-4);
    return clamp(min(x - from, to - x) / pixel + 0.5, 0.0, min((to - from) / pixel, 1.0));
}

// The map's edge texels stay clear, so a point outside the map reads them and
// is lit; beyond its far side the depth is clamped to it, and lit unless a
// caster inside the map stands above.
float sunlit() { return texture(shadow_map, vec3(shadow_coord.xy, min(shadow_coord.z, 1.0))); }

void main() {
#if UNPATTERNED
    vec3 lit = ambient_light + sun_light * sunlit();
#else
    vec3 base = tint;
#if MATERIAL == FACADE
    vec2 uv = face;
    vec2 cell = vec2(uv.x / 3.0, (uv.y - 0.9) / 3.2);
    vec2 f = fract(cell);
    float inside = band(uv.y, 0.9, wall.y - 0.6) * band(uv.x, 0.8, wall.x - 0.8) * (1.0 - wall.z);
    float pane = band(f.x, 0.2, 0.8) * band(f.y, 0.22, 0.82) * inside;
    float ledge = inside * (1.0 - step(0.06, f.y)) * 0.25;
    vec3 window = mix(glass, vec3(1.0, 0.86, 0.55), step(0.93, hash(floor(cell) + wall.w)) * 0.6);
    base = mix(base * (1.0 - ledge), window, pane);
    base = mix(base, base * 0.55 + vec3(0.12), wall.z);  // the flat top
#elif MATERIAL == ROAD
    float across = road.x, along = road.y, width = road_size.x, length = road_size.y;
    vec3 asphalt = base * (0.85 + 0.3 * noise(road * 1.7));
    // Zebra crossings at both ends of a long stretch; lines along the rest.
    float zone = (band(along, 1.0, 4.0) + band(along, length - 4.0, length - 1.0)) * step(12.0, length);
    float centre = pixel_band(across, width * 0.5 - 0.08, width * 0.5 + 0.08) * step(fract(along / 6.0), 0.55) *
                   (1.0 - zone);
    float edge = (pixel_band(across, 0.3, 0.45) + pixel_band(across, width - 0.45, width - 0.3)) * (1.0 - zone);
    float crossing = zone * step(fract(across), 0.5) * band(across, 0.5, width - 0.5);
    vec3 line = mix(vec3(0.93), vec3(0.95, 0.8, 0.2), centre);
    base = mix(asphalt, line, clamp(centre + edge + crossing, 0.0, 1.0));
#elif MATERIAL == SIDEWALK
    vec2 slab = face / 1.2;
    vec2 f = fract(slab);
    float joint = 1.0 - band(f.x, 0.04, 0.96) * band(f.y, 0.04, 0.96);
    base *= 0.92 + 0.12 * hash(floor(slab)) - 0.2 * joint;
#elif MATERIAL == GRASS
    base *= 0.8 + 0.35 * noise(ground * 0.2);
#elif MATERIAL == ROOF
    vec2 uv = face;
    float tile = step(0.85, fract(uv.y / 0.35)) + step(0.9, fract(uv.x / 0.5 + 0.5 * step(0.5, fract(uv.y / 0.7))));
    base *= 1.0 - 0.18 * clamp(tile, 0.0, 1.0);
#elif MATERIAL == WOOD
    // Boards along the longer side, each its own shade.
    vec2 p = face;
    float board = floor(p.y / 0.22);
    float gap = 1.0 - band(fract(p.y / 0.22), 0.04, 1.0);
    base *= 0.86 + 0.14 * hash(vec2(board, floor(p.x / 2.4 + fract(board * 0.618)))) - 0.3 * gap;
#elif MATERIAL == CROSSING
    // Zebra stripes along the traffic, side by side across the road, which
    // shows between them.
    if (fract(across / 1.2) > 0.5) discard;
#endif
#if MATERIAL == WATER
    // Two swells and a drifting ripple tilt the surface, which is lit here.
    vec2 p = ground;
    vec2 slope = vec2(cos(p.x * 0.9 + p.y * 0.3 + time * 1.6), cos(p.y * 1.3 - p.x * 0.4 - time * 1.1)) * 0.5 +
                 vec2(noise(p * 0.7 + time * 0.5), noise(p.yx * 0.7 - time * 0.4)) - 0.5;
    vec3 n = normalize(vec3(slope.x * 0.22, 1.0, slope.y * 0.22));
    vec3 view = normalize(to_eye);
    vec3 r = reflect(-view, n);
    vec3 sky = mix(fog_colour, vec3(0.3, 0.5, 0.85), clamp(r.y * 2.0, 0.0, 1.0));
    float grazing = 1.0 - abs(dot(n, view));
    vec3 deep = base * (0.8 + 0.35 * (slope.x + slope.y));
    base = mix(deep, sky, 0.15 + 0.5 * grazing * grazing * grazing);
    float sun = max(dot(n, towards_light), 0.0) * sunlit();
    float h = max(dot(n, normalize(view + towards_light)), 0.0);
    h *= h;
    h *= h;
    h *= h;
    h *= h;
    vec3 lit = base * (mix(ground_ambient, sky_ambient, n.y * 0.5 + 0.5) + sun_colour * sun) + sun_colour * (h * h * sun);
#else
    vec3 lit = base * (ambient_light + sun_light * sunlit());
#endif
#endif
#if FOG_PER_PIXEL
    lit = mix(lit, fog_colour, smoothstep(fog_range.x, fog_range.y, view_depth));
#endif
    fragment = vec4(lit, 1.0);
}
)";

// The attribute locations are those of the surface vertex shader, so the same instance layout can
// feed both; 1 and 6, the normal and the colour, go unread. The product runs from right to left:
// the placement takes the unit shape into the world, then the light's matrix takes it into the
// shadow map. Thin parts are not widened as they are in the view, so a distant post drawn a pixel
// and a half wide still casts the shadow of its true width. A change to how surfaces are placed
// has to be made here too, or shadows part from their casters.
const char* const depth_vertex_shader = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 place0;
layout(location = 3) in vec4 place1;
layout(location = 4) in vec4 place2;
layout(location = 5) in vec4 place3;
uniform mat4 light_view_projection;
void main() { gl_Position = light_view_projection * mat4(place0, place1, place2, place3) * vec4(position, 1.0); }
)";

// The shadow map's content is the depth the rasteriser takes from gl_Position, not this colour,
// which is the same for every pixel. The surface stage later compares its shadow coordinate with
// that depth through a sampler2DShadow. Nothing is discarded here, so a caster blocks the light
// over its whole shape, even where its material leaves gaps, as the stripes of CROSSING do in the
// view.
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
