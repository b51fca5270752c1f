#pragma once

// The map screen's lucky wheel, its item pop-up and its opening button, as an editor would
// lay them out (assets/progression/Wheel.json).
namespace game::WheelScene {

// With the other boards, before anything they cover.
void BuildWheel();
// The opening button with its badge (after the board).
void BuildWheelButton();

}  // namespace game::WheelScene
