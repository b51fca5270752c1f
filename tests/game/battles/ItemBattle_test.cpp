#include <algorithm>
#include <set>

#include "ShippedBattle.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/snapshot/Control_SaveScene.h"
#include "game/battle/snapshot/SaveScene.h"
#include "game/battle/snapshot/Sub_SaveScene.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Data_Item.h"
#include "game/heroes/Sub_Item.h"
#include "game/heroes/freeitems/BtnItemBoomFree.h"
#include "game/heroes/freeitems/BtnItemFlyFree.h"
#include "game/towers/control/Sub_Cannon.h"

namespace {

class ItemBattleTest : public ShippedBattle {};

// Map 1 with every item: the items come into play, the bought unit is used, and the
// battle is still won.
TEST_F(ItemBattleTest, EveryItemActsInAWonBattleAndABoughtItemIsUsed) {
  game::BattleDriver::BattleSetup setup = OwnedSetup(1, 1, 3);
  setup.itemSlots = {3, 4, 5};
  setup.zulon = 1000;
  Begin(setup, "map1_items.txt");
  while (Driver().GameSeconds() < 61.0 && !Driver().Ended()) Driver().Step();
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 200) << "the ice wave bought for 800 Zulon";
  EXPECT_EQ(game::Data_Item::GetNumberItem(3), 1);
  ASSERT_TRUE(Driver().RunToEnd(2400.0));
  const game::BattleDriver::BattleResult r = Driver().Result();
  EXPECT_TRUE(r.won);
  // Every item, fire and buy step was done (lines 10 to 26 of the script).
  for (int line = 10; line <= 26; ++line)
    EXPECT_NE(std::find(r.linesDone.begin(), r.linesDone.end(), line), r.linesDone.end()) << "line " << line;
  const std::vector<int>& used = Driver().ItemsUsed();
  const std::set<int> kinds(used.begin(), used.end());
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 111, 112}));
  EXPECT_EQ(std::count(used.begin(), used.end(), 3), 2) << "the bought ice wave is used too";
  EXPECT_EQ(game::Data_Item::GetNumberItem(111), 1) << "the free items take no stock";
  EXPECT_EQ(game::Data_Item::GetNumberItem(112), 1);
}

// Continued from a wave's snapshot, the battle stands again with the wheel, the air strike,
// the item tower and the free buttons as they were when the wave began.
TEST_F(ItemBattleTest, AContinuedBattleRestoresItsItemsAndFreeButtons) {
  // Map 1 keeps no snapshots; map 2 does.
  game::BattleDriver::BattleSetup setup = OwnedSetup(2, 1, 3);
  setup.itemSlots = {1, 7, 8};
  Begin(setup, "map2_items.txt");
  // Until the snapshot of the fifth wave is written, a moment after its announcement.
  const int wave = 5;
  while (engine::Settings::GetString(game::SaveScene::KeyOf(wave), "").empty() && Driver().GameSeconds() < 600.0 &&
         !Driver().Ended())
    Driver().Step();
  const std::optional<game::IntityWaveSave> save = game::Sub_SaveScene::GetIntityWave(wave);
  ASSERT_TRUE(save);
  std::set<int> saved;
  for (const auto& item : save->lisIntityItemSave) saved.insert(item.index);
  EXPECT_TRUE(saved.count(7) && saved.count(8)) << "the wheel and the strike are in the snapshot";
  EXPECT_TRUE(saved.count(1)) << "and the mines";
  EXPECT_GE(save->numberItemFlyFree, 0);

  // The wave board's choice (after its video) reloads the battle from the snapshot.
  game::SaveScene::instan->controlScript->ShowWaveToPlay(wave);
  for (int i = 0; i < 400 && game::ShowWaveToPlayContinue::intityWave; ++i) Frame();
  ASSERT_FALSE(game::ShowWaveToPlayContinue::intityWave) << "the battle was rebuilt";
  std::set<int> restored;
  for (const auto& h : game::SaveScene::instan->lisObjItem)
    if (engine::GameObject* o = h.Get(); o && o->ActiveInHierarchy())
      if (auto* item = o->GetComponent<game::Sub_Item>()) restored.insert(item->GetIndexToGetData());
  EXPECT_TRUE(restored.count(7) && restored.count(8) && restored.count(1));
  bool tower106 = false;
  for (const auto& h : game::SaveScene::instan->lisObjCannon)
    if (engine::GameObject* o = h.Get(); o && o->ActiveInHierarchy())
      if (auto* c = o->GetComponent<game::Sub_Cannon>()) tower106 |= c->GetIndexToGetData() == 106;
  EXPECT_TRUE(tower106) << "the item tower stands again";
  engine::GameObject* boom = engine::Engine::Find(game::BattleDriver::Battle::kNameBtnItemBoomFree);
  ASSERT_NE(boom, nullptr);
  EXPECT_EQ(boom->GetComponent<game::BtnItemBoomFree>()->GetNumberItem(), save->numberItemBoomFree);
  EXPECT_EQ(game::BtnItemFlyFree::instan->GetNumberItem(), save->numberItemFlyFree);
}

}  // namespace
