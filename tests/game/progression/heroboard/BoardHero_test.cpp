/*
 * Taps through the hero board on the map screen and checks the labels, the stored hero data and
 * the money that result. Two heroes matter throughout: the one shown, which the main button, level
 * up and upgrade rows act on, and the one in use, which goes into battle. Tests read both from
 * Sub_DataHero and read what is drawn from ControlBoardHero and its views. The map screen must be
 * open before the board, and data set up for a test is mostly written before either. Frames are
 * run where a popup or the level bar needs time to settle.
 */
#include "game/progression/heroboard/BoardHero.h"

#include <filesystem>
#include <memory>
#include <string>

#include "MapScreenWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Payments.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Settings.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/startup/Test_Morvane3.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Data_Hero_Parent.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/battle/DataHeroInObj.h"
#include "game/heroes/data/Sub_DataHero.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/VipManager.h"
#include "game/progression/heroboard/CheckHeroUpStatic.h"
#include "game/progression/offers/DataProducts.h"
#include "game/progression/offers/InAppPurchase.h"
#include "game/progression/shop/Sub_Shop.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;
using game::ControlClickPobup;
using game::Data_Hero_Parent;
using game::Data_MapExpStar;
using game::Data_MoneyGame;
using game::Sub_DataHero;
using game::TypePobup;
using namespace game::BoardHero;

// The map screen as the game builds it; the board is tapped as a player taps it.
class BoardHeroTest : public MapScreenWorld {
 protected:
  void SetUp() override {
    MapScreenWorld::SetUp();
    // Hero six is sold through a store offer, so the purchase side has to be up before the board
    // asks for its price.
    game::InAppPurchase::SetUp();
    // The portrait list is static, so entries from an earlier test would last into this one and
    // upset the count of six.
    Sub_DataHero::lisSprHero.clear();
    game::CheckHeroUpStatic::isHeroUped = false;
  }
  void TearDown() override {
    // Cleared while the world is still up, because the static list outlives it.
    Sub_DataHero::lisSprHero.clear();
    MapScreenWorld::TearDown();
  }
  void OpenBoard() {
    Tap(Engine::Find("BtnHero"));
    Frames(40);
    // The flag is read after 40 frames, when the board has opened. A failure here ends the helper
    // but not the test that called it.
    ASSERT_TRUE(Control()->isBoardOn);
  }
  static GameObject* Board(const std::string& path) { return Find("Sub_BoardHero", "BoardHero/" + path); }
  static GameObject* HeroButton(int k) { return Board("BoardSelect/BtnHero" + std::to_string(k)); }
  static GameObject* MainButton() { return Board("BoardSelect/BtnState"); }
  static GameObject* Row(int row) { return Board("BoardInfo/Row" + std::to_string(row)); }
  // Fetched at each call and not kept, so it follows the current board. State and MainLabel go
  // through it unchecked and need the map screen open.
  static ControlBoardHero* Control() { return ControlBoardHero::instan.Get(); }
  static UIBtnStateHero* State() { return Control()->uiBtnState.Get(); }
  static std::string MainLabel() { return State()->texBtn->GetTex(); }
  void TapUp(int row) { Tap(Find("Sub_BoardHero", "BoardHero/BoardInfo/Row" + std::to_string(row) + "/BtnUp")); }
  void TapLevelUp() { Tap(Board("BoardInfo/BtnUpLevel")); }
  void TapReset() { Tap(Board("BoardInfo/BtnReset")); }
  void Shoot(const std::string& name) {
    // One more frame is drawn first, so that the picture shows the state after the last tap and
    // not the one before it.
    Frame();
    const auto dir = std::filesystem::current_path() / "heroboard_screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), engine::Screen::Width(),
                                                engine::Screen::Height(), (dir / name).string()));
  }
  static void SetLevel(int hero, int level) {
    // Writes the level straight to the store, without the Exp cost or the upgrade point of a real
    // level up.
    Data_Hero_Parent::SetStored(Data_Hero_Parent::kKeyLevelHero, hero, level);
  }

};

TEST_F(BoardHeroTest, TapsShowAHeroPutAnOwnedOneInUseAndBuyInTwoTaps) {
  OpenMapScreen();
  OpenBoard();
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Herro);
  EXPECT_EQ(Sub_DataHero::GetIndexHeroChoosed(), 1);
  EXPECT_EQ(MainLabel(), "OK");
  ASSERT_EQ(Sub_DataHero::lisSprHero.size(), 6u);

  Tap(HeroButton(2));
  // Showing a hero does not need owning it; only the main button's label tells that this one is
  // for sale.
  EXPECT_EQ(Sub_DataHero::GetIndexHeroChoosed(), 2);
  EXPECT_EQ(MainLabel(), "BUY 12000");
  EXPECT_FALSE(Control()->boxBtnUpDamage->Enabled()) << "a hero for sale cannot be upgraded";
  Shoot("hero_for_sale.png");

  // A first tap only arms; a tap on another hero in between disarms.
  Data_MoneyGame::SetZulon(12000);
  Tap(MainButton());
  EXPECT_EQ(State()->indexClick, 1);
  EXPECT_TRUE(State()->objStateUnlockPrepare->ActiveSelf());
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 12000);
  Tap(HeroButton(3));
  Tap(HeroButton(2));
  // Hero 2 was armed before the detour to hero 3, and coming back to it must not find the first
  // tap still counted.
  EXPECT_EQ(State()->indexClick, 0);
  // Arms again from zero, and the second tap pays: 12000 held less 12000 leaves 0.
  Tap(MainButton());
  Tap(MainButton());
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 0) << "exactly the price is enough";
  EXPECT_TRUE(Sub_DataHero::GetDataHero(2).GetIsBuyThisHero());
  EXPECT_EQ(MainLabel(), "SELECT");
  EXPECT_TRUE(Control()->boxBtnUpDamage->Enabled());
  // The for-sale mark sits on the hero's own button, apart from the main button, so it has to go
  // as well.
  GameObject* forSale = HeroButton(2)->GetComponent<BtnChooseHero>()->objStateBuy.Get();
  ASSERT_NE(forSale, nullptr);
  EXPECT_FALSE(forSale->ActiveSelf());

  // A second tap on the shown owned hero puts it in use; on the hero in use, nothing.
  Tap(HeroButton(2));
  EXPECT_EQ(Sub_DataHero::GetIndexHeroUse(), 2);
  EXPECT_EQ(MainLabel(), "OK");
  Tap(HeroButton(2));
  EXPECT_EQ(Sub_DataHero::GetIndexHeroUse(), 2);
  Shoot("hero_owned.png");

  // One Zulon short: nothing bought, the Zulon shop opens.
  Tap(HeroButton(3));
  // Hero 3 costs 30000, so this is the largest amount that must still be refused.
  Data_MoneyGame::SetZulon(29999);
  Tap(MainButton());
  Tap(MainButton());
  Frames(30);
  EXPECT_FALSE(Sub_DataHero::GetDataHero(3).GetIsBuyThisHero());
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 29999);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Shop);
}

TEST_F(BoardHeroTest, TheBuyLabelShowsTheVipPriceAndHeroSixItsOffer) {
  // These points take a tenth off the price: 12000 - 1200 = 10800.
  game::VipManager::SetVipPoint(600);
  OpenMapScreen();
  OpenBoard();
  Tap(HeroButton(2));
  EXPECT_EQ(MainLabel(), "BUY 10800");
  // Holding just the reduced price and ending at 0 shows that the sum charged is the one on the
  // label.
  Data_MoneyGame::SetZulon(10800);
  Tap(MainButton());
  Tap(MainButton());
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 0);
  Tap(HeroButton(6));
  EXPECT_EQ(MainLabel(), "BUY $4.99");
  // Hero six is priced in real money, so the Zulon sign next to the label has to go.
  EXPECT_FALSE(State()->objZulon->ActiveSelf());
}

TEST_F(BoardHeroTest, HeroSixComesOnlyWithAnApprovedOfferAndIsRestored) {
  OpenMapScreen();
  OpenBoard();
  Tap(HeroButton(6));
  Tap(MainButton());
  Tap(MainButton());
  GameObject* testBoard = Find("BoardTestPurchase", "Board");
  // The second tap brings up the test store's own board, which waits for an answer; nothing is
  // granted until then.
  ASSERT_TRUE(testBoard->ActiveSelf());
  Tap(Find("BoardTestPurchase", "Board/BtnRefuse"));
  EXPECT_FALSE(Sub_DataHero::GetDataHero(6).GetIsBuyThisHero());
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Herro);
  // After the refusal the hero is still for sale, and the same two taps ask the store again.
  Tap(MainButton());
  Tap(MainButton());
  Tap(Find("BoardTestPurchase", "Board/BtnApprove"));
  EXPECT_TRUE(Sub_DataHero::GetDataHero(6).GetIsBuyThisHero());
  EXPECT_EQ(MainLabel(), "SELECT");
  EXPECT_TRUE(State()->objStateUnlockFinish->ActiveSelf());
  // Lost on this install, given back by the store's restore.
  Data_Hero_Parent::SetStored(Data_Hero_Parent::kKeyCanUseHero, 6, 0);
  // Only the local flag was cleared, while the store still knows the purchase. Restore returns how
  // many entitlements it gave back, here the one hero.
  EXPECT_EQ(game::InAppPurchase::Restore(), 1);
  EXPECT_TRUE(Sub_DataHero::GetDataHero(6).GetIsBuyThisHero());
}

TEST_F(BoardHeroTest, LevelUpSpendsTheSharedExpBelowThirty) {
  // One level below the top, so a single level up reaches the limit of 30.
  SetLevel(1, 29);
  OpenMapScreen();
  OpenBoard();
  const int need = Sub_DataHero::GetIntityHero().expToUp;
  Data_MapExpStar::SetExp(need);
  // Read before the level up, which adds one point to whatever the hero already has.
  const int points = Sub_DataHero::GetNumberToUpDate();
  TapLevelUp();
  EXPECT_EQ(Sub_DataHero::GetLevelHero(), 30);
  EXPECT_EQ(Data_MapExpStar::GetExp(), 0) << "exactly enough";
  EXPECT_EQ(Sub_DataHero::GetNumberToUpDate(), points + 1);
  // The stored level changes at once, but the labels are read after the bar has had time to
  // finish.
  Frames(30);
  EXPECT_EQ(Control()->uiLevel->texLevel->GetTex(), "Max");
  EXPECT_EQ(Control()->uiLevel->texExp->GetTex(), "");
  // With plenty of Exp at hand, a refusal here comes from the level limit and not from the cost.
  Data_MapExpStar::SetExp(100000);
  TapLevelUp();
  EXPECT_EQ(Sub_DataHero::GetLevelHero(), 30);
  EXPECT_EQ(Data_MapExpStar::GetExp(), 100000);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Herro) << "no shop at the top level";
  Shoot("hero_max.png");
}

TEST_F(BoardHeroTest, LevelUpTakesWhatIsStillNeededAndAnimatesTheBar) {
  OpenMapScreen();
  OpenBoard();
  const int need = Sub_DataHero::GetIntityHero().expToUp;
  // The test puts 40 Exp into the bar next, which must not fill it.
  ASSERT_GT(need, 40);
  Sub_DataHero::GetDataHeroScript().SetExpCurrent(40);
  // The Exp was written behind the board's back, so the board has to be told to read it again.
  Control()->RefreshAll();
  EXPECT_EQ(Control()->uiLevel->texExp->GetTex(), "40/" + std::to_string(need));
  EXPECT_EQ(Control()->uiLevel->texExpNeed->GetTex(), std::to_string(need - 40));
  // One short: refused and the Exp shop opens.
  Data_MapExpStar::SetExp(need - 41);
  // If a level needed 100, for example, 60 would be missing and 59 at hand.
  TapLevelUp();
  EXPECT_EQ(Sub_DataHero::GetLevelHero(), 1);
  Frames(30);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Shop);
  // The shop lies on top of the hero board and has to be gone before the next tap can reach the
  // level button.
  game::Sub_Shop::OffShop();
  Frames(40);
  // Seven more than is missing: the 40 already in the bar count, so exactly 7 stay in the shared
  // Exp.
  Data_MapExpStar::SetExp(need - 40 + 7);
  TapLevelUp();
  EXPECT_EQ(Sub_DataHero::GetLevelHero(), 2);
  EXPECT_EQ(Data_MapExpStar::GetExp(), 7);
  EXPECT_EQ(Sub_DataHero::GetDataHeroScript().GetExpCurrent(), 0);
  EXPECT_TRUE(Control()->uiLevel->IsAnimating());
  Frames(30);
  EXPECT_FALSE(Control()->uiLevel->IsAnimating());
  EXPECT_EQ(Control()->uiLevel->texLevel->GetTex(), "2");
  EXPECT_EQ(Control()->uiLevel->texExp->GetTex(), "0/" + std::to_string(Sub_DataHero::GetIntityHero().expToUp));
  // The bar's length is its x scale, so a level just begun, with no Exp in it, shows as 0.
  EXPECT_FLOAT_EQ(Control()->uiLevel->traLevel->LocalScale().x, 0.0f);
}

TEST_F(BoardHeroTest, PointsRaiseEachRowToTenAndResetGivesThemBack) {
  OpenMapScreen();
  OpenBoard();
  Sub_DataHero::AddNumberToUpDate(14);
  // The test spends 10 + 1 + 2 = 13 points, so the 14 just added are enough whatever the hero
  // starts with, and some are left when row 0 refuses.
  const int points = Sub_DataHero::GetNumberToUpDate();
  for (int i = 0; i < 11; ++i) TapUp(0);
  EXPECT_EQ(Sub_DataHero::GetLevelDamageHero(), 10) << "the eleventh tap is refused with points left";
  EXPECT_EQ(Sub_DataHero::GetNumberToUpDate(), points - 10);
  TapUp(1);
  TapUp(2);
  TapUp(2);
  EXPECT_EQ(Sub_DataHero::GetLevelDamageSkill1(), 1);
  EXPECT_EQ(Sub_DataHero::GetLevelDamageSkill2(), 2);
  EXPECT_EQ(Control()->uiNumber->texNumberToUp->GetTex(), std::to_string(points - 13));
  // The rows light their first n steps.
  UICommondBoardHero* common = UICommondBoardHero::instan.Get();
  auto* steps = Row(2)->GetComponent<DisplayLisStepUp>();
  // The list counts from 0: at level 2 the entries 0 and 1 are lit, and entry 2 is the first one
  // off.
  EXPECT_EQ(steps->lisStep[1]->GetSprite(), common->sprStepOn);
  EXPECT_EQ(steps->lisStep[2]->GetSprite(), common->sprStepOff);
  TapReset();
  // Reset sets the count to the hero's level and does not add up what was spent, so the 14 extra
  // points are gone too.
  EXPECT_EQ(Sub_DataHero::GetNumberToUpDate(), Sub_DataHero::GetLevelHero());
  EXPECT_EQ(Sub_DataHero::GetLevelDamageHero(), 0);
  EXPECT_EQ(Sub_DataHero::GetLevelDamageSkill2(), 0);
  // With nothing to reset it still sets the points to the level.
  Sub_DataHero::AddNumberToUpDate(5);
  TapReset();
  EXPECT_EQ(Sub_DataHero::GetNumberToUpDate(), Sub_DataHero::GetLevelHero());
  // With no point left every row refuses.
  Sub_DataHero::AddNumberToUpDate(-Sub_DataHero::GetNumberToUpDate());
  TapUp(1);
  EXPECT_EQ(Sub_DataHero::GetLevelDamageSkill1(), 0);
}

TEST_F(BoardHeroTest, RowLabelsAndTheSkillBoardShowTheShownHerosFigures) {
  OpenMapScreen();
  OpenBoard();
  const Data_Hero_Parent& h1 = Sub_DataHero::GetDataHero(1);
  // Rounds with the game's own rule before cutting to a whole number, so that the expected text
  // matches the row labels.
  const auto dmg = [](float v) { return std::to_string(static_cast<int>(Data_Hero_Parent::RoundDamage(v))); };
  auto label = [](int row) { return Control()->uiNumber->rows[static_cast<size_t>(row)].texDamage->GetTex(); };
  EXPECT_EQ(label(0), "Damage: " + dmg(h1.GetDamageHero() * game::Test_Morvane3::rateDamageHero));
  EXPECT_EQ(label(1), "Damage: " + dmg(h1.GetDamageSkill1() * game::Test_Morvane3::rateDamageSkill));
  // `rfind` with position 0 matches only at the start, so this asks whether the label begins with
  // the text.
  EXPECT_EQ(label(2).rfind("Damage: x", 0), 0u) << "hero 1's second skill shows its factor: " << label(2);
  EXPECT_EQ(label(2).substr(label(2).size() - 4), " dmg");
  Tap(HeroButton(3));
  const Data_Hero_Parent& h3 = Sub_DataHero::GetDataHero(3);
  // Unlike hero 1, hero 3 shows a plain damage figure for the second skill, so the same row
  // changes its form with the hero.
  EXPECT_EQ(label(2), "Damage: " + dmg(h3.GetDamageSkill2() * game::Test_Morvane3::rateDamageSkill));

  Tap(Find("Sub_BoardHero", "BoardHero/BoardInfo/Row1/Picture"));
  Frames(20);
  Sub_ShowInfoDetailSkill* info = Sub_ShowInfoDetailSkill::instan.Get();
  ASSERT_TRUE(info->isShown);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardInfoSkillHero);
  // Row 1 stands for the first skill, hence index 1; row 0 is the normal attack.
  const game::IntitySkillHero skill = Sub_DataHero::GetIntitySkill(1);
  // This figure is cut to a whole number directly, without the RoundDamage step of the row labels.
  EXPECT_EQ(info->texDamage->GetTex(),
            "Damage: " + std::to_string(static_cast<int>(skill.damageSkill * game::Test_Morvane3::rateDamageSkill)));
  EXPECT_EQ(info->texTime->GetTex().rfind("Time Load: ", 0), 0u);
  EXPECT_EQ(info->texTime->GetTex().back(), 's');
  // Hero and row are used as indices from 0 here: hero 3 is entry 2, its first skill entry 1, and
  // the name comes first in that.
  EXPECT_EQ(info->texName->GetTex(), game::Tex::lisInforSkillHero()[2][1][0]);
  Shoot("hero_skill_board.png");
  // A tap on the hero board under it reaches nothing there.
  Tap(HeroButton(4));
  Frames(20);
  // Had the tap gone through, hero 4 would be shown now.
  EXPECT_EQ(Sub_DataHero::GetIndexHeroChoosed(), 3);
  EXPECT_FALSE(info->isShown) << "a tap outside closes it";
  Tap(Find("Sub_BoardHero", "BoardHero/BoardInfo/Row0/Picture"));
  Frames(20);
  // The normal attack has no loading time, so the line is left empty.
  EXPECT_EQ(info->texTime->GetTex(), "");
  EXPECT_EQ(info->texDamage->GetTex(),
            "Damage: " + std::to_string(static_cast<int>(Sub_DataHero::GetIntityHero().damageNormal *
                                                         game::Test_Morvane3::rateDamageHero)));
}

TEST_F(BoardHeroTest, TheFirstOpeningSwitchesHeroesAndLaterOnesShowTheHeroInUse) {
  Data_Hero_Parent::SetStored(Data_Hero_Parent::kKeyCanUseHero, 2, 1);
  // Hero 2 is made owned and in use before the screen is built, so the board has something other
  // than the default hero 1 to open on.
  Sub_DataHero::SetIndexHeroUsing(2);
  OpenMapScreen();
  // The default of -1 tells a key that was never written from one that holds 0.
  EXPECT_EQ(engine::Settings::GetInt(ControlBoardHero::kKeyBoardHeroOnFirst, -1), -1);
  OpenBoard();
  EXPECT_EQ(engine::Settings::GetInt(ControlBoardHero::kKeyBoardHeroOnFirst, -1), 1);
  EXPECT_EQ(Sub_DataHero::GetIndexHeroChoosed(), 2);
  EXPECT_EQ(MainLabel(), "OK");
  Tap(HeroButton(4));
  Tap(Board("BoardInfo/BtnOff"));
  Frames(40);
  EXPECT_FALSE(Control()->isBoardOn);
  EXPECT_EQ(Sub_DataHero::GetIndexHeroChoosed(), 4) << "closing keeps the shown hero";
  EXPECT_FALSE(Board("BoardSelect")->ActiveInHierarchy());
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  OpenBoard();
  // Hero 4 was shown at closing, but a new opening goes back to the hero in use.
  EXPECT_EQ(Sub_DataHero::GetIndexHeroChoosed(), 2);
  // The ok state closes the board.
  Tap(MainButton());
  Frames(40);
  EXPECT_FALSE(Control()->isBoardOn);
}

TEST_F(BoardHeroTest, TheBadgeTellsOfABattleLevelUpAndPortraitsFollowTheHeroInUse) {
  game::CheckHeroUpStatic::isHeroUped = true;
  Data_Hero_Parent::SetStored(Data_Hero_Parent::kKeyCanUseHero, 5, 1);
  OpenMapScreen();
  GameObject* badge = Find("BtnHero", "Notice");
  EXPECT_TRUE(badge->ActiveSelf());
  // The map screen uses the flag up when it lights the badge; from then on the badge alone carries
  // the news until the board opens.
  EXPECT_FALSE(game::CheckHeroUpStatic::isHeroUped);
  auto* portrait = Engine::Find("BtnHero")->GetComponent<ChangeSprHeroUse>();
  // The list counts from 0, so hero 1's portrait is entry 0 and hero 5's, checked below, entry 4.
  EXPECT_EQ(portrait->srHero->GetSprite(), Sub_DataHero::lisSprHero[0]);
  OpenBoard();
  EXPECT_FALSE(badge->ActiveSelf());
  Tap(HeroButton(5));
  // The first tap only shows hero 5; this second one puts it in use, as it is owned.
  Tap(HeroButton(5));
  EXPECT_EQ(Sub_DataHero::GetIndexHeroUse(), 5);
  Frames(40);
  EXPECT_EQ(portrait->srHero->GetSprite(), Sub_DataHero::lisSprHero[4]);
  // Nothing under the board takes its taps: the map's buttons stay still.
  Tap(Engine::Find("BtnBuyItem"));
  Frames(20);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Herro);
}

TEST_F(BoardHeroTest, AWalkBuysLevelsUpgradesAndTakesHeroTwoIntoTheNextBattle) {
  OpenMapScreen();
  OpenBoard();
  Data_MoneyGame::SetZulon(20000);
  Data_MapExpStar::SetExp(5000);
  Tap(HeroButton(2));
  Tap(MainButton());
  Tap(MainButton());
  ASSERT_TRUE(Sub_DataHero::GetDataHero(2).GetIsBuyThisHero());
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 8000);
  TapLevelUp();
  // Lets the bar finish its run before the next tap on the same button.
  Frames(30);
  TapLevelUp();
  Frames(30);
  EXPECT_EQ(Sub_DataHero::GetLevelHero(), 3);
  TapUp(0);
  TapUp(2);
  EXPECT_EQ(Sub_DataHero::GetLevelDamageSkill2(), 1);
  // Gives back the points spent on rows 0 and 2, so the one for row 1 below comes from a full
  // count.
  TapReset();
  EXPECT_EQ(Sub_DataHero::GetLevelDamageSkill2(), 0);
  TapUp(1);
  // The same button does two things in turn: it first puts the bought hero in use, then, showing
  // the ok state, closes the board.
  Tap(MainButton());
  EXPECT_EQ(Sub_DataHero::GetIndexHeroUse(), 2);
  Tap(MainButton());
  Frames(40);
  EXPECT_FALSE(Control()->isBoardOn);

  game::BattleDriver::BattleSetup setup = Setup(1, 1, 1);
  std::string fault;
  ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
  // The hero appears some frames after the load. The loop stops as soon as it is there and gives
  // up after 400 frames, which the next line reports.
  for (int i = 0; i < 400 && !game::Sub_Hero::instan; ++i) Frame();
  ASSERT_TRUE(game::Sub_Hero::instan);
  game::DataHeroInObj* data = game::Sub_Hero::instan->dataHero.Get();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->indexHerro, 2);
  // Level 3 is 1 plus the two level ups bought on the board, so the battle reads the same stored
  // hero.
  EXPECT_EQ(data->GetLevelHero(), 3);
}

}  // namespace
