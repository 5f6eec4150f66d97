#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/DrawnSprite.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteSubmission.h"

namespace engine {

// Turns the quads of the world drawables, in draw order, into as few draw commands as it can: consecutive
// quads with the same shader, textures and properties share one command. It leaves out what the camera
// cannot see and keeps the record of what it drew.
class SpriteBatcher : public SpriteSubmission {
 public:
  struct View {
    glm::mat4 viewProjection{1.0f};
    glm::vec2 screenSize{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
    bool orthographic = false;
  };

  explicit SpriteBatcher(RenderDevice& device) : device_(device) {}

  // Starts a frame; the record is filled from here on. Its entries are written over in place, so a sprite
  // drawn again in the next frame costs no allocation for its names.
  void Begin(const View& view, std::vector<DrawnSprite>& record);
  // The sorting layer and order the record gives to what the next drawable adds.
  void BeginDrawable(std::string_view layer, int order);
  void Add(const SpriteLook& look, std::span<const SpriteQuad> quads) override;
  void AddPieces(const SpriteLook& look, const SpriteQuad& outline,
                 std::span<const SpriteQuad> pieces) override;
  // Sends the command being built and ends the record with the last entry drawn this frame.
  void End();

 private:
  // Sends the command being built.
  void Flush();
  bool FacesCamera(const SpriteQuad& quad) const;
  // The bounding rectangle on screen in pixels, or nothing when no part of the quad is in view.
  std::optional<glm::vec4> ScreenRect(const SpriteQuad& quad) const;
  bool Continues(const SpriteLook& look) const;
  void StartCommand(const SpriteLook& look);
  // Into the command being built, or a new one when the look differs from it.
  void Join(const SpriteLook& look);
  void Append(const SpriteQuad& quad);
  void Record(const SpriteLook& look, const glm::vec4& screenRect);

  RenderDevice& device_;
  View view_;
  std::vector<DrawnSprite>* record_ = nullptr;
  std::size_t recorded_ = 0;
  std::string layer_;
  int order_ = 0;
  DrawCommand pending_;
  bool hasPending_ = false;
};

}  // namespace engine
