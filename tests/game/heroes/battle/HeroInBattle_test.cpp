/*
 * Plays whole battles through the battle driver and watches the hero in them: its entry, death and
 * hatching, paid and slow repairs, health bar, scripted moves and drags. Load starts a battle,
 * Enter steps it until the entry flight is over, and Aside parks the hero away from the fighting;
 * tests that need exact hit points call them in that order. Nothing moves between calls to Step,
 * so changes made in between meet the same frame. Hero and Data are reached through their shared
 * instan pointers, and times are measured in game seconds.
 */
#include <cmath>
#include <filesystem>
#include <string>

#include "BattleWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlPainter.h"
#include "game/battle/ChooseObjOnToPlayPutMap.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/foundation/startup/CameraUI.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/battle/DataHeroInObj.h"
#include "game/heroes/buttons/BtnHeroControl.h"
#include "game/heroes/damage/HeroAttacked.h"
#include "game/heroes/entry/HeroAppear.h"
#include "game/heroes/entry/HeroDie.h"
#include "game/heroes/entry/PosFirstAppearHero.h"
#include "game/heroes/movement/ChooseHero.h"
#include "game/heroes/movement/HeroCheckChoosed.h"
#include "game/heroes/movement/HeroMove.h"
#include "game/presentation/text/TextInObj.h"

using engine::Vector3;
using game::DataHeroInObj;
using game::Sub_Hero;

namespace {

// Map 1 on normal with its hero, reached as from the map screen.
class HeroInBattleTest : public BattleWorld {
 protected:
  // Hero 0 stands for a battle without a hero, so only then may Hero() be null; the default of -1
  // must still produce one. The function returns void because the ASSERT macros need that.
  void Load(int hero = -1, int level = -1) {
    game::BattleDriver::BattleSetup setup = Setup(1, 1, 7);
    setup.hero = hero;
    setup.heroLevels[0] = level;
    std::string fault;
    ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
    // An empty script, so no player steps are queued and the tests act on the hero themselves.
    ASSERT_TRUE(Driver().Accept({}, &fault)) << fault;
    if (hero != 0) {
      ASSERT_NE(Hero(), nullptr);
    }
  }
  // Out of the enemies' way, so only the test hurts it.
  void Aside() { Hero()->transform->SetPosition({-9.0f, -4.0f, 0.0f}); }
  Sub_Hero* Hero() const { return Sub_Hero::instan.Get(); }
  DataHeroInObj* Data() const { return DataHeroInObj::instan.Get(); }
  void RunSeconds(double seconds) {
    // Counts game time and stops on the first step at or past the mark, so it can overrun by up to
    // one step. Checks around a moment leave a margin for that, such as 2.9 s and 3.1 s around 3
    // s.
    const double end = Driver().GameSeconds() + seconds;
    while (Driver().GameSeconds() < end) Driver().Step();
  }
  // Until the entry flight has ended.
  void Enter() {
    // Both conditions are needed: the hero also stands still while it waits for its entry flight,
    // so not moving does not mean arrived. The cap of 3000 steps makes a hero that never arrives
    // fail the asserts below instead of looping for ever.
    for (int i = 0; i < 3000 && !(Hero()->heroAppearScript->IsEntryDone() && !Data()->isMoving); ++i) Driver().Step();
    ASSERT_TRUE(Hero()->heroAppearScript->IsEntryDone());
    ASSERT_FALSE(Data()->isMoving);
  }
  static float Distance(Vector3 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  Vector3 At() const { return Hero()->transform->Position(); }
};

TEST_F(HeroInBattleTest, TheHeroInUseWaitsEntersAtPosAppearThenFliesToPosToMove) {
  Load(3, 12);
  EXPECT_EQ(Hero()->GetIndexHero(), 3);
  EXPECT_FLOAT_EQ(Hero()->GetHeart(), 5200.0f) << "hero 3's band at level 12";
  engine::GameObject* button = engine::Engine::Find("BtnHeroMove");
  ASSERT_NE(button, nullptr);
  const game::TextInObj* level = button->transform->Find("Level")->gameObject->GetComponent<game::TextInObj>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetTex(), "12");
  // The checks fall at these game seconds: 2.9 out of view, 3.1 at PosAppear, 5.9 still there, 6.2
  // in flight.
  RunSeconds(2.9);
  EXPECT_LT(At().y, -30.0f) << "out of view for its first 3 s";
  RunSeconds(0.2);
  EXPECT_LT(Distance(At(), {-10.2f, -1.0f}), 0.01f) << "at PosAppear";
  RunSeconds(2.8);
  EXPECT_LT(Distance(At(), {-10.2f, -1.0f}), 0.01f) << "waits there 3 s more";
  RunSeconds(0.3);
  EXPECT_TRUE(Data()->isMoving);
  Enter();
  EXPECT_LT(Distance(At(), {0.2f, -1.6f}), 0.05f) << "flown to PosToMove";
}

TEST_F(HeroInBattleTest, AContinuedBattleSendsTheHeroToItsSavedPlace) {
  Load();
  // Set while the hero is still waiting out of view, so that the entry flight goes to (-3, 2)
  // instead of PosToMove.
  game::PosFirstAppearHero::instan->SetPosMoveToTarget({-3, 2, 0});
  Enter();
  EXPECT_LT(Distance(At(), {-3.0f, 2.0f}), 0.05f);
}

TEST_F(HeroInBattleTest, TwoFatalHitsInOneFrameStartOneDeathAndTheEggHatchesAFullHero) {
  Load();
  Enter();
  Aside();
  int deaths = 0;
  game::HeroDie::deleWhenDie.Add(Hero(), [&deaths] { ++deaths; });
  const float full = Hero()->GetHeart();
  game::TypeTerrain land(true, false, false);
  // Both hits land between two steps, the second on a hero already at 0 hit points, and still only
  // one death may be counted.
  Hero()->AddHeart(land, -1e6f);
  Hero()->AddHeart(land, -1e6f);
  EXPECT_EQ(Hero()->GetHeart(), 0.0f) << "held at 0";
  // Taken before the steps that handle the death, so the reload time measured below includes them.
  const double died = Driver().GameSeconds();
  Driver().Step();
  Driver().Step();
  EXPECT_EQ(deaths, 1);
  game::HeroDie* die = Hero()->heroAppearScript->heroDieScript.Get();
  ASSERT_NE(die, nullptr);
  EXPECT_TRUE(die->isDie);
  // Kept as a handle because the egg is looked at again after many steps, and a handle can be
  // tested for whether its object still exists.
  engine::Handle<engine::GameObject> egg = die->objEgg;
  RunSeconds(1.2);
  EXPECT_FALSE(Hero()->gameObject->ActiveSelf()) << "off after 1.1 s";
  ASSERT_TRUE(egg);
  EXPECT_TRUE(egg->ActiveSelf());
  EXPECT_LT(Distance(egg->transform->Position(), {-9.0f, -4.0f}), 0.05f) << "the egg where the hero fell";
  game::BtnHeroControl* buttons = game::BtnHeroControl::instan.Get();
  ASSERT_NE(buttons, nullptr);
  EXPECT_TRUE(buttons->loadBtnNormalScript->IsLoading()) << "the move button reloads";
  // The death reload lasts its time in game time; the egg's hatching follows it.
  for (int i = 0; i < 4000 && !Hero()->gameObject->ActiveSelf(); ++i) Driver().Step();
  // The hero may not return before the reload is over; the extra 1.3 s in the upper bound leaves
  // room for the hatching.
  EXPECT_GE(Driver().GameSeconds() - died, buttons->timeLoadWhenHeroDie);
  EXPECT_LT(Driver().GameSeconds() - died, buttons->timeLoadWhenHeroDie + 1.3);
  EXPECT_TRUE(Hero()->gameObject->ActiveSelf()) << "hatched";
  EXPECT_FALSE(egg->ActiveSelf());
  EXPECT_FALSE(die->isDie);
  EXPECT_FLOAT_EQ(Hero()->GetHeart(), full);
  EXPECT_EQ(deaths, 1);
  EXPECT_LT(Distance(At(), {-9.0f, -4.0f}), 0.05f) << "back where the egg stood";
}

TEST_F(HeroInBattleTest, RepairsSellEightHitPointsACoin) {
  Load();
  Enter();
  Aside();
  DataHeroInObj* data = Data();
  const float full = data->GetHeartDefault();
  // missing is how far below full the hero starts, and answer is what the callback must report.
  struct Case {
    float missing;
    int money;
    int moneyAfter;
    float heartAfter;
    bool answer;
  };
  // The price is missing / 8 cut to whole coins: 5 / 8 gives 0 and 800 / 8 gives 100. For 1000
  // missing it is 125, so a player with 50 coins spends them all for 50 x 8 = 400 hit points and
  // 600 stay missing.
  const Case cases[] = {
      {5, 100, 100, full, true},        // costs 0: healed for nothing
      {1000, 50, 0, full - 600, true},  // all 50 for 400
      {800, 500, 400, full, true},      // the full cost, 100
      {0, 100, 100, full, false},       // not hurt
      {1000, 0, 0, full - 1000, true},  // nothing to spend, nothing healed
  };
  for (const Case& c : cases) {
    // Written straight to the field, because AddHeart would treat the loss as a hit. No step runs
    // inside this loop, so the slow self-repair cannot disturb the figures.
    data->heart = full - c.missing;
    game::Sub_GamePlay::SetMoneyStatic(c.money);
    int answers = 0;
    bool answer = false;
    Hero()->FixHeart([&](bool ok) {
      ++answers;
      answer = ok;
    });
    // The answer has arrived, exactly once, by the time FixHeart returns; that is what lets the
    // callback capture locals by reference.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, c.answer) << c.missing;
    EXPECT_EQ(game::Data_MoneyGame::GetMoney(), c.moneyAfter) << c.missing;
    EXPECT_FLOAT_EQ(data->GetHeart(), c.heartAfter) << c.missing;
  }
}

TEST_F(HeroInBattleTest, ARepairWhileASkillHasTheHeroSellsNothing) {
  Load();
  Enter();
  Aside();
  DataHeroInObj* data = Data();
  data->heart = data->GetHeartDefault() - 800;
  game::Sub_GamePlay::SetMoneyStatic(500);
  // false hands the hero to a skill, and AddHeart then has no effect until the flag is true again.
  Hero()->SetIsActionHero(false);
  bool answer = true;
  Hero()->FixHeart([&](bool ok) { answer = ok; });
  EXPECT_FALSE(answer);
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), 500) << "the heal would be dropped: nothing is taken";
  EXPECT_FLOAT_EQ(data->GetHeart(), data->GetHeartDefault() - 800);
  Hero()->SetIsActionHero(true);
}

TEST_F(HeroInBattleTest, TheBarShowsWhileHurtFlickersBelow45PercentAndSelfRepairWaits10Seconds) {
  Load();
  Enter();
  Aside();
  DataHeroInObj* data = Data();
  game::HeroAttacked* bar = Hero()->gameObject->GetComponent<game::HeroAttacked>();
  ASSERT_NE(bar, nullptr);
  const float full = data->GetHeartDefault();
  EXPECT_FALSE(bar->IsBarShown());
  Hero()->AddHeart(game::TypeTerrain(true, true, true), -full * 0.5f);
  Driver().Step();
  EXPECT_TRUE(bar->IsBarShown());
  // At half hit points the fill is 0.815, so it is not the plain fraction of full.
  EXPECT_NEAR(bar->Fill(), 0.815f, 1e-4f);
  EXPECT_FALSE(bar->isSetOnEfxDNed);
  data->heart = full * 0.44f;
  Driver().Step();
  EXPECT_TRUE(bar->isSetOnEfxDNed) << "flickers at 44 %";
  data->heart = full * 0.45f;
  Driver().Step();
  EXPECT_FALSE(bar->isSetOnEfxDNed) << "stops at 45 %";

  // No hit for 10 s: 2 hit points a frame; a hit restarts the wait.
  Hero()->AddHeart(game::TypeTerrain(true, true, true), -1.0f);
  const float hurt = data->GetHeart();
  RunSeconds(9.0);
  EXPECT_FLOAT_EQ(data->GetHeart(), hurt);
  Hero()->AddHeart(game::TypeTerrain(true, true, true), -1.0f);
  // This is 18.9 s after the first hit but only 9.9 s after the second, so repair would long have
  // begun if the second had not restarted the wait.
  RunSeconds(9.9);
  EXPECT_FLOAT_EQ(data->GetHeart(), hurt - 1.0f) << "the hit restarted the 10 s";
  RunSeconds(0.3);
  EXPECT_GT(data->GetHeart(), hurt);
  const float before = data->GetHeart();
  Driver().Step();
  EXPECT_FLOAT_EQ(data->GetHeart(), before + 2.0f);
}

TEST_F(HeroInBattleTest, TheMoveStepFliesTheHeroOnceItHasFlownIn) {
  Load();
  std::string fault;
  // The move falls due at 0.5 s, while the hero is still out of view, so it has to be held until
  // the entry is over and not dropped.
  auto script = game::BattleDriver::PlayerScript::Parse("at 0.5 hero move 3 2\n", &fault);
  ASSERT_TRUE(script) << fault;
  ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  Enter();
  // Gives the held move time to start; were isMoving still false, the loop below would end at
  // once.
  RunSeconds(0.1);
  for (int i = 0; i < 3000 && Data()->isMoving; ++i) Driver().Step();
  EXPECT_LT(Distance(At(), {3.0f, 2.0f}), 0.05f);
  EXPECT_TRUE(Driver().Result().linesWaiting.empty());
  EXPECT_FALSE(Hero()->IsChoosed());
}

// A player's drag in the battle: pressed on the move button (or on the hero), pulled over the
// map and let go.
class HeroDragTest : public HeroInBattleTest {
 protected:
  // Pointer input is in screen coordinates, so a point must be projected by the camera that draws
  // it: the one from Ui() for the button, the main camera for the map and the hero.
  static engine::Vector2 OnScreen(engine::Camera* cam, Vector3 world) {
    const Vector3 p = cam->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  engine::Camera* Ui() const { return game::CameraUI::CamUI() ? game::CameraUI::CamUI() : engine::Camera::Main(); }
  engine::GameObject* Circle() const { return Hero()->heroCheckChooseScript->objRanger.Get(); }
  // Each change of the pointer is followed by a step, so that a frame sees it before the next one.
  // The pull passes the midpoint between hero and goal, so the pointer travels instead of jumping
  // straight there. On return the hero may still be in flight; call Land before checking where it
  // arrived.
  void Drag(engine::Vector2 from, Vector3 to) {
    in.PointerDown(from);
    Driver().Step();
    EXPECT_TRUE(Hero()->IsChoosed()) << "picked: selected";
    EXPECT_TRUE(Circle()->ActiveSelf()) << "with its range circle";
    const Vector3 h = At();
    in.PointerMove(OnScreen(engine::Camera::Main(), {(h.x + to.x) * 0.5f, (h.y + to.y) * 0.5f, 0}));
    Driver().Step();
    in.PointerMove(OnScreen(engine::Camera::Main(), to));
    Driver().Step();
    Driver().Step();
    game::HeroCheckPosMouse* bar = game::HeroCheckPosMouse::instan.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->gameObject->ActiveSelf()) << "the pointer bar shows while dragging";
    in.PointerUp(OnScreen(engine::Camera::Main(), to));
    Driver().Step();
  }
  void Land() {
    for (int i = 0; i < 3000 && Data()->isMoving; ++i) Driver().Step();
  }
  engine::InputScript in;
};

TEST_F(HeroDragTest, DraggingTheMoveButtonOrTheHeroItselfSendsTheHeroThere) {
  Load();
  Enter();
  RunSeconds(1.0);
  engine::GameObject* button = engine::Engine::Find("BtnHeroMove");
  ASSERT_NE(button, nullptr);
  const Vector3 first(2.5f, 1.5f, 0);
  // A tap is a press and release without a pull. The first selects the hero and the second, on the
  // same button, drops the choice, so the drag that follows starts with an unselected hero.
  in.PointerDown(OnScreen(Ui(), button->transform->Position()));
  Driver().Step();
  // The move button's highlight shows on the button, not somewhere on the map.
  engine::GameObject* glow = game::ChooseObjOnToPlayPutMap::instan->arr_traEfxObjChoosed[2].Get();
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->ActiveInHierarchy());
  EXPECT_LT(Distance(glow->transform->Position(), {button->transform->Position().x, button->transform->Position().y}),
            1e-3f);
  in.PointerUp(OnScreen(Ui(), button->transform->Position()));
  Driver().Step();
  in.PointerDown(OnScreen(Ui(), button->transform->Position()));
  Driver().Step();
  in.PointerUp(OnScreen(Ui(), button->transform->Position()));
  Driver().Step();
  EXPECT_FALSE(Hero()->IsChoosed()) << "a second tap on the button ends the choice";
  EXPECT_FALSE(glow->ActiveInHierarchy());
  Drag(OnScreen(Ui(), button->transform->Position()), first);
  EXPECT_TRUE(Data()->isMoving) << "let go over the map: it flies";
  EXPECT_FALSE(Hero()->IsChoosed());
  EXPECT_FALSE(Circle()->ActiveSelf());
  Land();
  EXPECT_LT(Distance(At(), {first.x, first.y}), 0.05f);

  const Vector3 second(-2.0f, 0.5f, 0);
  Drag(OnScreen(engine::Camera::Main(), At()), second);
  EXPECT_TRUE(Data()->isMoving) << "the hero itself dragged away";
  Land();
  EXPECT_LT(Distance(At(), {second.x, second.y}), 0.05f);

  // Pulled out over the map, then let go within half a unit of the hero: no flight, and the
  // hero is no longer selected.
  const Vector3 here = At();
  in.PointerDown(OnScreen(Ui(), button->transform->Position()));
  Driver().Step();
  // At 3 units the pointer is far enough away for a move and the bar shows. At 0.3, under the
  // limit of 0.5, the bar hides and letting go there is no move.
  in.PointerMove(OnScreen(engine::Camera::Main(), {here.x + 3.0f, here.y, 0}));
  Driver().Step();
  Driver().Step();
  EXPECT_TRUE(game::HeroCheckPosMouse::instan->gameObject->ActiveSelf());
  in.PointerMove(OnScreen(engine::Camera::Main(), {here.x + 0.3f, here.y, 0}));
  Driver().Step();
  Driver().Step();
  EXPECT_FALSE(game::HeroCheckPosMouse::instan->gameObject->ActiveSelf()) << "no bar next to the hero";
  in.PointerUp(OnScreen(engine::Camera::Main(), {here.x + 0.3f, here.y, 0}));
  Driver().Step();
  EXPECT_FALSE(Hero()->IsChoosed());
  EXPECT_FALSE(Circle()->ActiveSelf());
  // A further second is played so that a flight starting late would be noticed too.
  RunSeconds(1.0);
  EXPECT_FALSE(Data()->isMoving);
  EXPECT_LT(Distance(At(), {here.x, here.y}), 0.05f);
}

TEST_F(HeroInBattleTest, ABattleWithoutAHero) {
  Load(0);
  // Playing on matters as much as the check below: the battle's steps have to run with no hero
  // present.
  RunSeconds(1.0);
  EXPECT_EQ(Sub_Hero::instan.Get(), nullptr);
}

// Pictures of the hero in flight, hurt and selected, and of its egg, saved beside the run.
TEST_F(HeroInBattleTest, PicturesOfTheHeroInFlightHurtSelectedAndItsEgg) {
  Load();
  const std::filesystem::path out = std::filesystem::current_path() / "hero_screenshots";
  std::filesystem::create_directories(out);
  // Draws the list left by the latest frame, so a change appears in a picture only after a step
  // has run.
  const auto shot = [&out](const char* name) {
    return engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720, (out / name).string());
  };
  while (!Data()->isMoving) Driver().Step();
  RunSeconds(0.6);
  EXPECT_TRUE(Data()->isMoving);
  EXPECT_TRUE(shot("hero_in_flight.png"));
  Enter();
  Data()->heart = Data()->GetHeartDefault() * 0.6f;
  Hero()->ChooseThis();
  RunSeconds(0.1);
  EXPECT_TRUE(shot("hero_hurt_selected.png"));
  EXPECT_NEAR(game::BtnHeroControl::instan->traHeartHero->LocalScale().x, 0.6f, 1e-4f) << "the button's heart bar";
  Hero()->ResetChoose();
  Hero()->AddHeart(game::TypeTerrain(true, true, true), -1e6f);
  // Past the 1.1 s after which a fallen hero is switched off, and before the egg hatches.
  RunSeconds(1.3);
  EXPECT_FALSE(Hero()->gameObject->ActiveSelf());
  EXPECT_TRUE(shot("hero_egg.png"));
}

}  // namespace
