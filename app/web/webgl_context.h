// The canvas's WebGL 2 context, current for the page's life: the renderer
// and the UI painter draw through it as through the desktop's OpenGL.
#pragma once

#include <emscripten/html5_webgl.h>

namespace quarnel::web {

class WebGlContext {
public:
    // Throws std::runtime_error when the browser gives no WebGL 2.
    WebGlContext();
    ~WebGlContext();
    WebGlContext(const WebGlContext&) = delete;
    WebGlContext& operator=(const WebGlContext&) = delete;

private:
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
};

}  // namespace quarnel::web
