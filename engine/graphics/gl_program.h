#pragma once
// A linked GLSL program with its uniforms looked up once by name.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "engine/core/result.h"

namespace engine::graphics {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; the failure carries the driver's log.
  Status Build(const char* name, const std::string& vertex, const std::string& fragment);
  void Use() const { glUseProgram(id_); }
  GLuint id() const { return id_; }
  // -1 for a uniform the program does not use (setting it is then harmless).
  GLint Uniform(const char* name);

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

// A texture or buffer name deleted with its owner.
struct GlTexture {
  GLuint id = 0;
  GlTexture() = default;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture() { Reset(); }
  void Reset() {
    if (id != 0) glDeleteTextures(1, &id);
    id = 0;
  }
};

}  // namespace engine::graphics
