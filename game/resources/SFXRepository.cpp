/*
 * Routes each sound request to the installed sink's method or, without a sink, to the matching
 * SfxPools function. Request chooses afresh at each call, so installing or removing a sink takes
 * effect from the next sound on.
 */
#include "game/resources/SFXRepository.h"

#include "game/resources/SfxPools.h"

namespace game {

namespace {
// Returns a reference so that InstallSink can assign the same static pointer that Request reads.
// It starts null, so sounds go to the pools until a sink is installed.
SFXRepository::Sink*& CurrentSink() {
  static SFXRepository::Sink* sink = nullptr;
  return sink;
}

// One request: to the installed sink when there is one, otherwise to the pooled player.
template <class SinkCall, class PoolCall>
void Request(SinkCall toSink, PoolCall toPools) {
  if (SFXRepository::Sink* sink = CurrentSink()) {
    (sink->*toSink)();
  } else {
    toPools();
  }
}
}  // namespace

// Only the pointer is kept, without ownership: a sink must stay alive while it is installed.
// Passing null sends later requests to the pools again.
void SFXRepository::InstallSink(Sink* sink) { CurrentSink() = sink; }

SFXRepository::Sink* SFXRepository::InstalledSink() { return CurrentSink(); }

void SFXRepository::PlayMovingCard() { Request(&Sink::PlayMovingCard, SfxPools::PlayMovingCard); }
void SFXRepository::PlayFlippingCard() { Request(&Sink::PlayFlippingCard, SfxPools::PlayFlippingCard); }
void SFXRepository::PlayCardMovedToFoundation() {
  Request(&Sink::PlayCardMovedToFoundation, SfxPools::PlayCardMovedToFoundation);
}
void SFXRepository::PlayReplenish() { Request(&Sink::PlayReplenish, SfxPools::PlayReplenish); }
void SFXRepository::PlayShuffleCards() { Request(&Sink::PlayShuffleCards, SfxPools::PlayShuffleCards); }
void SFXRepository::PlayDistributeCards() {
  Request(&Sink::PlayDistributeCards, SfxPools::PlayDistributeCards);
}
void SFXRepository::PlayRevealPilesTopCards() {
  Request(&Sink::PlayRevealPilesTopCards, SfxPools::PlayRevealPilesTopCards);
}
void SFXRepository::PlayMagicWandClick() { Request(&Sink::PlayMagicWandClick, SfxPools::PlayMagicWandClick); }
void SFXRepository::PlayMagicWandCardReveal() {
  Request(&Sink::PlayMagicWandCardReveal, SfxPools::PlayMagicWandCardReveal);
}
void SFXRepository::PlayGenericButtonClick() {
  Request(&Sink::PlayGenericButtonClick, SfxPools::PlayGenericButtonClick);
}
void SFXRepository::PlayShowHideLayeredScreen() {
  Request(&Sink::PlayShowHideLayeredScreen, SfxPools::PlayShowHideLayeredScreen);
}
void SFXRepository::PlayTipClick() { Request(&Sink::PlayTipClick, SfxPools::PlayTipClick); }
void SFXRepository::PlayTipAnimationEnd() {
  Request(&Sink::PlayTipAnimationEnd, SfxPools::PlayTipAnimationEnd);
}
void SFXRepository::PlayUndoClick() { Request(&Sink::PlayUndoClick, SfxPools::PlayUndoClick); }

// Goes straight to the pools even while a sink is installed; the sink is not told, and its
// requests keep arriving whatever was set here.
void SFXRepository::EnableAudio(bool enabled) { SfxPools::EnableAudio(enabled); }

}  // namespace game
