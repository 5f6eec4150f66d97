/*
 * Forwards alpha, layer and order to whatever renderer and object the subclass supplies, asking
 * for them anew on each call.
 */
#include "game/table/CardSprite.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/table/OrderDepth.h"

namespace game {

float CardSprite::Alpha() const { return Renderer().Alpha(); }

void CardSprite::SetAlpha(float alpha) { Renderer().SetAlpha(alpha); }

const std::string& CardSprite::SortingLayerName() const { return Renderer().SortingLayerName(); }

void CardSprite::SetSortingLayerName(std::string layerName) {
  Renderer().SetSortingLayerName(std::move(layerName));
}

void CardSprite::SetOrder(int order) {
  Renderer().SetSortingOrder(order);
  // The sprite's object may differ from the one carrying this component, so the depth goes to
  // SpriteObject().
  OrderDepth::Apply(SpriteObject().GetTransform(), order);
}

}  // namespace game
