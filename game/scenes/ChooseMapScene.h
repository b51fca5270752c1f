#pragma once

namespace game::ChooseMapScene {

// The campaign map screen's scrolling world: the map buttons of the layout file with their
// boxes, stars and connectors, the side maps, the target marker, the scroller with its
// bounds and rest point, and the information bubble.
void BuildCampaignMap();
// Where the screen's campaign pictures live.
const char* PictureFolder();

}  // namespace game::ChooseMapScene
