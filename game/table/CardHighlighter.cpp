/*
 * Draws a glow through a sprite renderer on a child object and passes alpha, layer and order on to
 * it. The child is made when the component is created, and the other methods need it to exist.
 */
#include "game/table/CardHighlighter.h"

#include "engine/core/Scene.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "game/table/LayerName.h"
#include "game/table/OrderDepth.h"

namespace game {

float CardHighlighter::Alpha() const { return highlighter_->Alpha(); }

void CardHighlighter::SetAlpha(float alpha) { highlighter_->SetAlpha(alpha); }

const std::string& CardHighlighter::SortingLayerName() const { return highlighter_->SortingLayerName(); }

void CardHighlighter::SetSortingLayerName(std::string layerName) {
  highlighter_->SetSortingLayerName(std::move(layerName));
}

int CardHighlighter::Order() const { return highlighter_->SortingOrder(); }

void CardHighlighter::SetOrder(int order) {
  highlighter_->SetSortingOrder(order);
  // The depth goes to the card's transform, not the child's; the child moves along with its
  // parent.
  OrderDepth::Apply(GetTransform(), order);
}

// Each call adds another child, so it runs once, from OnCreated.
void CardHighlighter::LoadSpriteHighlighter() {
  engine::SceneObject& glow = Object().GetScene().CreateObject(OBJECT_NAME, &GetTransform());
  glow.GetTransform().SetPosition(GetTransform().Position());
  highlighter_ = &glow.AddComponent<engine::SpriteRenderer>();
  // Without the art the tip still shows its copy; the loader has logged what is missing.
  highlighter_->SetSprite(engine::SpriteLoader::Current().Load(SPRITE_PATH));
  // The same layer as a cloned card, so their sorting orders decide which is drawn on top.
  highlighter_->SetSortingLayerName(LayerName::DETTACHED_CARD);
}

}  // namespace game
