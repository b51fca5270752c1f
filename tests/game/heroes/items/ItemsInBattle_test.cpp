#include <string>
#include <vector>

#include "BattleWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "game/battle/Btn_Pause.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/driver/PlayerScript.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/heroes/items/Item7.h"
#include "game/heroes/items/Item8.h"

namespace {

class ItemsInBattleTest : public BattleWorld {
 protected:
  void Start(const std::string& text) {
    std::string fault;
    ASSERT_TRUE(Driver().Load(Setup(1, 1, 1), &fault)) << fault;
    auto script = game::BattleDriver::PlayerScript::Parse(text, &fault);
    ASSERT_TRUE(script) << fault;
    ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  }
  // A player's tap on what stands at the point: pressed and released where it is drawn.
  void TapOn(engine::Vector3 world) {
    const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(world);
    engine::InputBackend::PointerDown(0, {s.x, s.y});
    Frame();
    engine::InputBackend::PointerUp(0, {s.x, s.y});
    Frames(2);
  }
};

// The strike standing on its spot fires at the player's tap once its reload is done, as
// the wheel goes out at a tap once it is ready: the tap reaches the item through the
// battle's own click router, past the build spot under it.
TEST_F(ItemsInBattleTest, ATapOnAReadyStandItemFiresIt) {
  engine::Settings::SetInt(game::Item7::kKeyTutorial, 2);
  engine::Settings::SetInt(game::Item8::kKeyTutorial, 2);
  Start("at 0 build 1 on 0\nat 0 item 8 on 8\nat 0 item 7 on 6\nat 3 wave\n");
  for (int i = 0; i < 4 && !(Driver().ItemOnSpot(8) && Driver().ItemOnSpot(6)); ++i) Driver().Step();
  engine::GameObject* strikeObj = Driver().ItemOnSpot(8);
  engine::GameObject* wheelObj = Driver().ItemOnSpot(6);
  ASSERT_NE(strikeObj, nullptr);
  ASSERT_NE(wheelObj, nullptr);
  game::Item8* strike = strikeObj->GetComponent<game::Item8>();
  game::Item7* wheel = wheelObj->GetComponent<game::Item7>();
  TapOn(strikeObj->transform->Position());
  EXPECT_FALSE(strike->isCanGun) << "a tap while it reloads does nothing";
  // The wheel's box opens at a check that finds an enemy past the start of its lane.
  while (!(wheel->isCanAttackFromAnimation && wheel->boxThis->Enabled()) && Driver().GameSeconds() < 120.0)
    Driver().Step();
  ASSERT_TRUE(wheel->boxThis->Enabled());
  TapOn(wheelObj->transform->Position());
  EXPECT_TRUE(wheel->IsWheelOut()) << "the tap sent the wheel";
  const double sent = Driver().GameSeconds();
  while (!strike->isCanGun && Driver().GameSeconds() < sent + 10.0) Driver().Step();
  ASSERT_TRUE(strike->isCanGun);
  TapOn(strikeObj->transform->Position());
  EXPECT_FALSE(strike->isCanGun) << "the tap fired the strike";
  EXPECT_TRUE(strike->objAnimation->lisDamageObj.front()->ActiveSelf());
}

// The first wheel of an install pauses the battle with its hint once an enemy is past the
// start of its lane; the tap resumes it and sends the wheel to every live enemy in turn.
TEST_F(ItemsInBattleTest, TheWheelsHintPausesUnderItsLockAndTheTapVisitsEveryEnemy) {
  Start("at 0 build 1 on 0\nat 0 item 7 on 6\nat 3 wave\n");
  for (int i = 0; i < 4 && !Driver().ItemOnSpot(6); ++i) Driver().Step();
  engine::GameObject* obj = Driver().ItemOnSpot(6);
  ASSERT_NE(obj, nullptr);
  game::Item7* wheel = obj->GetComponent<game::Item7>();
  while (engine::Settings::GetInt(game::Item7::kKeyTutorial, 0) == 0 && Driver().GameSeconds() < 120.0) Driver().Step();
  ASSERT_EQ(engine::Settings::GetInt(game::Item7::kKeyTutorial, 0), 1) << "the hint showed";
  EXPECT_EQ(game::Btn_Pause::instan->idPauseOld, "strPauseItem7Tuto");
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  ASSERT_NE(wheel->objHand.Get(), nullptr);
  EXPECT_TRUE(wheel->objHand->ActiveSelf());
  EXPECT_TRUE(wheel->boxThis->Enabled());
  // The enemies on the map when the player taps, with their health.
  std::vector<engine::Handle<engine::GameObject>> enemies = game::Sub_GamePlay::GetLisEnemyOn({true, true, true});
  ASSERT_FALSE(enemies.empty());
  std::vector<float> before;
  for (const auto& e : enemies) before.push_back(e->GetComponent<game::IHeart>()->GetHeart());
  Frames(20);
  EXPECT_EQ(engine::Settings::GetInt(game::Item7::kKeyTutorial, 0), 1) << "the hint waits for the tap";
  wheel->Item7Attack();
  EXPECT_EQ(engine::Settings::GetInt(game::Item7::kKeyTutorial, 0), 2);
  EXPECT_FALSE(game::Btn_Pause::instan->IsPaused()) << "the tap resumes under the hint's lock";
  EXPECT_FALSE(wheel->objHand->ActiveSelf());
  EXPECT_FALSE(wheel->isCanAttackFromAnimation);
  EXPECT_FALSE(wheel->boxThis->Enabled());
  EXPECT_TRUE(wheel->IsWheelOut());
  for (int i = 0; i < 3000 && wheel->IsWheelOut(); ++i) Frame();
  EXPECT_FALSE(wheel->IsWheelOut()) << "the wheel came back";
  for (size_t i = 0; i < enemies.size(); ++i) {
    engine::GameObject* e = enemies[i].Get();
    const bool hit = !e || !e->ActiveInHierarchy() || e->GetComponent<game::IHeart>()->GetHeart() < before[i];
    EXPECT_TRUE(hit) << "enemy " << i << " was visited";
  }
  // Ready again after its wait and the ready animation.
  const double back = Driver().GameSeconds();
  while (!wheel->isCanAttackFromAnimation && Driver().GameSeconds() < back + 20.0) Frame();
  EXPECT_NEAR(Driver().GameSeconds() - back, wheel->timeWaitForNextGun + wheel->timeReadyAnimation, 0.1);
}

}  // namespace
