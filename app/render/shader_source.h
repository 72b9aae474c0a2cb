// One shader source for both GL dialects: the desktop's 330 core and the
// browser's 300 es differ only in the first lines.
#pragma once

#include <string>

namespace quarnel::render {

inline std::string shader_source(const char* body) {
#ifdef __EMSCRIPTEN__
    return std::string("#version 300 es\nprecision highp float;\nprecision highp int;\n"
                       "precision highp sampler2DShadow;\n") + body;
#else
    return std::string("#version 330 core\n") + body;
#endif
}

}  // namespace quarnel::render
