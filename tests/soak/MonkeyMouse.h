#pragma once

#include <SDL.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/VelmoraApp.h"
#include "engine/input/Input.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/TableSpot.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"
#include "tests/scenario/ScenarioMouse.h"

namespace soak {

// A careless player's left mouse button: raw SDL events pushed into SDL's own queue, as a real mouse's would
// arrive, at window points mostly on or near cards and spots so that they grab, drag, tap and drop real
// cards. Its randomness is its own and seeded, so a run replays exactly; every event is written to the log.
class MonkeyMouse {
 public:
  static constexpr int MOST_EVENTS_IN_A_BURST = 40;
  static constexpr int MOST_FRAMES_BETWEEN_EVENTS = 3;

  MonkeyMouse(VelmoraApp& app, std::uint32_t seed) : app_(app), pointer_(app), random_(seed) {}

  int RandomBurstLength() { return std::uniform_int_distribution<int>(1, MOST_EVENTS_IN_A_BURST)(random_); }

  // One press, move or release, then a few frames (or none, so that several events share one frame).
  void PlayRandomEvent() {
    const glm::ivec2 at = RandomWindowPoint();
    if (held_) {
      Push(Chance(RELEASE_WHILE_HELD) ? SDL_MOUSEBUTTONUP : SDL_MOUSEMOTION, at);
    } else {
      Push(Chance(PRESS_WHILE_FREE) ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEMOTION, at);
    }
    StepFrames(std::uniform_int_distribution<int>(0, MOST_FRAMES_BETWEEN_EVENTS)(random_));
  }

  // A burst never ends with the button down: the player lets go where the pointer is.
  void LetGo() {
    if (!held_) return;
    Push(SDL_MOUSEBUTTONUP, last_);
    StepFrames(1);
  }

  // A draw of the mouse's own generator, for the seeds of whatever it drives that draws at random.
  std::uint32_t NextSeed() { return static_cast<std::uint32_t>(random_()); }

  // What was pushed since the last ClearLog, one event a line.
  const std::string& Log() const { return log_; }
  void ClearLog() { log_.clear(); }

 private:
  // Of the points the mouse goes to, how many aim at a card in sight, at any card (hidden ones included), at
  // a spot; the rest land anywhere on the screen.
  static constexpr double AT_VISIBLE_CARD = 0.6;
  static constexpr double AT_ANY_CARD = 0.1;
  static constexpr double AT_SPOT = 0.15;
  static constexpr double RELEASE_WHILE_HELD = 0.25;
  static constexpr double PRESS_WHILE_FREE = 0.6;
  // How far from its target's centre a point may land, in card sizes: a little past a card's edges.
  static constexpr float REACH = 0.6f;

  bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

  template <class T>
  T* Pick(const std::vector<T*>& from) {
    if (from.empty()) return nullptr;
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
  }

  glm::ivec2 RandomWindowPoint() {
    const scene::TableHandles& table = app_.Table();
    const double aim = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    if (aim < AT_VISIBLE_CARD) {
      if (const game::Card* card = Pick(VisibleCards())) return Near(card->GetTransform().Position());
    }
    if (aim < AT_VISIBLE_CARD + AT_ANY_CARD)
      return Near(Pick(table.deck->GetAllCards())->GetTransform().Position());
    if (aim < AT_VISIBLE_CARD + AT_ANY_CARD + AT_SPOT)
      return Near(Pick(table.tableSpots->GetAllTableSpots())->GetTransform().Position());
    const glm::ivec2 window = app_.GetRuntime().GetInput().Screen().WindowSize();
    return {std::uniform_int_distribution<int>(0, window.x - 1)(random_),
            std::uniform_int_distribution<int>(0, window.y - 1)(random_)};
  }

  // The cards a player sees and reaches for: the face-up runs of the piles, the waste's fan and the tops of
  // the stock and the foundations.
  std::vector<game::Card*> VisibleCards() const {
    const game::TableSpots& spots = *app_.Table().tableSpots;
    std::vector<game::Card*> visible;
    for (const game::Pile* pile : spots.piles) {
      const std::vector<game::Card*> faceUp = pile->GetRevealedCards();
      visible.insert(visible.end(), faceUp.begin(), faceUp.end());
    }
    const std::vector<game::Card*> fan = spots.waste->GetTopCards(game::Waste::MAX_VISIBLE_WASTE_CARDS);
    visible.insert(visible.end(), fan.begin(), fan.end());
    for (const game::Foundation* foundation : spots.foundations) {
      if (game::Card* top = foundation->GetTopCard()) visible.push_back(top);
    }
    if (game::Card* top = spots.stock->GetTopCard()) visible.push_back(top);
    return visible;
  }

  glm::ivec2 Near(glm::vec3 world) {
    const glm::vec2 size = app_.Table().deck->CardColliderSize;
    std::uniform_real_distribution<float> offset(-REACH, REACH);
    world.x += offset(random_) * size.x;
    world.y += offset(random_) * size.y;
    return pointer_.WindowPoint(world);
  }

  void Push(Uint32 type, glm::ivec2 at) {
    if (type != SDL_MOUSEMOTION) held_ = type == SDL_MOUSEBUTTONDOWN;
    pointer_.PushMouse(type, at);
    last_ = at;
    const char* name = type == SDL_MOUSEMOTION ? "move" : type == SDL_MOUSEBUTTONDOWN ? "press" : "release";
    log_ += std::string(name) + " (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")\n";
  }

  void StepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) pointer_.StepFrame();
    if (frames > 0) log_ += "  " + std::to_string(frames) + " frame(s)\n";
  }

  VelmoraApp& app_;
  // Aims and presses as the scripted player's mouse does.
  scenario::ScenarioMouse pointer_;
  std::mt19937 random_;
  bool held_ = false;
  glm::ivec2 last_{0};
  std::string log_;
};

}  // namespace soak
