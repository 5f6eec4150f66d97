/*
 * Compiles a vertex and a fragment stage, links them into one program and sends it uniform values
 * by name. When a stage or the link fails, the constructor reads the driver's log, deletes the GL
 * objects made so far and throws. The setters all find their uniform through Location, which asks
 * the driver once per name and answers from its map afterwards. They write to whichever program is
 * current, so Use has to come before them.
 */
#include "engine/render/GlShaderProgram.h"

#include <stdexcept>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {
std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The reported length includes the closing null and is 0 when there is no log; a single zeroed
  // char then still reads as an empty string.
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
  }
  return text.data();
}

GLuint CompileStage(const std::string& programName, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error("Shader " + programName +
                             (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                             " does not compile: " + log);
  }
  return shader;
}
}  // namespace

GlShaderProgram::GlShaderProgram(const std::string& name, const char* vertexSource,
                                 const char* fragmentSource) {
  const GLuint vertex = CompileStage(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = CompileStage(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // No destructor runs for an object whose constructor throws, so the vertex stage has to be
    // freed here.
    glDeleteShader(vertex);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // An attached shader is only marked for deletion: GL keeps it until the program goes, so neither
  // stage needs tracking after this.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    const std::string log = InfoLog(program_, true);
    glDeleteProgram(program_);
    throw std::runtime_error("Shader " + name + " does not link: " + log);
  }
}

GlShaderProgram::~GlShaderProgram() { glDeleteProgram(program_); }

GLint GlShaderProgram::Location(const std::string& name) {
  auto found = locations_.find(name);
  if (found != locations_.end()) return found->second;
  const GLint location = glGetUniformLocation(program_, name.c_str());
  locations_.emplace(name, location);
  return location;
}

void GlShaderProgram::SetMatrix(const std::string& name, const glm::mat4& value) {
  const GLint location = Location(name);
  // glm stores matrices by column, as GL expects them, so nothing is transposed.
  if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

void GlShaderProgram::SetFloat(const std::string& name, float value) {
  const GLint location = Location(name);
  if (location >= 0) glUniform1f(location, value);
}

void GlShaderProgram::SetColor(const std::string& name, const Color& value) {
  const GLint location = Location(name);
  if (location >= 0) glUniform4f(location, value.r, value.g, value.b, value.a);
}

void GlShaderProgram::SetInt(const std::string& name, int value) {
  const GLint location = Location(name);
  // Serves bool and sampler uniforms too; a sampler takes the plain index of its texture unit, 0
  // and not GL_TEXTURE0.
  if (location >= 0) glUniform1i(location, value);
}

}  // namespace engine
