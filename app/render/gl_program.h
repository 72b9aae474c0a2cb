// A linked OpenGL shader program, owned; compile and link errors throw
// std::runtime_error with the driver's message.
#pragma once

#include "app/render/gl.h"

namespace quarnel::render {

class GlProgram {
public:
    GlProgram(const char* vertex_source, const char* fragment_source);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace quarnel::render
