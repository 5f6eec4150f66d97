/*
 * Builds the list of sorting layers once, on the first call, and hands out the same one
 * afterwards; a later entry draws over earlier ones.
 */
#include "scene/TableLayout.h"

#include "game/table/LayerName.h"

namespace scene {

const std::vector<std::string>& TableLayout::SortingLayersBackToFront() {
  static const std::vector<std::string> layers = {
      BACKGROUND_LAYER,
      game::LayerName::TABLE_SPOT,
      game::LayerName::ATTACHED_CARD,
      game::LayerName::COACH_MARK_BACKGROUND,
      game::LayerName::TABLE_SPOT_SELECTOR,
      game::LayerName::DETTACHED_CARD,
      game::LayerName::FX,
  };
  return layers;
}

}  // namespace scene
