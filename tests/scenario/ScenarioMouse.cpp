#include "tests/scenario/ScenarioMouse.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>

#include "app/VelmoraApp.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/input/CardInputHandler.h"
#include "game/input/InputChecker.h"
#include "game/screens/game/GameScreenViewHandler.h"
#include "game/screens/popups/PopupHandler.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/Foundation.h"
#include "game/table/GameHandler.h"
#include "game/table/Pile.h"
#include "game/table/Stock.h"
#include "game/table/TableSpot.h"
#include "game/table/TableSpots.h"
#include "scene/TableLayout.h"
#include "scene/screens/ScreenLayout.h"
#include "tests/scenario/TableRest.h"

namespace scenario {

namespace {

// A minute of game time: the auto-complete and the close of the match end well within it.
constexpr int MOST_FRAMES_TO_CLOSE = 3600;
// A press held this many frames is no tap any more, so the card follows the pointer from then on.
const int HOLD_FRAMES =
    static_cast<int>(std::ceil(game::CardInputHandler::TAP_MAX_INTERVAL / engine::Time::FRAME_SECONDS)) + 1;
// A little past the won match's closing delay, so that whatever it sets off has run too.
constexpr double MATCH_CLOSE_MARGIN_SECONDS = 0.1;
// The glide from grab to drop, in frames: slow enough for the spots under the card to light up on the way.
constexpr int GLIDE_FRAMES = 12;

bool EveryCardHome(VelmoraApp& app) {
  const game::Deck& deck = *app.Table().deck;
  if (deck.AreThereDettachedCards()) return false;
  for (const game::Card* card : deck.GetAllCards()) {
    if (dynamic_cast<const game::Foundation*>(card->GetTableSpot()) == nullptr) return false;
    if (engine::TweenEngine::Current().IsTweening(&card->GetTransform())) return false;
  }
  return true;
}

}  // namespace

ScenarioMouse::ScenarioMouse(VelmoraApp& app, FrameStep step) : app_(app), step_(std::move(step)) {
  if (!step_) step_ = [&app] { app.GetRuntime().Frame(engine::Time::FRAME_SECONDS); };
}

glm::ivec2 ScenarioMouse::WindowPoint(glm::vec3 world) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) throw std::logic_error("the scene has no main camera to aim the mouse with");
  // The input's own conversion, so that the point comes back to the pixel it was aimed at, whatever the
  // window's density (headless, window units are pixels).
  const glm::vec2 window =
      engine::Input::Current().Screen().ToWindow(glm::vec2(camera->WorldToScreenPoint(world)));
  return {static_cast<int>(std::lround(window.x)), static_cast<int>(std::lround(window.y))};
}

glm::vec3 ScenarioMouse::GrabPoint(const game::Card& card) {
  // A card lying on another covers all of it but a strip along its top edge.
  constexpr float stripMiddle =
      scene::TableLayout::CARD_SIZE.y * 0.5f - game::Pile::REVEALED_CARDS_PILE_SPACEMENT * 0.5f;
  return card.GetTransform().Position() + glm::vec3(0.0f, stripMiddle, 0.0f);
}

glm::vec3 ScenarioMouse::DropPoint(const game::TableSpot& spot) { return spot.GetAttachingCardPosition(); }

void ScenarioMouse::Drag(glm::vec3 from, glm::vec3 to) {
  Hold(from, to);
  Release(to);
}

void ScenarioMouse::Hold(glm::vec3 from, glm::vec3 to) {
  const glm::ivec2 start = WindowPoint(from);
  const glm::ivec2 end = WindowPoint(to);
  PushMouse(SDL_MOUSEBUTTONDOWN, start);
  StepFrame();
  for (int frame = 0; frame < HOLD_FRAMES; ++frame) StepFrame();
  for (int step = 1; step <= GLIDE_FRAMES; ++step) {
    // Slowing down into the drop, as a hand does, so that the highlight (which trails the pointer by one
    // motion) has settled on the spot before the release; the drop itself is judged where it is let go.
    const float left = 1.0f - static_cast<float>(step) / GLIDE_FRAMES;
    const glm::vec2 point = glm::mix(glm::vec2(start), glm::vec2(end), 1.0f - left * left);
    PushMouse(SDL_MOUSEMOTION, glm::ivec2(glm::round(point)));
    StepFrame();
  }
}

void ScenarioMouse::Release(glm::vec3 at) {
  PushMouse(SDL_MOUSEBUTTONUP, WindowPoint(at));
  StepFrame();
}

void ScenarioMouse::Tap(glm::vec3 at) {
  const glm::ivec2 point = WindowPoint(at);
  PushMouse(SDL_MOUSEBUTTONDOWN, point);
  StepFrame();
  PushMouse(SDL_MOUSEBUTTONUP, point);
  StepFrame();
}

void ScenarioMouse::Click(engine::SceneObject& part) {
  const glm::vec2 centre = engine::ui::RectTransform::Of(part).ScreenRect().Center();
  const glm::vec2 window = engine::Input::Current().Screen().ToWindow(centre);
  const glm::ivec2 point{static_cast<int>(std::lround(window.x)), static_cast<int>(std::lround(window.y))};
  PushMouse(SDL_MOUSEBUTTONDOWN, point);
  StepFrame();
  PushMouse(SDL_MOUSEBUTTONUP, point);
  StepFrame();
}

void ScenarioMouse::PressKey(SDL_Keycode key, Uint16 modifiers) {
  PushKey(SDL_KEYDOWN, key, modifiers);
  StepFrame();
  PushKey(SDL_KEYUP, key, modifiers);
  StepFrame();
}

bool ScenarioMouse::Play(const Move& move) {
  switch (move.step) {
    case Step::DRAW:
      Tap(app_.Table().tableSpots->stock->GetTransform().Position());
      break;
    case Step::DRAG:
    case Step::ILLEGAL_DROP:
      Drag(GrabPoint(CardNamed(move.card)), DropPoint(SpotNamed(move.to)));
      break;
    case Step::TAP:
      Tap(GrabPoint(CardNamed(move.card)));
      break;
    case Step::UNDO:
      Click(app_.GameScreen().view->undoButton->Object());
      break;
    case Step::AUTO_COMPLETE:
      return AcceptAutoComplete() && WaitUntilMatchClosed();
  }
  return WaitUntilAtRest();
}

bool ScenarioMouse::AcceptAutoComplete() {
  if (app_.Popups().handler->IsPopupVisible()) {
    engine::SceneObject* yes = app_.GetRuntime().GetScene().Find("YesNo Popup Positive");
    if (yes == nullptr) return false;
    Click(*yes);
    return true;
  }
  game::GameScreenViewHandler& hud = *app_.GameScreen().view;
  if (hud.autoCompleteContainer->ActiveInHierarchy()) {
    Click(*app_.GetRuntime().GetScene().Find("Auto Complete Button", true));
    return true;
  }
  // A match whose screen events a test has replaced shows neither: the button's key still plays it.
  if (!app_.Match().IsAutoCompleteAvailable()) return false;
  PressKey(SDLK_a);
  return true;
}

void ScenarioMouse::StepFrame() { step_(); }

bool ScenarioMouse::WaitUntilAtRest() { return scenario::WaitUntilAtRest(app_, step_); }

bool ScenarioMouse::WaitUntilMatchClosed() {
  for (int frame = 0; frame < MOST_FRAMES_TO_CLOSE && !EveryCardHome(app_); ++frame) StepFrame();
  if (!EveryCardHome(app_)) return false;
  // The match closes (results, statistics, the stored match dropped) a fixed delay after the last card lands.
  const double homeAt = engine::Time::SinceStart();
  while (engine::Time::SinceStart() - homeAt <
         game::GameHandler::MATCH_END_DELAY_SECONDS + MATCH_CLOSE_MARGIN_SECONDS)
    StepFrame();
  return true;
}

bool ScenarioMouse::WaitForEndGameScreen() {
  const engine::SceneObject& screen = app_.Screens().Screen(game::ScreenID::END_GAME);
  for (int frame = 0; frame < MOST_FRAMES_TO_CLOSE && !screen.ActiveSelf(); ++frame) StepFrame();
  if (!screen.ActiveSelf()) return false;
  // Past its slide in and the interface's least interval between two presses, so that a press counts.
  const double shownAt = engine::Time::SinceStart();
  while (engine::Time::SinceStart() - shownAt <
         scene::ScreenLayout::SLIDE_UP_SECONDS + game::InputChecker::MINIMUM_UI_INPUT_INTERVAL + 0.05)
    StepFrame();
  return true;
}

bool ScenarioMouse::DealFromEndGameScreen() {
  return LeaveEndGameScreenBy(app_.EndGameScreen().newGameButton->Object());
}

bool ScenarioMouse::LeaveEndGameScreenBy(engine::SceneObject& button) {
  if (!WaitForEndGameScreen()) return false;
  const engine::SceneObject& screen = app_.Screens().Screen(game::ScreenID::END_GAME);
  Click(button);
  for (int frame = 0; frame < MOST_FRAMES_TO_CLOSE && screen.ActiveSelf(); ++frame) StepFrame();
  return !screen.ActiveSelf() && WaitUntilAtRest();
}

void ScenarioMouse::PushMouse(Uint32 type, glm::ivec2 at) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.windowID = WindowId();
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = at.x;
    event.motion.y = at.y;
  } else {
    event.button.windowID = WindowId();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = at.x;
    event.button.y = at.y;
  }
  SDL_PushEvent(&event);
}

void ScenarioMouse::PushKey(Uint32 type, SDL_Keycode key, Uint16 modifiers) {
  SDL_Event event{};
  event.type = type;
  event.key.windowID = WindowId();
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  SDL_PushEvent(&event);
}

Uint32 ScenarioMouse::WindowId() {
  const engine::Window* window = app_.GetRuntime().GetWindow();
  return window != nullptr ? SDL_GetWindowID(window->Handle()) : 0;
}

game::Card& ScenarioMouse::CardNamed(const char* name) const {
  if (name == nullptr) throw std::out_of_range("the move names no card");
  return app_.Table().deck->GetCardByName(name);
}

game::TableSpot& ScenarioMouse::SpotNamed(const char* name) const {
  game::TableSpot* spot = name != nullptr ? app_.Table().tableSpots->GetTableSpotByName(name) : nullptr;
  if (spot == nullptr)
    throw std::out_of_range(std::string("no spot of the table is named ") +
                            (name != nullptr ? name : "(none)"));
  return *spot;
}

}  // namespace scenario
