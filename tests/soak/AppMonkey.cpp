/*
 * Plays the app by turning seeded random draws into mouse, key and screen-size events.
 * PlayRandomEvent picks a kind by weight, aims at the scene as it stands, sends the event and may
 * then step a few frames. Mouse events go through Push, which records whether the button is down
 * and where the pointer was last; that record restricts the next choice and tells LetGo what to
 * release. The draws share one generator, so adding, removing or reordering one changes the events
 * that follow for the same seed.
 */
#include "tests/soak/AppMonkey.h"

#include <array>
#include <cmath>
#include <utility>

#include <glm/vec3.hpp>

#include "app/VelmoraApp.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"
#include "engine/web/WebPageView.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/TableSpot.h"
#include "game/table/TableSpots.h"

namespace soak {

namespace {

constexpr int MOST_FRAMES_BETWEEN_EVENTS = 3;
// A phone's screen upright and turned, at two sizes: the reference phone and a small one.
constexpr std::array<glm::ivec2, 2> PORTRAIT_SCREENS{glm::ivec2{1080, 2220}, glm::ivec2{720, 1280}};
// Of the pointer's points, how many aim at a card, at a spot; the rest land anywhere on the screen.
constexpr double AT_CARD = 0.6;
// Together with the cards' 0.6 this makes 0.75, which leaves a quarter of the points for the whole
// screen.
constexpr double AT_SPOT = 0.15;
// Drawn at each pointer event while the button is down, so a hold lasts about 1 / 0.3 = 3.3 such
// events on average, unless LetGo ends it first.
constexpr double RELEASE_WHILE_HELD = 0.3;
constexpr double PRESS_WHILE_FREE = 0.6;
// How far from a target's centre a point may land: a little past a card's edges, well inside a control's.
constexpr float CARD_REACH = 0.6f;
// On a control 200 wide a point lands at most 70 from the centre, with the edge at 100.
constexpr float CONTROL_REACH = 0.35f;
constexpr int WEB_DRAG_STEPS = 4;

}  // namespace

// The app is kept by reference and must outlive the monkey.
AppMonkey::AppMonkey(VelmoraApp& app, std::uint32_t seed) : app_(app), mouse_(app), random_(seed) {}

int AppMonkey::RandomBurstLength() {
  return std::uniform_int_distribution<int>(1, MOST_EVENTS_IN_A_BURST)(random_);
}

AppMonkey::Kind AppMonkey::ChooseKind() {
  // Mostly the table and the controls, now and then a key, rarely a turn of the screen.
  constexpr std::array<std::pair<Kind, int>, 6> WEIGHTS{{{Kind::POINTER, 44},
                                                         {Kind::CONTROL, 32},
                                                         {Kind::WEB_VIEW, 6},
                                                         {Kind::BACK, 8},
                                                         {Kind::ENTER, 7},
                                                         {Kind::TURN, 3}}};
  int total = 0;
  for (const auto& [kind, weight] : WEIGHTS) total += weight;
  // The weights add up to 100, so this draws 0 to 99. A draw of 80 passes POINTER (80 - 44 = 36)
  // and CONTROL (36 - 32 = 4), and 4 is below 6, so it gives WEB_VIEW.
  int draw = std::uniform_int_distribution<int>(0, total - 1)(random_);
  for (const auto& [kind, weight] : WEIGHTS) {
    if (draw < weight) return kind;
    draw -= weight;
  }
  // Not reached, since the draw is below the total; it gives the function a value on every path.
  return Kind::POINTER;
}

void AppMonkey::PlayRandomEvent() {
  Kind kind = ChooseKind();
  // A held button stays with the pointer: controls, keys and turns come once it is let go.
  if (held_) kind = Kind::POINTER;
  if (kind == Kind::WEB_VIEW && OpenWebViews().empty()) kind = Kind::CONTROL;
  switch (kind) {
    case Kind::POINTER:
      PointerEvent();
      break;
    case Kind::CONTROL:
      TapControl();
      break;
    case Kind::WEB_VIEW:
      DragWebView();
      break;
    case Kind::BACK:
      Key(SDLK_ESCAPE, "back");
      break;
    case Kind::ENTER:
      Key(SDLK_RETURN, "enter");
      break;
    case Kind::TURN:
      Turn();
      break;
  }
  // Zero is drawn too, so two events can reach the app with no frame between them.
  StepFrames(std::uniform_int_distribution<int>(0, MOST_FRAMES_BETWEEN_EVENTS)(random_));
}

// Releases at the pointer's last point, so the release adds no movement, and steps a frame for the
// app to take it in.
void AppMonkey::LetGo() {
  if (!held_) return;
  Push(SDL_MOUSEBUTTONUP, last_);
  StepFrames(1);
}

void AppMonkey::PointerEvent() {
  const glm::ivec2 at = TablePoint();
  if (held_) {
    Push(Chance(RELEASE_WHILE_HELD) ? SDL_MOUSEBUTTONUP : SDL_MOUSEMOTION, at);
  } else {
    Push(Chance(PRESS_WHILE_FREE) ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEMOTION, at);
  }
}

// With no control to tap it still plays an event, over the table instead.
void AppMonkey::TapControl() {
  const std::vector<engine::SceneObject*> controls = LiveControls();
  if (controls.empty()) {
    PointerEvent();
    return;
  }
  engine::SceneObject& control =
      *controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(random_)];
  // Counts taps sent, not their effect, and controls with the same name share one count.
  ++tapped_[control.Name()];
  log_ += "tap " + control.Name() + "\n";
  // Found once, before any frame is stepped, and used for press and release alike: a frame may
  // move or remove the control, so it is not touched after this.
  const glm::ivec2 at = WindowPointIn(control);
  Push(SDL_MOUSEBUTTONDOWN, at);
  // At least one frame, so that the app sees the button down before it comes up.
  StepFrames(std::uniform_int_distribution<int>(1, 2)(random_));
  Push(SDL_MOUSEBUTTONUP, at);
}

// Needs an open view, which PlayRandomEvent checks first: on an empty list size() - 1 would wrap
// round to a huge index.
void AppMonkey::DragWebView() {
  const std::vector<engine::SceneObject*> views = OpenWebViews();
  engine::SceneObject& view =
      *views[std::uniform_int_distribution<std::size_t>(0, views.size() - 1)(random_)];
  log_ += "drag over " + view.Name() + "\n";
  const engine::ui::Rect rect = engine::ui::RectTransform::Of(view).ScreenRect();
  glm::ivec2 at = WindowPointIn(view);
  // An eighth of the view's height a step, up or down: for a height of 1600 that is 200, and 800
  // over the four steps.
  const int step = static_cast<int>(rect.size.y / 8.0f) * (Chance(0.5) ? 1 : -1);
  Push(SDL_MOUSEBUTTONDOWN, at);
  for (int k = 0; k < WEB_DRAG_STEPS; ++k) {
    StepFrames(1);
    at.y += step;
    Push(SDL_MOUSEMOTION, at);
  }
  Push(SDL_MOUSEBUTTONUP, at);
}

void AppMonkey::Turn() {
  // The monkey's own record, not read from the app: it starts as portrait, so the first turn is to
  // landscape. The size is drawn anew each time, so 1080x2220 may be followed by 1280x720.
  landscape_ = !landscape_;
  const glm::ivec2 portrait =
      PORTRAIT_SCREENS[std::uniform_int_distribution<std::size_t>(0, PORTRAIT_SCREENS.size() - 1)(random_)];
  const glm::ivec2 size = landscape_ ? glm::ivec2(portrait.y, portrait.x) : portrait;
  engine::Input& input = app_.GetRuntime().GetInput();
  input.SetScreen(size, size, input.Screen().Dpi());
  log_ += "turn to " + std::to_string(size.x) + "x" + std::to_string(size.y) + "\n";
}

void AppMonkey::Key(SDL_Keycode key, const char* name) {
  log_ += std::string("key ") + name + "\n";
  mouse_.PressKey(key);
}

// Searched afresh for each tap, as the pointers may not outlast the next frame.
std::vector<engine::SceneObject*> AppMonkey::LiveControls() const {
  std::vector<engine::SceneObject*> live;
  for (engine::Transform* root : app_.GetRuntime().GetScene().Roots()) {
    for (engine::ui::Control* control : root->Object().CollectInChildren<engine::ui::Control>()) {
      if (control->IsInteractable()) live.push_back(&control->Object());
    }
  }
  return live;
}

std::vector<engine::SceneObject*> AppMonkey::OpenWebViews() const {
  std::vector<engine::SceneObject*> open;
  for (engine::Transform* root : app_.GetRuntime().GetScene().Roots()) {
    for (engine::web::WebPageView* view : root->Object().CollectInChildren<engine::web::WebPageView>())
      open.push_back(&view->Object());
  }
  return open;
}

glm::ivec2 AppMonkey::TablePoint() {
  const scene::TableHandles& table = app_.Table();
  // One draw settles the target: 0.5 means a card, 0.7 a spot, 0.9 anywhere. Without cards a draw
  // of 0.5 falls through to the spots, and without either to the screen.
  const double aim = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
  const std::vector<game::Card*> cards = table.deck->GetAllCards();
  const std::vector<game::TableSpot*> spots = table.tableSpots->GetAllTableSpots();
  glm::vec3 world;
  if (aim < AT_CARD && !cards.empty()) {
    world = cards[std::uniform_int_distribution<std::size_t>(0, cards.size() - 1)(random_)]
                ->GetTransform()
                .Position();
  } else if (aim < AT_CARD + AT_SPOT && !spots.empty()) {
    world = spots[std::uniform_int_distribution<std::size_t>(0, spots.size() - 1)(random_)]
                ->GetTransform()
                .Position();
  } else {
    const glm::ivec2 window = app_.GetRuntime().GetInput().Screen().WindowSize();
    return {std::uniform_int_distribution<int>(0, window.x - 1)(random_),
            std::uniform_int_distribution<int>(0, window.y - 1)(random_)};
  }
  // Spots are spread by the card's size as well. At 0.6 of the width from the centre a point lies
  // a tenth of a width past the edge.
  const glm::vec2 size = table.deck->CardColliderSize;
  std::uniform_real_distribution<float> offset(-CARD_REACH, CARD_REACH);
  world.x += offset(random_) * size.x;
  world.y += offset(random_) * size.y;
  return mouse_.WindowPoint(world);
}

// Picks the point in screen coordinates, where the rect is given, and converts it, because mouse
// events are sent in window coordinates.
glm::ivec2 AppMonkey::WindowPointIn(engine::SceneObject& part) {
  const engine::ui::Rect rect = engine::ui::RectTransform::Of(part).ScreenRect();
  std::uniform_real_distribution<float> offset(-CONTROL_REACH, CONTROL_REACH);
  const glm::vec2 point = rect.Center() + glm::vec2(offset(random_), offset(random_)) * rect.size;
  const glm::vec2 window = app_.GetRuntime().GetInput().Screen().ToWindow(point);
  return {static_cast<int>(std::lround(window.x)), static_cast<int>(std::lround(window.y))};
}

// Button events must come through here, or held_ no longer matches what the app was sent. A move
// leaves held_ alone but still updates last_.
void AppMonkey::Push(Uint32 type, glm::ivec2 at) {
  if (type != SDL_MOUSEMOTION) held_ = type == SDL_MOUSEBUTTONDOWN;
  mouse_.PushMouse(type, at);
  last_ = at;
  const char* name = type == SDL_MOUSEMOTION ? "move" : type == SDL_MOUSEBUTTONDOWN ? "press" : "release";
  log_ += std::string(name) + " (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")\n";
}

void AppMonkey::StepFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) mouse_.StepFrame();
  if (frames > 0) log_ += "  " + std::to_string(frames) + " frame(s)\n";
}

}  // namespace soak
