#pragma once

namespace engine {
class GameObject;
}

namespace game::TowerPanelScene {

// The battle's tower panel as an editor would hold it: a board that slides in from the
// right with the selected tower's figures and buttons, and the relocation cancel button
// below the field. Gives the panel's root.
engine::GameObject* BuildTowerPanel();

}  // namespace game::TowerPanelScene
