/*
 * Checks that the tournament result board shows the battle's score and tries to post it as soon as
 * it is switched on. The score travels through a static field, so it is set before activation and
 * zeroed at the end for later tests.
 */
#include "game/online/tournament/UITournamentResult.h"

#include "BattleBoardsWorld.h"
#include "engine/core/GameObject.h"
#include "game/battle/hud/DisplayInforWhenPlay.h"

namespace {

class UITournamentResultTest : public BattleBoardsWorld {};

TEST_F(UITournamentResultTest, ShowsAndPostsTheBattlesScore) {
  game::DisplayInforWhenPlay::scoreTournament = 345;
  auto* obj = engine::GameObject::Create("UITournamentResult");
  // Built while switched off, so both labels are assigned before activation fills them in.
  obj->SetActive(false);
  auto* result = obj->AddComponent<game::UITournamentResult>();
  result->txtScore = Label("Score", obj);
  result->txtHighScore = Label("HighScore", obj);
  obj->SetActive(true);
  EXPECT_EQ(result->txtScore->GetTex(), "Score: 345");
  EXPECT_EQ(result->txtHighScore->GetTex(), "High Score: ???") << "no leaderboard answer";
  EXPECT_EQ(WarningsContaining("PostScore Tournament = 345"), 1) << "logged out: one error line";
  game::DisplayInforWhenPlay::scoreTournament = 0;
}

}  // namespace
