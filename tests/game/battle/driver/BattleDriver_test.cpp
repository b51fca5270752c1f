/*
 * Tests a driver that plays whole battles from a text script of timed player steps. A script is
 * parsed from text or a file, a setup is loaded, the loaded battle accepts or refuses the script,
 * and then frames are stepped until a given game time or the end, after which the result is read.
 * Loading has to come before accepting, since the spots, towers and items a step may name depend
 * on the battle. Faults are split the same way: the parser refuses malformed lines, while the
 * battle refuses well-formed steps it cannot carry out. Both report the script line.
 */
#include "game/battle/driver/BattleDriver.h"

#include <algorithm>
#include <cmath>

#include "BattleWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/Btn_X2Speed.h"
#include "game/battle/EndGame.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/battlefield/spots/Control_LandPutCannon.h"
#include "game/battlefield/spots/LandToPutCannon.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/kinds/Sub_DataCannon.h"

namespace {

using game::BattleDriver::BattleResult;
using game::BattleDriver::BattleSetup;
using game::BattleDriver::PlayerScript;
using game::BattleDriver::PlayerStep;

class BattleDriverTest : public BattleWorld {
 protected:
  // Loads the battle and takes the script; fails the test when either is refused.
  void Start(const BattleSetup& setup, const std::string& scriptText) {
    std::string fault;
    // A failed ASSERT leaves this helper but not the test that called it, so the test body still
    // runs on after a refused load or script.
    ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
    auto script = PlayerScript::Parse(scriptText, &fault);
    ASSERT_TRUE(script) << fault;
    ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  }
  void StartFile(const BattleSetup& setup, const std::string& file) {
    std::string fault;
    // The script file is looked up beside this source file. It may be read before the battle is
    // loaded, because parsing needs no battle; accepting it does.
    auto script = PlayerScript::Load(ScriptBeside(__FILE__, file), &fault);
    ASSERT_TRUE(script) << fault;
    ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
    ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  }
  // The fault a script is refused with by the loaded battle ("" when taken).
  std::string Refusal(const std::string& scriptText) {
    std::string fault;
    auto script = PlayerScript::Parse(scriptText, &fault);
    // The prefix keeps a malformed line apart from a refusal by the battle, so a typing mistake in
    // a test script cannot pass as the expected fault.
    if (!script) return "parse: " + fault;
    return Driver().Accept(*script, &fault) ? "" : fault;
  }
};

TEST(PlayerScriptTest, StepsAreReadWithTheirLines) {
  std::string fault;
  auto script = PlayerScript::Parse(
      "# a comment\n"
      "at 0 build 4 on 2\n"
      "\n"
      "at 12.5 wave   # the first call\n"
      "at 14 wave every 6\n"
      "at 20 speed 2\n"
      "at 30 pause 1.5\n"
      "at 40 item 1 at 2 -1\n"
      "at 50 upgrade 2\n",
      &fault);
  ASSERT_TRUE(script) << fault;
  // Nine lines of text give seven steps, because the comment line and the blank line yield none.
  ASSERT_EQ(script->steps.size(), 7u);
  EXPECT_EQ(script->steps[6].kind, PlayerStep::Kind::upgrade);
  EXPECT_EQ(script->steps[6].spot, 2);
  const PlayerStep& build = script->steps[0];
  EXPECT_EQ(build.kind, PlayerStep::Kind::build);
  EXPECT_EQ(build.tower, 4);
  EXPECT_EQ(build.spot, 2);
  EXPECT_EQ(build.line, 2);
  EXPECT_EQ(script->steps[1].kind, PlayerStep::Kind::wave);
  EXPECT_DOUBLE_EQ(script->steps[1].at, 12.5);
  // An interval of 0 means the wave is called once. That is why the parser refuses a written
  // "every 0", as the cases of the next test show.
  EXPECT_DOUBLE_EQ(script->steps[1].every, 0.0);
  EXPECT_EQ(script->steps[1].line, 4);
  EXPECT_DOUBLE_EQ(script->steps[2].every, 6.0);
  EXPECT_EQ(script->steps[3].speed, 2);
  EXPECT_DOUBLE_EQ(script->steps[4].seconds, 1.5);
  EXPECT_EQ(script->steps[5].item, 1);
  EXPECT_FLOAT_EQ(script->steps[5].point.y, -1.0f);
}

TEST(PlayerScriptTest, ALineThatIsNoStepIsRefusedWithItsNumber) {
  struct Case {
    const char* text;
    const char* fault;
  };
  // Each fault is the beginning of the expected message. The cases cover a valid line before a bad
  // one, blank lines that still count, numbers outside their range, missing words and words left
  // over. Items 6, 7 and 8 take a spot after "on", while others take a point after "at", so item 7
  // with a point and item 3 with a spot are both refused.
  const Case cases[] = {
      {"at 0 build 1 on 2\nbuild 1 on 2\n", "line 2:"},
      {"at -1 wave\n", "line 1: a step starts"},
      {"at x wave\n", "line 1: a step starts"},
      {"at 3\n", "line 1: no step"},
      {"\n\nat 3 fly\n", "line 3: unknown step \"fly\""},
      {"at 0 build 1.5 on 2\n", "line 1: build needs"},
      {"at 0 build 1 at 2\n", "line 1: build needs"},
      {"at 0 speed 3\n", "line 1: speed is 1 or 2"},
      {"at 0 pause\n", "line 1: pause needs"},
      {"at 0 wave every 0\n", "line 1: wave may be followed"},
      {"at 0 wave now\n", "line 1: wave may be followed"},
      {"at 0 item 1 at 2\n", "line 1: item needs"},
      {"at 0 wave 3\n", "line 1: wave may be followed"},
      {"at 0 speed 2 please\n", "line 1: unexpected \"please\""},
      {"at 0 upgrade\n", "line 1: upgrade needs"},
      {"at 0 item 7 at 1 1\n", "line 1: item needs"},
      {"at 0 item 3 on 2\n", "line 1: only items 6, 7 and 8"},
      {"at 0 item 7 on\n", "line 1: only items 6, 7 and 8"},
      {"at 0 item 1 near 1 1\n", "line 1: item needs"},
      {"at 0 fire\n", "line 1: fire needs"},
      {"at 0 buy 111\n", "line 1: buy needs an item id of 1 to 8"},
  };
  for (const Case& c : cases) {
    std::string fault;
    EXPECT_FALSE(PlayerScript::Parse(c.text, &fault)) << c.text;
    // The text is searched for rather than compared whole, so the rest of a message can be
    // reworded without breaking the case.
    EXPECT_NE(fault.find(c.fault), std::string::npos) << c.text << " -> " << fault;
  }
  std::string fault;
  // A file that cannot be read has no line to blame, so its fault is checked by wording alone.
  EXPECT_FALSE(PlayerScript::Load("no/such/script.txt", &fault));
  EXPECT_NE(fault.find("cannot read"), std::string::npos);
}

TEST_F(BattleDriverTest, AScriptNamingWhatTheBattleLacksIsRefusedWithItsLine) {
  std::string fault;
  ASSERT_TRUE(Driver().Load(Setup(2, 1, 1), &fault)) << fault;
  // Map 2 has nine spots here, numbered 0 to 8, so spot 8 is the last valid one. Accepting a
  // script does not reserve its spots for the next: this one builds on spot 0, and the script
  // below may do so again.
  EXPECT_EQ(Refusal("at 0 build 1 on 8\nat 1 build 10 on 0\n"), "");
  EXPECT_EQ(Refusal("at 0 build 1 on 0\nat 5 build 12 on 1\n"), "line 2: no tower kind 12 in this battle");
  EXPECT_EQ(Refusal("at 0 build 1 on 9\n"), "line 1: no spot 9 on map 2 (it has 9)");
  EXPECT_EQ(Refusal("at 0 build 1 on -1\n"), "line 1: no spot -1 on map 2 (it has 9)");
  EXPECT_EQ(Refusal("at 0 build 1 on 3\n# again\nat 9 build 10 on 3\n"), "line 3: spot 3 is built on already (line 1)");
  EXPECT_EQ(Refusal("at 0 item 9 at 0 0\n"), "line 1: no item 9 in this battle");
  // An item 7 or 8 put on a spot can be fired later by naming that spot, and item 112 is used at a
  // point.
  EXPECT_EQ(Refusal("at 0 item 7 on 3\nat 5 fire 3\nat 6 item 6 on 4\nat 7 item 112 at 1 1\n"), "");
  EXPECT_EQ(Refusal("at 0 item 8 on 9\n"), "line 1: no spot 9 on map 2 (it has 9)");
  // Towers and items placed on spots share the same occupancy, so an item cannot go where an
  // earlier line builds.
  EXPECT_EQ(Refusal("at 0 build 1 on 3\nat 1 item 7 on 3\n"), "line 2: spot 3 is built on already (line 1)");
  EXPECT_EQ(Refusal("at 0 item 7 on 3\nat 5 fire 4\n"), "line 2: no item 7 or 8 is put on spot 4");
  EXPECT_EQ(Refusal("at 5 buy 3\n"), "line 1: item 3 is not in this battle's bar to buy");
  // Very hard plays the map's smaller spot set.
  ASSERT_TRUE(Driver().Load(Setup(2, 3, 1), &fault)) << fault;
  // With five spots the last valid number is 4, so spot 5, which is valid at difficulty 1, is now
  // refused.
  EXPECT_EQ(Refusal("at 0 build 1 on 5\n"), "line 1: no spot 5 on map 2 (it has 5)");
}

TEST_F(BattleDriverTest, ABattleThatCannotBePlayedIsRefused) {
  std::string fault;
  EXPECT_FALSE(Driver().Load(Setup(99, 1, 1), &fault));
  EXPECT_EQ(fault, "no map 99 is shipped");
  EXPECT_FALSE(Driver().Load(Setup(2, 4, 1), &fault));
  EXPECT_EQ(fault, "difficulty is 1, 2 or 3");
  // A quest's Go picks its own difficulty and map: a setup that says otherwise is refused.
  auto quest = Setup(1, 1, 1);
  // The map agrees with the quest here and the difficulty does not, so this reaches the difficulty
  // fault. The setup below corrects the difficulty in order to reach the map fault.
  quest.quest = 2;
  EXPECT_FALSE(Driver().Load(quest, &fault));
  EXPECT_EQ(fault, "quest 2 plays at difficulty 2");
  quest = Setup(9, 2, 1);
  quest.quest = 2;
  EXPECT_FALSE(Driver().Load(quest, &fault));
  EXPECT_EQ(fault, "quest 2 plays map 1, not map 9");
  PlayerScript empty;
  // A battle that was not loaded refuses even a script without steps, so the refusal cannot come
  // from a step.
  game::BattleDriver::Battle unloaded(World());
  EXPECT_FALSE(unloaded.Accept(empty, &fault));
}

// A tower is paid for, and a build the money cannot pay for waits until it can.
TEST_F(BattleDriverTest, BuildsArePaidAndWaitForTheMoney) {
  Start(Setup(2, 1, 3), "at 0 build 1 on 0\nat 0 build 1 on 1\nat 0 build 1 on 2\nat 1 build 10 on 3\n");
  // One step of the driver carries out all three builds due at time 0; they are not spread over
  // several frames.
  Driver().Step();
  const BattleResult first = Driver().Result();
  ASSERT_EQ(first.heartMax, 20);
  EXPECT_EQ(Driver().Towers().size(), 3u);
  const int price = game::CreatObjBase::BuildPrice(1);
  EXPECT_EQ(first.money, game::Sub_DataMapPlay::GetIntityMapPlay().moneyBegin - 3 * price);
  while (Driver().GameSeconds() < 2.0) Driver().Step();
  const BattleResult later = Driver().Result();
  if (game::CreatObjBase::BuildPrice(10) > later.money) {
    EXPECT_EQ(Driver().Towers().size(), 3u);
    EXPECT_EQ(later.linesWaiting, std::vector<int>{4});
  }
  EXPECT_TRUE(game::Sub_GamePlay::isAppearCannoned);
}

// Double speed runs two seconds of game time a frame's worth of real time; a pause holds
// the game for its real seconds and then the pause button resumes it.
TEST_F(BattleDriverTest, SpeedAndPauseStepsUseTheBattlesButtons) {
  Start(Setup(2, 1, 3), "at 1 speed 2\nat 3 pause 2\nat 4 speed 1\n");
  while (Driver().GameSeconds() < 1.0) Driver().Step();
  // The loop stops once the clock has reached the time of the script line. One more step makes
  // sure that line has been carried out.
  Driver().Step();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
  while (Driver().GameSeconds() < 3.0) Driver().Step();
  Driver().Step();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  const double pausedAt = Driver().GameSeconds();
  // The loop below is also bounded by 5 real seconds, or 245 frames, so a pause that does not
  // resume fails the frame check instead of hanging the test.
  const int64_t frames = Driver().Frames();
  while (engine::Time::TimeScale() == 0.0f && Driver().Frames() < frames + 49 * 5) Driver().Step();
  // Real time is counted at 49 frames a second, so a pause of 2 s lasts about 98 frames, with 2
  // frames allowed either way.
  EXPECT_NEAR(static_cast<double>(Driver().Frames() - frames), 2.0 * 49, 2.0) << "2 s of real time paused";
  EXPECT_NEAR(Driver().GameSeconds(), pausedAt, 0.05);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f) << "the resume keeps the chosen speed";
  while (Driver().GameSeconds() < 4.5) Driver().Step();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(Driver().Result().linesDone, (std::vector<int>{1, 2, 3}));
}

// Map 2 won as a player wins it: the victory board with the stars of the hearts left, the
// gifts of those stars granted, the stars stored and map 3 opened.
TEST_F(BattleDriverTest, AWonBattleGrantsItsGiftsStoresItsStarsAndOpensTheNextMap) {
  BattleSetup setup = Setup(2, 1, 7);
  // Each pair is a tower kind and its permanent level, so kinds 3 and 4 are played at level 0.
  setup.towerLevels = {{3, 0}, {4, 0}};
  // The player has won map 1, so map 2 is the highest map open.
  game::Data_MapExpStar::SetStarMap(1, 3, 1);
  game::Data_MapExpStar::SetMapMax(2);
  StartFile(setup, "map2_won.txt");
  ASSERT_TRUE(Driver().RunToEnd(1800.0));
  const BattleResult r = Driver().Result();
  ASSERT_TRUE(r.won) << "hearts " << r.hearts << ", wave " << r.wave << " of " << r.waveMax;
  EXPECT_FALSE(r.lost);
  EXPECT_EQ(r.wave, r.waveMax);
  EXPECT_GT(r.hearts, 0);
  // The result is compared with the gift held by the end object instead of fixed amounts, so a
  // change in the gift values does not break the test. The checks above 0 make sure that two empty
  // gifts cannot agree by accident.
  const game::IntityGiftVictory& gift = game::EndGame::instan->giftVictory;
  EXPECT_EQ(r.stars, gift.numberStarWin);
  EXPECT_GE(r.stars, 3);
  EXPECT_EQ(r.storedStars, r.stars);
  EXPECT_EQ(r.mapMax, 3) << "map 3 is open";
  EXPECT_EQ(r.expGained, gift.TotalExp());
  EXPECT_EQ(r.zulonGained, gift.TotalZulon());
  EXPECT_GT(r.expGained, 0);
  EXPECT_GT(r.zulonGained, 0);
  EXPECT_TRUE(game::EndGame::instan->objVictory->ActiveSelf());
}

// The set-up stores the permanent tower levels of the player it plays.
TEST_F(BattleDriverTest, TheSetUpStoresTheTowerLevelsItNames) {
  std::string fault;
  BattleSetup owning = Setup(2, 1, 1);
  // The level -1 is a valid entry and must be stored as it is, not raised to 0.
  owning.towerLevels = {{3, 2}, {9, -1}};
  ASSERT_TRUE(Driver().Load(owning, &fault)) << fault;
  EXPECT_EQ(game::Sub_DataCannon::GetLevelCannon(3), 2);
  EXPECT_EQ(game::Sub_DataCannon::GetLevelCannon(9), -1);
  // An upgrade is accepted when an earlier line of the same script builds on that spot. Spot 4 has
  // no such line in the next script, so it is refused.
  EXPECT_EQ(Refusal("at 0 build 3 on 0\nat 9 upgrade 0\n"), "");
  EXPECT_EQ(Refusal("at 9 upgrade 4\n"), "line 1: no tower is built on spot 4 to upgrade");
  owning.towerLevels = {{77, 0}};
  EXPECT_FALSE(Driver().Load(owning, &fault));
  EXPECT_EQ(fault, "no tower kind 77");
  // Kind 3 exists, so this refusal is about the level 5 rather than the kind.
  owning.towerLevels = {{3, 5}};
  EXPECT_FALSE(Driver().Load(owning, &fault));
}

// The tournament on map 1: one heart and the tournament's endless waves; kills score, the
// first escape ends it on the tournament board, and nothing is granted or stored.
TEST_F(BattleDriverTest, ATournamentEndsAtTheFirstEscapeWithItsScore) {
  BattleSetup setup = Setup(1, 1, 5);
  setup.tournament = true;
  Start(setup, "at 0 build 1 on 0\nat 0 build 1 on 1\nat 0 build 1 on 2\nat 8 wave every 3\n");
  // Loaded for the tournament, the battle starts with 1 heart, so one enemy getting through is
  // enough to end it.
  EXPECT_EQ(Driver().Result().hearts, 1);
  ASSERT_TRUE(Driver().RunToEnd(1800.0));
  const BattleResult r = Driver().Result();
  EXPECT_TRUE(r.lost);
  EXPECT_GT(r.score, 0);
  EXPECT_EQ(r.storedStars, 0);
  EXPECT_EQ(r.zulonGained, 0);
  EXPECT_EQ(r.expGained, 0);
  const game::EndGame* end = game::EndGame::instan.Get();
  ASSERT_NE(end, nullptr);
  // A tournament ends on its own result board, and the ordinary defeat board must stay hidden even
  // though the battle counts as lost.
  EXPECT_TRUE(end->uiResult->ActiveSelf());
  EXPECT_FALSE(end->objGameOver->ActiveSelf());
}

// Map 2 held by one tower: the hearts run out, the defeat board shows 2 s of real time
// later, and nothing is granted or stored.
TEST_F(BattleDriverTest, ALostBattleGrantsNothing) {
  StartFile(Setup(2, 1, 11), "map2_lost.txt");
  // Read after the set-up, which prepares the stored player, and before the battle runs, so the
  // later comparison covers just what the defeat changed.
  const int mapMaxBefore = game::Data_MapExpStar::GetMapMax(1);
  ASSERT_TRUE(Driver().RunToEnd(1200.0));
  const BattleResult r = Driver().Result();
  EXPECT_TRUE(r.lost);
  EXPECT_FALSE(r.won);
  // Several enemies may get through before the battle stops, so the hearts can end below 0.
  EXPECT_LE(r.hearts, 0);
  EXPECT_LT(r.wave, r.waveMax);
  EXPECT_EQ(r.stars, 0);
  EXPECT_EQ(r.storedStars, 0);
  EXPECT_EQ(r.mapMax, mapMaxBefore);
  EXPECT_EQ(r.zulonGained, 0);
  EXPECT_EQ(r.expGained, 0);
  EXPECT_EQ(r.score, 0);
  // An empty list passes as well; the check fails as soon as one item count differs from 0.
  EXPECT_TRUE(std::all_of(r.itemsGained.begin(), r.itemsGained.end(), [](int n) { return n == 0; }));
  const game::EndGame* end = game::EndGame::instan.Get();
  ASSERT_NE(end, nullptr);
  EXPECT_TRUE(end->objGameOver->ActiveSelf());
  EXPECT_FALSE(end->objVictory->ActiveSelf());
}

}  // namespace

namespace {

TEST(PlayerScriptTest, GesturesNameTheirPointsAndWhereTheyAre) {
  std::string fault;
  auto script = PlayerScript::Parse("at 1 tap 3 1\nat 2 drag -6 -4 ui to 2 0\nat 3 tap 1.5 -2 ui\n", &fault);
  ASSERT_TRUE(script) << fault;
  const PlayerStep& tap = script->steps[0];
  EXPECT_EQ(tap.kind, PlayerStep::Kind::tap);
  EXPECT_FLOAT_EQ(tap.point.x, 3.0f);
  // A tap fills both points and both interface flags, so it can be handled as a drag of no length.
  // For the tap marked "ui", the last step below has both flags set.
  EXPECT_FLOAT_EQ(tap.pointTo.y, 1.0f) << "a tap ends where it starts";
  EXPECT_FALSE(tap.onInterface);
  const PlayerStep& drag = script->steps[1];
  EXPECT_EQ(drag.kind, PlayerStep::Kind::drag);
  // Each end of a drag has its own mark: this one starts on the interface, and without "ui" after
  // the second point it ends on the map.
  EXPECT_TRUE(drag.onInterface);
  EXPECT_FALSE(drag.toInterface);
  EXPECT_FLOAT_EQ(drag.pointTo.x, 2.0f);
  EXPECT_TRUE(script->steps[2].onInterface);
  EXPECT_TRUE(script->steps[2].toInterface);
  // The bad lines lack a coordinate, use an unknown place word, leave out "to", lack the end's
  // second coordinate, or carry a word too many.
  for (const char* bad : {"at 0 tap 1\n", "at 0 tap 1 1 map\n", "at 0 drag 1 1 2 2\n", "at 0 drag 1 1 to 2\n",
                          "at 0 drag 1 1 ui to 2 2 ui now\n"}) {
    EXPECT_FALSE(PlayerScript::Parse(bad, &fault)) << bad;
    EXPECT_NE(fault.find("line 1:"), std::string::npos) << fault;
  }
}

// A drag from the battle bar's first tower button onto a spot builds there through the
// placing gesture itself, paid like any build. The first-install form fills the bar's first
// slots without a loadout board.
TEST_F(BattleDriverTest, ADragFromTheBarOntoASpotBuildsTheTower) {
  std::string fault;
  ASSERT_TRUE(Driver().Load(BattleSetup(2, 1, 3, false), &fault)) << fault;
  while (Driver().GameSeconds() < 6.0) Driver().Step();
  // The button and the spot are looked up in the running battle, because the script needs their
  // actual positions. That is why it is written and accepted after 6 s of play, with its drag set
  // at 6.2, still ahead of the clock.
  engine::GameObject* button = engine::Engine::Find("BtnOnToPlayCannon");
  ASSERT_NE(button, nullptr);
  game::Control_LandPutCannon* spots = game::Control_LandPutCannon::instan.Get();
  ASSERT_TRUE(spots && spots->landUse);
  const engine::Vector3 b = button->transform->Position();
  const engine::Vector3 s = spots->landUse->lisLand[0]->transform->Position();
  const int before = Driver().Result().money;
  // The coordinates are written with six decimals, precise enough for the drag to land on the
  // spot's centre.
  auto script = PlayerScript::Parse("at 6.2 drag " + std::to_string(b.x) + " " + std::to_string(b.y) + " ui to " +
                                        std::to_string(s.x) + " " + std::to_string(s.y) + "\n",
                                    &fault);
  ASSERT_TRUE(script) << fault;
  ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  while (Driver().GameSeconds() < 9.0) Driver().Step();
  EXPECT_EQ(Driver().Result().linesDone, std::vector<int>{1});
  bool standing = false;
  // Objects with the tag count just when they also carry the tower component, and the position
  // must match spot 0 within 0.01 on both axes.
  for (engine::GameObject* obj : engine::Engine::FindGameObjectsWithTag("Cannon"))
    if (obj->GetComponent<game::Sub_Cannon>()) {
      const engine::Vector3 p = obj->transform->Position();
      standing = standing || (std::fabs(p.x - s.x) < 0.01f && std::fabs(p.y - s.y) < 0.01f);
    }
  EXPECT_TRUE(standing) << "a tower stands on spot 0";
  // The price is not pinned here; it is enough that the gesture cost money.
  EXPECT_LT(Driver().Result().money, before);
}

}  // namespace
