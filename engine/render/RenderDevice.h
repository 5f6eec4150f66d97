#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The drawing interface under the sprite renderers and the user interface. One OpenGL 3.3 implementation
// draws into the window; the headless one draws nothing and keeps a record of what it was asked to draw.

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

// A texture on the device. Pixels are uploaded as straight (not premultiplied) RGBA, top row first; texture
// coordinate v = 0 is the top row. The device keeps them premultiplied, so blending and mipmaps never pull
// the colour of transparent texels into the edges.
class Texture {
 public:
  virtual ~Texture() = default;
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Name() const { return name_; }
  // Told by whatever draws it, before it is bound: the most screen pixels one texel of its full picture
  // covers in this drawing. A device that keeps textures at the detail they are drawn at listens.
  virtual void NoteDrawnScale(float /*screenPixelsPerTexel*/) const {}

 protected:
  Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}

 private:
  std::string name_;
  int width_;
  int height_;
};

enum class ShaderKind {
  SPRITE,    // alpha blended, textured, tinted
  ADDITIVE,  // glints, embers
  DISSOLVE,  // "_Progress" 1 whole .. 0 gone, over a noise mask
  SKY,       // a backdrop turned by "_Rotation"
  // Darkens what is already drawn: v_color.a is the shadow's strength, falling off with the length of uv
  // from full at 0 to nothing at 1. Where the shadows of one command overlap, the darkest wins rather than
  // their sum; the tint and the texture are not used.
  SHADOW,
};

enum class CullMode { NONE, BACK };  // BACK: only the side facing the camera is drawn

// Colours of vertices and properties are straight (not premultiplied) RGBA.
struct Vertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};

// One batch of triangles with one texture, shader and set of properties.
struct DrawCommand {
  ShaderKind shader = ShaderKind::SPRITE;
  const Texture* texture = nullptr;  // nullptr draws plain colour
  // DISSOLVE: the noise mask (its red channel); nullptr uses the shader's own procedural noise.
  const Texture* maskTexture = nullptr;
  // SKY: vertex positions are clip-space corners and this is the camera's view-projection without its
  // translation, from which the shader finds the direction seen through each pixel.
  glm::mat4 viewProjection{1.0f};
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  CullMode cull = CullMode::NONE;
  bool depthTest = false;
  // Named float properties of the material ("_Progress", "_Rotation").
  // Properties a command leaves out take the shader's defaults (ShaderProperties.h), never the values of
  // an earlier command.
  std::vector<std::pair<std::string, float>> properties;
  // Named colour properties ("_ColorTop", "_ColorBottom" of the sky gradient).
  std::vector<std::pair<std::string, Color>> colorProperties;
  // What the headless record reports for this command (object and sprite names).
  std::string label;
};

// Straight RGBA pixels, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // A positive size with exactly four bytes per pixel: the devices refuse anything else rather than read
  // past the end of the pixels.
  bool IsWellFormed() const {
    return width > 0 && height > 0 &&
           rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  }
};

// Pixels a worker thread is still decoding: the pixels, or the reason there are none. `pixels` may be a
// smaller level of the picture (`level` halvings of it), and `smaller` the mipmap levels after it, when the
// device makes them off the main thread (RenderDevice::MakesMipLevelsOffThread).
struct DecodedPixels {
  std::optional<Image> pixels;
  std::string failure;
  int level = 0;
  std::vector<Image> smaller;
};
using PixelsInTheMaking = std::shared_future<DecodedPixels>;

class DrawnDetail;

// What a texture made from a file needs to follow the size it is drawn at: the detail it shares with the
// pictures of its size, a way to decode its file again at another level, and, when its first decoding
// waits to learn the level (nothing of its size drawn yet), a way to start that decoding at once.
struct TextureDetail {
  std::shared_ptr<DrawnDetail> drawn;
  std::function<PixelsInTheMaking(int level)> decodeAt;
  std::function<void()> startNow;
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // What a device does to decoded pixels that needs none of its state, so that a worker thread can do it
  // before they are handed to CreateTextureWhenReady: the GL device premultiplies them here, once, in place.
  virtual void PrepareOffThread(Image& /*straightPixels*/) const {}
  // Whether decoded pixels should come with their mipmap levels, from the level the texture is drawn at
  // (see MipLevels.h), instead of at full size with the device building the levels.
  virtual bool MakesMipLevelsOffThread() const { return false; }
  // A texture of `size` whose pixels (passed through PrepareOffThread) are still being made. It can be drawn
  // at once: the first time it is, the main thread waits for the pixels if it must and uploads them; no copy
  // is kept after that. Pixels that fail or differ from `size` leave it transparent, with one line in the
  // log. The headless device takes the pixels as soon as it is asked, and for such pixels makes nothing.
  // With a detail, a texture drawn larger than the level it holds has its file decoded again at the level
  // it needs, and shows the level it has until that is ready.
  virtual std::shared_ptr<Texture> CreateTextureWhenReady(const std::string& name, glm::ivec2 size,
                                                          bool mipmaps, PixelsInTheMaking pixels,
                                                          TextureDetail detail = {}) = 0;

  // Both throw std::invalid_argument for a malformed image; an update must keep the texture's size.
  virtual std::shared_ptr<Texture> CreateTexture(const std::string& name, const Image& pixels,
                                                 bool mipmaps) = 0;
  virtual void UpdateTexture(Texture& texture, const Image& pixels) = 0;

  // Size of the surface being drawn, in physical pixels.
  virtual glm::ivec2 DrawableSize() const = 0;
  virtual void BeginFrame(const Color& clear) = 0;
  virtual void Draw(const DrawCommand& command) = 0;
  virtual void EndFrame() = 0;
  // The last finished frame, top row first.
  virtual Image ReadPixels() = 0;

  // Current() throws std::logic_error when no device is set.
  static RenderDevice& Current();
  static bool HasCurrent();
  static void SetCurrent(RenderDevice* device);

 protected:
  // The checks both devices make before touching pixels; they throw std::invalid_argument.
  static void RequireWellFormed(const Image& pixels, const std::string& textureName);
  static void RequireSameSize(const Texture& texture, const Image& pixels);
};

}  // namespace engine
