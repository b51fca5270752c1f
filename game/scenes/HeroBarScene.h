#pragma once

namespace game {
class ChooseObjOnToPlayPutMap;
}

// The hero's part of the battle bar: the move button with the hero's portrait, level and
// heart bar and its reload cover, the move pointer, the buttons' control, and the hero in
// use brought into the battle.
namespace game::HeroBarScene {

void BuildHeroBar(ChooseObjOnToPlayPutMap* placing);

}  // namespace game::HeroBarScene
