#include "game/online/tournament/UITournamentResult.h"

#include <string>

namespace game {

void UITournamentResult::OnEnable() {
  // Without a leaderboard answer the best score shown is this one.
  if (TextInObj* t = txtHighScore.Get()) t->SetTex("High Score: " + std::to_string(scoreTournament));
  if (TextInObj* t = txtScore.Get()) t->SetTex("Score: " + std::to_string(scoreTournament));
}

}  // namespace game
