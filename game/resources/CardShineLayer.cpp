#include "game/resources/CardShineLayer.h"

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/resources/PoolingObject.h"

namespace game {

void CardShineLayer::OnCreated() {
  animator_ = Get<engine::Animator>();
  if (animator_ == nullptr) {
    throw std::logic_error("The card shine layer \"" + Object().Name() + "\" has no animator");
  }
  animator_->SetEventHandler(HIDDEN_EVENT, [this] { PoolingObject::DisableObject(Object()); });
}

void CardShineLayer::OnEnabled() {
  // The animator keeps the state it was left in, so a layer lent again would stay hidden; a trigger set
  // after the last hide would hide the new loan at once.
  animator_->ResetTrigger(TRIGGER_HIDE_CARD_SHINNING);
  animator_->Play(SHINE_STATE);
}

}  // namespace game
