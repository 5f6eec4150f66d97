#pragma once

namespace engine {
class SceneObject;
}

namespace scene {

// The soft shadow a card casts with its face and back: close and tight while it lies on the table, larger,
// softer and further off while it is held or flies, as if it had been raised towards the light.
void AddCardShadow(engine::SceneObject& card);

}  // namespace scene
