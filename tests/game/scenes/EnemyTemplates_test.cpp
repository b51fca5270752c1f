/*
 * Checks that each row of the enemy stats table leads to a registered template that instantiates
 * into a fully wired enemy, and that roles, paths and terrain lists agree with that table. The
 * fixture registers the templates on top of the test world, so a test goes from an id through
 * PathOf to Engine::Instantiate. Two tests then take enemies through Appear, a frame and
 * SetAddHeart to watch the heart bar, and one of them draws the whole table into a picture. Those
 * two empty the static CheckLisEnemy::lisEnemyOn themselves when they finish.
 */
#include "game/scenes/EnemyTemplates.h"

#include <filesystem>
#include <string>

#include "TestWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/enemies/kinds/EnemyTables.h"
#include "game/enemies/unit/Enemy111.h"
#include "game/enemies/unit/Enemy_Attacked_Parent.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"
#include "game/presentation/effects/sprite/OnMaterialHit.h"

namespace et = game::EnemyTemplates;
using engine::Engine;
using engine::GameObject;
using game::TypeTerrain;

namespace {

class EnemyTemplatesTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    et::RegisterEnemyTemplates();
  }
  // Searches direct children only, so a nested piece such as the bar's Fill takes a second call
  // with the bar as obj. Gives the first match, or null when there is none.
  static GameObject* Child(GameObject* obj, const std::string& name) {
    for (engine::Transform* t : obj->transform->Children()) {
      if (t->gameObject->Name() == name) return t->gameObject;
    }
    return nullptr;
  }
};

TEST_F(EnemyTemplatesTest, OneRolePerKindInTableOrder) {
  // The loop uses one index for both tables, so unequal sizes must end the test before anything is
  // read past the shorter one.
  ASSERT_EQ(et::Roles().size(), game::EnemyTables::kStats.size());
  int bombs = 0;
  for (size_t i = 0; i < et::Roles().size(); ++i) {
    EXPECT_EQ(et::Roles()[i].id, game::EnemyTables::kStats[i].id);
    // Compares addresses: RoleOf must hand out the element inside Roles(), not a copy. A duplicate
    // id fails here too, as one lookup can't give two addresses.
    EXPECT_EQ(et::RoleOf(et::Roles()[i].id), &et::Roles()[i]);
    bombs += et::Roles()[i].bombDie ? 1 : 0;
  }
  // One bombDie role in total, together with the next check, means that 1123 has the flag and no
  // other kind does.
  EXPECT_EQ(bombs, 1);
  EXPECT_TRUE(et::RoleOf(1123)->bombDie);
  EXPECT_EQ(et::RoleOf(120), nullptr);
}

TEST_F(EnemyTemplatesTest, PathsInKindIndexOrderPerTerrain) {
  // In these ids the leading 11, 22 or 33 goes with Land, Sea or Fly, and the digits after it are
  // the kind number padded to two places: 1129 gives Kind29, 228 gives Kind08.
  EXPECT_EQ(et::PathOf(111), "Enemy/Land/Kind01_Enemy111");
  EXPECT_EQ(et::PathOf(1129), "Enemy/Land/Kind29_Enemy1129");
  EXPECT_EQ(et::PathOf(228), "Enemy/Sea/Kind08_Enemy228");
  EXPECT_EQ(et::PathOf(3310), "Enemy/Fly/Kind10_Enemy3310");
  // An unknown id gives an empty path.
  EXPECT_EQ(et::PathOf(0), "");

  struct Case {
    TypeTerrain terrain;
    const char* folder;
    size_t count;
  };
  // The flags stand for land, sea and fly in that order. When several are set the first one
  // decides: all three give the 29 land paths, sea with fly gives the 8 sea paths.
  const Case cases[] = {{{true, true, true}, "Enemy/Land", 29},
                        {{false, true, false}, "Enemy/Sea", 8},
                        {{false, false, true}, "Enemy/Fly", 10}};
  for (const Case& c : cases) {
    const std::vector<std::string> paths = et::PathsOf(c.terrain);
    ASSERT_EQ(paths.size(), c.count) << c.folder;
    const std::vector<std::string> registered = Engine::TemplatesInFolder(c.folder);
    // With each path below registered, a surplus template in the folder shows up as a wrong count.
    // The assert also keeps registered[i] in range.
    ASSERT_EQ(registered.size(), c.count) << c.folder;
    for (size_t i = 0; i < paths.size(); ++i) {
      EXPECT_TRUE(Engine::HasTemplate(paths[i])) << paths[i];
      EXPECT_EQ(registered[i].size(), paths[i].size()) << paths[i];
    }
  }
  EXPECT_TRUE(et::PathsOf(TypeTerrain()).empty());
  const game::LisPrefabEnemy lists = et::PrefabLists();
  EXPECT_EQ(lists.lisPrefabEnemyLand, et::PathsOf({true, false, false}));
  EXPECT_EQ(lists.lisPrefabEnemySea, et::PathsOf({false, true, false}));
  EXPECT_EQ(lists.lisPrefabEnemyFly, et::PathsOf({false, false, true}));
}

// Asserts guard the pointers that later lines follow and end the whole test, while a failed expect
// lets the remaining rows be judged. The streamed id tells which row failed.
TEST_F(EnemyTemplatesTest, EveryTemplateIsAnEnemyOfItsKind) {
  for (const auto& row : game::EnemyTables::kStats) {
    GameObject* obj = Engine::Instantiate(et::PathOf(row.id));
    ASSERT_NE(obj, nullptr) << row.id;
    EXPECT_TRUE(obj->CompareTag("Enemy")) << row.id;
    EXPECT_EQ(obj->Layer(), static_cast<int>(engine::PhysicsLayer::Enemy)) << row.id;
    ASSERT_NE(obj->GetComponent<engine::BoxCollider2D>(), nullptr) << row.id;
    auto* data = obj->GetComponent<game::Enemy_Data_InObj>();
    ASSERT_NE(data, nullptr) << row.id;
    EXPECT_EQ(data->indexEnemyGetData, row.id);
    EXPECT_EQ(data->GetMoneyWhenDie(), row.moneyWhenDie);
    GameObject* bar = Child(obj, "BarHeart");
    ASSERT_NE(bar, nullptr) << row.id;
    EXPECT_FALSE(bar->ActiveSelf()) << row.id;
    EXPECT_NE(Child(bar, "Fill"), nullptr) << row.id;
    ASSERT_NE(Child(obj, "EfxBurned"), nullptr) << row.id;
    EXPECT_FALSE(Child(obj, "EfxBurned")->ActiveSelf()) << row.id;
    // Works both ways: kind 111 must have the component and no other kind may.
    EXPECT_EQ(obj->GetComponent<game::Enemy111>() != nullptr, row.id == 111) << row.id;
    auto* attacked = obj->GetComponent<game::Enemy_Attacked_Parent>();
    ASSERT_NE(attacked, nullptr) << row.id;
    ASSERT_TRUE(attacked->tra_Heart) << row.id;
    // The heart hangs directly under the bar, so switching or scaling the bar takes the heart
    // along.
    EXPECT_EQ(attacked->tra_Heart->Parent(), bar->transform) << row.id;
    EXPECT_EQ(attacked->objEfxBurned.Get(), Child(obj, "EfxBurned")) << row.id;
    EXPECT_EQ(attacked->typeMinusSpeed == game::Enemy_Attacked_Parent::TypeMinusSpeed::notMinusSpeed,
              et::RoleOf(row.id)->notMinusSpeed)
        << row.id;
    EXPECT_GT(attacked->timeBurned, 0) << row.id;
    auto* efx = obj->GetComponent<game::InformationEfxToCall>();
    ASSERT_NE(efx, nullptr) << row.id;
    EXPECT_EQ(efx->typeEfx, et::RoleOf(row.id)->deathEfx) << row.id;
    EXPECT_TRUE(game::IsTypeEfx(efx->typeEfx) && static_cast<int>(efx->typeEfx) < 24) << row.id;
    // Kind 111 is exempt because its shadow hangs under whichever look is shown; the two-looks
    // test checks it.
    EXPECT_TRUE(row.id == 111 || data->shadowThis.traShadow) << row.id;
    ASSERT_TRUE(attacked->onMateHitScript) << row.id;
    // The body flashes, and a plain box's nose with it.
    EXPECT_GE(attacked->onMateHitScript->lisSrChangeMaterial.size(), 1u) << row.id;
  }
}

TEST_F(EnemyTemplatesTest, AnAppearedTemplateShowsItsBarWhenHurt) {
  GameObject* obj = Engine::Instantiate(et::PathOf(1116), {1, 2, 0});
  auto* attacked = obj->GetComponent<game::Enemy_Attacked_Parent>();
  attacked->Appear();
  Frame();
  auto* data = obj->GetComponent<game::Enemy_Data_InObj>();
  // The amount is a signed change, so a loss is negative.
  attacked->SetAddHeart(-data->GetHeartDefault() / 4);
  GameObject* bar = Child(obj, "BarHeart");
  EXPECT_TRUE(bar->ActiveSelf());
  // The width follows the default heart, not what is left, so the damage just done must not alter
  // it.
  EXPECT_NEAR(bar->transform->LossyScale().x, game::Enemy_Attacked_Parent::BarWidth(data->GetHeartDefault()), 1e-4f);
  // The bar's pieces are a tenth of a unit, so the widest bar spans 1.2 units.
  EXPECT_LE(bar->transform->LossyScale().x * 0.1f, 1.2f + 1e-4f);
  // The list is static and outlives the test; emptying it keeps entries from reaching the next
  // one.
  game::CheckLisEnemy::lisEnemyOn.clear();
}

TEST_F(EnemyTemplatesTest, TwoLooksOneShownMostlyTheSecond) {
  int second = 0;
  const int n = 600;
  for (int i = 0; i < n; ++i) {
    GameObject* obj = Engine::Instantiate(et::PathOf(111));
    auto* looks = obj->GetComponent<game::Enemy111>();
    ASSERT_NE(looks, nullptr);
    ASSERT_TRUE(looks->arrObjOn[0] && looks->arrObjOn[1]);
    EXPECT_EQ(looks->arrObjOn[0]->ActiveSelf(), looks->index == 0);
    EXPECT_EQ(looks->arrObjOn[1]->ActiveSelf(), looks->index == 1);
    auto* data = obj->GetComponent<game::Enemy_Data_InObj>();
    ASSERT_TRUE(data->shadowThis.traShadow);
    EXPECT_EQ(data->shadowThis.traShadow->Parent(), looks->arrObjOn[static_cast<size_t>(looks->index)]->transform);
    // index is 0 or 1, so the sum counts the second look. About 500 of 600 are expected, and the
    // bounds below accept 451 to 539.
    second += looks->index;
    Engine::Destroy(obj);
  }
  // Five in six on average, with seeded dice.
  EXPECT_GT(second, n * 3 / 4);
  EXPECT_LT(second, n * 9 / 10);
}

// Every kind on the grass, most of them hurt so their bars show, written next to the test
// program for a look by eye.
TEST_F(EnemyTemplatesTest, EveryKindDrawnWithItsBar) {
  engine::Screen::SetSize(1280, 720);
  auto* camObj = GameObject::Create("Main Camera");
  camObj->transform->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(5.0f);
  cam->SetBackgroundColor({0.36f, 0.5f, 0.27f, 1});
  const auto& stats = game::EnemyTables::kStats;
  std::vector<game::Enemy_Attacked_Parent*> hurt;
  for (size_t i = 0; i < stats.size(); ++i) {
    // Eleven columns run from x = -8 to 8, inside the view's half width of 8.89. Enemy 23 falls in
    // column 1 of row 2, at (-6.4, 0).
    const float x = -8.0f + 1.6f * static_cast<float>(i % 11);
    const float y = 3.6f - 1.8f * static_cast<float>(i / 11);
    GameObject* obj = Engine::Instantiate(et::PathOf(stats[i].id), {x, y, 0});
    ASSERT_NE(obj, nullptr) << stats[i].id;
    auto* attacked = obj->GetComponent<game::Enemy_Attacked_Parent>();
    attacked->Appear();
    hurt.push_back(attacked);
  }
  Frame();
  int shown = 0;
  for (size_t i = 0; i < hurt.size(); ++i) {
    auto* data = hurt[i]->GetComponent<game::Enemy_Data_InObj>();
    // From untouched to nearly dead along the sheet.
    const float share = static_cast<float>(i % 5) / 5.0f;
    // Shares go 0, 0.2, 0.4, 0.6, 0.8 and repeat, so every fifth enemy stays unhurt.
    if (share > 0) hurt[i]->SetAddHeart(-data->GetHeartDefault() * share);
    // Counted with no frame in between, so the bar has to switch on within SetAddHeart itself.
    shown += Child(hurt[i]->gameObject, "BarHeart")->ActiveSelf() ? 1 : 0;
  }
  // The picture is made from the last draw list, which holds the bars only after another frame.
  Frame();
  // (n + 4) / 5 rounds up and counts the indices divisible by five. With 47 enemies, 10 are unhurt
  // and 37 bars show.
  EXPECT_EQ(shown, static_cast<int>(hurt.size() - (hurt.size() + 4) / 5)) << "only the hurt show a bar";
  const std::filesystem::path out = std::filesystem::current_path() / "enemy_screenshots";
  std::filesystem::create_directories(out);
  EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720,
                                              (out / "enemy_templates.png").string()));
  game::CheckLisEnemy::lisEnemyOn.clear();
  engine::Screen::Reset();
}

}  // namespace
