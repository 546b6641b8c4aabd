/*
 * Compiles a vertex and a fragment shader and links them into one program, which the object owns
 * and deletes. Failures are written through `error` without a null check, so callers must pass a
 * valid string.
 */
#include "platform/render/ShaderProgram.h"

#include <vector>

namespace cd {

namespace {

GLuint Compile(GLenum kind, std::string_view source, std::string* error) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    // The length is passed because a string_view need not end in a zero.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint size = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &size);
        // At least one zeroed char, so an empty log still reads as an empty string.
        std::vector<char> log(static_cast<size_t>(size > 1 ? size : 1));
        glGetShaderInfoLog(shader, size, nullptr, log.data());
        *error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (id_) glDeleteProgram(id_);
}

bool ShaderProgram::Build(std::string_view vertex, std::string_view fragment, std::string* error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        *error = std::string("link: ") + log;
        glDeleteProgram(id_);
        // Keeps the destructor from deleting the same name again.
        id_ = 0;
        return false;
    }
    return true;
}

}  // namespace cd
