#pragma once

// The map screen's daily boards: the daily gift, daily play, the quests, the star-total
// gifts and the gift map, laid out from assets/progression.
namespace game::DailyScene {

// The boards, made before the map screen's buttons so a tap on an open board reaches its
// own buttons first.
void BuildBoards();
// Their opening buttons, made after the top bar and its bottom row.
void BuildButtons();

}  // namespace game::DailyScene
