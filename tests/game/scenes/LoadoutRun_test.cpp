/*
 * Plays the loadout board and the battle bar through scripted taps and drags, then checks the
 * stored choices, the visible pieces, the money and the effects. OpenMap1Board takes a test from
 * the start-up scene to map 1's open board; only the last test loads the battle directly. PosOf
 * and Slots supply world positions, Pixel turns them into screen pixels for the active scene, and
 * the input script plays them in the frames that follow. Input has no effect until frames run, so
 * pointer calls are followed by Frames. Stored player data is set before the screen that uses it
 * is loaded.
 */
#include <cmath>
#include <filesystem>
#include <string>

#include "BoardPointer.h"
#include "SceneWorld.h"
#include "game/presentation/guide/Sub_Talk.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Settings.h"
#include "game/battle/ChooseObjOnToPlayPutMap.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/battle/hud/CheckMoneyToOnOffBtn.h"
#include "game/battle/loadout/DisplayInforCannonOnBoard.h"
#include "game/battle/loadout/DisplayInforItemOnBoard.h"
#include "game/battle/loadout/ListOnToPlay.h"
#include "game/battle/loadout/ObjButtonOnToPlay.h"
#include "game/battle/loadout/ObjOnBoardMove.h"
#include "game/battle/loadout/Sub_OnToPlay.h"
#include "game/battle/placing/CreatObjBase.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/battlefield/spots/Control_LandPutCannon.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Data_Item.h"
#include "game/presentation/text/TextInObj.h"
#include "game/towers/kinds/Sub_DataCannon.h"

namespace {

namespace fs = std::filesystem;
using engine::Engine;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Fixed once while the program starts, from the working directory at that moment.
const fs::path kOut = fs::current_path() / "loadout_screenshots";

// The player's way from the title through the loadout board into the battle, by taps and
// drags on the screen.
class LoadoutRunTest : public SceneWorld {
 protected:
  void SetUp() override {
    SceneWorld::SetUp();
    // A player who has seen map 1's story: its skip button shows.
    engine::Settings::SetInt(game::LoadSceenWhenFirstPlay::kKeyPlayed, 1);
    fs::create_directories(kOut);
  }
  // A world point as a screen pixel: through the battle camera in a battle (it may have
  // zoomed), else by the fixed 10-unit-high view of the boards.
  Vector2 Pixel(Vector3 world) const {
    // Decided on each call, as the same world point lands on another pixel once the battle camera
    // has moved or zoomed. Without a main camera the board view below is used.
    if (Engine::ActiveSceneName() == "PlayGame")
      if (engine::Camera* cam = engine::Camera::Main()) {
        const Vector3 p = cam->WorldToScreenPoint(world);
        return {p.x, p.y};
      }
    return BoardPixel(world);
  }
  // The extra frames let the click reach its button and the result show before the caller checks
  // it.
  void Tap(Vector3 world) {
    in.Click(Pixel(world));
    Frames(3);
  }
  void WaitOpen(const std::string& scene) {
    // Scene and door must both be ready, as a loaded scene may still be behind a closed door.
    // After 600 frames the loop gives up and the assert reports the scene.
    for (int i = 0; i < 600 && !(Engine::ActiveSceneName() == scene && game::Sub_DoorLoading::IsOpenFinish()); ++i)
      Frames(1);
    ASSERT_EQ(Engine::ActiveSceneName(), scene);
    Frames(15);
  }
  // Draws the last finished frame at the current screen size, so a change made since then is not
  // in the picture.
  void Shoot(const std::string& name) {
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), engine::Screen::Width(),
                                                engine::Screen::Height(), (kOut / name).string()));
  }
  // The part before the first slash names a root object, the rest is a path below it:
  // "UISelectBeginPlay/Board/BtnPlay" finds the root UISelectBeginPlay and then Board/BtnPlay. A
  // missing object gives the origin, so a tap on it lands in the middle of the view and the checks
  // after it have to notice.
  static Vector3 PosOf(const std::string& path) {
    GameObject* root = Engine::Find(path.substr(0, path.find('/')));
    if (!root) return {};
    const engine::Transform* t =
        path.find('/') == std::string::npos ? root->transform : root->transform->Find(path.substr(path.find('/') + 1));
    return t ? t->Position() : Vector3{};
  }
  // Slots come in child order, which is the slot order on the bar, and switched-off ones are
  // included so that tests can check the empty slots. A child without the component leaves a null
  // entry; a missing bar gives an empty list.
  static std::vector<game::Sub_OnToPlay*> Slots(const std::string& bar) {
    std::vector<game::Sub_OnToPlay*> out;
    if (GameObject* b = Engine::Find(bar))
      for (engine::Transform* t : b->transform->Children())
        out.push_back(t->gameObject->GetComponent<game::Sub_OnToPlay>());
    return out;
  }

  // From the title through the map screen to map 1's loadout board, open.
  void OpenMap1Board() {
    // A player past the first install: the title leads to the map screen.
    game::LoadSceneStart::OkFirstInstallApp();
    World().LoadSceneImmediately(game::kStartupScene);
    WaitOpen("StartGame");
    Tap({0.0f, -3.9f, 0});
    WaitOpen("ChooseMap");
    // Map 1's normal box opens its board after 0.15 s; the buttons take their icons 0.68 s
    // after that.
    Tap(MapBox(1, 1));
    // Has to outlast both waits, 0.83 s together; a tap before that would meet buttons that are
    // not set up yet.
    Frames(60);
    // The flag is phrased the other way round: false means the board is open.
    ASSERT_FALSE(game::Sub_UISelectBeginPlay::isOffUISelect);
  }

  // Shared by the whole test, so a pointer pressed in one step stays down over the frames until
  // PointerUp.
  engine::InputScript in;
};

TEST_F(LoadoutRunTest, TheCardsShowNoBlankPiecesUntilAKindIsChosen) {
  // Asserts in the helpers leave only the helper they stand in; this wrapper ends the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(OpenMap1Board());
  // Says false for a missing piece as well as a hidden one, so the later checks for true are what
  // prove that a name exists.
  auto shown = [](const std::string& piece) {
    GameObject* board = Engine::Find("UISelectBeginPlay");
    const engine::Transform* t = board ? board->transform->Find("Board/" + piece) : nullptr;
    return t && t->gameObject->ActiveSelf();
  };
  const char* towerPieces[] = {"CardCannonBG", "CardCannonPicture", "CardCannonValue00", "BtnUpCannon", "BtnNo"};
  const char* itemPieces[] = {"CardItemBG", "CardItemPicture", "CardItemDamage", "BtnBuyItem"};
  for (const char* piece : towerPieces) EXPECT_FALSE(shown(piece)) << piece;
  for (const char* piece : itemPieces) EXPECT_FALSE(shown(piece)) << piece;
  // The row names stay hidden with their values.
  EXPECT_FALSE(shown("CardCannonRow0"));

  Tap(PosOf("UISelectBeginPlay/Board/BtnCannon1"));
  Frames(5);
  for (const char* piece : {"CardCannonBG", "CardCannonPicture", "CardCannonValue00", "BtnUpCannon", "CardCannonRow0"})
    EXPECT_TRUE(shown(piece)) << piece;
  // Choosing a tower must fill only the tower card; the item card waits for its own choice.
  for (const char* piece : itemPieces) EXPECT_FALSE(shown(piece)) << piece;
  Tap(PosOf("UISelectBeginPlay/Board/BtnItem1"));
  Frames(5);
  for (const char* piece : itemPieces) EXPECT_TRUE(shown(piece)) << piece;
}

TEST_F(LoadoutRunTest, TwoTowersAndAnItemChosenOnTheBoardComeToTheBattleBar) {
  constexpr int kTowerA = 1, kTowerB = 4;
  // Tower 1 is owned from the start; tower 4 was unlocked earlier, tower 5 never.
  ASSERT_GE(game::Sub_DataCannon::GetLevelCannon(kTowerA), 0);
  // Stored before the board opens, so that tower 4 is already unlocked when its button is tapped.
  game::Sub_DataCannon::SetLevelCannon(kTowerB, 1);
  ASSERT_NO_FATAL_FAILURE(OpenMap1Board());
  EXPECT_EQ(game::Sub_UISelectBeginPlay::indexMapChoose, 1);
  EXPECT_EQ(game::Sub_DataMapPlay::GetLevelMapPlay(), 1);
  Tap(PosOf("UISelectBeginPlay/Board/BtnCannon" + std::to_string(kTowerA)));
  Frames(20);
  Tap(PosOf("UISelectBeginPlay/Board/BtnCannon" + std::to_string(kTowerB)));
  Frames(20);
  Tap(PosOf("UISelectBeginPlay/Board/BtnItem1"));
  Frames(20);
  // The number at the end of the key is the slot, filled in the order of the taps: tower 1 goes to
  // slot 0, tower 4 to slot 1. A slot reads as -1 when it is empty or was never stored.
  EXPECT_EQ(engine::Settings::GetInt("idCannonBtnOnToPlay0", -1), kTowerA);
  EXPECT_EQ(engine::Settings::GetInt("idCannonBtnOnToPlay1", -1), kTowerB);
  EXPECT_EQ(engine::Settings::GetInt("idCannonBtnOnToPlay2", -1), -1);
  EXPECT_EQ(engine::Settings::GetInt("idItemBtnOnToPlay0", -1), 1);
  ASSERT_NE(game::SeleceObjBeginGame::DisplayInforCannonOnBoard::dataCannon, nullptr);
  EXPECT_EQ(game::SeleceObjBeginGame::DisplayInforCannonOnBoard::dataCannon->GetIntityCannon(-1).indexCannon, kTowerB)
      << "the card shows the tower tapped last";
  // The first tap on the up button previews the next level in the card; nothing is paid.
  const int zulon = game::Data_MoneyGame::GetZulon();
  Tap(PosOf("UISelectBeginPlay/Board/BtnUpCannon"));
  Frames(5);
  EXPECT_TRUE(game::SeleceObjBeginGame::DisplayInforCannonOnBoard::isShowInForUp);
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), zulon);
  Shoot("loadout_board_chosen.png");

  Tap(PosOf("UISelectBeginPlay/Board/BtnPlay"));
  WaitOpen("PlayGame");
  // A later play of map 1: the story's skip button, which ends the first-battle tutorial too.
  Tap(PosOf("LoadSceenWhenFirstPlay/BtnSkip"));
  Frames(10);
  // The hero's end and the opening zoom play out before the drag.
  for (int i = 0; i < 300 && Engine::Find("LoadSceenWhenFirstPlay"); ++i) Frames(1);
  Frames(100);
  const auto towers = Slots("BtnOnToPlay");
  // The bar has five slots however many towers were chosen; the unused ones are switched off. The
  // assert also covers the indexing below.
  ASSERT_EQ(towers.size(), 5u);
  EXPECT_EQ(towers[0]->indexThis, kTowerA);
  EXPECT_EQ(towers[1]->indexThis, kTowerB);
  // The gate must hold the build price of the tower in this slot, or the button would turn on and
  // off at the wrong sum.
  EXPECT_EQ(towers[1]->GetComponent<game::CheckMoneyToOnOffBtn>()->moneyToCheck,
            game::CreatObjBase::BuildPrice(kTowerB))
      << "the bar's price gate";
  for (size_t i = 2; i < towers.size(); ++i) EXPECT_FALSE(towers[i]->gameObject->ActiveSelf()) << "empty slot " << i;
  const auto items = Slots("BtnOnToPlayItems");
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0]->indexThis, 1);
  EXPECT_FALSE(items[1]->gameObject->ActiveSelf());

  // A tower dragged onto a free spot is built and paid.
  game::LandToPutCannon* land = game::Control_LandPutCannon::instan->landUse.Get();
  ASSERT_NE(land, nullptr);
  Vector3 spot{};
  // Takes the first spot within 6 units of the centre sideways and 3 up or down, which keeps the
  // drop away from the rim of the view.
  for (const auto& s : land->lisLand)
    if (s && std::abs(s->transform->Position().y) < 3.0f && std::abs(s->transform->Position().x) < 6.0f) {
      spot = s->transform->Position();
      break;
    }
  const Vector3 slotA = towers[0]->transform->Position();
  const int money = game::Data_MoneyGame::GetMoney();
  const int price = game::CreatObjBase::BuildPrice(kTowerA);
  // Too little money would make the drag fail for a reason this test is not about.
  ASSERT_GE(money, price);
  // Press, halfway point and target each get their own frames, so the game sees a drag and not a
  // jump.
  in.PointerDown(Pixel(slotA));
  Frames(1);
  in.PointerMove(Pixel({(slotA.x + spot.x) / 2, (slotA.y + spot.y) / 2, 0}));
  Frames(1);
  // The target is 0.22 units beside the spot's centre, so the build has to find the spot near the
  // pointer and not exactly under it.
  in.PointerMove(Pixel({spot.x + 0.2f, spot.y + 0.1f, 0}));
  Frames(2);
  EXPECT_TRUE(game::Sub_CreatNewObj::isPuttingObj);
  // Time runs at a fifth of its speed while a tower is being placed, and the release has to bring
  // it back to 1.
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  Shoot("battle_bar_ghost.png");
  in.PointerUp(Pixel({spot.x + 0.2f, spot.y + 0.1f, 0}));
  Frames(2);
  // The exact difference shows that the price was taken once, neither skipped nor doubled.
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), money - price);
  // The mask lets only the Cannon layer count, so a collider on another layer at the same place
  // can't satisfy the check.
  EXPECT_NE(engine::Physics2D::OverlapCircle(
                {spot.x, spot.y}, 0.1f, engine::LayerMask{game::Static_Function::GetMask(game::TypeLayer::Cannon)}),
            nullptr)
      << "a tower stands on the spot";
  EXPECT_FALSE(game::Sub_CreatNewObj::isPuttingObj);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

  // A drag that comes back to its button is cancelled.
  const Vector3 slotB = towers[1]->transform->Position();
  const int moneyAfter = game::Data_MoneyGame::GetMoney();
  in.PointerDown(Pixel(slotB));
  Frames(1);
  // Leaves the button by 3 units first, so that this is a real drag that returns and not a plain
  // tap.
  in.PointerMove(Pixel({slotB.x, slotB.y + 3.0f, 0}));
  Frames(2);
  // The pointer gets a frame over the button before the release, which must then neither build nor
  // charge.
  in.PointerMove(Pixel(slotB));
  Frames(1);
  in.PointerUp(Pixel(slotB));
  Frames(2);
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), moneyAfter);
  EXPECT_FALSE(game::Sub_CreatNewObj::isPuttingObj);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// An upgrade and a purchase on the board are seen: the up button glows while armed, the
// payment flashes at the button and bursts on the card, the new level's emblem rises half a
// second later; a purchase flashes at its button and a coin flies to the item.
TEST_F(LoadoutRunTest, AnUpgradeAndAPurchaseShowTheirEffectsEmblemAndFlyingCoin) {
  // Enough for the upgrade and the item together, so neither is refused for lack of money.
  game::Data_MoneyGame::SetZulon(100000);
  ASSERT_NO_FATAL_FAILURE(OpenMap1Board());
  auto shown = [](const std::string& path) {
    GameObject* root = Engine::Find("UISelectBeginPlay");
    const engine::Transform* t = root ? root->transform->Find("Board/" + path) : nullptr;
    return t && t->gameObject->ActiveSelf();
  };
  // Read before the upgrade; both the paid level and the emblem's name are worked out from it.
  const int level = game::Sub_DataCannon::GetLevelCannon(1);
  ASSERT_GE(level, 0);
  Tap(PosOf("UISelectBeginPlay/Board/BtnCannon1"));
  Frames(20);
  EXPECT_FALSE(shown("BtnUpCannon/EfxArmedUp"));
  // Paying takes two taps: the first only arms the button and lights its glow, the second pays and
  // puts the glow out.
  Tap(PosOf("UISelectBeginPlay/Board/BtnUpCannon"));
  EXPECT_TRUE(shown("BtnUpCannon/EfxArmedUp")) << "armed";
  Tap(PosOf("UISelectBeginPlay/Board/BtnUpCannon"));
  ASSERT_EQ(game::Sub_DataCannon::GetLevelCannon(1), level + 1) << "paid";
  EXPECT_TRUE(shown("BtnUpCannon/EfxBuy"));
  EXPECT_TRUE(shown("EfxUpDone"));
  EXPECT_FALSE(shown("BtnUpCannon/EfxArmedUp"));
  // Emblems are named by the level reached, so going from level 0 to 1 shows Emblem1.
  const std::string emblem = "Emblem" + std::to_string(level + 1);
  // Only the three frames of the tap have passed since the payment, so the emblem must still be
  // waiting.
  EXPECT_FALSE(shown(emblem)) << "not before half a second";
  Frames(30);
  EXPECT_TRUE(shown(emblem));
  Shoot("loadout_board_upgraded.png");
  Frames(49 * 2);
  EXPECT_FALSE(shown("BtnUpCannon/EfxBuy")) << "the flash goes by itself";
  EXPECT_FALSE(shown(emblem));

  const int stock = game::Data_Item::GetNumberItem(2);
  Tap(PosOf("UISelectBeginPlay/Board/BtnItem2"));
  Frames(20);
  Tap(PosOf("UISelectBeginPlay/Board/BtnBuyItem"));
  // The item needs two taps as well, and the stock rising by exactly one shows that just one of
  // them bought.
  Tap(PosOf("UISelectBeginPlay/Board/BtnBuyItem"));
  ASSERT_EQ(game::Data_Item::GetNumberItem(2), stock + 1) << "bought";
  EXPECT_TRUE(shown("BtnBuyItem/EfxBuy"));
  // Must hold before the distance is measured, as PosOf would answer with the origin for a missing
  // coin.
  ASSERT_TRUE(shown("BtnBuyItem/FlyingZulon0")) << "a coin is on its way";
  game::SeleceObjBeginGame::ObjButtonBuyItemChoosed* buy = game::SeleceObjBeginGame::ObjButtonBuyItemChoosed::instan.Get();
  ASSERT_TRUE(buy && buy->traTargetMove) << "the coins know where the item is";
  const Vector3 item = buy->traTargetMove->Position();
  // Looks the coin up anew on each call, so two calls with frames between them show its movement.
  // Depth is ignored.
  const auto distance = [&] {
    const Vector3 p = PosOf("UISelectBeginPlay/Board/BtnBuyItem/FlyingZulon0");
    return std::hypot(p.x - item.x, p.y - item.y);
  };
  const float start = distance();
  Frames(2);
  EXPECT_LT(distance(), start) << "towards the item";
  Shoot("loadout_board_bought.png");
  Frames(60);
  EXPECT_FALSE(shown("BtnBuyItem/FlyingZulon0")) << "gone once arrived";
}

// No tower is chosen in this test and the board is never opened, so what the slots hold comes from
// the game itself.
TEST_F(LoadoutRunTest, TheFirstBattleAfterInstallHoldsTowersOneAndFourWithTheSlotsOwnPictures) {
  // Both map values are set before the load, so that the battle scene starts with map 2.
  game::Data_MapExpStar::SetMapCurrent(2);
  game::Sub_DataMapPlay::SetDataMapPlay(2);
  World().LoadSceneImmediately("PlayGame");
  Frames(5);
  const auto towers = Slots("BtnOnToPlay");
  ASSERT_EQ(towers.size(), 5u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(towers[static_cast<size_t>(i)]->indexThis, i == 0 ? 1 : 4);
    // The picture is the slot's second child, so reordering a slot's children breaks this lookup.
    const auto* picture =
        towers[static_cast<size_t>(i)]->transform->GetChild(1)->gameObject->GetComponent<engine::SpriteRenderer>();
    EXPECT_NE(picture->GetSprite(), nullptr) << "slot " << i;
  }
  EXPECT_FALSE(towers[2]->gameObject->ActiveSelf());
  const auto items = Slots("BtnOnToPlayItems");
  EXPECT_EQ(items[0]->indexThis, 1);
  // The slot's label must show the number in stock, compared as text.
  EXPECT_EQ(items[0]->gameObject->GetComponentInChildren<game::TextInObj>()->GetTex(),
            std::to_string(game::Data_Item::GetNumberItem(1)));
}

}  // namespace
