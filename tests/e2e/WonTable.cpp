/*
 * Brings a match straight to its won state and tells from the live scene which celebration is
 * playing. PutEveryCardHome resets camera, table and last celebration, then fills the foundations,
 * and the caller goes on stepping frames. The predicate in each Celebrations entry is then asked
 * for its visible sign, with Drifting leaning on Burning to rule that case out.
 */
#include "tests/e2e/WonTable.h"

#include <cstddef>

#include "app/VelmoraApp.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/CameraAnimation.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/GameHandler.h"
#include "game/table/TableSpots.h"

namespace e2e {

using game::EndGameAnimation;

bool Burning(const EndGameAnimation&, const game::Deck& deck) {
  return deck.GetAllCards().front()->FaceMaterial().Shader() == engine::ShaderKind::DISSOLVE;
}

// A missing table collider is not enough, so a dissolving deck is excluded first. The body is
// tested for null before its gravity is read, as a card may have none.
bool Drifting(const EndGameAnimation& endGame, const game::Deck& deck) {
  return endGame.tableBoxCollider == nullptr && !Burning(endGame, deck) &&
         deck.GetAllCards().back()->GetRigidbody() != nullptr &&
         !deck.GetAllCards().back()->GetRigidbody()->UsesGravity();
}

const std::array<Celebration, 5>& Celebrations() {
  static const std::array<Celebration, 5> celebrations{{
      {"bounce", EndGameAnimation::CLASSIC_BOUNCE, 4,
       [](const EndGameAnimation& endGame, const game::Deck&) {
         return endGame.tableBoxCollider != nullptr;
       }},
      {"burn", EndGameAnimation::BURN, 1, Burning},
      {"explosion", EndGameAnimation::EXPLOSION, 3, Drifting},
      {"mill", EndGameAnimation::MILL, 5,
       [](const EndGameAnimation& endGame, const game::Deck&) {
         return endGame.millOfCardsAnimation != nullptr;
       }},
      {"zembra", EndGameAnimation::ZEMBRA, 10,
       [](const EndGameAnimation& endGame, const game::Deck&) { return endGame.zembraAnimation != nullptr; }},
  }};
  return celebrations;
}

EndGameAnimation& EndGame(VelmoraApp& app) {
  return *dynamic_cast<EndGameAnimation*>(app.Match().endGameAnimation);
}

void PutEveryCardHome(VelmoraApp& app, const std::function<void()>& step) {
  const scene::TableHandles& table = app.Table();
  game::CameraAnimation& camera = *app.Match().cameraAnimation;
  camera.ResetCamera();
  table.deck->Clear();
  table.tableSpots->ClearFoundationsSuit();
  EndGame(app).Clear();
  camera.EnterIn2DMode();
  // The step must advance the engine clock, or this loop never ends. The 1e-6 slack keeps rounding
  // from costing an extra frame at 0.3 s.
  for (const double from = engine::Time::SinceStart(); engine::Time::SinceStart() - from < 0.3 - 1e-6;)
    step();
  for (std::size_t suit = 0; suit < 4; ++suit) {
    game::Foundation& foundation = *table.tableSpots->foundations[suit];
    for (int rank = 0; rank < 13; ++rank) {
      // The ordered list holds 13 cards per suit, so suit 2, rank 0 is index 26.
      game::Card& card = *table.deck->GetAllCardsOrderedByValue()[suit * 13 + static_cast<std::size_t>(rank)];
      card.GetTransform().SetPosition(foundation.GetAttachingCardPosition());
      card.FlipUp();
      foundation.AttachCard(card, true);
    }
  }
  step();
}

}  // namespace e2e
