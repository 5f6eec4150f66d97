/*
 * Turns the plain table fixture into a won match: it builds the resources, the camera rig and the
 * celebrations in one scene, then lays the 52 cards on the four foundations. The rig has to exist
 * before the end-game animation, which is handed the rig's camera animation. A test then calls
 * Start, lets time pass and looks at the cards, and ClearTheTable ends the celebration.
 */
#include "tests/game/animation/EndGameFixture.h"

#include <string>

#include "engine/fx/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "game/animation/CameraAnimation.h"
#include "scene/BuildEndGameAnimation.h"
#include "scene/resources/BuildResources.h"

namespace game::testing {

namespace {
constexpr const char* SUITS[] = {"SPADES", "HEARTS", "CLUBS", "DIAMONDS"};
constexpr const char* RANKS[] = {"ACE",   "TWO",  "THREE", "FOUR", "FIVE",  "SIX", "SEVEN",
                                 "EIGHT", "NINE", "TEN",   "JACK", "QUEEN", "KING"};
}  // namespace

EndGameFixture::EndGameFixture() {
  scene::BuildResources(runtime.GetScene());
  // The inherited camera stops being the main one, and the pointer then moves to the rig's camera,
  // so tests read the camera the celebration uses.
  camera->SetMain(false);
  rig = scene::BuildCameraRig(runtime.GetScene());
  camera = rig.camera;
  endGame = &scene::BuildEndGameAnimation(runtime.GetScene(), rig.cameraAnimation);
  Frames(1);
  rig.cameraAnimation->EnterIn2DMode();
  WinTheTable();
}

void EndGameFixture::WinTheTable() {
  for (int suit = 0; suit < 4; ++suit) {
    // Card names are rank, space, suit, such as "ACE SPADES"; going through RANKS in order leaves
    // the king on top.
    for (const char* rank : RANKS) Lay(FoundationAt(suit), {std::string(rank) + " " + SUITS[suit]}, 0);
  }
  Frames(15);
}

void EndGameFixture::Start(EndGameAnimation::Celebration celebration) {
  endGame->StartCelebration(celebration, *table.deck, *table.tableSpots);
}

void EndGameFixture::ClearTheTable() {
  rig.cameraAnimation->ResetCamera();
  table.deck->Clear();
  table.tableSpots->ClearFoundationsSuit();
  endGame->Clear();
}

std::vector<Card*> EndGameFixture::TopFirst(int foundation) const {
  // The attached cards come bottom first, so reading them backwards gives the king first and the
  // ace last.
  std::vector<Card*> cards = FoundationAt(foundation).GetAllAttachedCards();
  return {cards.rbegin(), cards.rend()};
}

int EndGameFixture::EmbersOnCards() const {
  int burning = 0;
  for (const Card* card : table.deck->GetAllCards()) {
    burning += static_cast<int>(card->Object().CollectInChildren<engine::ParticleEmitter>(true).size());
  }
  return burning;
}

}  // namespace game::testing
