#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "ShippedBattle.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlPainter.h"
#include "game/battle/ChooseObjOnToPlayPutMap.h"
#include "game/heroes/Data_Item.h"
#include "game/heroes/buyitem/Sub_BoardBuyitem.h"
#include "game/heroes/buyitem/UIBoardBuyItem.h"
#include "game/heroes/items/Item7.h"
#include "game/heroes/items/Item8.h"
#include "game/progression/shop/PlayerNeed.h"

namespace {

class ItemPicturesTest : public ShippedBattle {
 protected:
  static std::filesystem::path Out() {
    const std::filesystem::path out = std::filesystem::current_path() / "battle_screenshots";
    std::filesystem::create_directories(out);
    return out;
  }
  static bool Save(const std::string& name) {
    return engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720, (Out() / name).string());
  }
};

// Pictures of map 1 with each battle item in action a moment after it came into play,
// the free buttons recharging at the bottom right, and the purchase board open. Saved
// beside the test run.
TEST_F(ItemPicturesTest, EveryItemInActionAndThePurchaseBoard) {
  game::BattleDriver::BattleSetup setup = OwnedSetup(1, 1, 3);
  setup.itemSlots = {3, 4, 5};
  setup.zulon = 1000;
  Begin(setup, "map1_items.txt");
  // Game seconds after its use at which each item shows best.
  // The formations are over their drop points about 2 s after they set off.
  const std::map<int, double> delay = {{1, 0.5}, {2, 1.3}, {3, 2.0}, {4, 2.1},   {5, 2.0},
                                       {6, 3.0}, {7, 1.0}, {8, 1.0}, {111, 0.5}, {112, 2.1}};
  std::map<int, double> due;
  size_t seen = 0;
  int saved = 0;
  bool boardSaved = false;
  bool wheelSaved = false, strikeSaved = false;
  int wheelFrames = 0, strikeFrames = 0;
  while (!Driver().Ended() && Driver().GameSeconds() < 200.0 &&
         (saved < 8 || !boardSaved || !wheelSaved || !strikeSaved)) {
    Driver().Step();
    // The wheel and the strike once fired, a moment into their run.
    engine::GameObject* strikeObj = Driver().ItemOnSpot(8);
    const game::Item8* strike = strikeObj ? strikeObj->GetComponent<game::Item8>() : nullptr;
    const game::Item8AnimationCallBack* anim = strike ? strike->objAnimation.Get() : nullptr;
    const bool striking = anim && !anim->lisDamageObj.empty() && anim->lisDamageObj.front()->ActiveSelf();
    // The wheel on its way across the field (it also visits enemies still waiting out of
    // view), once the strike's blasts, fired with it, no longer hide it, and the ice wave of
    // the same moment has passed.
    engine::GameObject* wheelObj = Driver().ItemOnSpot(6);
    const game::Item7* wheel = wheelObj ? wheelObj->GetComponent<game::Item7>() : nullptr;
    if (wheel && wheel->IsWheelOut() && !striking && !wheelSaved && Driver().GameSeconds() > 34.0) {
      const engine::Vector3 w = wheel->traMove->Position(), home = wheelObj->transform->Position();
      const bool inView = std::abs(w.x) < 8.0f && std::abs(w.y) < 4.0f;
      if (inView && engine::Vector2::Distance({w.x, w.y}, {home.x, home.y}) > 1.0f && ++wheelFrames > 8)
        wheelSaved = Save("item7.png");
    }
    if (striking && !strikeSaved && ++strikeFrames > 15) strikeSaved = Save("item8.png");
    const auto& used = Driver().ItemsUsed();
    for (; seen < used.size(); ++seen)
      if (!due.count(used[seen])) due[used[seen]] = Driver().GameSeconds() + delay.at(used[seen]);
    for (auto& [id, at] : due)
      if (at > 0 && Driver().GameSeconds() >= at) {
        at = -1;
        if (id == 7 || id == 8) continue;
        EXPECT_TRUE(Save("item" + std::to_string(id) + ".png")) << id;
        ++saved;
      }
    if (!boardSaved && Driver().GameSeconds() >= 58.0) {
      game::Data_Item::SetNumberItem(4, 0);
      game::PlayerNeed::PNeed(game::TypePlayerNeed::item);
      for (int i = 0; i < 40; ++i) Driver().Step();
      EXPECT_TRUE(Save("purchase_board.png"));
      game::Sub_BoardBuyitem::instan->OffBoard();
      boardSaved = true;
    }
  }
  EXPECT_EQ(saved, 8);
  EXPECT_TRUE(boardSaved);
  EXPECT_TRUE(wheelSaved);
  EXPECT_TRUE(strikeSaved);
}

}  // namespace
