/*
 * Runs the loadout slots of a battle inside a small built scene and checks what they store, load
 * and show. A test first writes Settings, tower levels or item stock, then loads a scene by name,
 * which calls Build and fills the slot pointers, and then steps frames so that the components can
 * start. The scene name matters: "PlayGame" shows the stored loadout, while "ChooseMap" is the
 * board on which the loadout is chosen. Slots and tests share the Settings keys, which end in the
 * position of the slot.
 */
#include <climits>
#include <string>

#include "GameWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Settings.h"
#include "game/battle/loadout/BtnPlay.h"
#include "game/battle/loadout/DisplayInforCannonOnBoard.h"
#include "game/battle/loadout/DisplayLevelCannon.h"
#include "game/battle/loadout/ObjButtonOnToPlay.h"
#include "game/battle/loadout/Sub_OnToPlay.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/heroes/Data_Item.h"
#include "game/presentation/text/TextInObj.h"
#include "game/towers/kinds/Sub_DataCannon.h"

using engine::GameObject;
using engine::Settings;
using namespace game::SeleceObjBeginGame;

namespace {

// The two marks are blank sprites told apart by address alone. The static pointer keeps that
// address the same for the whole run, so a sprite set in Build can be compared later in MarksOn.
std::shared_ptr<const engine::Sprite> MarkOff() {
  static auto s = std::make_shared<engine::Sprite>();
  return s;
}
std::shared_ptr<const engine::Sprite> MarkOn() {
  static auto s = std::make_shared<engine::Sprite>();
  return s;
}

// A battle bar of "PlayGame": three tower slots and two item slots with their labels and
// five level marks each, and the scene's level-mark display.
class SlotsTest : public GameWorld {
 protected:
  // The upgrade flag is static and would carry over from an earlier test, so it is reset first.
  // Registering a scene builds nothing yet: the slot pointers stay null until a test loads one of
  // the two scenes.
  void SetUp() override {
    GameWorld::SetUp();
    ObjButtonUpCannonChoosed::ResetForNewRun();
    engine::Engine::RegisterScene("PlayGame", [this] { Build(); });
    engine::Engine::RegisterScene("ChooseMap", [this] { Build(); });
  }
  void Build() {
    auto* marks = GameObject::Create("DisplayLevelCannon")->AddComponent<DisplayLevelCannon>();
    // Index 0 is the unlit mark and index 1 the lit one; MarksOn relies on this order.
    marks->arr_SprLevel = {MarkOff(), MarkOn()};
    GameObject* towers = GameObject::Create("Towers");
    for (int i = 0; i < 3; ++i) {
      GameObject* s = GameObject::Create("BtnOnToPlayCannon");
      // The order of parenting fixes the sibling index of the slot, and that index picks its
      // Settings key. Towers and items have separate parents, so both rows count from 0.
      s->transform->SetParent(towers->transform, false);
      s->AddComponent<game::Sub_OnToPlay>();
      auto* slot = s->AddComponent<ObjButtonOnToPlayCannon>();
      GameObject* price = GameObject::Create("Price");
      price->transform->SetParent(s->transform, false);
      price->AddComponent<engine::TextMesh>();
      slot->texMoneyToBuy = price->AddComponent<game::TextInObj>();
      for (int m = 0; m < 5; ++m) {
        GameObject* mark = GameObject::Create("Mark");
        mark->transform->SetParent(s->transform, false);
        slot->arr_srLevelCannon.emplace_back(mark->AddComponent<engine::SpriteRenderer>());
      }
      towerSlots[i] = slot;
    }
    GameObject* items = GameObject::Create("Items");
    for (int i = 0; i < 2; ++i) {
      GameObject* s = GameObject::Create("BtnOnToPlayItem");
      s->transform->SetParent(items->transform, false);
      s->AddComponent<game::Sub_OnToPlay>();
      auto* slot = s->AddComponent<ObjButtonOnToPlayItem>();
      GameObject* count = GameObject::Create("Count");
      count->transform->SetParent(s->transform, false);
      count->AddComponent<engine::TextMesh>();
      slot->texNumberItem = count->AddComponent<game::TextInObj>();
      itemSlots[i] = slot;
    }
  }
  static int MarksOn(const ObjButtonOnToPlayCannon* slot) {
    int n = 0;
    // Compares pointers, so a mark without a sprite or with the unlit one adds nothing.
    for (const auto& h : slot->arr_srLevelCannon) n += h->GetSprite() == MarkOn() ? 1 : 0;
    return n;
  }
  ObjButtonOnToPlayCannon* towerSlots[3] = {};
  ObjButtonOnToPlayItem* itemSlots[2] = {};
};

TEST_F(SlotsTest, TheFirstBattleAfterInstallHoldsTowersOneAndFourAndItemOne) {
  ASSERT_TRUE(game::LoadSceneStart::IsFirstInstallApp());
  // Slots 0 and 2 and item slot 0 get values beforehand. The first battle replaces 7 with 1 and 5
  // with 1, fills the unset slot 1 with 4, and leaves the 3 in slot 2 alone.
  Settings::SetInt("idCannonBtnOnToPlay0", 7);
  Settings::SetInt("idCannonBtnOnToPlay2", 3);
  Settings::SetInt("idItemBtnOnToPlay0", 5);
  World().LoadSceneImmediately("PlayGame");
  Frames(2);
  EXPECT_EQ(Settings::GetInt("idCannonBtnOnToPlay0", -1), 1);
  EXPECT_EQ(Settings::GetInt("idCannonBtnOnToPlay1", -1), 4);
  EXPECT_EQ(Settings::GetInt("idCannonBtnOnToPlay2", -1), 3) << "the other slots keep what is stored";
  EXPECT_EQ(Settings::GetInt("idItemBtnOnToPlay0", -1), 1);
  // Tower ids count from 1 and the object index from 0, so tower 4 gives 3.
  EXPECT_EQ(towerSlots[1]->GetComponent<game::Sub_OnToPlay>()->GetIndexObj(), 3);
  EXPECT_FALSE(itemSlots[1]->gameObject->ActiveSelf()) << "an empty item slot leaves the bar";
}

TEST_F(SlotsTest, ABattleBarShowsStockPlusForNoneAndLevelMarksPerLevel) {
  // Ends the first-install state before loading; otherwise the starting loadout would replace the
  // ids stored below.
  game::LoadSceneStart::OkFirstInstallApp();
  game::BtnPlay::SetIsPlayGame(true);
  Settings::SetInt("idCannonBtnOnToPlay0", 2);
  Settings::SetInt("idCannonBtnOnToPlay1", 3);
  Settings::SetInt("idCannonBtnOnToPlay2", 5);
  Settings::SetInt("idItemBtnOnToPlay0", 1);
  Settings::SetInt("idItemBtnOnToPlay1", 2);
  // Levels count from 0, so a tower lights one mark more than its level: level 3 lights 4 and
  // level 4 lights all 5. Level -1 lights none.
  game::Sub_DataCannon::SetLevelCannon(2, 3);
  game::Sub_DataCannon::SetLevelCannon(3, 4);
  game::Sub_DataCannon::SetLevelCannon(5, -1);
  game::Data_Item::SetNumberItem(1, 3);
  game::Data_Item::SetNumberItem(2, 0);
  World().LoadSceneImmediately("PlayGame");
  Frames(2);
  EXPECT_EQ(MarksOn(towerSlots[0]), 4);
  EXPECT_EQ(MarksOn(towerSlots[1]), 5);
  EXPECT_EQ(MarksOn(towerSlots[2]), 0);
  // Adding one to this level would overflow an int, so the count of marks has to be limited
  // without computing level + 1 first.
  game::Sub_DataCannon::SetLevelCannon(3, INT_MAX);
  towerSlots[1]->ShowLevelCannon(3);
  EXPECT_EQ(MarksOn(towerSlots[1]), 5) << "a stored level at the top of the int range lights every mark";
  EXPECT_EQ(itemSlots[0]->texNumberItem->GetTex(), "3");
  EXPECT_EQ(itemSlots[1]->texNumberItem->GetTex(), "+");
  const auto c = game::Sub_DataCannon::GetDataCannon(2)->GetIntityCannon(0);
  // The label shows the first entry of moneyUpNormal although the tower is stored at level 3.
  EXPECT_EQ(towerSlots[0]->texMoneyToBuy->GetTex(), std::to_string(c.moneyUpNormal.front()));
}

TEST_F(SlotsTest, MarksRightAfterAnUpgradeChangeOnlyAfterTheDelay) {
  World().LoadSceneImmediately("ChooseMap");
  Frames(1);
  game::Sub_DataCannon::SetLevelCannon(2, 3);
  // ShowLevelCannon consumes this flag: the call clears it at once but puts off the change of the
  // marks, so the refresh at the end of the test is immediate again.
  ObjButtonUpCannonChoosed::isJustUpdate = true;
  towerSlots[0]->ShowLevelCannon(2);
  EXPECT_FALSE(ObjButtonUpCannonChoosed::isJustUpdate);
  EXPECT_EQ(MarksOn(towerSlots[0]), 0);
  // The marks are still unlit after 55 frames and lit after 61, which places the end of the delay
  // within the last six.
  for (int f = 0; f < 55; ++f) Frame();
  EXPECT_EQ(MarksOn(towerSlots[0]), 0) << "1.12 s in";
  for (int f = 0; f < 6; ++f) Frame();
  EXPECT_EQ(MarksOn(towerSlots[0]), 4);
  game::Sub_DataCannon::SetLevelCannon(2, 4);
  towerSlots[0]->ShowLevelCannon(2);
  EXPECT_EQ(MarksOn(towerSlots[0]), 5) << "the next refresh changes at once";
}

TEST_F(SlotsTest, TheBoardEmptiesItsItemSlotsAndASlotUsesTheKeyOfItsPosition) {
  Settings::SetInt("idItemBtnOnToPlay0", 2);
  World().LoadSceneImmediately("ChooseMap");
  Frames(2);
  // The fallback 0 differs from the expected -1, so a missing key would fail here; the board must
  // really have written -1 over the stored 2.
  EXPECT_EQ(Settings::GetInt("idItemBtnOnToPlay0", 0), -1);
  EXPECT_EQ(itemSlots[0]->texNumberItem->GetTex(), "");
  // Moves the first of the three slots to the last place. Its key follows the current position, so
  // tower 6 is stored under the key ending in 2 and not under the one ending in 0.
  towerSlots[0]->transform->SetSiblingIndex(2);
  towerSlots[0]->ShowLevelCannon(6);
  EXPECT_EQ(Settings::GetInt("idCannonBtnOnToPlay2", -1), 6);
  EXPECT_EQ(towerSlots[0]->indexCannon(), 6);
  EXPECT_EQ(towerSlots[0]->GetComponent<game::Sub_OnToPlay>()->indexThis, 6);
  towerSlots[0]->NotShowlevelCannon();
  EXPECT_EQ(Settings::GetInt("idCannonBtnOnToPlay2", 0), -1);
}

}  // namespace
