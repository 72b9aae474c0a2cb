// The OpenGL interface the renderer draws through: on the desktop a 3.3 core
// context reached through epoxy, in the browser WebGL 2. The renderer keeps to
// what both have (the OpenGL ES 3.0 subset).
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
