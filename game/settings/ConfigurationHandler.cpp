/*
 * Carries each setting to the running game and to the stored record. The switch handlers update a
 * shared flag or the audio, the right-handed one also the table, and then call Store, which reads,
 * edits and saves the whole record. LoadConfiguration sends the stored switches through these same
 * handlers, then applies the table's side and the styles.
 */
#include "game/settings/ConfigurationHandler.h"

#include "game/resources/SFXRepository.h"
#include "game/resources/SongRepository.h"
#include "game/table/Foundation.h"
#include "game/table/Stock.h"
#include "game/table/TableSpots.h"
#include "game/table/Waste.h"

namespace game {

void ConfigurationHandler::LoadConfiguration() {
  // A copy, so the Store calls made by the handlers below cannot alter the values still to be
  // applied.
  const Configuration stored = configurationPreferences.GetConfiguration();
  // The handlers also store, but a value just read leaves the record equal to the stored one, so
  // loading writes nothing.
  OnMoveByTouchingChange(stored.MoveByTouching);
  OnRightHandedModeChange(stored.RightHandedMode);
  OnSoundEffectsChange(stored.SoundEffects);
  OnBackgroundMusicChange(stored.BackgroundMusic);
  ApplyTableSpotsOrientation(stored.RightHandedMode);
  ApplyBackground(stored.BackgroundType);
  ApplyCardBack(stored.CardBackType);
  ApplyCardFace(stored.CardFaceType);
}

// The member pointer picks the field: Store(&Configuration::SoundEffects, false) turns that switch
// off and carries the other six settings over as read.
template <class Value>
void ConfigurationHandler::Store(Value Configuration::*field, Value value) {
  Configuration configuration = configurationPreferences.GetConfiguration();
  configuration.*field = value;
  // An unchanged record is not written.
  configurationPreferences.SaveConfiguration(configuration);
}

void ConfigurationHandler::OnMoveByTouchingChange(bool enabled) {
  SharedState::Current().moveByTouching = enabled;
  Store(&Configuration::MoveByTouching, enabled);
}

void ConfigurationHandler::OnRightHandedModeChange(bool enabled) {
  // Before the spots move: the waste lays its fan out towards the side it moves to.
  SharedState::Current().rightHandedMode = enabled;
  ApplyTableSpotsOrientation(enabled);
  Store(&Configuration::RightHandedMode, enabled);
}

void ConfigurationHandler::OnSoundEffectsChange(bool enabled) {
  SFXRepository::EnableAudio(enabled);
  Store(&Configuration::SoundEffects, enabled);
}

void ConfigurationHandler::OnBackgroundMusicChange(bool enabled) {
  SongRepository::SetEnable(enabled);
  Store(&Configuration::BackgroundMusic, enabled);
}

void ConfigurationHandler::ApplyTableSpotsOrientation(bool rightHandedMode) {
  // Without table spots the flag and the record still change. With them, the stock, the waste and
  // each foundation must be set, since they are used unchecked.
  if (tableSpots == nullptr) return;
  tableSpots->stock->UpdateSpotOrientation(rightHandedMode);
  tableSpots->waste->UpdateSpotOrientation(rightHandedMode);
  for (Foundation* foundation : tableSpots->foundations) foundation->UpdateSpotOrientation(rightHandedMode);
}

// Like the two hooks below, this only records the chosen type.
void ConfigurationHandler::OnCardBackChange(CardBackType type) { Store(&Configuration::CardBackType, type); }

void ConfigurationHandler::OnCardFaceChange(CardFaceType type) { Store(&Configuration::CardFaceType, type); }

void ConfigurationHandler::OnBackgroundChange(BackgroundType type) {
  Store(&Configuration::BackgroundType, type);
}

}  // namespace game
