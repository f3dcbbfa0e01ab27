/*
 * Turns GLSL source into a linked GL program and answers uniform lookups on it. Build compiles the
 * vertex stage, then the fragment stage, through one shared helper, links the two and returns the
 * first failure as a Status naming the stage or the program. Uniform belongs after a successful
 * Build, because whatever location it gets is cached under that name from then on.
 */
#include "gl_program.h"

#include <vector>

namespace engine::graphics {

namespace {
Result<GLuint> Compile(const char* name, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The length GL reports includes the terminating zero. At least one byte is kept, so log.data()
  // is still an empty C string when the driver has no log.
  std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  glDeleteShader(shader);
  return Result<GLuint>::Fail(std::string(name) + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                              " shader: " + log.data());
}
}  // namespace

GlProgram::~GlProgram() {
  if (id_ != 0) glDeleteProgram(id_);
}

Status GlProgram::Build(const char* name, const std::string& vertex, const std::string& fragment) {
  Result<GLuint> vs = Compile(name, GL_VERTEX_SHADER, vertex);
  if (!vs) return vs.status();
  Result<GLuint> fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
  if (!fs) {
    glDeleteShader(vs.value());
    return fs.status();
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs.value());
  glAttachShader(id_, fs.value());
  glLinkProgram(id_);
  // Attached shaders are only flagged for deletion here; GL frees them once the program holding
  // them is gone.
  glDeleteShader(vs.value());
  glDeleteShader(fs.value());
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return Status::Ok();
  GLint length = 0;
  glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  glGetProgramInfoLog(id_, static_cast<GLsizei>(log.size()), nullptr, log.data());
  return Status::Fail(std::string(name) + " program: " + log.data());
}

GLint GlProgram::Uniform(const char* name) {
  const auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  // A -1 is cached as well, so an unused name costs one GL query.
  const GLint location = glGetUniformLocation(id_, name);
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace engine::graphics
