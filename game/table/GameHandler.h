#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/scoring/GameScoringType.h"
#include "game/settings/SavedGame.h"

namespace game {

class CameraAnimation;
class Deck;
class GameAnimation;
class GameScoreHandler;
class GameTimeController;
class IConfigurationHandler;
class IEndGameAnimation;
class IEndGameScreenEvents;
class IGameScoreAnimation;
class IGameScreenEvents;
class IGameScreenView;
class IInputGates;
class PlayerMovementHandler;
class Solutioner;
class TableSpots;

// Runs one match at a time: deals it or puts a stored one back, keeps it saved after every change, carries
// out the player's aids, and closes a won match with its results and statistics. It never reads touches;
// the game screen calls it. The screen, popup, animation and gate references may be left null: what they
// would show or close is then skipped.
class GameHandler : public engine::Component {
 public:
  static constexpr int MAX_MAGIC_WAND_USE = 3;
  static constexpr float MATCH_END_DELAY_SECONDS = 0.2f;
  // Far beyond any match's score or move count, and far enough from the int range that a time bonus added
  // to a forged stored score cannot overflow.
  static constexpr int MAX_STORED_SCORE = 100'000'000;
  static constexpr int MAX_STORED_MOVEMENTS = 100'000'000;
  static constexpr float REST_BEFORE_CHECKPOINT_SECONDS = 1.0f;

  // Set in the scene.
  Deck* deck = nullptr;
  Solutioner* solutioner = nullptr;
  TableSpots* tableSpots = nullptr;
  GameAnimation* gameAnimation = nullptr;
  GameScoreHandler* gameScoreHandler = nullptr;
  CameraAnimation* cameraAnimation = nullptr;
  PlayerMovementHandler* playerMovementHandler = nullptr;
  IGameScoreAnimation* gameScoreAnimation = nullptr;
  IEndGameAnimation* endGameAnimation = nullptr;
  IGameScreenView* gameScreenViewHandler = nullptr;
  IGameScreenEvents* gameScreenEvents = nullptr;
  IEndGameScreenEvents* endGameScreenEvents = nullptr;
  IConfigurationHandler* configurationHandler = nullptr;
  IInputGates* inputGates = nullptr;

  // Presses of the magic wand button in this match, kept with the saved game.
  int MagicWandClicks = 0;

  Deck& GetDeck() const { return *deck; }
  GameTimeController& Clock() const { return *gameTimeController; }

  // A new match from a new seed.
  void StartGame();
  // A new match from a new seed, or from the chosen one when one was chosen.
  void NewGame();
  // The same deal again.
  void RestartGame();
  // Puts the stored match back on the table at once, without animation. A snapshot this table cannot hold
  // is no match to resume: a new one is dealt instead.
  void StartSavedGame(const SavedGame& storedGame);
  // The stored match when there is one this table can hold.
  std::optional<SavedGame> GetStoredMatch() const;

  // The caller has closed input and reopens it in onComplete.
  void UseTip(std::function<void()> onComplete);
  bool IsMagicWandAvailable() const;
  // The caller has closed input and reopens it in animationEndAction.
  void UseMagicWand(std::function<void()> animationEndAction);
  void UseUndo();
  void StartAutoComplete();
  void SetAutoCompleteButtonEnable(bool enable);
  // Whether the table was found finishable in this match (or the debug switch says to offer it anyway).
  bool IsAutoCompleteAvailable() const;

  // Leaves a match in progress: it stays stored, to be resumed.
  void AbandonGame();
  void ExitGame();
  void CheckEndGame();

  // The player may start something: a match is on the table, input open, and no aid, deal, auto-complete
  // or end of match is playing. Keyboard shortcuts ask this, since they bypass the screen's buttons.
  bool IsReadyForPlayerAction() const;
  // Nothing is held, flying, turning or being laid out: the table is in a position a snapshot can keep.
  bool IsTableAtRest() const;

  // While a view shows the match clock, its text changes at each whole second: a table left alone still
  // wakes the frame loop for every one of them, and for nothing else.
  engine::FrameDemand NeedsFrame() const override;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void PrepareGame();
  void OnCardsPreparedToBeShuffled();
  void OnCardsShuffled();
  void OnCardsDistributed();
  void OnMatchReady();

  void SaveGame();
  void OnAppPause();
  void CheckpointWhileAtRest(bool atRest);
  void SetListeners();
  void ClearGameState();
  void ClearGamePreferences();
  void OnScoreUpdate(int lastScore, int currentScore, GameScoringType gameScoringType);
  void OnAutoCompleteAvailable();
  void OnMatchResume();
  engine::Routine OnMatchEnd();
  int GetMagicWandUseQuantity() const;
  void SetMagicWandRemainingQuantity(int remainingUses);
  void ShowMagicWandUses();
  // Marks an aid as playing until the returned action runs, which then runs `then`.
  std::function<void()> FinishingAid(std::function<void()> then);
  void UpdateMovementsText();
  void EnableInput();
  void DisableInput();

  GameTimeController* gameTimeController = nullptr;
  // A match was dealt or resumed and not yet left.
  bool matchOpened = false;
  // A dealt or resumed match is on the table and worth storing, until it is won or thrown away.
  bool matchOnTable = false;
  // Between the ready table (or the resume) and the start of the end of the match or of a new deal.
  bool matchInPlay = false;
  bool matchEnding = false;
  // A tip, wand use or undo is playing.
  bool aidInFlight = false;
  bool autoCompleting = false;
  bool autoCompleteAvailable = false;
  // A save was asked for while a card was off the table; it is taken once every card is back on a spot.
  bool savePending = false;
  // The snapshot as last stored, whose clock a pause in mid-motion brings up to date.
  std::optional<SavedGame> lastSavedGame;
  int pauseListener = 0;
  float secondsAtRest = 0.0f;
};

}  // namespace game
