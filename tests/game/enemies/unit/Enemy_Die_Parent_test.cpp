/*
 * Drives an enemy's departure from play and checks what it leaves behind: money for a kill, a lost
 * heart for an escape, a smaller live list, a refilled spawner pool and an EnemyDie event. The
 * fixture builds the controller, the list and the spawner, and records event payloads in scores.
 * Enemies come from the spawner's templates and must be readied before Die is called. Money,
 * hearts and the live list are static, so SetUp gives them known values for each test.
 */
#include "game/enemies/unit/Enemy_Die_Parent.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "SoundProbe.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/sound/AudioClip.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/Sub_InforEnemy.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/enemies/unit/Enemy_Appear_Parent.h"
#include "game/enemies/unit/Enemy_Attacked_Parent.h"
#include "game/enemies/unit/Enemy_Bomb_Die.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/utils/EventDispatcher.h"
#include "game/online/Advertisements.h"
#include "game/presentation/effects/pool/ReuseEfx.h"
#include "game/presentation/effects/shake/VibrateCamera.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/SceneKit.h"

using engine::GameObject;
using engine::Vector3;
using game::CheckLisEnemy;
using game::ControlGamePlay;
using game::Enemy_Data_InObj;
using game::TypeEnemyDie;
using game::TypeTerrain;

namespace {

// A unit with health near the bomb.
class Target : public engine::Behaviour, public game::IHeart {
 public:
  float heart = 100;
  // One entry per hit that counted, true when the hit was marked for both land and sea; its size
  // therefore also tells how many hits landed.
  std::vector<bool> seaHit;
  void AddHeart(TypeTerrain t, float minusHeart) override {
    // A hit flagged for flyers is dropped before anything is recorded, so neither heart nor seaHit
    // changes.
    if (t.isFly) return;
    // Damage arrives as a negative number, hence the addition.
    heart += minusHeart;
    seaHit.push_back(t.isSea && t.isLand);
  }
  float GetHeart() override { return heart; }
};

class Enemy_Die_ParentTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // The list is static, so entries from an earlier test would otherwise still be here and upset
    // the size checks.
    CheckLisEnemy::lisEnemyOn.clear();
    GameObject::Create("CheckLisEnemy")->AddComponent<CheckLisEnemy>();
    control = GameObject::Create("ControlGamePlay")->AddComponent<ControlGamePlay>();
    game::EnemyTemplates::RegisterEnemyTemplates();
    GameObject* holder = GameObject::Create("CallEnemyAppear");
    // The holder stays inactive until the three prefab lists are filled, so the spawner is not
    // brought to life with empty lists.
    holder->SetActive(false);
    spawner = holder->AddComponent<game::CallEnemyAppear>();
    spawner->lisPrefabEnemys.lisPrefabEnemyLand = game::EnemyTemplates::PathsOf({true, false, false});
    spawner->lisPrefabEnemys.lisPrefabEnemySea = game::EnemyTemplates::PathsOf({false, true, false});
    spawner->lisPrefabEnemys.lisPrefabEnemyFly = game::EnemyTemplates::PathsOf({false, false, true});
    holder->SetActive(true);
    Frame();
    // The payload must be an int, since any_cast throws on another type. Scores keep the order in
    // which the events were raised.
    game::Kp31::EventDispatcher::Instance()->RegisterListener(
        game::Kp31::EventID::EnemyDie, [this](const std::any& p) { scores.push_back(std::any_cast<int>(p)); });
    // The expected totals in the tests count from these: a kill of kind 112 gives 100 + 4 = 104,
    // and one escape gives 20 - 1 = 19.
    ControlGamePlay::heart = 20;
    game::Data_MoneyGame::SetMoney(100);
  }
  void TearDown() override {
    CheckLisEnemy::lisEnemyOn.clear();
    GameWorld::TearDown();
  }
  // A live enemy of the id at pos, made from its template as the spawner makes it.
  template <class Die = game::Enemy_Die_Parent>
  Die* Enemy(int id, Vector3 pos = {}) {
    GameObject* obj = game::CallEnemyAppear::CreatNewObjOff(game::EnemyTemplates::PathOf(id));
    obj->transform->SetPosition(pos);
    obj->GetComponent<game::Enemy_Attacked_Parent>()->Appear();
    // The component is looked up by its base type. Die has to be the class the template attaches,
    // or a base of it; for another class the cast gives null and the next line would dereference
    // it.
    Die* die = dynamic_cast<Die*>(obj->GetComponent<game::Enemy_Die_Parent>());
    die->ReadyForAppearance();
    die->Appear();
    return die;
  }
  // Takes a position in the land prefab list, not an enemy id: kind 112 sits at position 1. The
  // result is how many switched-off objects wait there for reuse.
  size_t IdleOf(size_t kind) const { return spawner->lisEnemyLandOff[kind].lisNumberEnemy.size(); }
  ControlGamePlay* control = nullptr;
  game::CallEnemyAppear* spawner = nullptr;
  std::vector<int> scores;
};

TEST_F(Enemy_Die_ParentTest, KillPaysEscapeCostsAHeart) {
  // 112 pays 4 (kind index 1).
  const size_t idle = IdleOf(1);
  auto* killed = Enemy(112);
  auto* other = Enemy(112);
  killed->Die(TypeEnemyDie::heartZero, 4);
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), 104);
  EXPECT_EQ(ControlGamePlay::heart, 20);
  EXPECT_FALSE(killed->gameObject->ActiveSelf());
  // The killed object goes back to the pool of its own kind, which grows by one.
  EXPECT_EQ(IdleOf(1), idle + 1);
  ASSERT_EQ(CheckLisEnemy::lisEnemyOn.size(), 1u);
  EXPECT_EQ(CheckLisEnemy::lisEnemyOn.front().Get(), other->gameObject);
  other->Die(TypeEnemyDie::moveToEndPos, 0);
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), 104);
  EXPECT_EQ(ControlGamePlay::heart, 19);
  EXPECT_TRUE(CheckLisEnemy::lisEnemyOn.empty());
  // The event carries Die's second argument and is raised for an escape as well as a kill.
  EXPECT_EQ(scores, (std::vector<int>{4, 0}));
}

TEST_F(Enemy_Die_ParentTest, OnlyListedEnemiesLeaveTheListAndTellTheStrip) {
  auto* strip = GameObject::Create("InforEnemy")->AddComponent<game::Sub_InforEnemy>();
  auto* listed = Enemy(112);
  GameObject* stranger = GameObject::Create("Stranger");
  // Neither an unlisted object nor null may change the list or the strip's count.
  CheckLisEnemy::RemoveEnemyInLisOn(stranger);
  CheckLisEnemy::RemoveEnemyInLisOn(nullptr);
  EXPECT_EQ(strip->numberEnemyLeft, 0);
  EXPECT_EQ(CheckLisEnemy::lisEnemyOn.size(), 1u);
  listed->Die(TypeEnemyDie::heartZero, 4);
  // The field counts departures, not enemies remaining: it was 0 with one enemy listed and is 1
  // now that the list is empty.
  EXPECT_EQ(strip->numberEnemyLeft, 1);
  EXPECT_TRUE(CheckLisEnemy::GetLisEnemyOn().empty());
}

TEST_F(Enemy_Die_ParentTest, DeveloperFlagPaysForEscapes) {
  auto* ads = GameObject::Create("Ads")->AddComponent<game::Advertisements>();
  ads->isTest = true;
  Enemy(112)->Die(TypeEnemyDie::moveToEndPos, 0);
  // Die was given 0, yet money rises by 4, so here the payment comes from the kind's stats and not
  // from the argument, which still goes out as the score.
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), 104);
  EXPECT_EQ(ControlGamePlay::heart, 20);
  EXPECT_EQ(scores, std::vector<int>{0});
}

TEST_F(Enemy_Die_ParentTest, TwoHitsInOneFrameLeaveOnce) {
  const size_t idle = IdleOf(1);
  auto* die = Enemy(112);
  // The first call settles the outcome. The repeat must not pay again or pool the object twice,
  // and the escape must not take a heart from an enemy already killed.
  die->Die(TypeEnemyDie::heartZero, 4);
  die->Die(TypeEnemyDie::heartZero, 4);
  die->Die(TypeEnemyDie::moveToEndPos, 0);
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), 104);
  EXPECT_EQ(ControlGamePlay::heart, 20);
  EXPECT_EQ(IdleOf(1), idle + 1);
  EXPECT_EQ(scores, std::vector<int>{4});
  // The next appearance may leave again.
  die->gameObject->SetActive(true);
  die->ReadyForAppearance();
  die->Die(TypeEnemyDie::moveToEndPos, 0);
  EXPECT_EQ(scores, (std::vector<int>{4, 0}));
}

TEST_F(Enemy_Die_ParentTest, PooledEffectsUnderTheEnemyGoBack) {
  auto* die = Enemy(112);
  GameObject* efx = GameObject::Create("Heal");
  efx->AddComponent<game::ReuseEfx>();
  efx->transform->SetParent(die->transform);
  die->Die(TypeEnemyDie::heartZero, 4);
  // ActiveSelf is the telling check: a child of a switched-off enemy is inactive in the hierarchy
  // anyway, but here the effect itself has to be switched off.
  EXPECT_FALSE(efx->ActiveSelf());
}

TEST_F(Enemy_Die_ParentTest, BombHurtsLandAndSeaWithinOne) {
  auto* bomb = Enemy<game::Enemy_Bomb_Die>(1123, {5, 5, 0});
  Frame();
  const float damage = bomb->gameObject->GetComponent<Enemy_Data_InObj>()->GetDamage();
  // With zero damage the check on the near unit would pass even if the blast never reached it.
  ASSERT_GT(damage, 0);
  auto target = [](Vector3 pos) {
    GameObject* obj = GameObject::Create("Unit");
    obj->transform->SetPosition(pos);
    obj->AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});
    return obj->AddComponent<Target>();
  };
  // The boxes reach 0.1 to each side of their centre. From the bomb at x = 5 this one is centred
  // 0.8 away, while the far one's closest edge is at 6.4, a distance of 1.4 and outside the blast.
  Target* near = target({5.8f, 5, 0});
  Target* far = target({6.5f, 5, 0});
  Frame();
  bomb->Die(TypeEnemyDie::moveToEndPos, 0);
  EXPECT_FLOAT_EQ(near->heart, 100 - damage);
  // A single entry means the unit was hit once, and true means the hit was marked for both land
  // and sea.
  EXPECT_EQ(near->seaHit, std::vector<bool>{true});
  EXPECT_FLOAT_EQ(far->heart, 100);
  // An escape by a bomb costs a heart too; a second Die does nothing.
  EXPECT_EQ(ControlGamePlay::heart, 19);
  // Another cause and another score are used on purpose: health and scores show that neither gets
  // through after the first departure.
  bomb->Die(TypeEnemyDie::heartZero, 5);
  EXPECT_FLOAT_EQ(near->heart, 100 - damage);
  EXPECT_EQ(scores, std::vector<int>{0});
}

// Every kind sounds its own clip when it comes into play and when it leaves; the kinds
// marked for it shake the camera 20 steps when they leave, killed or escaped.
TEST_F(Enemy_Die_ParentTest, AppearAndDeathSoundsAndTheDeathShake) {
  game::SceneKit::BuildSoundService();
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->AddComponent<engine::Camera>();
  camObj->AddComponent<game::VibrateCamera>();
  Frame();
  struct Case {
    int id;
    TypeEnemyDie how;
    bool shakes;
  };
  for (Case c : {Case{112, TypeEnemyDie::heartZero, false}, Case{1116, TypeEnemyDie::heartZero, true},
                 Case{1116, TypeEnemyDie::moveToEndPos, true}}) {
    SCOPED_TRACE(c.id);
    auto* die = Enemy(c.id);
    // The template's own clips are checked here, before they are replaced below.
    ASSERT_EQ(die->arr_AudioClip.size(), 1u);
    EXPECT_TRUE(die->arr_AudioClip[0]) << "the kind's death clip";
    auto* appear = die->gameObject->GetComponent<game::Enemy_Appear_Parent>();
    ASSERT_NE(appear, nullptr);
    EXPECT_TRUE(appear->aClipAppear) << "the kind's appear clip";
    // Clips of a known length, so that they are still heard a frame later.
    appear->aClipAppear = engine::AudioClip::Create("Appear" + std::to_string(c.id), 1.0f);
    die->arr_AudioClip = {engine::AudioClip::Create("Die" + std::to_string(c.id), 1.0f)};
    auto pos = std::make_shared<std::vector<Vector3>>();
    // The road is a straight line of 2000 points, 0.001 apart, ending at x = 1.999. The list of
    // floats passed with it has the same length.
    for (int i = 0; i < 2000; ++i) pos->push_back({i * 0.001f, 0, 0});
    auto none = std::make_shared<std::vector<int>>();
    appear->Appear(0,
                   std::make_shared<game::IntityPath>(
                       1 << 30, pos, std::make_shared<std::vector<float>>(2000, 0.0f), none, none, none, none, none,
                       nullptr, 0, game::TypeRoadDraw::land, game::TypeLevelEnemyToCheckRoadMove(), false),
                   false);
    EXPECT_GT(ClipsSounding(appear->aClipAppear), 0);
    // Ends a shake left over from the previous case or the appearance, so that the check below
    // sees only what Die started.
    game::VibrateCamera::StopVibrateStatic();
    die->Die(c.how, 0);
    EXPECT_GT(ClipsSounding(die->arr_AudioClip[0]), 0);
    EXPECT_EQ(game::VibrateCamera::IsVibrating(), c.shakes);
    if (c.shakes) {
      EXPECT_EQ(game::VibrateCamera::timeVibrate, 20);
    }
    Frames(60);
  }
}

}  // namespace
