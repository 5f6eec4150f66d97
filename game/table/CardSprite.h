#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A sprite that lies among the cards and follows their depth rule: its order sets its depth as a card's
// does. A subclass says which renderer and which object that is.
class CardSprite : public engine::Component {
 public:
  // The name under which animation events reach UpdateAlpha.
  static constexpr const char* updateAlphaMethodName = "UpdateAlpha";

  // Runs once, when the component is created.
  virtual void Initalize() = 0;

  void UpdateAlpha(float alpha) { SetAlpha(alpha); }
  float Alpha() const;
  void SetAlpha(float alpha);
  const std::string& SortingLayerName() const;
  void SetSortingLayerName(std::string layerName);
  // Sorting order and the depth of the sprite's object together.
  void SetOrder(int order);

 protected:
  void OnCreated() override { Initalize(); }
  virtual engine::SpriteRenderer& Renderer() const = 0;
  virtual engine::SceneObject& SpriteObject() const = 0;
};

}  // namespace game
