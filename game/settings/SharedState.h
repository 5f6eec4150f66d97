#pragma once

#include "game/input/InputChecker.h"

namespace game {

// What the whole program shares between components that hold no reference to each other: the two play
// flags, the stock's and the waste's gates, the input gates, the game seeds and the two sound switches.
// Each has its reader and writer elsewhere (ConfigurationHandler, Stock, Waste, InputChecker, Deck,
// GameDebug, SfxPools, SongRepository); this is only where the values live, so that whoever starts a new
// scene, and every test, starts all of them over with one Reset instead of each leaving another's leftovers.
struct SharedState {
  // False until the player's settings are applied.
  bool moveByTouching = false;
  bool rightHandedMode = false;
  // Open: no draw, recycle or fan slide in flight.
  bool stockEnable = true;
  bool wasteEnable = true;
  InputChecker inputGates;
  // A seed chosen from outside for the next shuffle (0 when none), and the seed of the match in play.
  int choosenGameSeed = 0;
  int gameSeed = 0;
  // Development builds only: the auto-complete button in every match, finishable or not.
  bool alwaysAutoCompletable = false;
  // The user's sound switches, on until the settings say otherwise.
  bool soundEffects = true;
  bool backgroundMusic = true;

  static SharedState& Current();
  // Every value as at the start of the program.
  static void Reset();
};

}  // namespace game
