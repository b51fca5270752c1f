#pragma once

#include <memory>

namespace game {
class DataAllItemReward;
class UIHome;
}  // namespace game

namespace game::TournamentScene {

// The reward icon table with the league table, its icons painted in their colours; read once.
std::shared_ptr<DataAllItemReward> RewardIcons();
// The tournament board of the map screen with its buy, prize-list and prizes-received
// boards, handed to the hub, and the hub's button that opens it.
void BuildTournament(UIHome& home);

}  // namespace game::TournamentScene
