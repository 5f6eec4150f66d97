#pragma once

namespace game {

// The sound effects the table asks for. The calls go to whichever player is installed; with none
// installed the table is silent, so the table works before and without any sound at all.
class SFXRepository {
 public:
  // What plays the sounds.
  class Sink {
   public:
    virtual ~Sink() = default;
    virtual void PlayMovingCard() = 0;
    virtual void PlayFlippingCard() = 0;
    virtual void PlayCardMovedToFoundation() = 0;
    // A player without a recycle sound stays silent for it.
    virtual void PlayReplenish() {}
    // A player without a shuffle sound stays silent for it.
    virtual void PlayShuffleCards() {}
  };

  // nullptr silences the table again. The sink must outlive its installation.
  static void InstallSink(Sink* sink);
  static Sink* InstalledSink();

  static void PlayMovingCard();
  static void PlayFlippingCard();
  static void PlayCardMovedToFoundation();
  static void PlayReplenish();
  static void PlayShuffleCards();
};

}  // namespace game
