#pragma once

namespace engine {
class Camera;
}

namespace game::BattleBarScene {

// The battle bar as an editor would hold it: five tower slots and three item slots along
// the bottom of the view with their pictures, prices, level marks and stock labels, and
// the placing with one ghost per tower kind and item, the range circle and highlights.
void BuildBattleBar(engine::Camera* cam);

}  // namespace game::BattleBarScene
