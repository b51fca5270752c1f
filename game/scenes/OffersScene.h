#pragma once

// The map screen's offers and hub panels as an editor would lay them out: the VIP panel,
// the starter pack, the premium board, the bonus offer, the first gift, and their buttons.
namespace game::OffersScene {

void BuildOffers();

}  // namespace game::OffersScene
