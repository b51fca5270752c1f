/*
 * Drops each hero item into a small world and checks its start, its damage, its use of stock and
 * its return to the pool. Drop goes through CreatObjItem as a real placement does, and the frames
 * that follow move the item and let its colliders meet the enemies. Two kinds of enemy serve as
 * victims: Target only records the amounts dealt to it, while RealEnemy carries the health, speed
 * and damage handling of a battle enemy. The second fixture adds the pause button, through which
 * the standing items 7 and 8 show their first-use hints.
 */
#include <cmath>
#include <map>
#include <vector>

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/storage/Settings.h"
#include "game/battle/Btn_Pause.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/battle/placing/CreatObjBase.h"
#include "game/battle/placing/ObjPools.h"
#include "game/enemies/unit/Enemy_Attacked_Parent.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/unit/Enemy_Die_Parent.h"
#include "game/heroes/Data_Item.h"
#include "game/heroes/Sub_Item.h"
#include "game/heroes/freeitems/BtnItemFlyFree.h"
#include "game/heroes/items/Item2.h"
#include "game/heroes/items/Item3_5.h"
#include "game/heroes/items/Item4.h"
#include "game/heroes/items/Item7.h"
#include "game/heroes/items/Item8.h"
#include "game/heroes/items/ItemBoomFree.h"
#include "game/heroes/items/MinusHeartEnemy.h"
#include "game/scenes/ItemTemplates.h"

using engine::GameObject;
using engine::Vector3;
using game::CreatObjItem;
using game::Data_Item;
using game::TypeObjToSetData;

namespace {

// An enemy body on the enemy layer that records what it is dealt.
class Target : public engine::Behaviour, public game::IHeart {
 public:
  // Amounts are kept with their sign, so damage is negative: a bomb's hit is stored as -80000.
  std::vector<float> hits;
  void AddHeart(game::TypeTerrain, float amount) override { hits.push_back(amount); }
  // The health never changes, so a Target still reads as alive after any number of hits.
  float GetHeart() override { return 1.0f; }
};

// A death report that keeps the enemy where it is.
class NoDie : public game::Enemy_Die_Parent {
 public:
  void Die(game::TypeEnemyDie, int) override {}
};

class ItemsTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    game::ItemTemplates::RegisterItemTemplates();
    GameObject::Create("ObjItemManager")->AddComponent<game::ObjItemManager>();
    Frame();
  }
  void TearDown() override {
    // This list is static and outlives the test; left filled, it would carry one test's enemies
    // into the next.
    game::CheckLisEnemy::lisEnemyOn.clear();
    GameWorld::TearDown();
  }
  // Drops the item at the point as the battle bar's ghost does.
  GameObject* Drop(int id, Vector3 at) {
    // The creation call takes no position, so the ghost has to stand at the drop point before it
    // is made. The result is null when the drop is refused, for instance on the free-plane button,
    // and callers that expect an item have to check for that.
    auto* g = GameObject::Create("Ghost");
    g->transform->SetPosition(at);
    auto* c = g->AddComponent<CreatObjItem>();
    c->objPrefab = game::ItemTemplates::PathOf(id);
    c->indexPrefab = id;
    c->indexItem = id;
    return c->CreatObjPrefabInThisPos(TypeObjToSetData::item, nullptr);
  }
  Target* Enemy(Vector3 at) {
    GameObject* e = GameObject::Create("Enemy");
    e->SetLayer(static_cast<int>(engine::PhysicsLayer::Enemy));
    e->transform->SetPosition(at);
    e->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    return e->AddComponent<Target>();
  }
  // The wait is measured in game time, which stands still at time scale 0. The frame cap is then
  // what ends the loop, so a wait during a pause is better written with Frames.
  void Seconds(double s) {
    const double end = engine::Time::GameTimeAsDouble() + s;
    for (int i = 0; i < 100000 && engine::Time::GameTimeAsDouble() < end; ++i) Frame();
  }
  // A land enemy (kind 112: speed 8) that reads the damage objects touching it, as every
  // enemy of a battle does.
  game::Enemy_Data_InObj* RealEnemy(Vector3 at, int kind = 112) {
    GameObject* e = GameObject::Create("Enemy");
    e->SetLayer(static_cast<int>(engine::PhysicsLayer::Enemy));
    e->transform->SetPosition(at);
    e->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto* data = e->AddComponent<game::Enemy_Data_InObj>();
    data->indexEnemyGetData = kind;
    auto* handler = e->AddComponent<game::Enemy_Attacked_Parent>();
    e->AddComponent<NoDie>();
    GameObject* frame = GameObject::Create("BarHeart");
    frame->transform->SetParent(e->transform, false);
    GameObject* fill = GameObject::Create("Fill");
    fill->transform->SetParent(frame->transform, false);
    handler->tra_Heart = fill->transform;
    // The kind and the fill of the health bar are in place before the speed is set and Appear
    // runs, and a frame passes before the enemy is handed out. Tests can therefore read its speed
    // and health at once.
    data->SetSpeedMoveDefaultWhenAwake();
    handler->Appear();
    Frame();
    return data;
  }
  static bool InPool(int id, GameObject* obj) {
    // The pool's lists are indexed by item id. A switched-off object is not necessarily in its
    // pool, which is why tests check both ActiveSelf and this.
    for (const auto& h : game::ObjItemManager::instan->lisObjOffItem[id])
      if (h.Get() == obj) return true;
    return false;
  }
};

TEST_F(ItemsTest, AppearGoesToEachItemsOwnStart) {
  GameObject* mines = Drop(1, {1, 2, 0});
  GameObject* ring = Drop(2, {-2, 1, 0});
  GameObject* sweep = Drop(3, {3, 3, 0});
  GameObject* bomb = Drop(111, {2, -1, 0});
  GameObject* plane = Drop(4, {3, 4, 0});
  for (GameObject* o : {mines, ring, sweep, bomb, plane}) ASSERT_NE(o, nullptr);
  for (int i = 0; i < mines->transform->ChildCount(); ++i)
    EXPECT_TRUE(mines->transform->GetChild(i)->gameObject->ActiveSelf()) << "mine " << i << " switched on";
  EXPECT_EQ(ring->transform->Position().x, -2.0f);
  EXPECT_EQ(bomb->transform->Position().x, 2.0f);
  EXPECT_NEAR(sweep->transform->Position().x, -12.0f, 0.2f) << "the sweep starts at the far left";
  // The sweep ignores its drop point: dropped at (3, 3), it stands at x = -12 and y = 0.
  EXPECT_FLOAT_EQ(sweep->transform->Position().y, 0.0f);
  const game::Item4* formation = plane->GetComponent<game::Item4>();
  EXPECT_NEAR(formation->posToFire.x, 3.0f, 1e-5f);
  EXPECT_NEAR(formation->posToFire.y, 4.0f, 1e-5f);
  EXPECT_FLOAT_EQ(formation->posToFire.z, -3.69f);
  // The flight ends 18 beyond the drop point, on the line from where it starts.
  EXPECT_NEAR(formation->posTargetMove.x, 3.0f + 18.0f * 0.6f, 1e-3f);
  // The drop point (3, 4) lies 5 from the origin, which gives the direction (0.6, 0.8). The end is
  // therefore (3 + 10.8, 4 + 14.4) = (13.8, 18.4).
  EXPECT_NEAR(formation->posTargetMove.y, 4.0f + 18.0f * 0.8f, 1e-3f);
  EXPECT_EQ(plane->GetComponent<game::Sub_Item>()->GetIndexToGetData(), 4);
}

TEST_F(ItemsTest, AMineGoesOffAtItsFirstDamageRead) {
  GameObject* mines = Drop(1, {0, 0, 0});
  auto* item = mines->GetComponent<game::Sub_Item>();
  GameObject* first = mines->transform->GetChild(0)->gameObject;
  GameObject* second = mines->transform->GetChild(1)->gameObject;
  // Reading the damage is also what spends the mine. The argument names the child that was
  // touched, and only that child is switched off, while the parent stays active for the rest. A
  // call made just to look at the number would use up a mine.
  EXPECT_FLOAT_EQ(item->GetDamage(first), 46000.0f);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_TRUE(second->ActiveSelf()) << "the other mines stay";
  EXPECT_TRUE(mines->ActiveSelf());
  EXPECT_EQ(item->GetTypeDamageAttack(), game::TypeDamageAttack::pk_Heart);
  EXPECT_FALSE(item->GetTypeTerrain().isFly);
}

TEST_F(ItemsTest, TheRingGrowsStepByStepAfterASecondThenGoesBackToThePool) {
  GameObject* ring = Drop(2, {0, 0, 0});
  auto* grow = ring->GetComponent<game::Item2>();
  auto* collider = ring->GetComponent<engine::CircleCollider2D>();
  Seconds(0.9);
  EXPECT_FLOAT_EQ(collider->Radius(), grow->radiusDefault) << "nothing grows in the first second";
  // 0.9 + 0.2 s passes the one-second mark, so this radius is taken just after growth may begin
  // and the next one, 0.3 s later, has to be larger.
  Seconds(0.2);
  const float early = collider->Radius();
  Seconds(0.3);
  EXPECT_GT(collider->Radius(), early);
  EXPECT_LE(collider->Radius(), grow->radiusMax);
  Seconds(2.0);
  EXPECT_FALSE(ring->ActiveSelf());
  // The radius is put back before the ring is used again; otherwise the next drop, which gets this
  // same object, would start at full size.
  EXPECT_FLOAT_EQ(collider->Radius(), grow->radiusDefault);
  EXPECT_TRUE(InPool(2, ring));
  EXPECT_EQ(Drop(2, {1, 1, 0}), ring) << "the next use takes it from the pool";
}

TEST_F(ItemsTest, TheRingHurtsOnEveryFrameAnEnemyOverlapsIt) {
  // 1.8 from the drop point: out of reach of the ring's first radius, inside its last. A
  // land boss, healed after every frame, so each frame's loss shows alone.
  game::Enemy_Data_InObj* enemy = RealEnemy({1.8f, 0, 0}, 1119);
  // A frame of damage takes 50000, so an enemy healed to more than 100000 each frame cannot die
  // from a single hit and cut the count short.
  ASSERT_GT(enemy->GetHeartDefault(), 100000.0f);
  GameObject* ring = Drop(2, {0, 0, 0});
  int hurt = 0, spared = 0;
  bool touched = false, hurtAfterTouch = true;
  float before = enemy->GetHeart();
  for (int f = 0; f < 500 && ring->ActiveSelf(); ++f) {
    Frame();
    const float now = enemy->GetHeart();
    if (now < before) {
      ++hurt;
      touched = true;
      EXPECT_FLOAT_EQ(before - now, 50000.0f) << "the table damage, once a frame";
    } else if (touched && ring->ActiveSelf()) {
      // A frame without loss after the first touch breaks the rule only while the ring is still
      // active. The frame on which the ring has just switched itself off falls through to spared
      // instead.
      hurtAfterTouch = false;
    } else {
      ++spared;
    }
    // Gives back exactly what was lost, so the next frame again starts from full health and its
    // loss can be compared with 50000 alone.
    enemy->AddHeartNotCheck(enemy->GetHeartDefault() - now);
    before = enemy->GetHeart();
  }
  EXPECT_FALSE(ring->ActiveSelf());
  EXPECT_GT(spared, 49) << "nothing in reach during the first second";
  EXPECT_GT(hurt, 5);
  EXPECT_TRUE(hurtAfterTouch) << "once the ring reaches it, every frame hurts until the ring ends";
  Frames(20);
  EXPECT_FLOAT_EQ(enemy->GetHeart(), before) << "a spent ring hurts no more";
}

TEST_F(ItemsTest, TheIceWaveStopsEveryEnemyItTouchesUntilItsSlowTimeHasPassed) {
  std::vector<game::Enemy_Data_InObj*> enemies = {RealEnemy({-6, 0, 0}), RealEnemy({-2, 1.5f, 0}),
                                                  RealEnemy({3, -2, 0})};
  // This enemy stands in the wave's path along x but at y = 6.5, beyond its reach, so the wave
  // passes below it.
  game::Enemy_Data_InObj* away = RealEnemy({0, 6.5f, 0});
  GameObject* wave = Drop(3, {0, 0, 0});
  std::vector<bool> stopped(enemies.size(), false);
  for (int f = 0; f < 2000 && wave->ActiveSelf(); ++f) {
    Frame();
    for (size_t i = 0; i < enemies.size(); ++i) {
      const float dx = std::abs(enemies[i]->transform->Position().x - wave->transform->Position().x);
      // Touching: within the enemy's reach of the wave's narrow side.
      if (dx < 0.4f) {
        EXPECT_EQ(enemies[i]->GetSpeedMove(), 0) << "enemy " << i << " stops at its first contact";
        stopped[i] = true;
      }
      // Once touched, an enemy has to stay at 0 for the rest of the crossing, even after the wave
      // has moved past it: the end of the contact does not release it, only time does.
      if (stopped[i]) {
        EXPECT_EQ(enemies[i]->GetSpeedMove(), 0) << "enemy " << i << " stays stopped";
      }
    }
  }
  EXPECT_FALSE(wave->ActiveSelf());
  for (size_t i = 0; i < enemies.size(); ++i) EXPECT_TRUE(stopped[i]) << "enemy " << i;
  EXPECT_EQ(away->GetSpeedMove(), 8) << "an enemy the wave never touched keeps its speed";
  Seconds(10.5);
  for (size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(enemies[i]->GetSpeedMove(), 8) << "enemy " << i << " moves again";
}

TEST_F(ItemsTest, OnlyWhatComesIntoPlayTakesStockAndTheFreeItemsTakeNone) {
  GameObject* button = GameObject::Create("BtnItemFlyFree");
  button->transform->SetPosition({5, -4, 0});
  auto* fly = button->AddComponent<game::BtnItemFlyFree>();
  Frame();
  Data_Item::SetNumberItem(4, 2);
  struct Case {
    int id;
    Vector3 at;
    bool created;
    int stockOf4;
  };
  // The rows run in order against one stock, so stockOf4 is a running figure: it starts at 2,
  // survives the two refused drops and falls to 1 at the third row. With the button at (5, -4),
  // drops 0.3 and 0.4 away are refused and one 0.6 away is accepted, so the limit lies between 0.4
  // and 0.6.
  const Case cases[] = {
      {4, {5.3f, -4, 0}, false, 2},    // on the free-plane button
      {112, {5, -3.6f, 0}, false, 2},  // 0.4 from it
      {4, {5, -3.4f, 0}, true, 1},     // 0.6 from it
      {112, {2, 1, 0}, true, 1},
      {111, {1, 1, 0}, true, 1},
      {9, {1, 1, 0}, false, 1},  // no such item
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Set again for each row, so that a 0 read afterwards can only come from that row's own
    // flight.
    fly->SetNumberItem(50);
    GameObject* obj = Drop(c.id, c.at);
    EXPECT_EQ(obj != nullptr, c.created);
    EXPECT_EQ(Data_Item::GetNumberItem(4), c.stockOf4);
    if (c.id == 112) {
      EXPECT_EQ(fly->GetNumberItem(), c.created ? 0 : 50) << "the plane resets its button as it flies";
    }
  }
  // Looks for the key and not for a count, because writing an unchanged number would still leave a
  // key behind.
  for (int id : {9, 111, 112})
    EXPECT_FALSE(engine::Settings::HasKey(Data_Item::KeyNumberItem(id))) << id << ": no stock key is written";
}

TEST_F(ItemsTest, TheSweepCrossesOnGameTimeAndHoldsWhilePaused) {
  GameObject* sweep = Drop(5, {0, 0, 0});
  Seconds(0.5);
  const float x = sweep->transform->Position().x;
  EXPECT_GT(x, -12.0f);
  // A paused battle (the purchase board pauses) holds the sweep where it is.
  engine::Time::SetTimeScale(0.0f);
  // Frames and not Seconds, since no game time passes at scale 0.
  Frames(60);
  EXPECT_FLOAT_EQ(sweep->transform->Position().x, x);
  engine::Time::SetTimeScale(1.0f);
  Seconds(0.5);
  EXPECT_GT(sweep->transform->Position().x, x);
  EXPECT_FLOAT_EQ(sweep->transform->Position().y, 0.0f);
  Seconds(10.0);
  EXPECT_FALSE(sweep->ActiveSelf());
  EXPECT_TRUE(InPool(5, sweep));
}

TEST_F(ItemsTest, BombersDropEveryBombNearTheDropPointAndFlyOn) {
  Data_Item::SetNumberItem(4, 3);
  Target* near = Enemy({2.2f, 1.2f, 0});
  Target* far = Enemy({-5, -3, 0});
  GameObject* plane = Drop(4, {2, 1, 0});
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(Data_Item::GetNumberItem(4), 2);
  auto* formation = plane->GetComponent<game::Item4>();
  const int bombs = static_cast<int>(formation->lisBulletObj.size());
  ASSERT_GT(bombs, 0);
  // Where each falling bomb was last seen before it landed.
  std::map<GameObject*, Vector3> lastSeen;
  for (int f = 0; f < 4000 && plane->ActiveSelf(); ++f) {
    Frame();
    // A bomb counts as falling while it is active and has no parent; once landed it is switched
    // off and back under a plane. Each frame overwrites its position, so what remains is the last
    // point seen before the landing.
    for (const auto& b : formation->lisBulletObj)
      if (GameObject* o = b.Get(); o && o->ActiveSelf() && !o->transform->Parent())
        lastSeen[o] = o->transform->Position();
  }
  std::vector<Vector3> landed;
  for (const auto& [o, p] : lastSeen) landed.push_back(p);
  // The map holds one entry per bomb object, so equal counts mean that each bomb was seen falling
  // at least once.
  EXPECT_EQ(static_cast<int>(landed.size()), bombs);
  EXPECT_FALSE(plane->ActiveSelf()) << "the formation leaves once every bomb has landed";
  EXPECT_TRUE(InPool(4, plane));
  EXPECT_FALSE(near->hits.empty());
  for (float h : near->hits) EXPECT_FLOAT_EQ(h, -80000.0f);
  EXPECT_TRUE(far->hits.empty());
  // Bombs scatter from -0.6 to +0.8 of the drop point on each axis.
  for (const auto& b : formation->lisBulletObj) {
    GameObject* o = b.Get();
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_NE(o->transform->Parent(), nullptr) << "every bomb is back under a plane";
  }
  ASSERT_FALSE(landed.empty());
  for (const Vector3& p : landed) {
    // The extra 0.2 allows for the last position being taken a frame before the landing. For the
    // drop at (2, 1) this gives x from 1.2 to 3.0 and y from 0.2 to 2.0.
    EXPECT_GE(p.x, 2.0f - 0.6f - 0.2f);
    EXPECT_LE(p.x, 2.0f + 0.8f + 0.2f);
    EXPECT_GE(p.y, 1.0f - 0.6f - 0.2f);
    EXPECT_LE(p.y, 1.0f + 0.8f + 0.2f);
  }
}

TEST_F(ItemsTest, ALandedBombGoesBackUnderItsPlaneEvenWhenThePlaneCountsNoBombs) {
  // The first plane's children less its picture and shadow give the bombs per plane.
  struct Case {
    int children;
    std::vector<int> planeOf;  // for bombs 0, 1, 11, 12, 25
  };
  // 13 children leave 11 bombs per plane, so bombs 0 and 1 belong to plane 0, bombs 11 and 12 to
  // plane 1, and bomb 25 to plane 2. With 2 children or 1 the count is 0 or -1, which cannot be
  // divided by meaningfully, and every bomb goes to plane 0.
  const Case cases[] = {{13, {0, 0, 1, 1, 2}}, {2, {0, 0, 0, 0, 0}}, {1, {0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.children);
    GameObject* root = GameObject::Create("Formation");
    auto* f = root->AddComponent<game::Item4>();
    GameObject* first = GameObject::Create("Plane");
    first->transform->SetParent(root->transform, false);
    for (int i = 0; i < c.children; ++i) GameObject::Create("Child")->transform->SetParent(first->transform, false);
    f->lisObjFly.emplace_back(first);
    f->Appear({1, 1, 0});
    EXPECT_EQ(f->numberBulletDefault, c.children - 2);
    const int bombs[] = {0, 1, 11, 12, 25};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(f->PlaneOfBullet(bombs[i]), c.planeOf[i]) << bombs[i];
  }
}

TEST_F(ItemsTest, TheFreeBombExplodesOnceAndItsZoneHurtsForAMoment) {
  GameObject* bomb = Drop(111, {1, -1, 0});
  ASSERT_NE(bomb, nullptr);
  auto* boom = bomb->GetComponentInChildren<game::ItemBoomFree>();
  // Fetched before the explosion, because the zone then leaves the bomb and a search below the
  // bomb would no longer find it.
  game::MinusHeartEnemy* zone = boom->minusHeartEnemyScript.Get();
  EXPECT_FALSE(zone->gameObject->ActiveSelf());
  Seconds(boom->timeAttack + 0.05);
  EXPECT_FALSE(bomb->ActiveSelf()) << "the bomb goes back to its pool";
  EXPECT_TRUE(InPool(111, bomb));
  EXPECT_TRUE(zone->gameObject->ActiveSelf());
  // The zone has to be detached to go on hurting: as a child of the switched-off bomb it would be
  // inactive as well.
  EXPECT_EQ(zone->transform->Parent(), nullptr);
  EXPECT_FLOAT_EQ(zone->transform->Position().x, 1.0f);
  EXPECT_FLOAT_EQ(zone->GetDamage(nullptr), 86000.0f);
  EXPECT_FALSE(zone->GetTypeTerrain().isFly);
  Seconds(zone->timeAppear + 0.05);
  EXPECT_FALSE(zone->gameObject->ActiveSelf());
  EXPECT_NE(zone->transform->Parent(), nullptr) << "back under the bomb for the next use";
}

}  // namespace

namespace {

class StandItemsTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    pause = GameObject::Create("Btn_Pause")->AddComponent<game::Btn_Pause>();
    Frame();
  }
  // Places the item directly, without a ghost, so neither the placement rules nor the stock take
  // part. The frame lets the new object start before a test reads it.
  GameObject* Put(int id, Vector3 at) {
    GameObject* obj = engine::Engine::Instantiate(game::ItemTemplates::PathOf(id), at, engine::Quaternion::Identity());
    Frame();
    return obj;
  }
  game::Btn_Pause* pause = nullptr;
};

TEST_F(StandItemsTest, TheAirStrikeReloadsThroughItsPicturesAndHintsOncePerInstall) {
  GameObject* obj = Put(8, {0, 0, 5});
  auto* strike = obj->GetComponent<game::Item8>();
  ASSERT_EQ(strike->lisSpriteLoad.size(), 5u);
  ASSERT_FLOAT_EQ(strike->timeLoad, 1.0f);
  // Five pictures need four changes of 1 s. Waiting 3.9 s and then 0.2 s puts the ready moment
  // between the two checks.
  Seconds(3.9);
  EXPECT_FALSE(strike->isCanGun);
  Seconds(0.2);
  EXPECT_TRUE(strike->isCanGun) << "5 pictures of 1 s: ready 4 s after it starts";
  // The first ready strike of an install pauses the battle with its hint.
  EXPECT_EQ(engine::Settings::GetInt(game::Item8::kKeyTutorial, 0), 1);
  EXPECT_EQ(pause->idPauseOld, "strPauseItem8Tuto");
  ASSERT_NE(strike->objHand.Get(), nullptr);
  // One call does both jobs of the tap: it ends the hint's pause, moving the stored state from 1
  // (shown) to 2 (done), and it fires the strike.
  strike->Item8Attack();
  EXPECT_FALSE(pause->IsPaused()) << "the tap resumes under the hint's own lock";
  EXPECT_EQ(engine::Settings::GetInt(game::Item8::kKeyTutorial, 0), 2);
  EXPECT_FALSE(strike->isCanGun);
  game::Item8AnimationCallBack* anim = strike->objAnimation.Get();
  ASSERT_FALSE(anim->lisDamageObj.empty());
  Frame();
  EXPECT_TRUE(anim->lisDamageObj.front()->ActiveSelf()) << "the strike's zones are out while it runs";
  Seconds(anim->timeFinish + 0.05);
  EXPECT_FALSE(anim->lisDamageObj.front()->ActiveSelf());
  // 4 s after the strike ends it is ready again, with no second hint.
  Seconds(3.8);
  EXPECT_FALSE(strike->isCanGun);
  Seconds(0.3);
  EXPECT_TRUE(strike->isCanGun);
  EXPECT_FALSE(pause->IsPaused());
  strike->Item8Attack();
  EXPECT_FALSE(strike->isCanGun);
  strike->Item8Attack();
  EXPECT_FALSE(strike->isCanGun) << "a tap while reloading does nothing";
}

TEST_F(StandItemsTest, AnInterruptedHintCountsAsSeen) {
  // 1 is the state left behind when a hint was shown but never answered. Placing the item turns it
  // into 2 within the first frame, and the 5 s below outlast the strike's 4 s reload, so a
  // repeated hint would show as a pause.
  engine::Settings::SetInt(game::Item8::kKeyTutorial, 1);
  engine::Settings::SetInt(game::Item7::kKeyTutorial, 1);
  Put(8, {0, 0, 5});
  Put(7, {2, 0, 5});
  EXPECT_EQ(engine::Settings::GetInt(game::Item8::kKeyTutorial, 0), 2);
  EXPECT_EQ(engine::Settings::GetInt(game::Item7::kKeyTutorial, 0), 2);
  Seconds(5.0);
  EXPECT_FALSE(pause->IsPaused());
}

TEST_F(StandItemsTest, TheWheelWithNoEnemyShowsSoAndATapDoesNothingButCloseItsBox) {
  GameObject* obj = Put(7, {0, 0, 5});
  auto* wheel = obj->GetComponent<game::Item7>();
  // Negative because damage is added to an enemy's health.
  EXPECT_FLOAT_EQ(wheel->damage, -1880000.0f);
  Seconds(6.0);
  EXPECT_TRUE(wheel->isCanAttackFromAnimation) << "its ready animation has run";
  EXPECT_FALSE(wheel->boxThis->Enabled());
  EXPECT_TRUE(wheel->objDisplayWhenNoEnemyInMap->ActiveSelf());
  EXPECT_EQ(engine::Settings::GetInt(game::Item7::kKeyTutorial, 0), 0) << "no hint without an enemy";
  // The box is closed, so the test calls the attack directly to reach its own check for enemies.
  // Without one the ready state must not be spent, or the wheel would have to reload for nothing.
  wheel->Item7Attack();
  EXPECT_TRUE(wheel->isCanAttackFromAnimation) << "nothing to visit: still ready";
  EXPECT_FALSE(wheel->IsWheelOut());
  EXPECT_FALSE(wheel->boxThis->Enabled());
}

}  // namespace
