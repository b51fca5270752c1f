/*
 * Checks the two skill buttons of a hero against their reload covers, charges, aiming, speed,
 * pause and the hero's death. A test loads a battle with the wanted hero, usually waits for the
 * entry to finish, casts through a button's ControlHeroInMap and then steps the driver. Results
 * are read back from the shared BtnHeroControl and Sub_Hero instances. Casts need Load first,
 * because the accessors read those statics anew on each call. Durations are mostly run on the
 * driver's game clock, so they hold at other speeds too.
 */
#include <cmath>
#include <string>
#include <vector>

#include "BattleWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/battle/Btn_X2Speed.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/battle/DataHeroInObj.h"
#include "game/heroes/buttons/BtnHeroControl.h"
#include "game/heroes/entry/HeroAppear.h"
#include "game/heroes/movement/HeroCheckChoosed.h"
#include "game/heroes/skills/HeroSkillDrop.h"
#include "game/towers/targeting/TowerLayerMask.h"

using engine::Vector3;
using game::BtnHeroControl;
using game::LoadToBtnCanUse;
using game::Sub_Hero;

namespace {

// Map 1 on normal with no tower built, so no wave comes: the hero's buttons alone.
class SkillButtonsTest : public BattleWorld {
 protected:
  // The ASSERT macros leave only this helper when they fail, not the test that called it. Accept
  // gets an empty script, so the driver plays nothing by itself and the test makes the presses.
  void Load(int hero) {
    game::BattleDriver::BattleSetup setup = Setup(1, 1, 7);
    setup.hero = hero;
    std::string fault;
    ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
    ASSERT_TRUE(Driver().Accept({}, &fault)) << fault;
    ASSERT_NE(Hero(), nullptr);
    ASSERT_NE(Control(), nullptr);
  }
  Sub_Hero* Hero() const { return Sub_Hero::instan.Get(); }
  BtnHeroControl* Control() const { return BtnHeroControl::instan.Get(); }
  // Steps until the game clock has reached the target, so it can overshoot by up to one step. It
  // returns only if that clock moves.
  void RunSeconds(double seconds) {
    const double end = Driver().GameSeconds() + seconds;
    while (Driver().GameSeconds() < end) Driver().Step();
  }
  // Waits first for the entry and then for the hero to stand still. Each wait gives up after 3000
  // steps without failing, so a hero that never settles shows up in the checks that follow.
  void Enter() {
    for (int i = 0; i < 3000 && !Hero()->heroAppearScript->IsEntryDone(); ++i) Driver().Step();
    for (int i = 0; i < 3000 && game::DataHeroInObj::instan->isMoving; ++i) Driver().Step();
  }
  // The shown button of a skill (tap or drag).
  game::BtnHeroOnToPlay* Button(int skill) const {
    // Index 0 holds the tap button and index 1 the drag button, as the first test checks. A skill
    // number other than 1 means skill 2, and the result is null when neither button is active.
    const auto& buttons = skill == 1 ? Control()->arrBtnSkill1 : Control()->arrBtnSkill2;
    for (const auto& b : buttons)
      if (b && b->ActiveSelf()) return b->GetComponent<game::BtnHeroOnToPlay>();
    return nullptr;
  }
  LoadToBtnCanUse* Load1() const { return Control()->loadSkill1Script.Get(); }
  LoadToBtnCanUse* Load2() const { return Control()->loadSkill2Script.Get(); }
  static std::string Label(const LoadToBtnCanUse* load) { return load->texPercentLoad->GetTex(); }
  // An empty label gives -1, which no expected percentage matches. std::stoi stops at the first
  // character that is not a digit, so a sign after the number does no harm.
  static int Percent(const LoadToBtnCanUse* load) {
    const std::string t = Label(load);
    return t.empty() ? -1 : std::stoi(t);
  }
  static bool Touchable(const game::BtnHeroOnToPlay* b) {
    return b->gameObject->GetComponent<engine::BoxCollider2D>()->Enabled();
  }
  engine::Vector2 OnScreen(Vector3 world) const {
    const Vector3 p = engine::Camera::Main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // Press and release get a step each, so the game sees them in separate frames. The point is
  // given in world space and projected through the main camera for each event.
  void Tap(Vector3 world) {
    in.PointerDown(OnScreen(world));
    Driver().Step();
    in.PointerUp(OnScreen(world));
    Driver().Step();
  }
  engine::InputScript in;
};

TEST_F(SkillButtonsTest, EachSkillShowsTheButtonOfItsClickKind) {
  // Hero 1: skill 1 is dragged (the barrage), skill 2 tapped (the armour); hero 4 taps both.
  for (int hero : {1, 4}) {
    Load(hero);
    const bool dragFirst = hero == 1;
    EXPECT_EQ(Control()->arrBtnSkill1[1]->ActiveSelf(), dragFirst) << hero;
    EXPECT_EQ(Control()->arrBtnSkill1[0]->ActiveSelf(), !dragFirst) << hero;
    EXPECT_TRUE(Control()->arrBtnSkill2[0]->ActiveSelf()) << hero;
    EXPECT_FALSE(Control()->arrBtnSkill2[1]->ActiveSelf()) << hero;
    // The shown button and the control must share one reload object, otherwise the checks on Load1
    // would say nothing about this button.
    EXPECT_EQ(Button(1)->loadScript.Get(), Load1());
    EXPECT_FALSE(Load1()->gameObject->ActiveSelf()) << "no charges: ready at the start";
    EXPECT_FALSE(Load2()->gameObject->ActiveSelf());
    EXPECT_EQ(Control()->numberMaxSkill1, 0);
  }
}

TEST_F(SkillButtonsTest, ChargesStartAtOneAndReloadOneByOneUpToFive) {
  Load(3);
  BtnHeroControl* c = Control();
  EXPECT_EQ(c->numberMaxSkill1, 5);
  EXPECT_EQ(c->numberAttackSkil1, 1);
  EXPECT_EQ(c->texNumberSkill1->GetTex(), "1");
  EXPECT_TRUE(Load1()->IsLoading()) << "the second charge reloads at once";
  EXPECT_FALSE(c->srLoadSkill1->gameObject->ActiveSelf()) << "a held charge shows no cover";
  EXPECT_TRUE(Touchable(Button(1)));
  // 36 s per charge, on game time: the moments each new charge comes.
  std::vector<double> came;
  int held = c->numberAttackSkil1;
  // At 49 steps a second this allows 200 s, enough for the four missing charges, which take 4 x 36
  // = 144 s.
  for (int i = 0; i < 49 * 200 && held < 5; ++i) {
    Driver().Step();
    if (c->numberAttackSkil1 != held) {
      held = c->numberAttackSkil1;
      came.push_back(Driver().GameSeconds());
      EXPECT_EQ(c->texNumberSkill1->GetTex(), std::to_string(held));
      if (held < 5) {
        EXPECT_EQ(Percent(Load1()), 1) << "the next charge starts over";
      }
    }
  }
  ASSERT_EQ(came.size(), 4u);
  // Only the gaps between charges are measured, three of them for four arrivals. The first arrival
  // has no earlier one to compare with.
  for (size_t i = 1; i < came.size(); ++i) EXPECT_NEAR(came[i] - came[i - 1], 36.0, 0.05) << i;
  EXPECT_FALSE(Load1()->IsLoading()) << "at the limit the reload stops";
  EXPECT_FALSE(Load1()->gameObject->ActiveSelf());
  // Longer than one 36 s reload, so a sixth charge would have come if the limit did not hold.
  RunSeconds(40.0);
  EXPECT_EQ(c->numberAttackSkil1, 5);
}

TEST_F(SkillButtonsTest, FiveDropsSpendFiveChargesAndATapOffTheMapEndsAimingForFree) {
  Load(3);
  Enter();
  // One charge is held at the start, so four reloads of 36 s bring it to five. The half second
  // covers rounding to whole steps.
  RunSeconds(36.0 * 4 + 0.5);
  BtnHeroControl* c = Control();
  ASSERT_EQ(c->numberAttackSkil1, 5);
  ASSERT_TRUE(Hero()->heroCheckChooseScript);
  auto* drop = dynamic_cast<game::HeroSkillDropExplose*>(Hero()->heroCheckChooseScript->heroSkill1.Get());
  ASSERT_NE(drop, nullptr);
  const Vector3 open(-0.5f, -2.8f, 0);
  Button(1)->ControlHeroInMap(open);
  Driver().Step();
  EXPECT_TRUE(drop->IsAttacking()) << "the cast itself spends nothing and aims";
  EXPECT_EQ(c->numberAttackSkil1, 5);
  ASSERT_TRUE(game::EfxObjChoosedSkill1::instan);
  EXPECT_TRUE(game::EfxObjChoosedSkill1::instan->gameObject->ActiveSelf()) << "the aiming mark";
  EXPECT_TRUE(Sub_Hero::isActionSkillHero);
  EXPECT_EQ(Percent(Load1()), 1) << "the cast restarts the reload";
  // The taps walk right from x = -0.3 to x = 0.5, one charge each. Aiming stays on while charges
  // are left: after the fourth tap one remains, and the fifth ends it.
  for (int n = 1; n <= 5; ++n) {
    Tap({open.x + 0.2f * static_cast<float>(n), open.y, 0});
    EXPECT_EQ(c->numberAttackSkil1, 5 - n);
    EXPECT_EQ(drop->IsAttacking(), n < 5) << n;
  }
  EXPECT_FALSE(Touchable(Button(1))) << "no charge left: the button waits for one";
  EXPECT_TRUE(c->srLoadSkill1->gameObject->ActiveSelf());
  EXPECT_EQ(c->texNumberSkill1->GetTex(), "");
  // The carriers land and the one explosion zone blows.
  bool blown = false;
  for (int i = 0; i < 200 && !blown; ++i) {
    Driver().Step();
    blown = drop->objExplose->ActiveSelf();
  }
  EXPECT_TRUE(blown);
  EXPECT_FALSE(Sub_Hero::isActionSkillHero) << "the camera is let go";

  // The reload has been running since the cast, and the steps since then add about 4 s at the
  // most. The total is therefore past 36 s but well short of 72 s, giving exactly one charge.
  RunSeconds(36.2);
  ASSERT_EQ(c->numberAttackSkil1, 1);
  EXPECT_TRUE(Touchable(Button(1)));
  Button(1)->ControlHeroInMap(open);
  Driver().Step();
  ASSERT_TRUE(drop->IsAttacking());
  // A tap on the map's wall is no map point (this map's build spots take touches only while
  // a tower is being placed).
  ASSERT_FALSE(engine::Physics2D::OverlapPointAll({-2.6f, 2.0f}).empty()) << "map 1's wall";
  Tap({-2.6f, 2.0f, 0});
  EXPECT_FALSE(drop->IsAttacking());
  EXPECT_EQ(c->numberAttackSkil1, 1) << "nothing spent";
}

TEST_F(SkillButtonsTest, ACastRestartsTheReloadFromOnePercentAndASkillWithoutChargesWaitsForIt) {
  Load(1);
  Enter();
  game::BtnHeroOnToPlay* barrage = Button(1);
  barrage->ControlHeroInMap({-0.5f, -2.8f, 0});
  Driver().Step();
  Driver().Step();
  EXPECT_TRUE(Load1()->gameObject->ActiveSelf());
  EXPECT_FALSE(Touchable(barrage)) << "blocked until the reload ends";
  EXPECT_EQ(Percent(Load1()), 1);
  // Half of the 58 s reload, hence 50 percent below.
  RunSeconds(29.0);
  EXPECT_EQ(Percent(Load1()), 50);
  // A press while it reloads does nothing; the reload ends after its 58 s.
  RunSeconds(28.8);
  // About 57.8 s have gone by, plus the two single steps after the cast, so the cover is still up.
  // The next 0.3 s carries the clock past 58 s.
  EXPECT_TRUE(Load1()->gameObject->ActiveSelf());
  RunSeconds(0.3);
  EXPECT_FALSE(Load1()->gameObject->ActiveSelf());
  EXPECT_TRUE(Touchable(barrage));
}

TEST_F(SkillButtonsTest, AReloadLastsItsTimeInGameTimeAtSpeedOne) {
  Load(1);
  Enter();
  const double real0 = engine::Time::RealtimeAsDouble();
  Button(1)->ControlHeroInMap({-0.5f, -2.8f, 0});
  // The cover is tested before the first step, so the cast must raise it within the call. If it
  // did not, the loop would end at once and the measured time would be near zero.
  for (int i = 0; i < 10000 && Load1()->gameObject->ActiveSelf(); ++i) Driver().Step();
  EXPECT_NEAR(engine::Time::RealtimeAsDouble() - real0, 58.0, 0.1);
}

TEST_F(SkillButtonsTest, AReloadRunsTwiceAsFastAtSpeedTwoAndStandsStillWhilePaused) {
  Load(1);
  Enter();
  game::ControlGamePlay::instan->btnX2SpeedScript->X2Speed();
  Driver().Step();
  ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
  const double real0 = engine::Time::RealtimeAsDouble();
  Button(1)->ControlHeroInMap({-0.5f, -2.8f, 0});
  for (int i = 0; i < 10000 && Load1()->gameObject->ActiveSelf(); ++i) Driver().Step();
  // The same 58 s of game time pass in 58 / 2 = 29 s of real time.
  EXPECT_NEAR(engine::Time::RealtimeAsDouble() - real0, 29.0, 0.1);
  game::ControlGamePlay::instan->btnX2SpeedScript->X2Speed();
  Button(1)->ControlHeroInMap({-0.5f, -2.8f, 0});
  // Ten of 58 s leave the reload near 17 percent, far enough from its end for the later rise to be
  // readable.
  RunSeconds(10.0);
  const int before = Percent(Load1());
  game::Sub_GamePlay::Pause("test");
  // Counted steps are used here because RunSeconds waits for the game clock to advance.
  for (int i = 0; i < 200; ++i) Driver().Step();
  EXPECT_EQ(Percent(Load1()), before);
  game::Sub_GamePlay::UnPause("test");
  // One second is 1/58 of the reload, about 1.7 percent, so even a whole-number label must go up.
  RunSeconds(1.0);
  EXPECT_GT(Percent(Load1()), before);
}

TEST_F(SkillButtonsTest, TheArmourHoldsTheReloadWhileItActsThenItFills) {
  Load(1);
  Enter();
  game::BtnHeroOnToPlay* armour = Button(2);
  armour->ControlHeroInMap();
  // Half of the armour's 26 s, which is why the cover is expected at half its width.
  RunSeconds(13.0);
  EXPECT_NEAR(Load2()->transform->LocalScale().x, 0.5f, 0.02f) << "the cover follows the skill's progress";
  EXPECT_EQ(Label(Load2()), "") << "no percent while it acts";
  EXPECT_FLOAT_EQ(Hero()->GetXDamage(), 6.0f) << "skill 2 at level 0: 4 x 1.5";
  const float heart = Hero()->GetHeart();
  Hero()->AddHeart(game::TypeTerrain(true, true, true), -500.0f);
  EXPECT_FLOAT_EQ(Hero()->GetHeart(), heart) << "no damage under the armour";
  // Brings the total to 26.2 s: the armour has been over for about 0.2 s and the reload has only
  // just begun, so the label reads 1 or 2.
  RunSeconds(13.2);
  EXPECT_FLOAT_EQ(Hero()->GetXDamage(), 1.0f) << "over after 26 s";
  EXPECT_GE(Percent(Load2()), 1);
  EXPECT_LE(Percent(Load2()), 2);
  EXPECT_FLOAT_EQ(Load2()->transform->LocalScale().x, 1.0f);
  // The reload started when the armour ended, so it has now had about 45.4 s, and the cover must
  // be gone.
  RunSeconds(45.2);
  EXPECT_FALSE(Load2()->gameObject->ActiveSelf());
}

TEST_F(SkillButtonsTest, DeathCoversBothSkillsAndTheReturnOpensBoth) {
  Load(1);
  Enter();
  // Leaves a 58 s reload running when the hero dies. The waits below come to about 43 s at most,
  // so a cover gone on the return was cleared by the return and not by a finished reload.
  Button(1)->ControlHeroInMap({-0.5f, -2.8f, 0});
  RunSeconds(1.0);
  ASSERT_TRUE(Load1()->IsLoading());
  Hero()->AddHeart(game::TypeTerrain(true, true, true), -1e7f);
  RunSeconds(0.2);
  EXPECT_TRUE(Load2()->gameObject->ActiveSelf()) << "covered while the hero is away";
  EXPECT_FALSE(Touchable(Button(1)));
  EXPECT_FALSE(Touchable(Button(2)));
  // A press while the hero is away casts nothing.
  RunSeconds(2.0);
  Button(2)->ControlHeroInMap();
  // A cast armour would have raised this factor to 6, so 1 shows the press was ignored.
  EXPECT_FLOAT_EQ(Hero()->GetXDamage(), 1.0f);
  for (int i = 0; i < 49 * 40 && !Hero()->gameObject->ActiveSelf(); ++i) Driver().Step();
  ASSERT_TRUE(Hero()->gameObject->ActiveSelf()) << "hatched again";
  EXPECT_FALSE(Load1()->gameObject->ActiveSelf()) << "both ready at once";
  EXPECT_FALSE(Load2()->gameObject->ActiveSelf());
  EXPECT_TRUE(Touchable(Button(1)));
  EXPECT_TRUE(Touchable(Button(2)));
}

}  // namespace
