#include "game/resources/SFXRepository.h"

namespace game {

namespace {
SFXRepository::Sink*& CurrentSink() {
  static SFXRepository::Sink* sink = nullptr;
  return sink;
}
}  // namespace

void SFXRepository::InstallSink(Sink* sink) { CurrentSink() = sink; }

SFXRepository::Sink* SFXRepository::InstalledSink() { return CurrentSink(); }

void SFXRepository::PlayMovingCard() {
  if (Sink* sink = CurrentSink()) sink->PlayMovingCard();
}

void SFXRepository::PlayFlippingCard() {
  if (Sink* sink = CurrentSink()) sink->PlayFlippingCard();
}

void SFXRepository::PlayCardMovedToFoundation() {
  if (Sink* sink = CurrentSink()) sink->PlayCardMovedToFoundation();
}

void SFXRepository::PlayReplenish() {
  if (Sink* sink = CurrentSink()) sink->PlayReplenish();
}

void SFXRepository::PlayShuffleCards() {
  if (Sink* sink = CurrentSink()) sink->PlayShuffleCards();
}

}  // namespace game
