#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/WorldDrawable.h"

namespace game {

class Card;

// The trail a bouncing card leaves: a copy of its face wherever it has been, a little apart, left on screen
// for as long as the celebration lasts. All copies are one drawable, so a long trail costs one batch. It
// stops laying copies when the card stops moving, is cleared or goes.
class CardTrail : public engine::Component, public engine::WorldDrawable {
 public:
  // How far the card moves between two copies, in world units.
  static constexpr float STAMP_SPACING = 0.22f;
  // Enough for a card to bounce its way off any screen; later places are not kept.
  static constexpr int MAX_STAMPS = 360;

  void Follow(Card& card);
  int StampCount() const { return static_cast<int>(stamps_.size()); }

  const std::string& SortingLayerName() const override { return layer_; }
  int SortingOrder() const override { return order_; }
  void SetSorting(std::string layer, int order);
  glm::vec3 SortingPosition() const override;
  void Submit(const engine::Camera& camera, engine::SpriteSubmission& submission) const override;

 protected:
  void OnEnabled() override { RegisterForDrawing(); }
  void OnDisabled() override { UnregisterFromDrawing(); }
  void OnFrame() override;

 private:
  bool CardIsLive() const;
  void Stamp();

  Card* card_ = nullptr;
  std::weak_ptr<const void> cardLife_;
  std::vector<engine::SpriteQuad> stamps_;
  glm::vec3 lastStamp_{0.0f};
  std::string layer_;
  int order_ = 0;
};

}  // namespace game
