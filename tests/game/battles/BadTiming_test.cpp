#include <string>

#include "ShippedBattle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/Btn_Pause.h"
#include "game/battle/EndGame.h"
#include "game/battle/Sub_BoardSetting.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/sceneflow/Btn_TabToPlay.h"
#include "game/foundation/sceneflow/DarkNight.h"
#include "game/presentation/text/LanguageControl.h"
#include "game/presentation/text/Tex.h"

namespace {

using game::BattleDriver::BattleResult;

class BadTimingTest : public ShippedBattle {
 protected:
  // Map 2 played until its wave `wave` is announced and enemies of it are on the field.
  void PlayIntoWave(int wave) {
    Begin(OwnedSetup(2, 1, 9), "map2_won.txt");
    while (!Driver().Ended() && (Driver().Result().wave < wave || LiveEnemies() == 0) && Driver().GameSeconds() < 1200)
      Driver().Step();
    ASSERT_FALSE(Driver().Ended());
    ASSERT_GE(Driver().Result().wave, wave);
    ASSERT_GT(LiveEnemies(), 0);
  }
  static int LiveEnemies() {
    game::CallEnemyAppear* spawner = game::CallEnemyAppear::instan.Get();
    if (!spawner) return 0;
    int n = 0;
    for (const auto& h : spawner->GetLisEnemyOn(game::TypeTerrain(true, true, true)))
      if (const engine::GameObject* e = h.Get(); e && e->ActiveInHierarchy()) ++n;
    return n;
  }
  // Frames on the engine alone, as the game runs once the battle is gone.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) World().Step(engine::Engine::kFrameSeconds);
  }
  // Nothing of the battle is left: its singletons are gone and no enemy walks on.
  void ExpectNoBattleLeft() {
    EXPECT_FALSE(game::CallEnemyAppear::instan);
    EXPECT_FALSE(game::EndGame::instan);
    EXPECT_FALSE(game::ControlGamePlay::instan);
    EXPECT_FALSE(game::Btn_Pause::instan);
    EXPECT_EQ(engine::Engine::Find("Kind01_Enemy111"), nullptr);
  }
};

// The player leaves to the map screen from the battle's settings board while a wave walks:
// the map screen comes, the battle is gone with its enemies and routines, and the game
// runs on at normal speed.
TEST_F(BadTimingTest, LeavingToTheMapScreenMidWave) {
  PlayIntoWave(3);
  game::Sub_BoardSetting* setting = game::Sub_BoardSetting::instan.Get();
  ASSERT_NE(setting, nullptr);
  setting->AppearBoard();
  game::BtnContinue* toMap = setting->gameObject->GetComponentInChildren<game::BtnContinue>(true);
  ASSERT_NE(toMap, nullptr);
  toMap->Continue();
  for (int i = 0; i < 49 * 10 && engine::Engine::ActiveSceneName() != "ChooseMap"; ++i) Frames(1);
  ASSERT_EQ(engine::Engine::ActiveSceneName(), "ChooseMap");
  Frames(49 * 5);
  ExpectNoBattleLeft();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// A language change mid-wave reloads the battle scene behind the dark fade: the old
// battle's enemies and routines end with it and the new battle starts from its first wave.
TEST_F(BadTimingTest, ALanguageChangeReloadsTheBattle) {
  PlayIntoWave(3);
  const engine::GameObject* oldSpawner = game::CallEnemyAppear::instan->gameObject;
  const engine::Handle<engine::GameObject> oldHandle(const_cast<engine::GameObject*>(oldSpawner));
  game::Tex::SetLanguage(game::Tex::GetIndexLanguageStatic() == 0 ? 2 : 0);
  game::LanguageControl::deleWhenChangeChanguage.Invoke();
  if (game::DarkNight* overlay = game::DarkNight::instan.Get()) {
    overlay->LoadSceneCurrent();
  } else {
    engine::Engine::ReloadScene();
  }
  for (int i = 0; i < 49 * 10 && oldHandle; ++i) Frames(1);
  EXPECT_FALSE(oldHandle) << "the old battle is gone";
  Frames(49 * 3);
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "PlayGame");
  ASSERT_TRUE(game::CallEnemyAppear::instan);
  EXPECT_LE(game::Sub_GamePlay::GetWaveCurrent(), 1) << "the new battle starts again";
  // The new battle runs on through its waves without the old one's leftovers.
  Frames(49 * 30);
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "PlayGame");
  game::Tex::SetLanguage(0);
}

// Pausing with the pause button while the last wave's boss walks holds every enemy in
// place for as long as the pause lasts; after the resume the battle is won as before.
TEST_F(BadTimingTest, PausingDuringTheBoss) {
  Begin(OwnedSetup(2, 1, 9), "map2_won.txt");
  auto boss = [] { return engine::Engine::Find("Kind16_Enemy1116"); };
  while (!Driver().Ended() && Driver().GameSeconds() < 1800 &&
         !(boss() && boss()->ActiveInHierarchy() && boss()->transform->Position().x > -9.0f))
    Driver().Step();
  ASSERT_FALSE(Driver().Ended()) << "the boss of the last wave comes before the end";
  engine::GameObject* walking = boss();
  ASSERT_NE(walking, nullptr);
  const engine::Vector3 before = walking->transform->Position();
  const BattleResult atPause = Driver().Result();
  game::Btn_Pause::instan->PauseThis();
  Frames(49 * 4);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_EQ(walking->transform->Position().x, before.x);
  EXPECT_EQ(walking->transform->Position().y, before.y);
  EXPECT_EQ(Driver().Result().hearts, atPause.hearts);
  game::Btn_Pause::instan->PauseThis();
  EXPECT_GT(engine::Time::TimeScale(), 0.0f);
  ASSERT_TRUE(Driver().RunToEnd(1800.0));
  const BattleResult r = Driver().Result();
  EXPECT_TRUE(r.won);
  EXPECT_FALSE(r.lost);
}

// The app sent to the background mid-wave and brought back: the battle goes on to one
// end, never both.
TEST_F(BadTimingTest, TheAppPausedAndResumed) {
  PlayIntoWave(2);
  World().SetApplicationPaused(true);
  Frames(49 * 3);
  World().SetApplicationPaused(false);
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "PlayGame");
  ASSERT_TRUE(Driver().RunToEnd(1800.0));
  const BattleResult r = Driver().Result();
  EXPECT_NE(r.won, r.lost);
}

}  // namespace
