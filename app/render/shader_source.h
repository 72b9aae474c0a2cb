// One shader source for both GL dialects: the desktop's 330 core and the
// browser's 300 es differ only in the first lines.
#pragma once

#include <string>

namespace quarnel::render {

// `defines` go right after the version line, e.g. "#define MATERIAL 3\n".
inline std::string shader_source(const char* body, const std::string& defines = "") {
#ifdef __EMSCRIPTEN__
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n" +
           defines + body;
#else
    return "#version 330 core\n" + defines + body;
#endif
}

}  // namespace quarnel::render
