#include "game/table/GameHandler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/BuildKind.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/CameraAnimation.h"
#include "game/animation/GameAnimation.h"
#include "game/animation/IEndGameAnimation.h"
#include "game/animation/IGameScoreAnimation.h"
#include "game/input/IInputGates.h"
#include "game/input/InputChecker.h"
#include "game/resources/SFXRepository.h"
#include "game/rules/AutoComplete.h"
#include "game/rules/PlayerMovement.h"
#include "game/rules/PlayerMovementHandler.h"
#include "game/rules/Solutioner.h"
#include "game/scoring/GameScoreHandler.h"
#include "game/scoring/StatsHandler.h"
#include "game/scoring/TimeUtils.h"
#include "game/screens/IGameScreenEvents.h"
#include "game/screens/IGameScreenView.h"
#include "game/settings/IConfigurationHandler.h"
#include "game/settings/Preferences.h"
#include "game/settings/ProjectConfiguration.h"
#include "game/settings/SavedGameValidator.h"
#include "game/solver/WinnableSeedBank.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/EndOfMatchPresenter.h"
#include "game/table/Foundation.h"
#include "game/table/GameDebug.h"
#include "game/table/GameTimeController.h"
#include "game/table/Pile.h"
#include "game/table/ScoreChangePresenter.h"
#include "game/table/Stock.h"
#include "game/table/TableSnapshot.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"

namespace game {

namespace {

std::vector<Pile*> PilesOf(const TableSpots& tableSpots) {
  return std::vector<Pile*>(tableSpots.piles.begin(), tableSpots.piles.end());
}

int CountOf(PlayerMovementHandler& history, PlayerMovementType type) {
  return static_cast<int>(history.GetAllMovements(type).size());
}

}  // namespace

void GameHandler::OnCreated() {
  gameTimeController = Get<GameTimeController>();
  pauseListener = engine::Input::Current().AddPauseListener([this](bool paused) {
    if (paused) OnAppPause();
  });
}

void GameHandler::OnFirstFrame() {
  // The scene sets the view after creation, so the edition's tools are shown or hidden here.
  if (gameScreenViewHandler != nullptr) {
    const GameFlavor& flavor = ProjectConfiguration::GameFlavor();
    gameScreenViewHandler->SetMovementsHUDEnabled(flavor.DisplayMovementsHUD);
    gameScreenViewHandler->SetTipVisibility(flavor.Tip);
    gameScreenViewHandler->SetMagicWandVisibility(flavor.MagicWand);
    gameScreenViewHandler->SetUndoVisibility(flavor.Undo);
  }
  if (configurationHandler != nullptr) configurationHandler->LoadConfiguration();
  // Idle until a match starts: the clock and its text run only while a match is on. A match opened before
  // this first frame keeps its controller running.
  if (!matchOpened) Object().SetActive(false);
}

void GameHandler::OnFrame() {
  const bool atRest = IsTableAtRest();
  if (savePending && atRest) SaveGame();
  CheckpointWhileAtRest(atRest && !savePending);
  if (gameScreenViewHandler != nullptr)
    gameScreenViewHandler->UpdateTimerText(gameTimeController->CurrentTime());
}

engine::FrameDemand GameHandler::NeedsFrame() const {
  if (gameScreenViewHandler == nullptr || gameTimeController == nullptr ||
      !gameTimeController->IsActiveAndEnabled())
    return engine::FrameDemand::None();
  // A little past the second, so that the frame it wakes for reads the new second, not one a rounding short.
  constexpr double PAST_THE_SECOND = 1e-3;
  return engine::FrameDemand::AtScaled(engine::Time::SinceStart() +
                                       gameTimeController->SecondsToNextWholeSecond() + PAST_THE_SECOND);
}

void GameHandler::OnDestroyed() {
  engine::TweenEngine::Current().Kill(this);
  if (engine::Input::HasCurrent()) engine::Input::Current().RemovePauseListener(pauseListener);
}

void GameHandler::StartGame() {
  Deck::GenerateGameSeed();
  // Any deal of the bank, each as likely as the next; an empty bank (logged) leaves the fresh seed.
  if (Preferences::IsWinnableDealsOnly()) {
    const int seed = solver::WinnableSeedBank::Load(Preferences::GetSavedDrawMode()).PickSeed();
    if (seed > 0) Deck::SetGameSeed(seed);
  }
  PrepareGame();
}

void GameHandler::NewGame() {
  if (gameScreenViewHandler != nullptr) gameScreenViewHandler->SetBottomPanelEnabled(false);
  Deck::SetChoosenGameSeed(0);
  StartGame();
}

void GameHandler::RestartGame() {
  if (gameScreenViewHandler != nullptr) gameScreenViewHandler->SetBottomPanelEnabled(false);
  PrepareGame();
}

void GameHandler::PrepareGame() {
  ClearGameState();
  matchOpened = true;
  // The stored match is deleted only in memory here: the deletion reaches the file with the first snapshot
  // of the new match, in the same commit. A game closed during the deal therefore still resumes the match it
  // left (or, after a pause in the deal flushed the store, none): never a half-dealt one.
  ClearGamePreferences();
  DisableInput();
  MagicWandClicks = 0;
  SetListeners();
  if (Preferences::IsVegasModeEnabled()) gameScoreHandler->OnVegasModeEnable();
  gameAnimation->PrepareCardsToBeShuffled(deck->Shuffle(), [this] { OnCardsPreparedToBeShuffled(); });
}

void GameHandler::OnCardsPreparedToBeShuffled() {
  gameAnimation->ShuffleCards(
      deck->GetAllCards(), [] { SFXRepository::PlayShuffleCards(); }, [this] { OnCardsShuffled(); });
}

void GameHandler::OnCardsShuffled() {
  if (cameraAnimation != nullptr) cameraAnimation->EnterIn2DMode();
  gameAnimation->DistributeCardsOnTable(
      deck->GetAllCards(), *tableSpots->stock, PilesOf(*tableSpots),
      [] { SFXRepository::PlayDistributeCards(); }, [this] { OnCardsDistributed(); });
}

void GameHandler::OnCardsDistributed() {
  gameAnimation->RevealTopPileCards(
      PilesOf(*tableSpots), [] { SFXRepository::PlayRevealPilesTopCards(); }, [this] { OnMatchReady(); });
}

void GameHandler::OnMatchReady() {
  EnableInput();
  matchOnTable = true;
  SaveGame();
  OnMatchResume();
}

void GameHandler::StartSavedGame(const SavedGame& storedGame) {
  ClearGameState();
  matchOpened = true;
  SavedGame savedGame = storedGame;
  const int turnedCards = TableSnapshot::TurnUpCoveredPileTops(savedGame, *tableSpots);
  if (!TableSnapshot::Restore(savedGame, *deck, *tableSpots)) {
    engine::Log::Warning("The stored match cannot be resumed; a new one is dealt instead.");
    StartGame();
    return;
  }
  MagicWandClicks = std::clamp(savedGame.MagicWandClicks, 0, MAX_STORED_MOVEMENTS);
  Deck::SetGameSeed(savedGame.GameSeed);
  engine::Log::Info("Starting SavedGame with GameSeed: " + std::to_string(savedGame.GameSeed));
  Preferences::SaveDrawMode(savedGame.DrawMode);
  Preferences::SaveVegasMode(savedGame.VegasMode);
  gameTimeController->Load(TimeUtils::StringToTimeInSeconds(savedGame.TimeElapsed));
  playerMovementHandler->GetAllMovementsFromPreferences(*deck, *tableSpots);
  gameScoreHandler->SetCurrentMovements(std::clamp(savedGame.Movements, 0, MAX_STORED_MOVEMENTS));
  gameScoreHandler->SetCurrentScore(std::clamp(savedGame.Score, -MAX_STORED_SCORE, MAX_STORED_SCORE));
  if (gameScreenViewHandler != nullptr) {
    gameScreenViewHandler->ResetHUD();
    gameScreenViewHandler->UpdateMovementsText(savedGame.Movements);
    gameScreenViewHandler->UpdateScoreText(savedGame.Score);
  }
  if (cameraAnimation != nullptr) cameraAnimation->EnterIn2DMode();
  SetListeners();
  if (inputGates != nullptr) inputGates->EnableCardInput();
  matchOnTable = true;
  // Each card the interrupted motion would have turned scores as its reveal would have.
  for (int turned = 0; turned < turnedCards; ++turned) gameScoreHandler->OnPileCardReveal();
  if (turnedCards > 0)
    engine::Log::Info("Turned " + std::to_string(turnedCards) + " covered pile card(s) face up");
  // The stored history may have lost records the game could not use; the save makes both agree again, and
  // offers auto-complete when the resumed table is finishable.
  SaveGame();
  OnMatchResume();
  CheckEndGame();
}

std::optional<SavedGame> GameHandler::GetStoredMatch() const {
  std::vector<std::string> spotNames;
  for (const TableSpot* spot : tableSpots->GetAllTableSpots()) spotNames.push_back(spot->Object().Name());
  std::vector<std::string> cardLabels;
  for (const Card* card : deck->GetAllCards()) cardLabels.push_back(card->Object().Name());
  return Preferences::GetSavedGame(SavedGameValidator(spotNames, cardLabels));
}

void GameHandler::OnMatchResume() {
  gameTimeController->ResumeTimer();
  if (gameScreenViewHandler != nullptr) {
    gameScreenViewHandler->SetBottomPanelEnabled(true);
    if (engine::BuildKind::IsDevelopment())
      gameScreenViewHandler->SetAutoCompleteButtonEnabled(GameDebug::AlwaysAutoCompletable());
  }
  matchInPlay = true;
}

void GameHandler::SetListeners() {
  gameScoreHandler->SetOnScoreUpdateListener([this](int lastScore, int currentScore, GameScoringType type) {
    OnScoreUpdate(lastScore, currentScore, type);
  });
  for (TableSpot* spot : tableSpots->GetAllTableSpots()) {
    spot->SetOnCardMoveSuccessfullyAction([this] {
      gameScoreHandler->OnMoveCard();
      UpdateMovementsText();
    });
    spot->SetSendCardAnimationEndAction([this] { SaveGame(); });
  }
  Stock& stock = *tableSpots->stock;
  stock.SetOnCardBoughtAction([this] {
    gameScoreHandler->OnBuyCard();
    UpdateMovementsText();
  });
  stock.SetCardMoveAnimationEndAction([this] { SaveGame(); });
  stock.SetReplenishAction([this] { UpdateMovementsText(); });
  for (Foundation* foundation : tableSpots->foundations) {
    foundation->SetOnCardAttachedListener([this] { CheckEndGame(); });
  }
  ShowMagicWandUses();
  solutioner->SetOnAutoCompleteAvailable([this] { OnAutoCompleteAvailable(); });
}

void GameHandler::OnAutoCompleteAvailable() {
  autoCompleteAvailable = true;
  if (gameScreenEvents != nullptr) gameScreenEvents->ShowAutoCompletePopup();
}

bool GameHandler::IsTableAtRest() const {
  return !deck->AreThereDettachedCards() && !InputChecker::IsThereCardAnimationPlaying(*deck) &&
         Stock::StockEnable() && Waste::WasteEnable();
}

void GameHandler::SaveGame() {
  savePending = false;
  // Deals, wins and resets move cards through the spots too; only a match in play is worth resuming. A
  // match whose last card is home is never stored: its end removes the stored match as it counts the
  // victory, so that a kill at any moment leaves either the match before that card or the counted win.
  if (!matchOnTable || matchEnding) return;
  // While a card is held, flies, turns, or a draw still lays out the fan, the table is between two positions
  // (a card on no spot, a turning card face down, drawn cards above the fan in a temporary order): stored
  // now, it could not be resumed. The save waits until everything lies still (OnFrame).
  if (!IsTableAtRest()) {
    savePending = true;
    return;
  }
  // One commit for both keys: the history is written unflushed, and the snapshot's flush takes it along.
  playerMovementHandler->StoreHistory();
  lastSavedGame = TableSnapshot::Save(
      *tableSpots, Preferences::GetSavedDrawMode(), Preferences::IsVegasModeEnabled(),
      gameScoreHandler->GetCurrentScore(), gameScoreHandler->GetCurrentMovements(),
      TimeUtils::TimeInSecondsToString(gameTimeController->CurrentTime()), MagicWandClicks, Deck::GameSeed());
  // Whatever brought the table here, a finishable position is offered now: the last stock card, for one,
  // only turns face up after its draw has attached it.
  solutioner->CheckAutoCompleteAvailability();
}

void GameHandler::OnAppPause() {
  if (matchOnTable) {
    if (IsTableAtRest()) {
      SaveGame();
    } else if (lastSavedGame) {
      // Mid-motion the last whole position stays stored; only the clock moves on with it.
      lastSavedGame->TimeElapsed = TimeUtils::TimeInSecondsToString(gameTimeController->CurrentTime());
      Preferences::SaveGame(*lastSavedGame);
    }
  }
  engine::PreferenceStore::Current().Checkpoint();
}

void GameHandler::CheckpointWhileAtRest(bool atRest) {
  // Folding the store's log into its file syncs the disk, which can take a frame or two: never while
  // something moves, only once the table has lain still for a moment.
  if (!atRest) {
    secondsAtRest = 0.0f;
    return;
  }
  secondsAtRest += engine::Time::UnscaledDeltaTime();
  if (secondsAtRest < REST_BEFORE_CHECKPOINT_SECONDS) return;
  engine::PreferenceStore& store = engine::PreferenceStore::Current();
  if (store.LogBytes() > 0) store.Checkpoint();
}

void GameHandler::ClearGameState() {
  StopAllRoutines();
  engine::TweenEngine::Current().Kill(this);
  matchOnTable = false;
  matchInPlay = false;
  matchEnding = false;
  aidInFlight = false;
  autoCompleting = false;
  autoCompleteAvailable = false;
  savePending = false;
  lastSavedGame.reset();
  gameTimeController->ResetToDefault();
  gameTimeController->PauseTimer();
  gameScoreHandler->Clear();
  if (gameScoreAnimation != nullptr) gameScoreAnimation->Clear();
  if (gameScreenViewHandler != nullptr) gameScreenViewHandler->ResetHUD();
  if (cameraAnimation != nullptr) cameraAnimation->ResetCamera();
  deck->Clear();
  tableSpots->ClearFoundationsSuit();
  // A draw or fan slide cut short by the reset never reopens its gate, which would leave the stock dead.
  Stock::SetStockEnable(true);
  Waste::SetWasteEnable(true);
  if (endGameAnimation != nullptr) endGameAnimation->Clear();
}

void GameHandler::ClearGamePreferences() {
  playerMovementHandler->ClearPlayerMovements();
  Preferences::ClearSavedGame();
}

std::function<void()> GameHandler::FinishingAid(std::function<void()> then) {
  aidInFlight = true;
  return [this, then = std::move(then)] {
    aidInFlight = false;
    if (then) then();
  };
}

void GameHandler::UseTip(std::function<void()> onComplete) {
  TableSpot* destination = nullptr;
  const std::vector<Card*> cards = solutioner->FindTip(destination);
  if (!cards.empty() && destination != nullptr) {
    gameScoreHandler->OnActivateTip();
    playerMovementHandler->SaveMovement(PlayerMovement::OfKind(PlayerMovementType::TIP));
    SaveGame();
    gameAnimation->ShowCardTip(cards, *destination, FinishingAid(std::move(onComplete)));
    return;
  }
  Stock& stock = *tableSpots->stock;
  if (stock.GetTopCard() == nullptr) {
    if (onComplete) onComplete();
    if (gameScreenEvents != nullptr) gameScreenEvents->ShowNoMoreTips();
    return;
  }
  // Charged before the save, as the card tip is: a match closed while the stock blinks must not resume with
  // the tip for free.
  gameScoreHandler->OnActivateTip();
  playerMovementHandler->SaveMovement(PlayerMovement::OfKind(PlayerMovementType::TIP));
  SaveGame();
  StartRoutine(gameAnimation->ShowStockTip(stock, FinishingAid(std::move(onComplete))));
}

bool GameHandler::IsMagicWandAvailable() const { return GetMagicWandUseQuantity() < MAX_MAGIC_WAND_USE; }

void GameHandler::UseMagicWand(std::function<void()> animationEndAction) {
  TableSpot* destination = nullptr;
  // Asked again here: a fourth use would be free of the limit and show a negative count.
  Card* card = IsMagicWandAvailable() ? solutioner->FindMagicMove(destination) : nullptr;
  if (card == nullptr || destination == nullptr) {
    if (animationEndAction) animationEndAction();
    if (gameScreenEvents != nullptr) gameScreenEvents->ShowNoMoreValidMovesMagicWand();
    return;
  }
  // The use is recorded only when the card lands; the count shown already includes it.
  SetMagicWandRemainingQuantity(MAX_MAGIC_WAND_USE - 1 - GetMagicWandUseQuantity());
  SFXRepository::PlayMagicWandClick();
  gameScoreHandler->OnActivateMagicWand();
  SFXRepository::PlayMagicWandCardReveal();
  gameAnimation->ShowMagicWand(*card, *destination, FinishingAid([this, end = std::move(animationEndAction)] {
    SaveGame();
    if (gameScreenViewHandler != nullptr) gameScreenViewHandler->SetMagicWandEnabled(IsMagicWandAvailable());
    if (end) end();
  }));
}

void GameHandler::UseUndo() {
  const PlayerMovement* last = playerMovementHandler->GetLastMovementToUndo();
  if (last == nullptr) {
    if (gameScreenEvents != nullptr) gameScreenEvents->ShowNoMoreMovementsToUndo();
    return;
  }
  // The undo takes the movement out of the history, so its kind is read while it is still there.
  const bool undoesMagicWand = last->playerMovementType == PlayerMovementType::MAGIC_WAND;
  gameScoreHandler->OnActivateUndo();
  DisableInput();
  playerMovementHandler->UndoMovement(FinishingAid([this] {
    SaveGame();
    UpdateMovementsText();
    EnableInput();
  }));
  if (undoesMagicWand) ShowMagicWandUses();
  playerMovementHandler->SaveMovement(PlayerMovement::OfKind(PlayerMovementType::UNDO));
}

void GameHandler::StartAutoComplete() {
  if (gameScreenViewHandler != nullptr) gameScreenViewHandler->SetBottomPanelEnabled(false);
  // Every card is on its way to a foundation: one taken by the player in flight would land out of order.
  // The next match, or a resumed one, opens card input again.
  if (inputGates != nullptr) inputGates->DisableCardInput();
  if (engine::BuildKind::IsDevelopment()) solutioner->SetOnAutoCompleteAvailable(nullptr);
  autoCompleting = true;
  AutoComplete().StartAutoComplete(*deck, *tableSpots);
}

void GameHandler::SetAutoCompleteButtonEnable(bool enable) {
  if (gameScreenViewHandler != nullptr) gameScreenViewHandler->SetAutoCompleteButtonEnabled(enable);
}

bool GameHandler::IsAutoCompleteAvailable() const {
  return autoCompleteAvailable || GameDebug::AlwaysAutoCompletable();
}

void GameHandler::AbandonGame() {
  SaveGame();
  ExitGame();
}

void GameHandler::ExitGame() {
  if (gameScreenViewHandler != nullptr) gameScreenViewHandler->SetBottomPanelEnabled(false);
  ClearGameState();
  matchOpened = false;
}

bool GameHandler::IsReadyForPlayerAction() const {
  if (!matchInPlay || aidInFlight || autoCompleting || matchEnding) return false;
  if (inputGates != nullptr && !inputGates->IsUIInputEnabled()) return false;
  return !deck->AreThereDettachedCards() && Stock::StockEnable() && Waste::WasteEnable();
}

void GameHandler::OnScoreUpdate(int lastScore, int currentScore, GameScoringType gameScoringType) {
  ScoreChangePresenter::Show({gameScoreAnimation, gameScreenViewHandler, gameAnimation},
                             *playerMovementHandler, lastScore, currentScore, gameScoringType);
}

void GameHandler::CheckEndGame() {
  if (matchEnding) return;
  for (const Foundation* foundation : tableSpots->foundations) {
    if (foundation->GetAllAttachedCards().size() != 13) return;
  }
  matchEnding = true;
  matchInPlay = false;
  StartRoutine(OnMatchEnd());
}

engine::Routine GameHandler::OnMatchEnd() {
  co_await engine::WaitSeconds(MATCH_END_DELAY_SECONDS);
  if (gameScreenViewHandler != nullptr) gameScreenViewHandler->SetBottomPanelEnabled(false);
  gameTimeController->PauseTimer();
  const MatchResults results =
      EndOfMatchPresenter::Results(*gameScoreHandler, *gameTimeController, *playerMovementHandler);
  // A won match cannot be resumed: its deletion is committed with the victory, so that a game killed right
  // after the win neither resumes the match nor counts it twice.
  matchOnTable = false;
  ClearGamePreferences();
  StatsHandler::SaveVictory(results);
  EndOfMatchPresenter::Show({gameScreenEvents, endGameScreenEvents, endGameAnimation}, results, *deck,
                            *tableSpots, this);
}

int GameHandler::GetMagicWandUseQuantity() const {
  return CountOf(*playerMovementHandler, PlayerMovementType::MAGIC_WAND);
}

void GameHandler::ShowMagicWandUses() {
  SetMagicWandRemainingQuantity(MAX_MAGIC_WAND_USE - GetMagicWandUseQuantity());
  if (gameScreenViewHandler != nullptr) gameScreenViewHandler->SetMagicWandEnabled(IsMagicWandAvailable());
}

void GameHandler::SetMagicWandRemainingQuantity(int remainingUses) {
  if (gameScreenViewHandler != nullptr)
    gameScreenViewHandler->SetMagicWandRemainingQuantity(std::to_string(remainingUses));
}

void GameHandler::UpdateMovementsText() {
  if (gameScreenViewHandler != nullptr)
    gameScreenViewHandler->UpdateMovementsText(gameScoreHandler->GetCurrentMovements());
}

void GameHandler::EnableInput() {
  if (inputGates == nullptr) return;
  inputGates->EnableUIInput();
  inputGates->EnableCardInput();
}

void GameHandler::DisableInput() {
  if (inputGates == nullptr) return;
  inputGates->DisableUIInput();
  inputGates->DisableCardInput();
}

}  // namespace game
