#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace game {

class Card;

// One request to slide the waste fan, made when cards arrive on the waste or leave it. Everything is taken
// when the request is made, so a request still plays as it was asked after the waste has changed.
struct WasteReorganizationParams {
  bool RightHandedMode = false;
  // Topmost first; empty when nothing needs to slide.
  std::vector<Card*> MovingWasteCards;
  glm::vec3 WastePosition{0.0f};
  int TotalInputCards = 0;
  int totalOutputCards = 0;
  // Runs once, when the request has been played.
  std::function<void()> AnimationEndAction;

  // For logs.
  std::string ToString() const;
};

}  // namespace game
