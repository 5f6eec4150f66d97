/*
 * Turns a fan request into text, one field per line, leaving out the waste position and the end
 * action.
 */
#include "game/table/WasteReorganizationParams.h"

#include "game/table/Card.h"

namespace game {

std::string WasteReorganizationParams::ToString() const {
  std::string text = std::string("\nrightHandedMode: ") + (RightHandedMode ? "true" : "false");
  // Indexes follow the list's own order; its pointers are dereferenced and must not be null.
  for (std::size_t index = 0; index < MovingWasteCards.size(); ++index) {
    text += "\nmovingWasteCards[" + std::to_string(index) + "]: " + MovingWasteCards[index]->ToString();
  }
  text += "\ntotalInputCards: " + std::to_string(TotalInputCards);
  text += "\ntotalOutputCards: " + std::to_string(totalOutputCards);
  return text;
}

}  // namespace game
