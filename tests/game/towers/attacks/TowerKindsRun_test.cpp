/*
 * Runs each tower kind in a small fight and checks who was hurt, slowed or healed, then sets all
 * kinds on one screen and saves a picture of them firing. Towers are built with byHand false, so
 * the tests only step frames and watch. The list of enemies in play is static and outlives a
 * single fight, so it is cleared between kinds and again in TearDown(). The data member follows
 * the tower placed last, which matters wherever a second tower is added.
 */
#include <filesystem>
#include <map>
#include <vector>

#include "KindWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/enemies/unit/Enemy_Attacked_Parent.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/towers/attacks/Bullet_Lightning.h"
#include "game/towers/attacks/Bullet_Rocket.h"
#include "game/towers/attacks/Cannon_Laze_Attack.h"
#include "game/towers/attacks/Cannon_MachineLighting_Attack.h"
#include "game/towers/attacks/Cannon_Rocket_Attack.h"
#include "game/towers/attacks/GetObjToSetOnOff.h"

using engine::GameObject;
using engine::Vector3;
using namespace game::Cannon;

namespace {

// Real towers against real enemies, each tower choosing, turning and firing on its own.
class TowerKindsRunTest : public KindWorld {
 protected:
  void SetUp() override {
    KindWorld::SetUp();
    // Enemy templates must be registered before Enemy() can create one by its path.
    game::EnemyTemplates::RegisterEnemyTemplates();
  }
  void TearDown() override {
    game::CheckLisEnemy::lisEnemyOn.clear();
    // The screen size is static as well, so the picture's size must not carry over to another
    // test.
    engine::Screen::Reset();
    KindWorld::TearDown();
  }
  static game::Enemy_Data_InObj* Enemy(int id, Vector3 pos) {
    GameObject* obj = engine::Engine::Instantiate(game::EnemyTemplates::PathOf(id), pos);
    // Creating the object is not enough; Appear() puts the enemy in play, as it does for towers.
    obj->GetComponent<game::Enemy_Attacked_Parent>()->Appear();
    return obj->GetComponent<game::Enemy_Data_InObj>();
  }
  static bool Hurt(const game::Enemy_Data_InObj* e) {
    // An inactive enemy counts as hurt, because one that was killed may be gone from play by the
    // time it is checked.
    return !e->gameObject->ActiveInHierarchy() || e->GetHeart() < e->GetHeartDefault();
  }
  // The level each kind is shown at: its special level, so every part of it takes part.
  static int LevelOf(int kind) { return kind == 1 || kind == 4 ? 1 : (kind == 106 ? 0 : 3); }
};

TEST_F(TowerKindsRunTest, EveryKindHurtsOrHealsAsItsFamilySays) {
  for (int kind : game::TowerTemplates::Kinds()) {
    SCOPED_TRACE(kind);
    GameObject* tower = Tower(kind, Vector3(0, 0, 5), LevelOf(kind), false);
    std::vector<game::Enemy_Data_InObj*> enemies = {Enemy(111, Vector3(0, 1.0f, 0)),
                                                    Enemy(112, Vector3(0.6f, 0.9f, 0))};
    game::Enemy_Data_InObj* flyer = nullptr;
    // A flyer is added just for kinds whose terrain data lets them attack flyers, since the check
    // at the end demands that it is hurt.
    if (data->GetTypeTerrainDefault().isFly) flyer = Enemy(331, Vector3(-0.8f, 0.6f, 0));
    GameObject* patient = nullptr;
    Cannon_Data_InObj* patientData = nullptr;
    // Placing the patient makes data point at it, so the tower under test is remembered here and
    // put back afterwards.
    Cannon_Data_InObj* own = data;
    if (kind == 8) {
      // The patient is driven by hand and nobody calls its attack, so the enemies can be expected
      // to stay unhurt beside a healer.
      patient = Tower(1, Vector3(1.2f, -0.5f, 5));
      patientData = data;
      // Starting at half heart leaves room for the heal to show.
      patientData->SetHeart(patientData->GetHeart() * 0.5f);
      data = own;
    }
    const float patientBefore = patientData ? patientData->GetHeart() : 0.0f;
    bool slowed = false;
    for (int f = 0; f < 49 * 4; ++f) {
      Frame();
      for (auto* e : enemies) {
        // Slowing is collected over all frames, since it may have worn off or the enemy may be
        // gone when the checks run.
        slowed |=
            e->gameObject->ActiveInHierarchy() && e->GetComponent<game::Enemy_Attacked_Parent>()->isSlowedByCannon;
      }
    }
    switch (kind) {
      case 2:
        EXPECT_TRUE(slowed) << "the ray slows what it touches";
        break;
      case 8:
        EXPECT_GT(patientData->GetHeart(), patientBefore) << "the support tower heals";
        EXPECT_FALSE(Hurt(enemies[0]));
        break;
      default:
        EXPECT_TRUE(Hurt(enemies[0]) || Hurt(enemies[1])) << "its shots hurt";
        break;
    }
    if (flyer) {
      EXPECT_TRUE(Hurt(flyer)) << "flyers are fought too";
    }
    if (kind == 9 || kind == 6) {
      EXPECT_TRUE(Hurt(enemies[0]) && Hurt(enemies[1])) << "more than its target";
    }
    // All kinds share one world in this test, so everything from this fight is switched off before
    // the next kind is placed.
    tower->SetActive(false);
    if (patient) patient->SetActive(false);
    for (auto* e : enemies) e->gameObject->SetActive(false);
    if (flyer) flyer->gameObject->SetActive(false);
    game::CheckLisEnemy::lisEnemyOn.clear();
  }
}

// Every family at work at once, written next to the test program for a look by eye.
TEST_F(TowerKindsRunTest, APictureOfEveryFamilyFiring) {
  engine::Screen::SetSize(1280, 720);
  auto* camObj = GameObject::Create("Main Camera");
  camObj->transform->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(5.0f);
  cam->SetBackgroundColor({0.36f, 0.5f, 0.27f, 1});
  const std::vector<int>& kinds = game::TowerTemplates::Kinds();
  std::map<int, GameObject*> towers;
  for (size_t i = 0; i < kinds.size(); ++i) {
    // Five towers to a row, 3 units apart, with rows 3.2 apart. The eighth tower, i = 7, lands at
    // x = -6 + 3 * 2 = 0 and y = 2.6 - 3.2 = -0.6.
    const float x = -6.0f + 3.0f * static_cast<float>(i % 5);
    const float y = 2.6f - 3.2f * static_cast<float>(i / 5);
    towers[kinds[i]] = Tower(kinds[i], Vector3(x, y, 5), LevelOf(kinds[i]), false);
    std::vector<game::Enemy_Data_InObj*> group = {Enemy(1116, Vector3(x + 0.2f, y + 1.1f, 0)),
                                                  Enemy(111, Vector3(x + 0.9f, y + 0.7f, 0))};
    if (kinds[i] == 3 || kinds[i] == 9 || kinds[i] == 4) group.push_back(Enemy(331, Vector3(x - 0.9f, y + 0.8f, 0)));
    // They last the whole picture.
    for (auto* e : group) e->heart = e->heartDefault = 1e7f;
  }
  // The support tower's neighbour has been hit, so the heal shows.
  auto* mg = towers[1]->GetComponent<Cannon_Data_InObj>();
  mg->SetHeart(mg->GetHeart() * 0.5f);
  towers[106]->GetComponent<Cannon_Data_InObj>()->isHellfiring = true;
  // The picture is taken on the first frame in which the gun flashes and a rocket, a ball and
  // a laser bolt are out together.
  auto* gunLook = towers[1]->GetComponent<Cannon_Data_InObj>();
  auto* balls = towers[10]->GetComponent<Cannon_MachineLighting_Attack>();
  auto* laser = towers[3]->GetComponent<Cannon_Laze_Attack>();
  int f = 0;
  auto allOut = [&] {
    auto* flashes = gunLook->GetObjLevelCannon()->GetComponent<game::GetObjToSetOnOff>();
    const bool flash = flashes && flashes->lisObjToSetOnOff[0]->ActiveSelf();
    bool rocket = false;
    // A rocket in flight has no parent, so looking through the active roots finds fired rockets
    // and skips those waiting in a holder.
    for (GameObject* root : World().Roots()) rocket |= root->ActiveSelf() && root->GetComponent<Bullet_Rocket>();
    bool ball = false;
    for (const auto& b : balls->arr_BulletScript) ball |= b->gameObject->ActiveSelf();
    return flash && rocket && ball && laser->bullet1->isScale;
  };
  // The wait is at most 12 seconds, or 588 frames, and ends as soon as everything is out together.
  while (f < 49 * 12 && !allOut()) {
    Frame();
    ++f;
  }
  EXPECT_LT(f, 49 * 12) << "every family fired together";
  const std::filesystem::path out = std::filesystem::current_path() / "tower_screenshots";
  std::filesystem::create_directories(out);
  // This draws the list of the latest frame, so no frame may run between the end of the wait and
  // this call. The size matches the one set for the screen above.
  EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720,
                                              (out / "tower_families_firing.png").string()));
}

}  // namespace
