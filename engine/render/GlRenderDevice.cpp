/*
 * Draws batches of triangles with OpenGL into a frame of its own, shows it in the window and reads
 * it back as an image. The constructor sets up one program per shader kind, the vertex layout and
 * a white texture, so it needs a current context. A frame runs from BeginFrame through any number
 * of Draw calls to EndFrame, and ReadPixels gives an image only between EndFrame and the next
 * BeginFrame. Colours are premultiplied by alpha throughout: the blending set in BeginFrame relies
 * on it, and ReadPixels undoes it.
 */
#include "engine/render/GlRenderDevice.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/render/GlShaderSources.h"
#include "engine/render/GlTexture.h"
#include "engine/render/PremultipliedAlpha.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

namespace {
constexpr float MAX_ANISOTROPY = 8.0f;
// Samplers take these plain numbers, while glActiveTexture takes GL_TEXTURE0 plus the number.
constexpr GLint TEXTURE_UNIT = 0;
constexpr GLint MASK_UNIT = 1;

const char* ShaderName(ShaderKind shader) {
  switch (shader) {
    case ShaderKind::SPRITE:
      return "SPRITE";
    case ShaderKind::ADDITIVE:
      return "ADDITIVE";
    case ShaderKind::DISSOLVE:
      return "DISSOLVE";
    case ShaderKind::SKY:
      return "SKY";
    case ShaderKind::SHADOW:
      return "SHADOW";
  }
  // Reached only by a value outside the enum. With no default case, a compiler can warn when a new
  // kind is not named above.
  return "SPRITE";
}

float DriverAnisotropy() {
  // Without the extension the limit is not a value that may be asked for, so the answer is 1,
  // which is no anisotropic filtering.
  if (!epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") &&
      !epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) {
    return 1.0f;
  }
  GLfloat largest = 1.0f;
  glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &largest);
  return std::min(largest, MAX_ANISOTROPY);
}

template <class Named>
bool Provides(const std::vector<std::pair<std::string, Named>>& values, const std::string& name) {
  return std::any_of(values.begin(), values.end(),
                     [&name](const auto& entry) { return entry.first == name; });
}
}  // namespace

GlRenderDevice::GlRenderDevice(SDL_Window* window) : window_(window) {
  for (ShaderKind shader : {ShaderKind::SPRITE, ShaderKind::ADDITIVE, ShaderKind::DISSOLVE, ShaderKind::SKY,
                            ShaderKind::SHADOW}) {
    const GlShaderSource source = ShaderSourceFor(shader);
    auto program = std::make_unique<GlShaderProgram>(ShaderName(shader), source.vertex, source.fragment);
    program->Use();
    // Uniforms stay with their program between draws, so the units are set once, here.
    program->SetInt("u_texture", TEXTURE_UNIT);
    program->SetInt("u_mask", MASK_UNIT);
    // The enum's value is the index, and ProgramFor looks programs up the same way. A new shader
    // kind must also join the list above, or its slot stays unfilled.
    programs_[static_cast<std::size_t>(shader)] = std::move(program);
  }
  anisotropy_ = DriverAnisotropy();

  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The vertex array remembers this binding, so Draw gets the index buffer back by binding the
  // vertex array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  // Each attribute keeps the buffer bound to GL_ARRAY_BUFFER at this call, so vertexBuffer_ has to
  // be bound before. The numbers 0, 1 and 2 must agree with the inputs of the vertex shaders.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));

  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  // The default minifying filter wants mipmaps; with its single level this texture would then
  // count as incomplete and not be sampled as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

GlRenderDevice::~GlRenderDevice() {
  glDeleteTextures(1, &whiteTexture_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

std::shared_ptr<Texture> GlRenderDevice::CreateTexture(const std::string& name, const Image& pixels,
                                                       bool mipmaps) {
  RequireWellFormed(pixels, name);
  return std::make_shared<GlTexture>(name, pixels, mipmaps, anisotropy_);
}

// Does the per-pixel work without touching OpenGL, so that it can run on a thread that has no
// context.
void GlRenderDevice::PrepareOffThread(Image& straightPixels) const { PremultiplyInPlace(straightPixels); }

std::shared_ptr<Texture> GlRenderDevice::CreateTextureWhenReady(const std::string& name, glm::ivec2 size,
                                                                bool mipmaps, PixelsInTheMaking pixels,
                                                                TextureDetail detail) {
  return std::make_shared<GlTexture>(name, size, mipmaps, anisotropy_, std::move(pixels), std::move(detail));
}

void GlRenderDevice::UpdateTexture(Texture& texture, const Image& pixels) {
  RequireSameSize(texture, pixels);
  // Textures reach this device through the base class, and one of another kind has no storage here
  // to replace, so it is refused.
  auto* gl = dynamic_cast<GlTexture*>(&texture);
  if (gl == nullptr)
    throw std::invalid_argument("Texture \"" + texture.Name() + "\" was not made by this device");
  gl->Replace(pixels);
}

glm::ivec2 GlRenderDevice::DrawableSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  // A minimised window reports nothing; one pixel keeps every aspect ratio and frame buffer valid.
  return {std::max(width, 1), std::max(height, 1)};
}

void GlRenderDevice::BeginFrame(const Color& clear) {
  // From here until EndFrame the picture is unfinished, and ReadPixels returns an empty image.
  frameFinished_ = false;
  frame_.BindForDrawing(DrawableSize());
  glEnable(GL_BLEND);
  // For premultiplied colours: half-transparent red is (0.5, 0, 0, 0.5), and over opaque white it
  // gives (1, 0.5, 0.5, 1).
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Must come before glClear, which leaves the depth buffer alone while its mask is off.
  glDepthMask(GL_TRUE);
  glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

GlShaderProgram& GlRenderDevice::ProgramFor(ShaderKind shader) {
  return *programs_[static_cast<std::size_t>(shader)];
}

// The unit is the GL_TEXTURE0-based name. No texture, or one that is not a GlTexture, binds the
// white pixel, so the unit never keeps what an earlier draw left in it.
void GlRenderDevice::BindTexture(GLenum unit, const Texture* texture) const {
  glActiveTexture(unit);
  const auto* gl = dynamic_cast<const GlTexture*>(texture);
  glBindTexture(GL_TEXTURE_2D, gl != nullptr ? gl->Id() : whiteTexture_);
}

// A program keeps its uniforms from the last draw, so whatever the command leaves out is set back
// to its default; otherwise one command's value would leak into the next that uses the same
// shader.
void GlRenderDevice::ApplyProperties(GlShaderProgram& program, const DrawCommand& command) const {
  const ShaderDefaults& defaults = DefaultsFor(command.shader);
  for (const auto& [name, value] : defaults.floats) {
    if (!Provides(command.properties, name)) program.SetFloat(name, value);
  }
  for (const auto& [name, value] : defaults.colors) {
    if (!Provides(command.colorProperties, name)) program.SetColor(name, value);
  }
  for (const auto& [name, value] : command.properties) program.SetFloat(name, value);
  for (const auto& [name, value] : command.colorProperties) program.SetColor(name, value);
}

void GlRenderDevice::Draw(const DrawCommand& command) {
  if (command.vertices.empty() || command.indices.empty()) return;
  GlShaderProgram& program = ProgramFor(command.shader);
  program.Use();
  program.SetMatrix("u_viewProjection", command.viewProjection);
  program.SetInt("u_hasMask", command.maskTexture != nullptr ? 1 : 0);
  ApplyProperties(program, command);
  BindTexture(GL_TEXTURE0 + MASK_UNIT, command.maskTexture);
  BindTexture(GL_TEXTURE0 + TEXTURE_UNIT, command.texture);

  if (command.cull == CullMode::BACK) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
  } else {
    glDisable(GL_CULL_FACE);
  }
  if (command.depthTest) {
    // Comes before the test is turned on, as the frame may have no depth buffer until a command
    // first asks for one.
    frame_.EnsureDepth();
    glEnable(GL_DEPTH_TEST);
    // Equal depths pass, so the second run of DrawShadows over the same triangles is not turned
    // away by the depth its first run wrote.
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }

  // Has to precede the index upload below, which goes to whichever element buffer the bound vertex
  // array holds.
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // A fresh store every draw: the driver need not wait for the previous batch to finish with the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(command.vertices.size() * sizeof(Vertex)),
               command.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(command.indices.size() * sizeof(std::uint32_t)),
               command.indices.data(), GL_STREAM_DRAW);
  if (command.shader == ShaderKind::SHADOW) {
    DrawShadows(program, command);
  } else {
    DrawElements(command);
  }
}

void GlRenderDevice::DrawElements(const DrawCommand& command) const {
  // With an index buffer bound, the last argument is an offset into it, so nullptr means its
  // start.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indices.size()), GL_UNSIGNED_INT, nullptr);
}

// The frame's alpha channel holds, for the length of the command, how much light the shadows leave; see the
// shadow shader. It is 1 before, as the frame is cleared opaque and everything else blends premultiplied
// colour over it, and 1 again after, so the shadows need no pass of their own to prepare it.
void GlRenderDevice::DrawShadows(GlShaderProgram& program, const DrawCommand& command) const {
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  // Overlapping shadows keep the smaller value instead of adding up: where one leaves 0.6 of the
  // light and another 0.7, 0.6 remains. GL_MIN ignores the blend factors.
  glBlendEquationSeparate(GL_FUNC_ADD, GL_MIN);
  program.SetInt("u_apply", 0);
  DrawElements(command);

  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBlendEquation(GL_FUNC_ADD);
  // Colour is multiplied by the stored alpha, and alpha is replaced by the shader's. A colour of
  // 0.5 under 0.6 becomes 0.3; with alpha back at 1, a second triangle over the same pixel
  // multiplies by 1 and darkens nothing further.
  glBlendFuncSeparate(GL_ZERO, GL_DST_ALPHA, GL_ONE, GL_ZERO);
  program.SetInt("u_apply", 1);
  DrawElements(command);

  // Draw does not set the blend function itself, so without this the commands after a shadow would
  // go on multiplying the frame.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderDevice::EndFrame() {
  frame_.PresentToWindow();
  frameFinished_ = true;
}

Image GlRenderDevice::ReadPixels() {
  if (!frameFinished_) return {};
  const glm::ivec2 size = frame_.Size();
  Image bottomUp{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
  if (!frame_.BindForReading()) return {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.rgba.data());
  // Puts reading back on the window's framebuffer, so later reads do not depend on the one used
  // here.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);

  Image topDown{size.x, size.y, std::vector<std::uint8_t>(bottomUp.rgba.size())};
  const std::size_t row = static_cast<std::size_t>(size.x) * 4;
  // OpenGL hands over the bottom row first and the image wants the top one first: with 2220 rows,
  // row 0 goes to row 2219.
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(
        bottomUp.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)), row,
        topDown.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(size.y - 1 - y)));
  }
  return Unpremultiplied(topDown);
}

}  // namespace engine
