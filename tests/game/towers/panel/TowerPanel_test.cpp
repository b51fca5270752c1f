/*
 * Drives a panel built by the game's own scene builder against a single placed tower and checks
 * what a player would notice: the slide in and out, label texts, live and dead buttons, and the
 * side of the screen the board takes. The fixture places the tower and fetches the panel's
 * components; a test then selects the tower, gives orders through the button component and reads
 * the outcome from the display component or the tower's data. Labels and buttons are read after at
 * least one frame has followed the change. Money, time scale and the current selection are static
 * state, shared by test, panel and tower.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "TowerBattleWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/battle/input/CheckClickDownBtnWhenPlayGame.h"
#include "game/scenes/TowerPanelScene.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/panel/Cannon_DisplayInformaiton_Common.h"
#include "game/towers/panel/Cannon_UI_Button_Common.h"
#include "game/towers/panel/Cannon_UI_Control_Common.h"
#include "game/towers/panel/InfoCannonChoosed.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

using engine::GameObject;
using game::InfoCannonChoosed;
using namespace game::Cannon;

namespace {

class TowerPanelTest : public TowerBattleWorld {
 protected:
  // The panel is built before the tower is placed, and the closing frame gives both an update
  // before a test looks at them.
  void SetUp() override {
    TowerBattleWorld::SetUp();
    panel = game::TowerPanelScene::BuildTowerPanel();
    display = panel->GetComponent<Cannon_DisplayInformaiton_Common>();
    buttons = panel->GetComponent<Cannon_UI_Button_Common>();
    ui = panel->GetComponent<Cannon_UI_Control_Common>();
    tower = Place(1);
    data = tower->GetComponent<Cannon_Data_InObj>();
    Frame();
  }
  // Forty frames are enough for the slide to end: the first test asserts IsNearestPosTarget()
  // straight after this call. A slower slide needs a larger count here.
  void Select() {
    tower->GetComponent<Cannon_Control_Base>()->ChooseThisCannon();
    Frames(40);
  }
  // The sliding object itself. Its active flag is how the tests tell that the panel is in, or has
  // completely slid out.
  GameObject* Board() const { return ui->moveBoardUI->gameObject; }
  // A label is the child of its button, and the collider that takes the press sits on that parent.
  // Pass only labels whose parent carries a Collider2D.
  static bool ButtonOn(const engine::Handle<game::TextInObj>& label) {
    return label->transform->Parent()->gameObject->GetComponent<engine::Collider2D>()->Enabled();
  }

  GameObject* panel = nullptr;
  Cannon_DisplayInformaiton_Common* display = nullptr;
  Cannon_UI_Button_Common* buttons = nullptr;
  Cannon_UI_Control_Common* ui = nullptr;
  GameObject* tower = nullptr;
  Cannon_Data_InObj* data = nullptr;
};

TEST_F(TowerPanelTest, ASelectionSlidesThePanelInAndItsEndSlidesItOut) {
  EXPECT_FALSE(Board()->ActiveSelf());
  Select();
  EXPECT_TRUE(Board()->ActiveSelf());
  EXPECT_TRUE(ui->moveBoardUI->IsNearestPosTarget());
  EXPECT_EQ(display->cannonUI.tex_Name->GetTex(), data->GetName());
  // Selecting again while it is in does not turn it round.
  tower->GetComponent<Cannon_Control_Base>()->ChooseThisCannon();
  tower->GetComponent<Cannon_Control_Base>()->ChooseThisCannon();
  Frames(40);
  EXPECT_TRUE(ui->moveBoardUI->IsNearestPosTarget());
  InfoCannonChoosed::ResetCannonChoosed();
  // Sixty frames cover the slide out, after which the board has to be inactive, not merely off
  // screen.
  Frames(60);
  EXPECT_FALSE(Board()->ActiveSelf());
}

TEST_F(TowerPanelTest, ALabelIsWrittenOnlyWhenItsTextChanges) {
  Select();
  const std::string sell = display->cannonUI.tex_Sell->GetTex();
  EXPECT_EQ(sell, "Sell +" + std::to_string(data->GetMoneySell()) + "$");
  // Written behind the panel's back: an unchanged figure does not write it again.
  display->cannonUI.tex_Sell->SetTex("untouched");
  Frames(5);
  EXPECT_EQ(display->cannonUI.tex_Sell->GetTex(), "untouched");
  // A changed figure writes its own label only.
  display->cannonUI.tex_FixHeart->SetTex("repair");
  // Losing 300 heart changes the repair price, here to 9$, but leaves the refund alone, so the
  // planted repair text must go while the planted sell text stays. The two leading spaces belong
  // to the expected label.
  tower->GetComponent<game::Sub_Cannon>()->AddHeart(game::TypeTerrain(), -300.0f);
  Frame();
  EXPECT_EQ(display->cannonUI.tex_FixHeart->GetTex(), "  -9$");
  EXPECT_EQ(display->cannonUI.tex_Sell->GetTex(), "untouched");
}

TEST_F(TowerPanelTest, ButtonsReactOnlyWhileTheirOrderCanBeGiven) {
  Select();
  EXPECT_FALSE(ButtonOn(display->cannonUI.tex_HellFire)) << "level 0";
  EXPECT_TRUE(ButtonOn(display->cannonUI.tex_UpLevel));
  game::Data_MoneyGame::SetMoney(0);
  Frame();
  EXPECT_FALSE(ButtonOn(display->cannonUI.tex_UpLevel)) << "too little money";
  EXPECT_TRUE(ButtonOn(display->cannonUI.tex_FixHeart)) << "the repair button is never disabled";
  // Setting the level by hand and then finishing the upgrade skips its price and its waiting time.
  // Money is still 0, so the hell fire button has to come on without regard to it.
  tower->GetComponent<game::Sub_Cannon>()->Setlevel(1);
  tower->GetComponent<Cannon_Control_Base>()->UplevelFinish();
  Frame();
  EXPECT_TRUE(ButtonOn(display->cannonUI.tex_HellFire)) << "charged at level 1";
  buttons->ChooseHellFire();
  Frame();
  EXPECT_FALSE(ButtonOn(display->cannonUI.tex_HellFire));
  EXPECT_EQ(display->cannonUI.tex_HellFire->GetTex(), "HellFiring");
  EXPECT_EQ(display->Shown().factorColour, PanelFactorColour::hellfire);
}

TEST_F(TowerPanelTest, UpNowOnlyAtFullBattleSpeed) {
  Select();
  // One button carries two orders: the first press starts the upgrade, a press while it runs pays
  // to finish it at once. Money is read after the first press, so the comparison below measures
  // the second payment alone.
  buttons->ChooseUpLevel();
  ASSERT_TRUE(data->GetIsUpLeveling());
  Frames(20);
  const int money = Money();
  engine::Time::SetTimeScale(0.2f);
  buttons->ChooseUpLevel();
  EXPECT_EQ(Money(), money) << "not while slowed";
  engine::Time::SetTimeScale(1.0f);
  buttons->ChooseUpLevel();
  EXPECT_LT(Money(), money);
}

TEST_F(TowerPanelTest, TheTerrainFacesFollowTheFilter) {
  Select();
  Cannon_UI_ObjComponent& u = display->cannonUI;
  EXPECT_TRUE(u.objLandParent->ActiveSelf());
  EXPECT_FALSE(u.objFlyParent->ActiveSelf()) << "kind 1 at level 0 reaches no flyers";
  EXPECT_TRUE(u.objLandOn->gameObject->ActiveSelf());
  EXPECT_FALSE(u.objLandOff->gameObject->ActiveSelf());
  // The on and off faces are two separate objects, so both are checked before and after the order;
  // looking at one would let both show together.
  buttons->ChooseTargetLandOff();
  Frame();
  EXPECT_FALSE(u.objLandOn->gameObject->ActiveSelf());
  EXPECT_TRUE(u.objLandOff->gameObject->ActiveSelf());
  // An active object can still hold a disabled component, which ActiveSelf() does not reveal.
  EXPECT_TRUE(u.objLandOff->Enabled());
}

TEST_F(TowerPanelTest, TheMoveButtonSlidesThePanelOutAndShowsTheCancelButton) {
  Select();
  buttons->ChooseMoveCannon();
  Frame();
  EXPECT_TRUE(data->isChangePosition);
  EXPECT_TRUE(display->cannonUI.objBtnCancelPos->ActiveSelf());
  EXPECT_TRUE(game::CheckClickDownBtnWhenPlayGame::isChangPosCannon);
  Frames(60);
  EXPECT_FALSE(Board()->ActiveSelf());
  // Taking the tower away in mid-move must also withdraw the cancel button and clear the static
  // flag, which would otherwise outlast the move it stands for.
  tower->GetComponent<Cannon_Control_Base>()->OffThisCannon();
  Frame();
  EXPECT_FALSE(display->cannonUI.objBtnCancelPos->ActiveSelf());
  EXPECT_FALSE(game::CheckClickDownBtnWhenPlayGame::isChangPosCannon);
}

TEST_F(TowerPanelTest, SellFromThePanelPaysTheRefundAndEndsTheSelection) {
  Select();
  // Both figures are read before the order, so the expected sum does not depend on what the sale
  // does to the tower's data.
  const int money = Money();
  const int refund = data->GetMoneySell();
  buttons->ChooseSell();
  EXPECT_EQ(Money(), money + refund);
  EXPECT_FALSE(InfoCannonChoosed::objCannonChoosed);
  Frames(60);
  EXPECT_FALSE(Board()->ActiveSelf());
}

// The board opens on the half of the screen away from its tower and leaves the tower clear;
// a tower on the other half brings it in from the other edge.
TEST_F(TowerPanelTest, ThePanelOpensAwayFromItsTowerAndLeavesItInView) {
  auto clear = [&](const char* where) {
    const float boardX = Board()->transform->Position().x;
    const float towerX = tower->transform->Position().x;
    // The product is negative just when the two x values lie on different sides of 0: a board at
    // -5 and a tower at 3 give -15, while -5 and -3 give 15.
    EXPECT_LT(boardX * towerX, 0.0f) << where << ": on the other half";
    EXPECT_GT(std::abs(boardX - towerX), 2.3f + 0.5f) << where << ": the tower is not under the board";
  };
  // The first half of the test rests on the place the tower gets by default, so a tower on the
  // left stops it here.
  ASSERT_GT(tower->transform->Position().x, 0.0f);
  Select();
  ASSERT_TRUE(ui->moveBoardUI->IsNearestPosTarget());
  clear("right-hand tower");
  // The tower changes sides while the panel is still in, with no deselection between, so the board
  // has to leave one edge and settle at the other within a single Select().
  tower->transform->SetPosition({-5, 0, 5});
  Select();
  EXPECT_TRUE(Board()->ActiveSelf());
  EXPECT_TRUE(ui->moveBoardUI->IsNearestPosTarget());
  clear("left-hand tower");
  InfoCannonChoosed::ResetCannonChoosed();
  Frames(60);
  EXPECT_FALSE(Board()->ActiveSelf()) << "slid out to its own edge";
}

// Relative luminance of a screen colour.
float Luminance(const engine::Color& c) {
  // Undoes the sRGB curve, which is linear near black and a power above it; components are
  // expected in 0 to 1. Black yields 0 and white 1.
  auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// Too little money: the upgrade still shows its price, in a colour that stands out from
// its button, at a size that reads.
TEST_F(TowerPanelTest, AnUnaffordableUpgradeShowsItsPricePlainly) {
  Select();
  game::Data_MoneyGame::SetMoney(0);
  Frame();
  game::TextInObj* label = display->cannonUI.tex_UpLevel.Get();
  ASSERT_FALSE(ButtonOn(display->cannonUI.tex_UpLevel));
  EXPECT_NE(label->GetTex().find('$'), std::string::npos) << label->GetTex();
  const auto* text = label->GetComponent<engine::TextMesh>();
  const auto* face = label->transform->Parent()->Find("Face")->gameObject->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(text && face);
  const float a = Luminance(text->GetColor()), b = Luminance(face->GetColor());
  // The WCAG contrast ratio, lighter over darker, so it does not matter which of the two is the
  // text. It runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white; 4.5 is the
  // WCAG AA minimum for normal text.
  EXPECT_GE((std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f), 4.5f) << "contrast with the button";
  EXPECT_GE(text->CharacterSize(), 0.2f);
  for (const auto& figure : {display->cannonUI.tex_Damage, display->cannonUI.tex_Speed, display->cannonUI.tex_Ranger})
    EXPECT_GE(figure->GetComponent<engine::TextMesh>()->CharacterSize(), 0.2f);
}

}  // namespace
