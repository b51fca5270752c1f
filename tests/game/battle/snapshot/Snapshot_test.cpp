/*
 * Checks the text form of a battle snapshot and the keeper that writes it. One half calls the
 * static functions of SaveScene: Write turns a snapshot into a line of fields, Read turns it back
 * or gives none, and KeyOf names its place in the settings. The other half builds a keeper,
 * registers towers and items with it and starts a new wave, which stores what is still active.
 * Separators nest: a semicolon between fields, a slash between towers, a colon inside an entry and
 * an underscore inside a place.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "BattleBoardsWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/snapshot/Control_SaveScene.h"
#include "game/battle/snapshot/SaveScene.h"
#include "game/foundation/store/DataController.h"
#include "game/heroes/Sub_Item.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/control/Sub_Cannon.h"

using engine::GameObject;
using engine::Vector3;
using game::IntityCannonSave;
using game::IntityItemSave;
using game::IntityWaveSave;
using game::SaveScene;

namespace {

// The same snapshot as the text constant after it; the two must be changed together, as the write
// and read tests rely on both. A tower here is index, level, health, place, auto hellfire, target
// type, spot id and upgrade flag, while the text puts the place second.
IntityWaveSave PartExample() {
  IntityWaveSave s;
  s.numberItemBoomFree = 2;
  s.numberItemFlyFree = 100;
  s.money = 350;
  s.heartWave = 17;
  s.posHeroAppear = {-1.5f, 2.25f, 5};
  s.lisIntityCannon = {{1, 2, 180, {3.5f, -1, 5}, false, 1, 4, true}, {4, 0, 300, {0.5f, 3, 5}, true, 3, -1, false}};
  s.lisIntityItemSave = {{1, {2, 3, 5}}};
  return s;
}

// Reads as 2 boom items, fly item 100, money 350, 17 hearts and the hero's place, then the towers
// and, after the last semicolon, the item. The first tower begins 1:3.5_-1_5:2:180, so index 1 at
// 3.5,-1,5 on level 2 with 180 health.
constexpr const char* kPartExample =
    "2;100;350;17;-1.5_2.25_5;1:3.5_-1_5:2:180:False:1:4:True/4:0.5_3_5:0:300:True:3:-1:False;1:2_3_5";

class SnapshotTest : public BattleBoardsWorld {
 protected:
  void SetUp() override {
    BattleBoardsWorld::SetUp();
    game::Sub_GamePlay::acWhenNewWave = nullptr;
    game::TowerTemplates::RegisterTowerTemplates();
    RegisterItemTemplates();
    game::Data_MapExpStar::SetMapCurrent(2);
    game::Data_MapExpStar::SetTypeLevelPlay(1);
  }
  void TearDown() override {
    game::Sub_GamePlay::acWhenNewWave = nullptr;
    BattleBoardsWorld::TearDown();
  }
  // The label is linked before the first frame, so the keeper can show or hide it when it decides
  // whether this map is one where snapshots are written.
  SaveScene* MakeKeeper() {
    auto* obj = GameObject::Create("SaveScene");
    keeper = obj->AddComponent<SaveScene>();
    label = GameObject::Create("AutoSave");
    keeper->objTexAutoSave = label;
    Frames(1);
    return keeper;
  }
  static GameObject* Tower(int kind, Vector3 at) {
    const std::string path = kind == 106 ? "Cannon/CannonItem6" : "Cannon/Cannon" + std::to_string(kind);
    return engine::Engine::Instantiate(path, at);
  }
  SaveScene* keeper = nullptr;
  GameObject* label = nullptr;
};

TEST_F(SnapshotTest, WritesTheStoredTextForm) {
  EXPECT_EQ(SaveScene::Write(PartExample()), kPartExample);
  IntityWaveSave bare;
  bare.money = 250;
  bare.heartWave = 20;
  bare.numberItemFlyFree = 100;
  bare.posHeroAppear = {-2, 1.5f, 5};
  EXPECT_EQ(SaveScene::Write(bare), "0;100;250;20;-2_1.5_5;") << "no tower, no item: ends in the separator";
  // The towers field stays as an empty place between two semicolons, so the items remain the
  // seventh field.
  bare.lisIntityItemSave = {{1, {2, 3, 5}}};
  EXPECT_EQ(SaveScene::Write(bare), "0;100;250;20;-2_1.5_5;;1:2_3_5") << "towers all gone, an item left";
}

TEST_F(SnapshotTest, ReadsTheStoredTextForm) {
  // The wave is not part of the text; the caller passes it and Read puts it into the result.
  const std::optional<IntityWaveSave> s = SaveScene::Read(kPartExample, 3);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->wave, 3);
  EXPECT_EQ(s->numberItemBoomFree, 2);
  EXPECT_EQ(s->numberItemFlyFree, 100);
  EXPECT_EQ(s->money, 350);
  EXPECT_EQ(s->heartWave, 17);
  EXPECT_FLOAT_EQ(s->posHeroAppear.y, 2.25f);
  ASSERT_EQ(s->lisIntityCannon.size(), 2u);
  const IntityCannonSave& a = s->lisIntityCannon[0];
  EXPECT_EQ(a.index, 1);
  EXPECT_FLOAT_EQ(a.posCannon.x, 3.5f);
  EXPECT_EQ(a.level, 2);
  EXPECT_FLOAT_EQ(a.heartCannon, 180);
  EXPECT_FALSE(a.isAutoHellfire);
  EXPECT_EQ(a.typeTarget, 1);
  EXPECT_EQ(a.idLandParent, 4);
  EXPECT_TRUE(a.isUpLeving);
  EXPECT_EQ(s->lisIntityCannon[1].idLandParent, -1);
  ASSERT_EQ(s->lisIntityItemSave.size(), 1u);
  EXPECT_EQ(s->lisIntityItemSave[0].index, 1);
  EXPECT_EQ(SaveScene::Write(*s), kPartExample) << "the round trip gives the text back";
}

TEST_F(SnapshotTest, NumbersRoundTrip) {
  struct Case {
    float value;
    std::string text;
  };
  // Seven digits have to survive, where a stream's usual six would turn 1234567 into 1.23457e+06.
  // The very small and very large values here use an exponent of two digits.
  for (const Case& c : std::vector<Case>{{5, "5"},
                                         {2.25f, "2.25"},
                                         {-1.5f, "-1.5"},
                                         {0.1f, "0.1"},
                                         {1234567.0f, "1234567"},
                                         {1e-8f, "1e-08"},
                                         {3e9f, "3e+09"}}) {
    EXPECT_EQ(SaveScene::Number(c.value), c.text);
    IntityWaveSave s;
    // A snapshot with 0 hearts reads as none, so this must be above zero for the round trip.
    s.heartWave = 1;
    s.posHeroAppear = {c.value, -c.value, 5};
    s.lisIntityCannon = {{9, 4, c.value, {c.value, 0, 5}, true, 4, 11, false}};
    const std::optional<IntityWaveSave> back = SaveScene::Read(SaveScene::Write(s), 1);
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->posHeroAppear.x, c.value);
    EXPECT_FLOAT_EQ(back->lisIntityCannon[0].heartCannon, c.value);
    EXPECT_EQ(back->lisIntityCannon[0].typeTarget, 4);
  }
}

TEST_F(SnapshotTest, KeysOfDifferentBattlesNeverMeet) {
  EXPECT_EQ(SaveScene::KeyOf(2, 7, 3), "RWKMX2_7_3");
  // Run together without separators, both keys of this pair would end in 1211, and both of the
  // next pair in 1123.
  EXPECT_NE(SaveScene::KeyOf(1, 2, 11), SaveScene::KeyOf(1, 21, 1));
  EXPECT_NE(SaveScene::KeyOf(1, 12, 3), SaveScene::KeyOf(11, 2, 3));
}

TEST_F(SnapshotTest, ShortTowerEntriesAreSkippedAndMissingSettingsCarryOver) {
  // The second tower has just an index and a place and is dropped. The third stops after its
  // health, so its four settings come from the first. The fourth gives its own auto hellfire,
  // False, and takes target 3 from the entries before it.
  const std::optional<IntityWaveSave> s =
      SaveScene::Read("0;50;100;5;0_0_5;1:0_0_5:1:90:True:3:2:True/2:1_1_5/3:2_2_5:0:70/4:3_3_5:1:60:False", 1);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->lisIntityCannon.size(), 3u) << "the entry with two fields is skipped";
  const IntityCannonSave& carried = s->lisIntityCannon[1];
  EXPECT_EQ(carried.index, 3);
  EXPECT_TRUE(carried.isAutoHellfire);
  EXPECT_EQ(carried.typeTarget, 3);
  EXPECT_EQ(carried.idLandParent, 2);
  EXPECT_TRUE(carried.isUpLeving);
  EXPECT_FALSE(s->lisIntityCannon[2].isAutoHellfire);
  EXPECT_EQ(s->lisIntityCannon[2].typeTarget, 3);

  // With no tower before it, a short entry gets the defaults: no auto hellfire, target 1, spot -1
  // and no upgrade.
  const std::optional<IntityWaveSave> first = SaveScene::Read("0;50;100;5;0_0_5;6:1_1_5:0:40", 1);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->lisIntityCannon[0].isAutoHellfire);
  EXPECT_EQ(first->lisIntityCannon[0].typeTarget, 1);
  EXPECT_EQ(first->lisIntityCannon[0].idLandParent, -1);
  EXPECT_FALSE(first->lisIntityCannon[0].isUpLeving);
}

TEST_F(SnapshotTest, NoneForEmptyZeroHeartsAndUnreadableTexts) {
  EXPECT_FALSE(SaveScene::Read("", 1));
  EXPECT_FALSE(SaveScene::Read("0;100;250;0;1_1_5;", 1));
  EXPECT_TRUE(warnings.empty()) << "empty and 0 hearts are plain answers";
  // In turn: a letter for a count, too few fields, a hero place of two numbers, a letter in a
  // tower's place, a word that is neither True nor False, and an item without a place. Each one
  // costs the whole snapshot and gives one warning.
  for (const std::string bad :
       {"x;100;250;20;1_1_5;", "0;100;250", "0;100;250;20;1_1;", "0;100;250;20;1_1_5;1:a_1_5:0:9",
        "0;100;250;20;1_1_5;1:1_1_5:0:9:maybe", "0;100;250;20;1_1_5;;7"}) {
    warnings.clear();
    EXPECT_FALSE(SaveScene::Read(bad, 1)) << bad;
    EXPECT_EQ(warnings.size(), 1u) << bad;
  }
}

TEST_F(SnapshotTest, NonFiniteNumbersReadAsNone) {
  // A place or health of nan or inf would put a tower nowhere or make it unkillable.
  for (const std::string bad :
       {"0;100;250;20;nan_1_5;", "0;100;250;20;1_inf_5;", "0;100;250;20;1_1_5;1:nan_1_5:0:9",
        "0;100;250;20;1_1_5;1:1_1_5:0:inf", "0;100;250;20;1_1_5;1:1_1_5:0:-nan", "0;100;250;20;1_1_5;;1:1_INF_5"}) {
    // Emptied for each text, so that the count of one below belongs to this text alone.
    warnings.clear();
    EXPECT_FALSE(SaveScene::Read(bad, 1)) << bad;
    EXPECT_EQ(warnings.size(), 1u) << bad;
  }
}

TEST_F(SnapshotTest, NegativeMoneyOrFreeItemsReadAsNone) {
  // -10000000 is the store's own "money not set" mark.
  for (const std::string bad :
       {"0;100;-10000000;20;1_1_5;", "0;100;-1;20;1_1_5;", "-3;100;250;20;1_1_5;", "0;-1;250;20;1_1_5;"}) {
    warnings.clear();
    EXPECT_FALSE(SaveScene::Read(bad, 1)) << bad;
    EXPECT_EQ(warnings.size(), 1u) << bad;
  }
  EXPECT_TRUE(SaveScene::Read("0;0;0;20;1_1_5;", 1)) << "none of anything is a real battle";
}

TEST_F(SnapshotTest, OnlyCampaignMapsFromTwoOnWrite) {
  struct Case {
    int map;
    bool branch, gift, tournament, writes;
  };
  for (const Case& c : std::vector<Case>{{2, false, false, false, true},
                                         {1, false, false, false, false},
                                         {3, true, false, false, false},
                                         {3, false, true, false, false},
                                         {3, false, false, true, false}}) {
    game::Data_MapExpStar::SetMapCurrent(c.map);
    game::Data_MapExpStar::SetMapBranch(c.branch);
    game::Data_MapExpStar::SetPlayMapGift(c.gift);
    Tournament(c.tournament);
    // Cleared so that a hook seen after MakeKeeper was set by this case's keeper.
    game::Sub_GamePlay::acWhenNewWave = nullptr;
    MakeKeeper();
    EXPECT_EQ(static_cast<bool>(game::Sub_GamePlay::acWhenNewWave), c.writes) << c.map;
    EXPECT_EQ(label->ActiveSelf(), c.writes) << "the auto-save label shows only where snapshots are written";
    engine::Engine::Destroy(keeper->gameObject);
    Frames(1);
    if (c.writes) {
      EXPECT_FALSE(game::Sub_GamePlay::acWhenNewWave) << "the hook goes with its keeper";
    }
  }
  game::Data_MapExpStar::SetMapBranch(false);
  game::Data_MapExpStar::SetPlayMapGift(false);
}

TEST_F(SnapshotTest, EachWaveWritesTheLiveTowersOnceAndTheItems) {
  MakeKeeper();
  auto* controlObj = GameObject::Create("Control_SaveScene");
  auto* control = controlObj->AddComponent<game::Control_SaveScene>();
  auto* boom = GameObject::Create("BtnItemBoomFree")->AddComponent<game::BtnItemBoomFree>();
  auto* fly = GameObject::Create("BtnItemFlyFree")->AddComponent<game::BtnItemFlyFree>();
  control->btnItemBoomFreeScript = boom;
  control->btnItemFlyFreeScript = fly;
  keeper->controlScript = control;
  Frames(1);
  boom->SetNumberItem(2);
  fly->SetNumberItem(40);
  game::Data_MoneyGame::SetMoney(480);
  game::ControlGamePlay::heart = 13;

  GameObject* a = Tower(1, {1, 2, 5});
  GameObject* b = Tower(4, {-3, 0.5f, 5});
  GameObject* sold = Tower(2, {0, 0, 5});
  a->GetComponent<game::Sub_Cannon>()->SetTypeTargetAttack(3);
  b->GetComponent<game::Sub_Cannon>()->SetTypeTargetAttack(4);
  keeper->AddCannon(a);
  keeper->AddCannon(a);  // taken from its pool a second time
  keeper->AddCannon(b);
  keeper->AddCannon(sold);
  // Still registered but inactive, so the write leaves it out: three towers were added and two are
  // stored.
  sold->SetActive(false);
  keeper->WhenNewWave();
  std::optional<IntityWaveSave> s = keeper->GetIntityWave(1);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->numberItemBoomFree, 2);
  EXPECT_EQ(s->numberItemFlyFree, 40);
  EXPECT_EQ(s->money, 480);
  EXPECT_EQ(s->heartWave, 13);
  ASSERT_EQ(s->lisIntityCannon.size(), 2u);
  EXPECT_EQ(s->lisIntityCannon[0].index, 1);
  EXPECT_EQ(s->lisIntityCannon[0].typeTarget, 3);
  EXPECT_EQ(s->lisIntityCannon[1].index, 4);
  EXPECT_EQ(s->lisIntityCannon[1].typeTarget, 4);
  EXPECT_FLOAT_EQ(s->lisIntityCannon[1].posCannon.x, -3);
  EXPECT_EQ(s->lisIntityCannon[0].idLandParent, -1);
  EXPECT_TRUE(s->lisIntityItemSave.empty());
  const std::string stored = engine::Settings::GetString(SaveScene::KeyOf(1));
  // Five semicolons part six fields, the last being the towers; an items field would add a sixth
  // semicolon.
  EXPECT_EQ(std::count(stored.begin(), stored.end(), ';'), 5) << "no items field without a registered item";

  // Items: one on the map, one used up, and an object that is no item at all.
  GameObject* mine = engine::Engine::Instantiate("Test/Item1", {2, 3, 5});
  GameObject* used = engine::Engine::Instantiate("Test/Item7", {0, 1, 5});
  keeper->AddItem(mine);
  keeper->AddItem(used);
  keeper->AddItem(GameObject::Create("NotAnItem"));
  // Switched off after it was registered; like the object without an item component, it must not
  // reach the snapshot.
  used->SetActive(false);
  keeper->WhenNewWave();
  s = keeper->GetIntityWave(1);
  ASSERT_EQ(s->lisIntityItemSave.size(), 1u) << "the cache is emptied by each write";
  EXPECT_EQ(s->lisIntityItemSave[0].index, 1);
  EXPECT_FLOAT_EQ(s->lisIntityItemSave[0].posItem.y, 3);
}

}  // namespace
