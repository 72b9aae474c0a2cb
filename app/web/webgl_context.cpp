#include "app/web/webgl_context.h"

#include <stdexcept>

namespace quarnel::web {

WebGlContext::WebGlContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // The frame is drawn into the renderer's own target and copied over, so
    // the page's buffer needs neither depth, stencil, alpha nor smoothing.
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context("#canvas", &attributes);
    if (context_ <= 0) throw std::runtime_error("this browser gives the page no WebGL 2");
    emscripten_webgl_make_context_current(context_);
}

WebGlContext::~WebGlContext() { emscripten_webgl_destroy_context(context_); }

}  // namespace quarnel::web
