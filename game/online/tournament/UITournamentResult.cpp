#include "game/online/tournament/UITournamentResult.h"

#include <string>

#include "game/battle/hud/DisplayInforWhenPlay.h"
#include "game/online/Advertisements.h"
#include "game/online/backend/MyPlayFabManager.h"

namespace game {

void UITournamentResult::OnEnable() {
  scoreTournament = DisplayInforWhenPlay::scoreTournament;
  if (TextInObj* t = txtHighScore.Get()) t->SetTex("High Score: ???");
  if (TextInObj* t = txtScore.Get()) t->SetTex("Score: " + std::to_string(scoreTournament));
  engine::Handle<UITournamentResult> self(this);
  // The best of the season is asked once the post is answered, so it counts this battle.
  auto askBest = [self] {
    MyPlayFabManager* m = MyPlayFabManager::Instance.Get();
    if (!m || !self) return;
    m->GetLeaderboardAroundMe(
        "Tournament", 1,
        [self](const LeaderboardAroundResult& r) {
          UITournamentResult* panel = self.Get();
          if (!panel) return;
          const int best = r.leaderboard.empty() ? panel->scoreTournament : r.leaderboard[0].StatValue;
          if (TextInObj* t = panel->txtHighScore.Get()) t->SetTex("High Score: " + std::to_string(best));
        },
        nullptr);
  };
  // A battle of the ad layer's test mode posts no score.
  if (const Advertisements* ads = Advertisements::Ins.Get(); !ads || !ads->isTest)
    MyPlayFabManager::PostScore(
        "Tournament", scoreTournament, [askBest](const std::string&, int) { askBest(); }, askBest);
  else if (MyPlayFabManager::IsLoggedOnPlayFab)
    askBest();
}

}  // namespace game
