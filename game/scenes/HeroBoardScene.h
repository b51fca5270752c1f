#pragma once

// The map screen's hero board and its opening button, as an editor would lay them out
// (assets/progression/HeroBoard.json).
namespace game::HeroBoardScene {

// With the other boards, before anything they cover.
void BuildHeroBoard();
// The opening button with the portrait of the hero in use and its badge (after the board).
void BuildHeroButton();

}  // namespace game::HeroBoardScene
