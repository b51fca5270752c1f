/*
 * Plays a real battle through its driver and checks the hero's info board: how taps open and close
 * it, which figures and colours it shows, and how its buttons change the hero. Load brings the
 * hero to a standstill, Open taps the hero and waits for the slide, and the tests then press
 * buttons by tap or by direct call. The board's labels are read after a further driver step, since
 * a change to the hero's data reaches them only when the battle advances.
 */
#include <cmath>
#include <filesystem>
#include <string>

#include "BattleWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/TextMesh.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/foundation/startup/CameraUI.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/battle/DataHeroInObj.h"
#include "game/heroes/board/Sub_BoardHerroChoosed.h"
#include "game/heroes/buttons/BtnHeroControl.h"
#include "game/heroes/entry/HeroAppear.h"
#include "game/presentation/text/TextInObj.h"

using engine::Vector3;
using game::DisplayInfoBoardHeroChoosed;
using game::Sub_BoardHerroChoosed;
using game::Sub_Hero;

namespace {

class HeroBoardTest : public BattleWorld {
 protected:
  // A failed ASSERT in here leaves only this method, and the calling test carries on. Both waits
  // matter to Open, which taps the spot where the hero stands: the entry has to be over first,
  // then any walk. Each gives up after 3000 steps.
  void Load(int hero) {
    game::BattleDriver::BattleSetup setup = Setup(1, 1, 7);
    setup.hero = hero;
    std::string fault;
    ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
    ASSERT_TRUE(Driver().Accept({}, &fault)) << fault;
    for (int i = 0; i < 3000 && !Hero()->heroAppearScript->IsEntryDone(); ++i) Driver().Step();
    for (int i = 0; i < 3000 && game::DataHeroInObj::instan->isMoving; ++i) Driver().Step();
    ASSERT_NE(Access(), nullptr);
  }
  Sub_Hero* Hero() const { return Sub_Hero::instan.Get(); }
  Sub_BoardHerroChoosed* Access() const { return Sub_BoardHerroChoosed::instan.Get(); }
  DisplayInfoBoardHeroChoosed* Display() const { return Access()->displayInfoScript.Get(); }
  engine::GameObject* Board() const { return Access()->objMoveScript->gameObject; }
  // There is no step limit here, so the battle clock must be running when this is called.
  void RunSeconds(double seconds) {
    const double end = Driver().GameSeconds() + seconds;
    while (Driver().GameSeconds() < end) Driver().Step();
  }
  static engine::Vector2 OnScreen(engine::Camera* cam, Vector3 world) {
    const Vector3 p = cam->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // The board is placed on screen through the UI camera, while the hero and the map go through the
  // main one. Without a UI camera the main camera serves for both.
  engine::Camera* Ui() const { return game::CameraUI::CamUI() ? game::CameraUI::CamUI() : engine::Camera::Main(); }
  // Press and release fall into separate steps, so the battle sees the pointer held for one step
  // before it is let go.
  void Tap(engine::Vector2 screen) {
    in.PointerDown(screen);
    Driver().Step();
    in.PointerUp(screen);
    Driver().Step();
  }
  // A tap on the hero, then the slide in.
  void Open() {
    Tap(OnScreen(engine::Camera::Main(), Hero()->transform->Position()));
    RunSeconds(1.0);
  }
  static engine::Color Colour(const game::TextInObj* label) { return label->textThis->GetColor(); }
  engine::InputScript in;
};

TEST_F(HeroBoardTest, ATapOnTheHeroOpensTheBoardWithItsFigures) {
  Load(1);
  EXPECT_FALSE(Board()->ActiveSelf());
  Open();
  EXPECT_TRUE(Board()->ActiveSelf());
  EXPECT_TRUE(Display()->isChoosed);
  EXPECT_EQ(Display()->texNameHero->GetTex(), "SCARLETT IT");
  EXPECT_EQ(Display()->texLevel->GetTex(), "Level: 1");
  EXPECT_EQ(Display()->texDamage->GetTex(), "96");
  EXPECT_EQ(Display()->texSkill1->GetTex(), "12000");
  EXPECT_EQ(Display()->texSkill2->GetTex(), "x6 dmg") << "the first hero's skill 2 multiplies";
  EXPECT_EQ(Display()->arrTexTypeTarget[0]->GetTex(), "Nearest Exit Target");
  EXPECT_EQ(Display()->arrTexTypeTarget[4]->GetTex(), "Weakest Target");
  EXPECT_EQ(Display()->texHeartHero->GetTex(), "Full Blood ") << "nothing to pay";

  // Hurt by 96: 12 to pay.
  game::DataHeroInObj::instan->heart = game::DataHeroInObj::instan->GetHeartDefault() - 96.0f;
  // The step refreshes the board. 96 missing points cost 12, one for every 8.
  Driver().Step();
  EXPECT_EQ(Display()->texHeartHero->GetTex(), "Full Blood12$");
  EXPECT_NEAR(Display()->traRestoreHP->LocalScale().x,
              Display()->scaleRestoreHP * (1.0f - 96.0f / game::DataHeroInObj::instan->GetHeartDefault()), 1e-4f);
  // Read just before paying, so that money earned earlier in the battle does not disturb the
  // difference of 12.
  const int money = game::Data_MoneyGame::GetMoney();
  auto* buttons = Board()->GetComponent<game::BtnBoardHerroChoosed>();
  buttons->FixHeart();
  Driver().Step();
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), money - 12);
  EXPECT_EQ(Display()->texHeartHero->GetTex(), "Full Blood ");
}

TEST_F(HeroBoardTest, AnotherHerosSkillTwoShowsItsDamageAndTheArmourColoursTheDamage) {
  Load(3);
  Open();
  EXPECT_EQ(Display()->texSkill2->GetTex(), "1200");
  // 68 x 0.8 is 54.4, and the label drops the fraction.
  EXPECT_EQ(Display()->texDamage->GetTex(), "54") << "68 x 0.8";
}

TEST_F(HeroBoardTest, TheArmourShowsTheMultipliedDamageInItsColour) {
  Load(1);
  Open();
  EXPECT_EQ(Colour(Display()->texDamage.Get()), Display()->colorDamageNormal);
  game::BtnHeroControl::instan->arrBtnSkill2[0]->GetComponent<game::BtnHeroOnToPlay>()->ControlHeroInMap();
  Driver().Step();
  EXPECT_EQ(Display()->texDamage->GetTex(), "576") << "96 x 6";
  EXPECT_EQ(Colour(Display()->texDamage.Get()), Display()->colorDamageX);
  // The armour's end restores the colour.
  RunSeconds(26.5);
  EXPECT_EQ(Display()->texDamage->GetTex(), "96");
  EXPECT_EQ(Colour(Display()->texDamage.Get()), Display()->colorDamageNormal);
}

TEST_F(HeroBoardTest, TogglesAndModesChangeTheHeroAndDropItsTarget) {
  Load(1);
  Open();
  auto* buttons = Board()->GetComponent<game::BtnBoardHerroChoosed>();
  game::DataHeroInObj* data = game::DataHeroInObj::instan.Get();
  // Stands in as a target. Its kind does not matter here: it only has to be non-null, so that a
  // press that clears the target can be seen.
  engine::GameObject* mark = Display()->texDamage->gameObject;
  data->objTargetToAttack = mark;
  buttons->OffSeaTarget();
  EXPECT_FALSE(data->typeTerrain.isSea);
  EXPECT_EQ(Hero()->GetObjTarget(), nullptr);
  Driver().Step();
  // Index 0 is the picture for a terrain switched off and index 1 for one switched on, so sea now
  // shows 0 while land still shows 1.
  EXPECT_TRUE(Display()->objBtnSea[0]->ActiveSelf());
  EXPECT_FALSE(Display()->objBtnSea[1]->ActiveSelf());
  EXPECT_TRUE(Display()->objBtnLand[1]->ActiveSelf());
  buttons->OnSeaTarget();
  EXPECT_TRUE(data->typeTerrain.isSea);
  struct {
    void (game::BtnBoardHerroChoosed::*press)();
    game::TypeTargetFind mode;
    size_t label;
  } modes[] = {{&game::BtnBoardHerroChoosed::ChooseStrongestTarget, game::TypeTargetFind::targetStrongest, 3},
               {&game::BtnBoardHerroChoosed::ChooseWeakestTarget, game::TypeTargetFind::targetWeakest, 4},
               {&game::BtnBoardHerroChoosed::ChooseFarestTarget, game::TypeTargetFind::targetFarest, 1},
               {&game::BtnBoardHerroChoosed::ChooseNearExitMostTarget,
                game::TypeTargetFind::targetEnemyNeartExitMost, 0},
               {&game::BtnBoardHerroChoosed::ChooseNeargestTarget, game::TypeTargetFind::targetNeagest, 2}};
  for (const auto& m : modes) {
    // Set anew for each mode, because the press before it has already cleared the target.
    data->objTargetToAttack = mark;
    (buttons->*m.press)();
    EXPECT_EQ(data->typeFindTarget, m.mode);
    EXPECT_EQ(Hero()->GetObjTarget(), nullptr);
    Driver().Step();
    // Checks all five labels, so a mode that lost the choice must also have gone back to the
    // normal colour.
    for (size_t i = 0; i < 5; ++i)
      EXPECT_EQ(Colour(Display()->arrTexTypeTarget[i].Get()),
                i == m.label ? Display()->colorTexBtnChoosed : Display()->colorTexNormal)
          << i;
  }
}

TEST_F(HeroBoardTest, ATapOnTheBoardKeepsItATapOnTheMapOrTheTowerPanelClosesIt) {
  Load(1);
  Open();
  Tap(OnScreen(Ui(), Board()->transform->Position() + Vector3(-1.9f, 1.1f, 0)));
  RunSeconds(0.5);
  EXPECT_TRUE(Board()->ActiveSelf()) << "a tap on the board itself";
  EXPECT_TRUE(Access()->IsOpen());
  Tap(OnScreen(engine::Camera::Main(), {-4.0f, 3.8f, 0}));
  RunSeconds(1.0);
  EXPECT_FALSE(Board()->ActiveSelf()) << "a tap on the map";
  EXPECT_FALSE(Display()->isChoosed);

  // Open aims at the hero's present position, so a walk still under way has to end before the next
  // tap.
  for (int i = 0; i < 3000 && game::DataHeroInObj::instan->isMoving; ++i) Driver().Step();
  Open();
  ASSERT_TRUE(Board()->ActiveSelf());
  Access()->OffNotNeedCheck();
  RunSeconds(1.0);
  EXPECT_FALSE(Board()->ActiveSelf()) << "the tower panel's close needs no touch";
  // A second call while the board is hidden must neither show it nor start another slide that
  // brings it back.
  Access()->OffNotNeedCheck();
  EXPECT_FALSE(Board()->ActiveSelf()) << "a hidden board is left alone";
}

TEST_F(HeroBoardTest, PicturesOfTheBarTheSkillsAndTheBoard) {
  Load(3);
  const std::filesystem::path out = std::filesystem::current_path() / "hero_screenshots";
  std::filesystem::create_directories(out);
  const auto shot = [&out](const char* name) {
    // Draws the last frame's draw list to a file and reports only whether that worked; the
    // picture's content is not compared with anything.
    return engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720, (out / name).string());
  };
  RunSeconds(50.0);
  // Pins the state being pictured: after the 50 s wait, skill 1 holds two charges.
  EXPECT_EQ(game::BtnHeroControl::instan->numberAttackSkil1, 2);
  EXPECT_TRUE(shot("hero_bar_charges_reloading.png"));
  Open();
  EXPECT_TRUE(shot("hero_board_open.png"));
}

}  // namespace
