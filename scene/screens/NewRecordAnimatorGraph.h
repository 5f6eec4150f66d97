#pragma once

#include <memory>
#include <string>

namespace engine {
class AnimatorGraph;
}

namespace scene {

// The end-of-match screen's animator for its new-record mark, the object at `markPath` below the
// animator's own. The mark starts hidden (inactive); EndGameScreenAnimations::SHOW_NEW_RECORD stamps it
// in, shrinking from STAMP_START_SCALE to its size as it fades in, and it stays until
// EndGameScreenAnimations::RESET_END_GAME_TRIGGER hides it again. The trigger is taken in every state, so
// one set while the mark is already hidden is used up at once and cannot hide the next record's mark.
struct NewRecordAnimatorGraph {
  static constexpr const char* HIDDEN = "NEW_RECORD_HIDDEN";
  static constexpr double STAMP_SECONDS = 0.35;
  static constexpr float STAMP_START_SCALE = 1.6f;

  static std::shared_ptr<const engine::AnimatorGraph> Make(const std::string& markPath);
};

}  // namespace scene
