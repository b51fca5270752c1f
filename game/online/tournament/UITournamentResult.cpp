#include "game/online/tournament/UITournamentResult.h"

#include <string>

#include "game/battle/hud/DisplayInforWhenPlay.h"
#include "game/online/Advertisements.h"
#include "game/online/backend/MyPlayFabManager.h"

namespace game {

void UITournamentResult::OnEnable() {
  scoreTournament = DisplayInforWhenPlay::scoreTournament;
  // A battle of the ad layer's test mode posts no score.
  if (const Advertisements* ads = Advertisements::Ins.Get(); !ads || !ads->isTest)
    MyPlayFabManager::PostScore("Tournament", scoreTournament);
  // Without a leaderboard answer the best score shown is this one.
  if (TextInObj* t = txtHighScore.Get()) t->SetTex("High Score: " + std::to_string(scoreTournament));
  if (TextInObj* t = txtScore.Get()) t->SetTex("Score: " + std::to_string(scoreTournament));
}

}  // namespace game
