/*
 * Runs the loadout board in a small map-choosing scene and plays it by tapping: towers and items
 * are chosen, upgraded, bought and taken into battle. A test usually sets what the player owns,
 * opens the board, taps by object path and then reads stored settings, static state or labels.
 * Ownership and money live in stores outside the scene, while the board's popup, lock and preview
 * state is static, so the fixture resets the latter before each test. Several tests reload the
 * scene to get a new board over the same stored choice.
 */
#include <string>
#include <tuple>
#include <utility>

#include "FlowWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/battle/loadout/BtnPlay.h"
#include "game/battle/loadout/DisplayInforCannonOnBoard.h"
#include "game/battle/loadout/DisplayInforItemOnBoard.h"
#include "game/battle/loadout/ListOnToPlay.h"
#include "game/battle/loadout/LoadoutBoard.h"
#include "game/battle/loadout/ObjButtonOnBoard.h"
#include "game/battle/loadout/ObjOnBoardMove.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/heroes/Data_Item.h"
#include "game/online/Advertisements.h"
#include "game/online/tournament/UITournament.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/Tex.h"
#include "game/presentation/text/TextInObj.h"
#include "game/progression/VipManager.h"
#include "game/progression/giftmap/GiftPlay.h"
#include "game/scenes/LoadoutBoardScene.h"
#include "game/towers/kinds/Sub_DataCannon.h"

using engine::GameObject;
using engine::Settings;
using engine::Vector3;
using game::Sub_UISelectBeginPlay;
using namespace game::SeleceObjBeginGame;

namespace {

// The map screen's loadout board on its own, with a camera, the ad layer, the play mode
// and the VIP table; a second scene to load into.
class BoardTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    // These resets clear static members, which loading a scene does not do.
    Sub_UISelectBeginPlay::ResetForNewRun();
    DisplayInforCannonOnBoard::ResetForNewRun();
    ObjButtonUpCannonChoosed::ResetForNewRun();
    ObjButtonBuyItemChoosed::ResetForNewRun();
    // The builder runs again on each load of the scene, so a reload gives new objects.
    engine::Engine::RegisterScene("ChooseMap", [] {
      auto* camObj = GameObject::Create("Main Camera");
      camObj->SetTag("MainCamera");
      camObj->transform->SetPosition({0, 0, -10});
      camObj->AddComponent<engine::Camera>()->SetOrthographicSize(5.0f);
      GameObject::Create("DataController")->AddComponent<game::DataController>();
      GameObject::Create("Advertisements")->AddComponent<game::Advertisements>();
      GameObject::Create("VipManager")->AddComponent<game::VipManager>();
      game::LoadoutBoardScene::BuildLoadoutBoard();
    });
    // One empty object is enough here, as the tests check only the name of the active scene.
    engine::Engine::RegisterScene("PlayGame", [] { GameObject::Create("PlayGame"); });
    World().LoadSceneImmediately("ChooseMap");
    Frames(1);
  }
  // The board appears after a delay of 0.15 s; the 60 frames carry the test well past it before
  // the first tap.
  void Open(int map = 1) {
    Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(map, 0.15f);
    Frames(60);
  }
  // Looks the object up anew each time, so the result stays right after a scene reload. The path
  // must exist, since the found transform is used unchecked.
  static Vector3 At(const std::string& path) {
    return engine::Engine::Find("UISelectBeginPlay")->transform->Find("Board/" + path)->Position();
  }
  // A camera at the origin with half-height 5 shows 10 units over 720 pixels, which gives 72
  // pixels a unit around the centre at (640, 360). The point (1, 1) lands on (712, 432). Moving or
  // resizing the scene's camera would break this.
  static engine::Vector2 Pixel(Vector3 w) { return {640.0f + w.x * 72.0f, 360.0f + w.y * 72.0f}; }
  // The frames after the click let its effects play out. Tests that want to watch an effect from
  // its start pass a smaller number.
  void Tap(const std::string& path, int frames = 20) {
    in.Click(Pixel(At(path)));
    Frames(frames);
  }
  template <class T>
  static T* On(const std::string& path) {
    return engine::Engine::Find("UISelectBeginPlay")->transform->Find("Board/" + path)->gameObject->GetComponent<T>();
  }
  // An empty slot reads as -1, the same as one that was never stored.
  static int Slot(int i) { return Settings::GetInt("idCannonBtnOnToPlay" + std::to_string(i), -1); }
  // An id that was never stored reads as free to choose, so a test that expects this state can't
  // tell the two apart.
  static std::string State(const std::string& id) {
    return Settings::GetString("TypeStateOnBoard" + id, "typeToChoose");
  }
  static std::string UpLabel() { return On<game::TextInObj>("BtnUpCannon/Text")->GetTex(); }
  // Replaces the VIP table with a single row that asks for 10 points and grants the one benefit,
  // then gives exactly those points. The manager is part of the scene, so the scene must be loaded
  // first.
  static void SetVip(game::TypeBenefit kind, int value) {
    game::VipManager::Ins->data.lstVipInfo = {{1, 10, {{value, kind}}}};
    game::VipManager::SetVipPoint(10);
  }
  // Level 0 is the lowest owned level; a tower that is not owned reads -1. Called before the board
  // opens, so that the buttons come up unlocked.
  static void Own(std::initializer_list<int> kinds) {
    for (int k : kinds) game::Sub_DataCannon::SetLevelCannon(k, 0);
  }

  engine::InputScript in;
};

TEST_F(BoardTest, OpeningAgainBeforeTheDelayCompletesOnlyTheLastRequest) {
  int appeared = 0;
  Sub_UISelectBeginPlay::deleWhenAppear.Add([&appeared] { ++appeared; });
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(2, 0.15f);
  // Three frames are less than the 0.15 s delay, so the first request is still waiting when the
  // second arrives and must not complete later with map 2.
  Frames(3);
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(3, 0.15f);
  EXPECT_EQ(game::ControlClickPobup::lisPobDisplaying().size(), 2u) << "one popup per request";
  Frames(60);
  EXPECT_EQ(Sub_UISelectBeginPlay::indexMapChoose, 3);
  EXPECT_EQ(game::Data_MapExpStar::GetMapCurrent(), 3);
  EXPECT_EQ(game::Sub_DataMapPlay::GetLevelMapPlay(), 3);
  EXPECT_FALSE(Sub_UISelectBeginPlay::isOffUISelect);
  EXPECT_EQ(appeared, 1);
  Tap("BtnOffUISelect");
  EXPECT_TRUE(Sub_UISelectBeginPlay::isOffUISelect);
  EXPECT_EQ(game::ControlClickPobup::lisPobDisplaying().size(), 1u) << "closing pops the top only";
}

// The id that hid the board acts as a key: while it is held, hiding with another id is ignored,
// and so is showing with another id. A temporary hide is also kept apart from closing, which is
// why the two flags are checked separately.
TEST_F(BoardTest, ALockIdHidesTheBoardAndOnlyThatIdShowsItAgain) {
  Open(2);
  int appeared = 0;
  Sub_UISelectBeginPlay::deleWhenAppear.Add([&appeared] { ++appeared; });
  Sub_UISelectBeginPlay::OffBoardSelectCannonItemStatic("OnOffSelectByBoardHero");
  EXPECT_TRUE(Sub_UISelectBeginPlay::isOffTemporary);
  EXPECT_FALSE(Sub_UISelectBeginPlay::isOffUISelect);
  Sub_UISelectBeginPlay::OffBoardSelectCannonItemStatic("OnOffSelectByBoardShop");
  EXPECT_EQ(Sub_UISelectBeginPlay::idOff, "OnOffSelectByBoardHero") << "a second hide is ignored";
  Sub_UISelectBeginPlay::OnBoardSelectCannonItemStatic("OnOffSelectByBoardShop");
  EXPECT_TRUE(Sub_UISelectBeginPlay::isOffTemporary);
  // Overwrites the stored map while the board is hidden, so that reading 2 afterwards shows that
  // the board wrote its own map back.
  game::Sub_DataMapPlay::SetDataMapPlay(7);
  Sub_UISelectBeginPlay::OnBoardSelectCannonItemStatic("OnOffSelectByBoardHero");
  EXPECT_FALSE(Sub_UISelectBeginPlay::isOffTemporary);
  EXPECT_EQ(game::Sub_DataMapPlay::GetLevelMapPlay(), 2) << "the map is stored again";
  EXPECT_EQ(appeared, 0) << "the appear hook is not run again";
}

TEST_F(BoardTest, ADragIsNoTapAndA3DBoxWinsOverA2DOne) {
  Own({1});
  Open();
  // Press on tower 1, release 0.5 units away: a drag.
  in.PointerDown(Pixel(At("BtnCannon1")));
  Frames(1);
  // Half a unit is 36 pixels and already counts as a drag, while 0.4 units, about 29 pixels, still
  // counts as a tap. The limit lies between the two.
  in.PointerUp(Pixel(At("BtnCannon1") + Vector3{0.5f, 0, 0}));
  Frames(20);
  EXPECT_EQ(Slot(0), -1);
  // Released 0.4 away, still on the button.
  in.PointerDown(Pixel(At("BtnCannon1")));
  Frames(1);
  in.PointerUp(Pixel(At("BtnCannon1") + Vector3{0.4f, 0, 0}));
  Frames(20);
  EXPECT_EQ(Slot(0), 1) << "the button's 3D box took the tap over the board's 2D blocker";
}

TEST_F(BoardTest, ChoosingCompactingAndRestoringTheTowerBar) {
  Own({1, 2, 3});
  Open();
  Tap("BtnCannon1");
  Tap("BtnCannon2");
  Tap("BtnCannon3");
  EXPECT_EQ(Slot(0), 1);
  EXPECT_EQ(Slot(1), 2);
  EXPECT_EQ(Slot(2), 3);
  Tap("BtnCannon2");
  EXPECT_EQ(Slot(1), 2) << "a tap on a chosen board button does not take it out";
  // The slots share one name and the path leads to the first, so this taps slot 0. No frames are
  // run here; the next line gives the flight home and the closing of the gap their time.
  Tap("ListOnToPlayCannon/Slots/BtnOnToPlayCannon", 0);
  Frames(40);
  // Tapping slot 0 sends tower 1 home; 2 and 3 close the gap.
  EXPECT_EQ(Slot(0), 2);
  EXPECT_EQ(Slot(1), 3);
  EXPECT_EQ(Slot(2), -1);
  EXPECT_EQ(State("Cannon1"), "typeToChoose");
  EXPECT_EQ(State("Cannon2"), "typeChoosed");
  EXPECT_EQ(game::BtnPlay::instan->boxThis->Enabled(), true);

  // A fresh visit restores the stored choice.
  World().LoadSceneImmediately("ChooseMap");
  Frames(1);
  Open();
  EXPECT_EQ(State("Cannon2"), "typeChoosed");
  EXPECT_EQ(ObjMoveOnBoardCannon::CountOnToPlay(), 2);
  // The sum of 2 and 3 is checked because the order in which the restored towers take their slots
  // is left open.
  EXPECT_EQ(Slot(0) + Slot(1), 5);
}

TEST_F(BoardTest, AFullBarBlinksAndALockedTowerMovesOnlyTheCard) {
  Own({1, 2, 3, 4, 5, 6});
  Open();
  for (int k = 1; k <= 5; ++k) Tap("BtnCannon" + std::to_string(k));
  auto* list = On<ListOnToPlay>("ListOnToPlayCannon");
  EXPECT_FALSE(list->objDisplayWhenFull->ActiveSelf()) << "no warning for the fifth";
  // One frame only, so that the blinking is watched from its beginning.
  Tap("BtnCannon6", 1);
  int blinks = 0;
  bool was = false;
  // 0.45 s in all, stepped by 0.01 s.
  for (int f = 0; f < 60; ++f) {
    Frame(0.01);
    const bool on = list->objDisplayWhenFull->ActiveSelf();
    // Counts changes from off to on. As the previous state starts as off, a warning that is
    // already showing counts as the first blink.
    blinks += on && !was ? 1 : 0;
    was = on;
  }
  EXPECT_EQ(blinks, 3);
  EXPECT_FALSE(list->objDisplayWhenFull->ActiveSelf()) << "three blinks, then off";
  EXPECT_EQ(State("Cannon6"), "typeToChoose");
  EXPECT_EQ(DisplayInforCannonOnBoard::dataCannon->GetIntityCannon(-1).indexCannon, 6) << "the card moved";
  // Tower 7 is not owned.
  Tap("BtnCannon7");
  EXPECT_EQ(State("Cannon7"), "typeLock");
  EXPECT_EQ(DisplayInforCannonOnBoard::dataCannon->GetIntityCannon(-1).indexCannon, 7);
  // Tower 5 still holds the last of the five slots, so neither the refused tower nor the locked
  // one pushed it out.
  EXPECT_EQ(Slot(4), 5);
}

// Matching is exact and case-sensitive. Empty or unknown text falls back to free to choose, so a
// damaged entry does not lock a button.
TEST_F(BoardTest, StoredStateTextsReadBack) {
  struct Case {
    const char* text;
    TypeStateOnBoard state;
  };
  for (const Case c : {Case{"typeChoosed", TypeStateOnBoard::typeChoosed}, Case{"typeLock", TypeStateOnBoard::typeLock},
                       Case{"typeToChoose", TypeStateOnBoard::typeToChoose}, Case{"", TypeStateOnBoard::typeToChoose},
                       Case{"TypeChoosed", TypeStateOnBoard::typeToChoose}})
    EXPECT_EQ(ObjButtonOnBoard_Parent::ParseState(c.text), c.state) << c.text;
}

TEST_F(BoardTest, PlayNeedsATowerSpendsATicketAndStartsTheBattle) {
  Own({1});
  Open();
  EXPECT_FALSE(game::BtnPlay::isPlayGame());
  EXPECT_FALSE(game::BtnPlay::instan->boxThis->Enabled());
  Tap("BtnCannon1");
  EXPECT_TRUE(game::BtnPlay::instan->boxThis->Enabled());
  // Tournament mode is what makes the play button cost a ticket. The gift flag set below makes the
  // same tap start the gift map's waiting time.
  game::DataController::Ins->modePlay = game::ModePlay::TOURNAMENT;
  game::UITournament::SetCurrentTicket(3);
  game::Data_MapExpStar::SetPlayMapGift(true);
  Tap("BtnPlay", 3);
  EXPECT_EQ(game::UITournament::currentTicket(), 2);
  EXPECT_TRUE(game::BtnPlay::isPlayGame());
  EXPECT_TRUE(Sub_UISelectBeginPlay::isOffUISelect);
  // More than 7 in the hours field means that at least eight hours of that wait remain.
  EXPECT_GT(game::TimeInGame::GetIntityTimeRemainFromNowStatic(game::GiftPlay::IdTime()).hour, 7);
  // Every icon whose last move was not homewards hands its sprite on; tower 1 flew to a slot.
  bool handed = false;
  for (const auto& e : game::Sub_DoorLoading::lisSprCannonToPlay) handed = handed || (e.index == 1 && e.spr);
  EXPECT_TRUE(handed);
  Frames(3);
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "PlayGame");
}

TEST_F(BoardTest, ASecondTapOnPlayWhileTheDoorClosesSpendsNothingMore) {
  Own({1});
  Open();
  Tap("BtnCannon1");
  game::DataController::Ins->modePlay = game::ModePlay::TOURNAMENT;
  game::UITournament::SetCurrentTicket(3);
  // The board stays up and tappable until the door has closed and the battle loads.
  game::BtnPlay::instan->ChooseThis(false);
  game::BtnPlay::instan->ChooseThis(false);
  EXPECT_EQ(game::UITournament::currentTicket(), 2);
  int handed = 0;
  for (const auto& e : game::Sub_DoorLoading::lisSprCannonToPlay) handed += e.index == 1 ? 1 : 0;
  EXPECT_EQ(handed, 1) << "tower 1 reaches the battle bar once";
  Frames(3);
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "PlayGame");
}

// The advert is left out only when the mode is campaign and the map is 1: map 2 in the campaign
// and map 1 in a tournament both show it. The tournament case also starts with no tickets, and the
// battle must still begin without the count going below zero.
TEST_F(BoardTest, TheInterstitialComesBeforeEveryBattleButCampaignMapOne) {
  struct Case {
    game::ModePlay mode;
    int map, tickets, ticketsAfter, interstitials;
  };
  for (const Case c : {Case{game::ModePlay::CAMPAIGN, 1, 0, 0, 0}, Case{game::ModePlay::CAMPAIGN, 2, 0, 0, 1},
                       Case{game::ModePlay::TOURNAMENT, 1, 0, 0, 1}}) {
    // The case before has ended in the battle scene, so the board is loaded anew for each one.
    World().LoadSceneImmediately("ChooseMap");
    Frames(1);
    Own({1});
    Open(c.map);
    Tap("BtnCannon1");
    game::DataController::Ins->modePlay = c.mode;
    game::UITournament::SetCurrentTicket(c.tickets);
    game::Advertisements* ads = game::Advertisements::Ins.Get();
    // Only the growth of the counter is compared, so adverts shown before this tap don't matter.
    const int shown = ads->interstitialsShown;
    Tap("BtnPlay", 3);
    EXPECT_EQ(ads->interstitialsShown - shown, c.interstitials) << c.map;
    EXPECT_EQ(game::UITournament::currentTicket(), c.ticketsAfter);
    EXPECT_EQ(engine::Engine::ActiveSceneName(), "PlayGame");
  }
}

TEST_F(BoardTest, UpgradeTakesTwoTapsAtTheVipPrice) {
  game::Sub_DataCannon::SetLevelCannon(1, 2);
  SetVip(game::TypeBenefit::DecreaseCostCannon, 10);
  const int price = game::Sub_DataCannon::GetDataCannon(1)->GetIntityCannon(-1).moneyUpSave;
  const int vipPrice = game::VipManager::PriceAfterDiscount(price, 10.0f);
  // The balance is the discounted price plus 5, so the 5 left at the end proves which price was
  // taken.
  game::Data_MoneyGame::SetZulon(vipPrice + 5);
  Open();
  Tap("BtnCannon1");
  EXPECT_EQ(UpLabel(), game::Tex::Up() + " " + std::to_string(vipPrice));
  // The first tap only arms the button and previews the next level, here 3 for a tower at level 2.
  // The second one pays, raises the level and disarms the button.
  Tap("BtnUpCannon");
  EXPECT_TRUE(DisplayInforCannonOnBoard::isShowInForUp);
  EXPECT_EQ(DisplayInforCannonOnBoard::levelCannon, 3) << "the preview shows level 3";
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), vipPrice + 5) << "nothing paid on the first tap";
  EXPECT_TRUE(On<engine::BoxCollider>("BtnNo")->Enabled());
  Tap("BtnUpCannon", 3);
  EXPECT_EQ(game::Sub_DataCannon::GetLevelCannon(1), 3);
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 5);
  EXPECT_EQ(ObjButtonUpCannonChoosed::indexClick, 0);
}

TEST_F(BoardTest, VipPricesTruncateAndARefusedPaymentKeepsTheButtonArmed) {
  // Ten percent off 999 is 899.1 and gives 899; fifteen percent off 333 is 283.05 and gives 283.
  // The cases that come out whole, 1125 and 280, must not lose one to floating-point error.
  EXPECT_EQ(game::VipManager::PriceAfterDiscount(1250, 10.0f), 1125);
  EXPECT_EQ(game::VipManager::PriceAfterDiscount(999, 10.0f), 899);
  EXPECT_EQ(game::VipManager::PriceAfterDiscount(350, 20.0f), 280);
  EXPECT_EQ(game::VipManager::PriceAfterDiscount(333, 15.0f), 283);
  game::Data_MoneyGame::SetZulon(0);
  Open();
  Tap("BtnCannon7");
  // Finding the word at position 0 makes this a prefix test, so the price that follows it is left
  // open.
  EXPECT_EQ(UpLabel().rfind(game::Tex::Unlock() + " ", 0), 0u) << UpLabel();
  Tap("BtnUpCannon");
  Tap("BtnUpCannon");
  EXPECT_EQ(game::Sub_DataCannon::GetLevelCannon(7), -1);
  EXPECT_EQ(ObjButtonUpCannonChoosed::indexClick, 1) << "still armed";
  EXPECT_TRUE(DisplayInforCannonOnBoard::isShowInForUp);
  // The No button drops the preview.
  Tap("BtnNo");
  EXPECT_FALSE(DisplayInforCannonOnBoard::isShowInForUp);
  EXPECT_EQ(ObjButtonUpCannonChoosed::indexClick, 0);
  // Paid, the tower is owned and free to choose.
  game::Data_MoneyGame::SetZulon(1000000);
  // The No button has disarmed the upgrade, so the full pair of taps is needed again. Paying
  // raises the level from -1 to 0, which counts as owned.
  Tap("BtnUpCannon");
  Tap("BtnUpCannon");
  EXPECT_EQ(game::Sub_DataCannon::GetLevelCannon(7), 0);
  EXPECT_EQ(State("Cannon7"), "typeToChoose");
}

TEST_F(BoardTest, TheTopLevelCannotBeTappedFurther) {
  // Level 4 is the last one. The label then shows no price, and the disabled box stops a tap
  // before it can arm the button.
  game::Sub_DataCannon::SetLevelCannon(1, 4);
  Open();
  Tap("BtnCannon1");
  EXPECT_EQ(UpLabel(), game::Tex::LevelMax());
  EXPECT_FALSE(On<engine::BoxCollider>("BtnUpCannon")->Enabled());
}

// Unlike the upgrade button, this one stays armed after a purchase. From 600 the first tap pays
// nothing, the next two leave 320 and then 40, and the fourth is refused because 40 is below the
// price of 280.
TEST_F(BoardTest, AnArmedBuyButtonBuysOneItemPerTap) {
  SetVip(game::TypeBenefit::DecreaseCoinBuyItem, 20);
  game::Data_MoneyGame::SetZulon(600);
  const int stock = game::Data_Item::GetNumberItem(1);
  Open();
  Tap("BtnItem1");
  auto* label = On<game::TextInObj>("BtnBuyItem/Text");
  EXPECT_EQ(label->GetTex(), "280");
  Tap("BtnBuyItem");
  EXPECT_EQ(label->GetTex(), game::Tex::Buy() + ": 280");
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 600);
  Tap("BtnBuyItem");
  Tap("BtnBuyItem");
  EXPECT_EQ(game::Data_Item::GetNumberItem(1), stock + 2) << "arm, pay, pay";
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 40);
  Tap("BtnBuyItem");
  EXPECT_EQ(game::Data_Item::GetNumberItem(1), stock + 2) << "refused: stock unchanged";
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 40);
}

TEST_F(BoardTest, KindsAndItemsNamedNullAreLockedBlackAndCannotBeTapped) {
  engine::Transform* board = engine::Engine::Find("UISelectBeginPlay")->transform->Find("Board");
  // Makes the least a board button needs here: a 3D box to tap and a child with a picture to
  // colour. The buttons are added before the board opens, so that it finds them like its own.
  auto make = [board](const std::string& name) {
    GameObject* b = GameObject::Create(name);
    b->transform->SetParent(board, false);
    b->AddComponent<engine::BoxCollider>();
    GameObject* picture = GameObject::Create("Picture");
    picture->transform->SetParent(b->transform, false);
    return std::make_pair(b, picture->AddComponent<engine::SpriteRenderer>());
  };
  auto [tower, towerPicture] = make("BtnCannon11");
  auto* t = tower->AddComponent<ObjButtonOnBoardCannon>();
  t->indexObjToGetData = 11;
  // The state is stored under this id, so the checks below read it back by the same text.
  t->idSetStateObj = "Cannon11";
  t->arr_srToChangColor.emplace_back(towerPicture);
  auto [item, itemPicture] = make("BtnItem9");
  auto* i = item->AddComponent<ObjButtonOnBoardItem>();
  i->indexObjToGetData = 9;
  i->idSetStateObj = "Item9";
  i->arr_srToChangColor.emplace_back(itemPicture);
  Open();
  for (const auto& [obj, picture, id] : {std::make_tuple(tower, towerPicture, std::string("Cannon11")),
                                         std::make_tuple(item, itemPicture, std::string("Item9"))}) {
    EXPECT_FALSE(obj->GetComponent<engine::BoxCollider>()->Enabled()) << id;
    EXPECT_EQ(State(id), "typeLock") << id;
    EXPECT_EQ(picture->GetColor(), engine::Color::Black()) << id;
  }
}

TEST_F(BoardTest, TheBoughtItemFliesToItsSlotIconOrElseToItsButton) {
  game::Data_MoneyGame::SetZulon(100000);
  auto* buy = On<ObjButtonBuyItemChoosed>("BtnBuyItem");
  GameObject* efx2 = GameObject::Create("EfxBuy2");
  GameObject* efx3 = GameObject::Create("EfxBuy3");
  efx2->SetActive(false);
  efx3->SetActive(false);
  buy->objAppearWhenBuy2 = efx2;
  buy->objAppearWhenBuy3 = efx3;
  GameObject* flyer = GameObject::Create("Flyer");
  // With a single flyer the index has to wrap round to 0 after each flight.
  buy->arrMoveScript = {flyer->AddComponent<game::MoveObjToPos>()};
  Open();
  // Item 2 stays on the board: the flight goes to its button.
  Tap("BtnItem2");
  EXPECT_EQ(Settings::GetInt("idItemBtnOnToPlay0", -1), 2);
  // Taking the item out of its slot leaves it selected, so the purchase below is still for item 2,
  // now without a slot icon to fly to.
  Tap("ListOnToPlayItem/Slots/BtnOnToPlayItem", 30);
  EXPECT_EQ(Settings::GetInt("idItemBtnOnToPlay0", -1), -1) << "taken out again";
  Tap("BtnBuyItem");
  Tap("BtnBuyItem");
  EXPECT_EQ(buy->traTargetMove.Get(), efx2->transform);
  // The effect object becomes a child of the item's button.
  EXPECT_EQ(efx2->transform->Parent(), On<engine::Transform>("BtnItem2"));
  // Item 1 in a slot: to the slot's icon, and the slot's count rises.
  Tap("BtnItem1");
  const int stock = game::Data_Item::GetNumberItem(1);
  Tap("BtnBuyItem");
  // Choosing another item has disarmed the button: the first of these taps arms it again and the
  // second pays, so the stock rises by one and not by two.
  Tap("BtnBuyItem");
  EXPECT_EQ(buy->traTargetMove.Get(), efx3->transform);
  EXPECT_TRUE(efx3->ActiveSelf());
  EXPECT_EQ(On<game::TextInObj>("ListOnToPlayItem/Slots/BtnOnToPlayItem/Number")->GetTex(), std::to_string(stock + 1));
  EXPECT_EQ(buy->indexObjMove, 0) << "one flyer, used in turn";
}

}  // namespace
