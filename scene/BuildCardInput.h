#pragma once

namespace game {
class CardInputHandler;
class Solutioner;
}  // namespace game

namespace scene {

// Puts the table's touch handling on the move finder's object, which is where it looks for the finder,
// aimed at the card and spot colliders.
game::CardInputHandler& BuildCardInput(game::Solutioner& solutioner);

}  // namespace scene
