// A linked GLSL ES 3.00 program, with its uniform locations looked up once.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/Gl.h"

namespace cd {

class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Compiles and links; on failure `error` holds the driver's message and the program is unusable.
    bool Build(std::string_view vertex, std::string_view fragment, std::string* error);
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLuint id() const { return id_; }

  private:
    GLuint id_ = 0;
};

}  // namespace cd
