#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

// A shader with named float and colour properties and an optional texture of its own (the noise mask of a
// dissolve, the image of a sky). A fresh material holds its shader's defaults (ShaderProperties.h).
// Materials are shared: a change shows on everything drawn with the material. A renderer that needs its
// own values works on a copy (SpriteRenderer::OwnMaterial).
class Material {
 public:
  explicit Material(ShaderKind shader = ShaderKind::SPRITE);

  // The material every sprite renderer starts with: plain alpha-blended sprites. It cannot be changed.
  static const std::shared_ptr<const Material>& DefaultSprite();

  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  ShaderKind Shader() const { return shader_; }

  void SetFloat(std::string_view name, float value);
  // 0 for a property the material does not have.
  float GetFloat(std::string_view name) const;
  bool HasFloat(std::string_view name) const;
  void SetColor(std::string_view name, const Color& color);
  // Opaque white for a colour the material does not have.
  Color GetColor(std::string_view name) const;

  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

  const std::vector<std::pair<std::string, float>>& Floats() const { return floats_; }
  const std::vector<std::pair<std::string, Color>>& Colors() const { return colors_; }

 private:
  ShaderKind shader_;
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, Color>> colors_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
