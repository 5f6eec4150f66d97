#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsMaterial.h"
#include "game/animation/IEndGameAnimation.h"
#include "game/table/TableSpots.h"

namespace engine {
class Material;
}

namespace game {

class BurnCardAnimation;
class CameraAnimation;
class Card;
class ClassicWindowsAnimation;
class FigureOfCardsAnimation;
class MillOfCardsAnimation;

// Plays one of the five celebrations of a won match, picked at random, over the cards on the foundations,
// until the table is cleared for the next match.
class EndGameAnimation : public engine::Component, public IEndGameAnimation {
 public:
  // The draws of the shared generator, in the order the choice lists them.
  enum Celebration {
    CLASSIC_BOUNCE = 0,
    BURN = 1,
    EXPLOSION = 2,
    MILL = 3,
    ZEMBRA = 4,
    CELEBRATION_COUNT = 5
  };

  // Set in the scene.
  CameraAnimation* cameraAnimation = nullptr;
  // A face material whose "_Progress" dissolves the face: 1 whole, 0 gone.
  std::shared_ptr<const engine::Material> burningMaterial;
  engine::PhysicsMaterial bouncingCardPhysicMaterial;
  // The floor the bouncing cards land on: an object with a box collider.
  engine::Template tableBoxColliderTemplate;
  // An object carrying a MillOfCardsAnimation, and one carrying a plain FigureOfCardsAnimation.
  engine::Template millOfCardsTemplate;
  engine::Template zembraFigureTemplate;

  // Set at run time, each until the next Clear.
  engine::SceneObject* tableBoxCollider = nullptr;
  MillOfCardsAnimation* millOfCardsAnimation = nullptr;
  FigureOfCardsAnimation* zembraAnimation = nullptr;
  // The ids of the last celebration's tweens; absent until one has made tweens, and kept from then on.
  std::optional<std::vector<int>> currentAnimationsID;

  void StartRandomEndGameAnimation(Deck& deck, TableSpots& tableSpots) override;
  // Draw: one of Celebration. The cards are the foundations' for the bounce and the burn, the deck's
  // otherwise.
  void StartCelebration(int draw, Deck& deck, TableSpots& tableSpots);

  void StartEndMatchClassicWindowsAnimation(
      const std::array<Foundation*, TableSpots::TOTAL_FOUNDATIONS>& foundations);
  void StartEndMatchCardsBurnAnimation(
      const glm::vec3& foundationsCenter,
      const std::array<Foundation*, TableSpots::TOTAL_FOUNDATIONS>& foundations);
  void StartEndMatchCardsExplosionAnimation(const glm::vec3& foundationsCenter, const Deck& deck);
  void StartEndMatchMillOfCardsAnimation(const glm::vec3& foundationsCenter, const std::vector<Card*>& cards);
  void StartEndZembraAnimation(const glm::vec3& foundationsCenter, const std::vector<Card*>& cards);

  void Clear() override;

 protected:
  void OnDestroyed() override;

 private:
  // Runs `start` once the camera has framed the foundations, from near or from below; at once without a
  // camera.
  void AfterFocus(const glm::vec3& foundationsCenter, bool background, std::function<void()> start);
  template <class Figure>
  Figure* MakeFigure(const engine::Template& figureTemplate);
  // Cards that still hang on a figure are given back to the deck's object before the figure goes.
  void DestroyFigure(engine::SceneObject* figure);

  std::shared_ptr<ClassicWindowsAnimation> classicWindowsAnimation;
  std::shared_ptr<BurnCardAnimation> burnCardAnimation;
  Deck* deck = nullptr;
  // The life of this component, for callbacks that may outlive it.
  std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace game
