#pragma once

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include <glm/mat4x4.hpp>

#include "engine/render/RenderDevice.h"

namespace engine {

// One linked GLSL program. Uniform locations are looked up once per name; a name the program does not use
// is remembered as absent and its values are dropped.
class GlShaderProgram {
 public:
  // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
  GlShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
  GlShaderProgram(const GlShaderProgram&) = delete;
  GlShaderProgram& operator=(const GlShaderProgram&) = delete;
  ~GlShaderProgram();

  void Use() const { glUseProgram(program_); }
  void SetMatrix(const std::string& name, const glm::mat4& value);
  void SetFloat(const std::string& name, float value);
  void SetColor(const std::string& name, const Color& value);
  void SetInt(const std::string& name, int value);

 private:
  GLint Location(const std::string& name);

  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
