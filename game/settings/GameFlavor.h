#pragma once

#include "engine/core/JsonRecord.h"
#include "game/settings/CardInputOptions.h"
#include "game/settings/GameFlavorId.h"

namespace game {

// The feature set of one edition. The values here are what a database record leaves unsaid; only the edition
// it describes must be named, since it is the key the record is found by.
struct GameFlavor {
  GameFlavorId Flavor = GameFlavorId::ARDENT;
  // Above 0 the match clock counts down from it; anything else lets it count up without a limit.
  float GameTimeLimitInSeconds = -1.0f;
  bool Tip = true;
  bool MagicWand = true;
  bool Undo = true;
  // Carried for the database's sake: auto-complete is offered regardless, and card input reads neither of
  // the two input options.
  bool SugestAutoComplete = true;
  game::CardInputOptions CardInputOptions = game::CardInputOptions::DRAG_OR_TOUCH;
  game::CardInputOptions FoundationCandidateCardInputOptions = game::CardInputOptions::DRAG_OR_TOUCH;
  bool DisplayMovementsHUD = true;

  template <class V>
  void Fields(V& v) {
    v("Flavor", Flavor, engine::JsonPresence::REQUIRED);
    v("GameTimeLimitInSeconds", GameTimeLimitInSeconds);
    v("Tip", Tip);
    v("MagicWand", MagicWand);
    v("Undo", Undo);
    v("SugestAutoComplete", SugestAutoComplete);
    v("CardInputOptions", CardInputOptions);
    v("FoundationCandidateCardInputOptions", FoundationCandidateCardInputOptions);
    v("DisplayMovementsHUD", DisplayMovementsHUD);
  }

  bool operator==(const GameFlavor&) const = default;
};

}  // namespace game
