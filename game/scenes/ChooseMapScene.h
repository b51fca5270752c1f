#pragma once

namespace engine {
class GameObject;
}
namespace game {
class TextInObj;
class UIChooseMap;
}

namespace game::ChooseMapScene {

// The campaign map screen's scrolling world: the map buttons of the layout file with their
// boxes, stars and connectors, the side maps, the target marker, the scroller with its
// bounds and rest point, and the information bubble.
void BuildCampaignMap();
// The top bar's counters of Zulon, Exp and stars, and the labelled buttons of the boards
// the screen opens (those not built yet stand disabled).
void BuildTopBar(UIChooseMap* bar);
// The loadout board's map panel: the chosen map's preview, difficulty art, name, tip and
// five-star rewards, beside the board (which it shrinks to make room).
void BuildMapPanel(engine::GameObject* board, TextInObj* playLabel);
// Where the screen's campaign pictures live.
const char* PictureFolder();

}  // namespace game::ChooseMapScene
