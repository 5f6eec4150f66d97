#include "game/table/MovableSpot.h"

#include "engine/core/Transform.h"

namespace game {

// The spot moves before the hook runs, so an override already sees the new place.
void MovableSpot::UpdateSpotOrientation(bool isRightHandedMode) {
  GetTransform().SetLocalPosition(isRightHandedMode ? rightHandedSpotPosition : leftHandedSpotPosition);
  OnSpotOrientationChange();
}

}  // namespace game
