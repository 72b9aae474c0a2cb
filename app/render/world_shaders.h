// The world's shaders: lit and patterned surfaces, their depth for the shadow
// map, and the sky behind them.
#pragma once

namespace quarnel::render {

// The material names both surface stages share, after MATERIAL is defined.
extern const char* const surface_common;
extern const char* const surface_vertex_shader;
extern const char* const surface_fragment_shader;
extern const char* const depth_vertex_shader;
extern const char* const depth_fragment_shader;
extern const char* const sky_vertex_shader;
extern const char* const sky_fragment_shader;

}  // namespace quarnel::render
