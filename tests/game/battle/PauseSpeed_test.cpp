#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/Btn_Pause.h"
#include "game/battle/Btn_X2Speed.h"
#include "game/battle/Sub_GamePlay.h"

using engine::GameObject;
using engine::Time;
using game::Btn_Pause;
using game::Btn_X2Speed;
using game::Sub_GamePlay;

namespace {

class PauseSpeedTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    Btn_X2Speed::ResetStatics();
    Time::SetTimeScale(1.0f);
    pause = GameObject::Create("Btn_Pause")->AddComponent<Btn_Pause>();
    speed = GameObject::Create("Btn_X2Speed")->AddComponent<Btn_X2Speed>();
    Frame();
  }
  void TearDown() override {
    Time::SetTimeScale(1.0f);
    Btn_X2Speed::ResetStatics();
    GameWorld::TearDown();
  }
  Btn_Pause* pause = nullptr;
  Btn_X2Speed* speed = nullptr;
};

TEST_F(PauseSpeedTest, LockTable) {
  // A board opening over the player's pause does not take it, and its close leaves the pause.
  pause->PauseThis();
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  Sub_GamePlay::Pause("OnBoardBuyItem");
  Sub_GamePlay::UnPause("OnBoardBuyItem");
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_EQ(pause->idPauseOld, "BtnPauseGame");
  // The button resumes.
  pause->PauseThis();
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FALSE(pause->IsPaused());

  // The settings board opened twice in a row resumes on the second call.
  Sub_GamePlay::Pause("idPauseBoardSetting", game::TypeSound::SoundBackGround);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  Sub_GamePlay::Pause("idPauseBoardSetting", game::TypeSound::SoundBackGround);
  EXPECT_EQ(Time::TimeScale(), 1.0f);

  // A resume by an id that does not hold the pause changes nothing.
  Sub_GamePlay::Pause("strPauseWatchVideo");
  Sub_GamePlay::UnPause("BtnPauseGame");
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_EQ(pause->indexWithIdLock, 1);
  // The scene door resumes whatever holds it.
  Sub_GamePlay::UnPauseNotId();
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(pause->indexWithIdLock, 0);
}

TEST_F(PauseSpeedTest, SpeedWhilePausedTakesEffectAtResume) {
  speed->X2Speed();
  EXPECT_EQ(Time::TimeScale(), 2.0f);
  pause->PauseThis();
  speed->X2Speed();
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  speed->X2Speed();
  EXPECT_EQ(Btn_X2Speed::timeScaleOld(), 2.0f);
  pause->PauseThis();
  EXPECT_EQ(Time::TimeScale(), 2.0f);

  speed->SpeedReturnNormal();
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(Btn_X2Speed::timeScaleOld(), 1.0f);
}

TEST_F(PauseSpeedTest, ReturnToNormalOnlyWhenNotAtOne) {
  speed->X2Speed();
  Time::SetTimeScale(1.0f);  // as after a forced resume by the scene door
  speed->SpeedReturnNormal();
  // The time scale was already 1, so the chosen speed stays.
  EXPECT_EQ(Btn_X2Speed::timeScaleOld(), 2.0f);
  // A new button starts at normal speed.
  GameObject::Create("Btn_X2Speed2")->AddComponent<Btn_X2Speed>();
  Frame();
  EXPECT_EQ(Btn_X2Speed::timeScaleOld(), 1.0f);
}

TEST_F(PauseSpeedTest, AccessPointIsSafeWithoutPauseControl) {
  engine::Engine::Destroy(pause->gameObject);
  Frame();
  Sub_GamePlay::Pause("BtnPauseGame");
  Sub_GamePlay::UnPauseNotId();
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
