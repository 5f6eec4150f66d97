#pragma once

namespace game {

// The sound effects the game asks for, callable from anywhere. By default they play through the pooled
// player (SfxPools: sixteen pools, one borrowed instance per play); a sink installed in its place hears
// every request instead, which is how tests observe the order of sounds among the table's callbacks.
// With no pooled player in the scene the requests are silent, so the table works without any sound.
class SFXRepository {
 public:
  // Where the requests go instead of the pooled player. Each request it does not care about is silent.
  class Sink {
   public:
    virtual ~Sink() = default;
    virtual void PlayMovingCard() {}
    virtual void PlayFlippingCard() {}
    virtual void PlayCardMovedToFoundation() {}
    virtual void PlayReplenish() {}
    virtual void PlayShuffleCards() {}
    virtual void PlayDistributeCards() {}
    virtual void PlayRevealPilesTopCards() {}
    virtual void PlayMagicWandClick() {}
    virtual void PlayMagicWandCardReveal() {}
    virtual void PlayGenericButtonClick() {}
    virtual void PlayShowHideLayeredScreen() {}
    virtual void PlayTipClick() {}
    virtual void PlayTipAnimationEnd() {}
    virtual void PlayUndoClick() {}
  };

  // nullptr hands the requests back to the pooled player. The sink must outlive its installation.
  static void InstallSink(Sink* sink);
  static Sink* InstalledSink();

  static void PlayMovingCard();
  static void PlayFlippingCard();
  static void PlayCardMovedToFoundation();
  static void PlayReplenish();
  static void PlayShuffleCards();
  static void PlayDistributeCards();
  static void PlayRevealPilesTopCards();
  static void PlayMagicWandClick();
  static void PlayMagicWandCardReveal();
  static void PlayGenericButtonClick();
  static void PlayShowHideLayeredScreen();
  static void PlayTipClick();
  static void PlayTipAnimationEnd();
  static void PlayUndoClick();

  // The user's sound-effects switch; it holds for the pooled player whether or not a sink listens.
  static void EnableAudio(bool enabled);
};

}  // namespace game
