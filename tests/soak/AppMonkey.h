#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "tests/scenario/ScenarioMouse.h"

class VelmoraApp;

namespace engine {
class SceneObject;
}

namespace soak {

// A careless player of the whole app: raw SDL mouse and key events into SDL's own queue, aimed at whatever
// the live scene shows. The buttons, toggles and selectors are found in the scene as it is at each event
// (every control that is active and takes input), so a screen or popup added later is played too; the web
// view is dragged when one is open; cards, spots and the empty table get presses, drags and releases; the
// back key and Enter are pressed; and the screen turns between portrait and landscape. Its randomness is
// its own and seeded, so a run replays exactly; every event is written to the log.
class AppMonkey {
 public:
  static constexpr int MOST_EVENTS_IN_A_BURST = 40;

  AppMonkey(VelmoraApp& app, std::uint32_t seed);

  int RandomBurstLength();
  // One event (a tap of a control, a press, move or release over the table, a drag over the web view, a key,
  // a turn of the screen), then a few frames or none.
  void PlayRandomEvent();
  // The button is never left down at the end of a burst.
  void LetGo();
  // A draw of the monkey's own generator, for the seeds of whatever it drives that draws at random.
  std::uint32_t NextSeed() { return static_cast<std::uint32_t>(random_()); }
  bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

  scenario::ScenarioMouse& Mouse() { return mouse_; }
  const std::string& Log() const { return log_; }
  void ClearLog() { log_.clear(); }
  // The names of the controls it has tapped, with how often.
  const std::map<std::string, int>& TappedControls() const { return tapped_; }

 private:
  enum class Kind { POINTER, CONTROL, WEB_VIEW, BACK, ENTER, TURN };

  Kind ChooseKind();
  void PointerEvent();
  void TapControl();
  void DragWebView();
  void Turn();
  void Key(SDL_Keycode key, const char* name);

  std::vector<engine::SceneObject*> LiveControls() const;
  std::vector<engine::SceneObject*> OpenWebViews() const;
  glm::ivec2 TablePoint();
  glm::ivec2 WindowPointIn(engine::SceneObject& part);
  void Push(Uint32 type, glm::ivec2 at);
  void StepFrames(int frames);

  VelmoraApp& app_;
  scenario::ScenarioMouse mouse_;
  std::mt19937 random_;
  bool held_ = false;
  glm::ivec2 last_{0};
  bool landscape_ = false;
  std::map<std::string, int> tapped_;
  std::string log_;
};

}  // namespace soak
