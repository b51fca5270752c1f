/*
 * Builds a battle HUD, a shop badge, a tower price gate and a button bar from real components in a
 * small battle world, then calls their methods or runs frames and reads back labels, active flags,
 * scales and positions. The HUD tests go through one builder, which attaches the labels before the
 * component becomes active. Much of the state under test is static (current map, tournament score,
 * hearts, money, the badge's dice), so it outlives a single object and has to be put back by the
 * fixture or the test. Timed behaviour is checked by counting frames on either side of the
 * expected moment.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "BattleBoardsWorld.h"
#include "ScriptedDice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/sound/AudioSource.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/hud/CheckMoneyToOnOffBtn.h"
#include "game/battle/hud/DisplayInforWhenPlay.h"
#include "game/battle/hud/Notice_WhenPlay.h"
#include "game/battle/hud/SortBtnOnToPlay.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/sound/SoundController.h"
#include "game/foundation/sound/SoundParent.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/utils/EventDispatcher.h"
#include "game/online/Advertisements.h"
#include "game/online/Sub_Ads.h"
#include "game/presentation/text/Tex.h"
#include "game/scenes/SceneKit.h"

using engine::GameObject;
using game::Data_MapExpStar;
using game::Data_MoneyGame;
using game::DisplayInforWhenPlay;
using game::Tex;
using game::TextInObj;

namespace {

class HudTest : public BattleBoardsWorld {
 protected:
  // The base world has to exist before the sound service and the static settings are laid on top
  // of it. Map 2 is the default because map 1 silences its first wave banner. The last-video time
  // is moved to before zero and the showing flag cleared, so neither carries over from an earlier
  // test.
  void SetUp() override {
    BattleBoardsWorld::SetUp();
    game::SceneKit::BuildSoundService();
    Data_MapExpStar::SetMapCurrent(2);
    game::Sub_DataMapPlay::SetDataMapPlay(2);
    game::Sub_Ads::timeLastShowVideo = -100.0f;
    game::Sub_Ads::isShowVideo = false;
    Frames(1);
  }
  void TearDown() override { BattleBoardsWorld::TearDown(); }
  // The object stays inactive while its fields are filled, so the component starts with its labels
  // in place; activating it and running one frame completes the start. Each call overwrites
  // `bubble` and `banner`, so after a second call they belong to the newer HUD.
  DisplayInforWhenPlay* MakeHud(int waveMax) {
    auto* obj = GameObject::Create("DisplayInforWhenPlay");
    obj->SetActive(false);
    auto* hud = obj->AddComponent<DisplayInforWhenPlay>();
    hud->tex_Zulon = Label("Zulon");
    hud->tex_Money = Label("Money");
    hud->tex_Heart = Label("Heart");
    hud->tex_Wave = Label("Wave");
    hud->tex_NameTypePlay = Label("Name");
    hud->texInForEfxWave = Label("Banner");
    hud->texAutoSave = Label("AutoSave");
    hud->txtScoreTournament = Label("Score");
    // Left active on purpose: the start test can then tell that the HUD itself hid the bubble.
    bubble = GameObject::Create("Bubble");
    hud->tex_Praise = Label("Praise", bubble);
    banner = GameObject::Create("LastWave");
    // Starts hidden, so finding it active later means that a wave call showed it.
    banner->SetActive(false);
    hud->objLastWave = banner;
    hud->clipLastWave = engine::AudioClip::Create("LastWave", 1.0f);
    hud->clipNextWave = engine::AudioClip::Create("NextWave", 1.0f);
    hud->waveMax = waveMax;
    obj->SetActive(true);
    Frames(1);
    return hud;
  }
  // Looks through the sources of the single-sound script, skipping empty entries. The clip handle
  // is compared, not the name, so two clips must be told apart by handle.
  static bool Sounding(const engine::AudioClipPtr& clip) {
    const auto* single = game::Sub_Sound::instan->soundControlScript->soundSingleScript.Get();
    return std::any_of(single->arrAudioSource.begin(), single->arrAudioSource.end(),
                       [&](const auto& s) { return s && s->IsPlaying() && s->Clip() == clip; });
  }
  static bool In(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
  }
  GameObject* bubble = nullptr;
  GameObject* banner = nullptr;
};

TEST_F(HudTest, StartSetsLabelsAndHidesThePraiseBubble) {
  DisplayInforWhenPlay* hud = MakeHud(9);
  EXPECT_EQ(hud->texAutoSave->GetTex(), Tex::AutoSave());
  EXPECT_FALSE(bubble->ActiveSelf());
  EXPECT_FALSE(hud->txtScoreTournament->gameObject->ActiveSelf()) << "no score outside tournaments";
  // The old heart count is the mark against which later losses are measured. It is static, so each
  // new HUD must bring it back to the maximum.
  EXPECT_EQ(DisplayInforWhenPlay::heartOld, DisplayInforWhenPlay::heartMax);
  EXPECT_EQ(hud->heartCurrent, DisplayInforWhenPlay::heartMax);
}

// The call itself makes the first step and each frame makes one more. From 10 to 17 the label
// reads 11 at once, 16 after five frames and 17 after the sixth.
TEST_F(HudTest, ZulonCountsUpInStepsAndEndsOnTheBalance) {
  DisplayInforWhenPlay* hud = MakeHud(9);
  hud->tex_Zulon->SetTex("10");
  hud->DisplayTexZulon(17);
  EXPECT_EQ(hud->tex_Zulon->GetTex(), "11") << "a change of 7 moves 1 a frame";
  Frames(5);
  EXPECT_EQ(hud->tex_Zulon->GetTex(), "16");
  Frames(1);
  EXPECT_EQ(hud->tex_Zulon->GetTex(), "17");

  hud->DisplayTexZulon(117);
  EXPECT_EQ(hud->tex_Zulon->GetTex(), "22") << "a change of 100 moves 5 a frame";
  // From 22 the remaining 95 takes 19 steps of 5, so 30 frames leave room to spare and also show
  // that the count stops on the target.
  Frames(30);
  EXPECT_EQ(hud->tex_Zulon->GetTex(), "117");

  hud->DisplayTexZulon(107);
  Frames(20);
  EXPECT_EQ(hud->tex_Zulon->GetTex(), "107") << "down as well";

  // The saved Zulon's change event reaches the label.
  Data_MoneyGame::AddZulon(3, nullptr);
  // The label stood at 107, unrelated to the saved balance, so the expected text is read from the
  // store instead of being written as a number.
  Frames(25);
  EXPECT_EQ(hud->tex_Zulon->GetTex(), std::to_string(Data_MoneyGame::GetZulon()));
}

// Text that can't be read as a whole number counts as 0 and gives one warning. The first step then
// shows 1, and the count goes on to 3 as usual.
TEST_F(HudTest, AZulonLabelWithoutANumberCountsFromZero) {
  DisplayInforWhenPlay* hud = MakeHud(9);
  hud->tex_Zulon->SetTex("abc");
  hud->DisplayTexZulon(3);
  EXPECT_EQ(hud->tex_Zulon->GetTex(), "1");
  EXPECT_EQ(WarningsContaining("no whole number"), 1);
  Frames(3);
  EXPECT_EQ(hud->tex_Zulon->GetTex(), "3");
}

// Covers an ordinary and a last wave, in and out of tournaments. Outside them the texts carry the
// total, as in 3/9, and the last banner joins two words whose order depends on the language. In a
// tournament the total is dropped and the last banner is a single word.
TEST_F(HudTest, WaveTextsByLanguageAndMode) {
  struct Case {
    int language;
    bool tournament;
    int wave;
    std::string banner;
    std::string label;
  };
  DisplayInforWhenPlay* hud = MakeHud(9);
  for (int language : {0, 1}) {
    engine::Settings::SetInt(Tex::kKeyLanguage, language);
    // The table is built inside the loop, after the language is stored, because the words are
    // looked up while the entries are being made.
    const std::vector<Case> cases = {
        {language, false, 3, Tex::WAVE() + " 3/9", Tex::Wave() + " 3/9"},
        {language, false, 9, language == 1 ? Tex::WAVE() + " " + Tex::LAST() : Tex::LAST() + " " + Tex::WAVE(),
         Tex::Wave() + " 9/9"},
        {language, true, 3, Tex::WAVE() + " 3", Tex::Wave() + " 3"},
        {language, true, 9, language == 1 ? Tex::WAVE() : Tex::LAST(), Tex::Wave() + " 9"},
    };
    for (const Case& c : cases) {
      Tournament(c.tournament);
      // The dash makes sure that the text compared below was written by this call and not left by
      // the case before.
      hud->texInForEfxWave->SetTex("-");
      hud->DisplayTexWave(c.wave, true);
      EXPECT_EQ(hud->texInForEfxWave->GetTex(), c.banner) << c.language << " " << c.tournament << " " << c.wave;
      EXPECT_EQ(hud->tex_Wave->GetTex(), c.label);
    }
  }
  EXPECT_NE(Tex::LAST(), "") << "the last-wave word exists in both languages";
  Tournament(false);
  // The waves above have shown the banner, so it is hidden by hand here; otherwise the checks for
  // wave 0 could not tell whether the call had shown it again.
  banner->SetActive(false);
  hud->texInForEfxWave->SetTex("-");
  hud->DisplayTexWave(0, true);
  EXPECT_EQ(hud->tex_Wave->GetTex(), Tex::Wave() + " 0/9");
  EXPECT_FALSE(banner->ActiveSelf()) << "wave 0 has a label and no banner";
  EXPECT_EQ(hud->texInForEfxWave->GetTex(), "-");
  // With the second argument false the wave label is emptied, even for a wave that would normally
  // have a text.
  hud->DisplayTexWave(4, false);
  EXPECT_EQ(hud->tex_Wave->GetTex(), "");
  EXPECT_FALSE(banner->ActiveSelf());
}

// On map 1 the first wave shows its banner without the sound, and the sound comes with wave 2. The
// banner check matters: it proves that the silence is not just a skipped call.
TEST_F(HudTest, MapOnesFirstBannerIsSilent) {
  Data_MapExpStar::SetMapCurrent(1);
  DisplayInforWhenPlay* hud = MakeHud(9);
  hud->DisplayTexWave(1, true);
  EXPECT_TRUE(banner->ActiveSelf());
  EXPECT_FALSE(Sounding(hud->clipNextWave));
  hud->DisplayTexWave(2, true);
  EXPECT_TRUE(Sounding(hud->clipNextWave));

  Data_MapExpStar::SetMapCurrent(2);
  DisplayInforWhenPlay* other = MakeHud(9);
  // A clip of its own keeps a sound still playing for the first HUD from satisfying the check
  // below.
  other->clipNextWave = engine::AudioClip::Create("NextWave2", 1.0f);
  other->DisplayTexWave(1, true);
  EXPECT_TRUE(Sounding(other->clipNextWave)) << "other maps sound from wave 1";
  // Wave 9 equals `waveMax`, so the last-wave clip is expected in place of the next-wave one.
  other->DisplayTexWave(9, true);
  EXPECT_TRUE(Sounding(other->clipLastWave));
}

// With nine waves and no heart lost, waves 1 and 2 draw from the bad list, 3 to 6 from the normal
// one and 7 to 9 from the perfect one. The walk starts at wave 1, where the rule that a HUD's
// first praise is advice gives the same list. The pick within a list varies, so membership is
// tested and not one exact text.
TEST_F(HudTest, PraiseWithoutLossesFollowsTheWave) {
  DisplayInforWhenPlay* hud = MakeHud(9);
  for (int w = 1; w <= 9; ++w) {
    hud->DisplayTexPraise(0, w);
    const std::string text = hud->tex_Praise->GetTex();
    if (w <= 2) {
      EXPECT_TRUE(In(Tex::lisPraiseBad(), text)) << w << " " << text;
    } else if (w <= 6) {
      EXPECT_TRUE(In(Tex::lisPraiseNormal(), text)) << w << " " << text;
    } else {
      EXPECT_TRUE(In(Tex::lisPraisePerfect(), text)) << w << " " << text;
    }
  }
  EXPECT_TRUE(bubble->ActiveSelf());
}

// Wave 8 would give perfect praise in a battle without losses, so another list here must come from
// the heart history. The first call gives advice, a loss gives advice once more, and the calls
// after it stay on the normal list.
TEST_F(HudTest, PraiseAfterALossIsAdviceThenNormal) {
  DisplayInforWhenPlay* hud = MakeHud(9);
  hud->DisplayTexPraise(0, 8);
  EXPECT_TRUE(In(Tex::lisPraiseBad(), hud->tex_Praise->GetTex())) << "the first is advice";
  hud->DisplayTexHeart(DisplayInforWhenPlay::heartMax - 1);
  hud->DisplayTexPraise(0, 8);
  EXPECT_TRUE(In(Tex::lisPraiseBad(), hud->tex_Praise->GetTex()));
  for (int i = 0; i < 3; ++i) {
    hud->DisplayTexPraise(0, 8);
    EXPECT_TRUE(In(Tex::lisPraiseNormal(), hud->tex_Praise->GetTex()));
  }
  // Hearts fall from one below the maximum to three below it. The new loss is measured from the
  // last count seen, so advice comes back for one call although a loss was already dealt with.
  hud->DisplayTexHeart(DisplayInforWhenPlay::heartMax - 3);
  hud->DisplayTexPraise(0, 8);
  EXPECT_TRUE(In(Tex::lisPraiseBad(), hud->tex_Praise->GetTex())) << "another loss, advice again";
}

// Takes the first draw after a seed, seeds again, asks for nine praises and draws once more. Equal
// numbers mean that praise takes nothing from the shared random stream; a single extra draw there
// would shift every later battle result for the same seed.
TEST_F(HudTest, PraiseLeavesTheBattlesDiceAlone) {
  DisplayInforWhenPlay* hud = MakeHud(9);
  engine::Random::Seed(77);
  const int expected = engine::Random::Range(0, 1000000);
  engine::Random::Seed(77);
  for (int w = 1; w <= 9; ++w) hud->DisplayTexPraise(0, w);
  EXPECT_EQ(engine::Random::Range(0, 1000000), expected);
}

TEST_F(HudTest, MoneyAndHeartsPulse) {
  DisplayInforWhenPlay* hud = MakeHud(9);
  engine::Transform* money = hud->tex_Money->gameObject->transform;
  hud->DisplayTexMoney(250);
  EXPECT_EQ(hud->tex_Money->GetTex(), "250");
  // The scale jumps to 1.12 within the call, before a frame has run.
  EXPECT_NEAR(money->LocalScale().x, 1.12f, 1e-5f);
  // The peak lies somewhere inside the pulse, so the largest scale seen after each frame is kept.
  // The scale must end on exactly 1, or repeated changes would leave the label larger.
  float top = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    top = std::max(top, money->LocalScale().x);
  }
  EXPECT_GE(top, 2.0f);
  EXPECT_FLOAT_EQ(money->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(money->LocalScale().y, 1.0f);

  // A change during a pulse starts it again.
  hud->DisplayTexHeart(-1);
  EXPECT_EQ(hud->tex_Heart->GetTex(), "0");
  // Five frames move the pulse past its first step. Reading 1.12 again after the next call
  // therefore shows a restart and not a pulse that went on.
  Frames(5);
  hud->DisplayTexHeart(3);
  EXPECT_NEAR(hud->tex_Heart->gameObject->transform->LocalScale().x, 1.12f, 1e-5f);
  EXPECT_EQ(hud->heartCurrent, 3);
}

// The line has three sources: a number on an ordinary map, the branch's own name on a branch map,
// and the gift word on a gift map. The argument appears in none of them.
TEST_F(HudTest, MapNameLineAndBadge) {
  DisplayInforWhenPlay* hud = MakeHud(9);
  auto* sr = GameObject::Create("Badge")->AddComponent<engine::SpriteRenderer>();
  hud->srLevelMap = sr;
  for (int i = 0; i < 3; ++i) hud->arrSprLevelMap[static_cast<size_t>(i)] = game::SceneKit::PlainSprite();
  // Only the middle sprite differs from the plain ones, so the check can tell that level type 2
  // picks index 1.
  hud->arrSprLevelMap[1] = game::SceneKit::ColourSprite({1, 0, 0, 1});
  Data_MapExpStar::SetTypeLevelPlay(2);
  hud->DisplayNameTypePlay("ignored");
  EXPECT_EQ(sr->GetSprite(), hud->arrSprLevelMap[1]);
  EXPECT_EQ(hud->tex_NameTypePlay->GetTex(), "2");
  Data_MapExpStar::SetMapBranch(true);
  Data_MapExpStar::nameMapBranch = "Side 3";
  hud->DisplayNameTypePlay("");
  EXPECT_EQ(hud->tex_NameTypePlay->GetTex(), "Side 3");
  // The branch flag is cleared before the gift flag is set, so that each rule is tested alone.
  Data_MapExpStar::SetMapBranch(false);
  Data_MapExpStar::SetPlayMapGift(true);
  hud->DisplayNameTypePlay("");
  EXPECT_EQ(hud->tex_NameTypePlay->GetTex(), Tex::GIFT());
  // The flag is static and would otherwise stay set after this test.
  Data_MapExpStar::SetPlayMapGift(false);
}

TEST_F(HudTest, TournamentScoreStartsAtZeroEachBattleAndCountsOnce) {
  Tournament(true);
  DisplayInforWhenPlay* first = MakeHud(9);
  EXPECT_EQ(first->txtScoreTournament->GetTex(), "Score: 0");
  auto* bus = game::Kp31::EventDispatcher::Instance();
  bus->PostEvent(game::Kp31::EventID::EnemyDie, 30);
  // A kill worth 0 must leave the score and its label at 30.
  bus->PostEvent(game::Kp31::EventID::EnemyDie, 0);
  EXPECT_EQ(DisplayInforWhenPlay::scoreTournament, 30);
  EXPECT_EQ(first->txtScoreTournament->GetTex(), "Score: 30");

  engine::Engine::Destroy(first->gameObject);
  // The destroyed HUD is given a frame to go away and drop its listener. The score is static, so a
  // listener left behind would add to it as well: the later kill of 12 would give 24.
  Frames(1);
  DisplayInforWhenPlay* second = MakeHud(9);
  EXPECT_EQ(DisplayInforWhenPlay::scoreTournament, 0);
  bus->PostEvent(game::Kp31::EventID::EnemyDie, 12);
  EXPECT_EQ(DisplayInforWhenPlay::scoreTournament, 12) << "the earlier battle's listener is gone";
  EXPECT_EQ(second->txtScoreTournament->GetTex(), "Score: 12");
  EXPECT_EQ(second->texAutoSave->GetTex(), "");
}

TEST_F(HudTest, ShopBadgeFollowsTheVideoAndTheDraw) {
  auto* ads = GameObject::Create("Advertisements")->AddComponent<game::Advertisements>();
  auto* notice = GameObject::Create("Notice")->AddComponent<game::Notice_WhenPlay>();
  GameObject* money = GameObject::Create("NoticeMoney");
  GameObject* heart = GameObject::Create("NoticeHeart");
  GameObject* dark = GameObject::Create("Dark");
  notice->objNoticeMoney = money;
  notice->objNoticeHeart = heart;
  notice->objDarkVideoInShop = dark;
  // The ad layer sets its networks up in its first frames.
  Frames(5);
  EXPECT_FALSE(heart->ActiveSelf());

  ads->isVideoReady = false;
  // The poll is called directly, so the test does not depend on when the component would run it by
  // itself.
  notice->Poll();
  EXPECT_FALSE(money->ActiveSelf());
  EXPECT_FALSE(heart->ActiveSelf());

  ads->isVideoReady = true;
  game::ControlGamePlay::heart = 20;
  notice->Poll();
  EXPECT_TRUE(money->ActiveSelf()) << "20 hearts or more: money";

  game::ControlGamePlay::heart = 5;
  // The scripted draws 6, 0, 7 and 6 line up with the expectations below: money, heart, heart,
  // money. With only 5 hearts the draw decides, unlike the case with 20.
  game::Notice_WhenPlay::dice = ScriptedDice({6, 0, 7, 6});
  for (bool money6 : {true, false, false, true}) {
    // Both badges are switched off before each round, because a poll leaves the badge it didn't
    // choose as it was and an old one would spoil the check.
    money->SetActive(false);
    heart->SetActive(false);
    notice->Poll();
    EXPECT_EQ(money->ActiveSelf(), money6) << "a 6 of 0 to 7 offers money";
    EXPECT_EQ(heart->ActiveSelf(), !money6) << "else a heart";
  }
  money->SetActive(true);
  // The check holds whichever way this draw falls: if money is picked it is switched on, and if
  // the heart is picked money is left on.
  notice->Poll();
  EXPECT_TRUE(money->ActiveSelf()) << "the badge not chosen is left as it was";
  // The dice are static, so the script is removed before another test can draw from it.
  game::Notice_WhenPlay::dice = nullptr;

  // With the shop open and no video ready, the dark cover is shown in the shop; it goes away once
  // a video is ready.
  notice->AppearBoardShop();
  ads->isVideoReady = false;
  notice->Poll();
  EXPECT_FALSE(money->ActiveSelf());
  EXPECT_FALSE(heart->ActiveSelf());
  EXPECT_TRUE(dark->ActiveSelf());
  ads->isVideoReady = true;
  notice->Poll();
  EXPECT_FALSE(dark->ActiveSelf());
}

TEST_F(HudTest, TowerButtonIsGatedAtItsPriceAndForgetsTheMoneyWhenGone) {
  GameObject* btn = GameObject::Create("BtnTower");
  auto* box = btn->AddComponent<engine::BoxCollider2D>();
  GameObject* cover = GameObject::Create("Cover");
  auto* gate = btn->AddComponent<game::CheckMoneyToOnOffBtn>();
  gate->moneyToCheck = 120;
  gate->colliThis = box;
  gate->objSpr = cover;
  // Counted after the gate was added, so its own listener is included and the count must drop by
  // one when the button goes.
  const int listeners = Data_MoneyGame::deleWhenChangeMoney.Count();
  Data_MoneyGame::SetMoney(119);
  // Adding 0 raises the change event without altering the balance. The gate then tests 119 against
  // 120 at once, without waiting for its delayed first test.
  Data_MoneyGame::AddMoney(0, nullptr);
  EXPECT_FALSE(box->Enabled());
  EXPECT_TRUE(cover->ActiveSelf());
  Data_MoneyGame::AddMoney(1, nullptr);
  EXPECT_TRUE(box->Enabled()) << "money equal to the price enables the button";
  EXPECT_FALSE(cover->ActiveSelf());

  engine::Engine::Destroy(btn);
  Frames(1);
  EXPECT_EQ(Data_MoneyGame::deleWhenChangeMoney.Count(), listeners - 1);
  // The balance falls from 120 to 70, below the price. A listener still alive would show the cover
  // again.
  Data_MoneyGame::AddMoney(-50, nullptr);
  EXPECT_TRUE(cover->ActiveSelf() == false) << "a gone button changes nothing";
}

// No money event is raised after the gate is made, so the cover can appear only through the gate's
// own delayed test. At 40 frames the second has not passed; at 55 it has.
TEST_F(HudTest, TheFirstTestRunsOneSecondAfterTheButtonIsMade) {
  Data_MoneyGame::SetMoney(10);
  GameObject* btn = GameObject::Create("BtnTower");
  GameObject* cover = GameObject::Create("Cover");
  cover->SetActive(false);
  auto* gate = btn->AddComponent<game::CheckMoneyToOnOffBtn>();
  gate->moneyToCheck = 100;
  gate->objSpr = cover;
  Frames(40);
  EXPECT_FALSE(cover->ActiveSelf());
  Frames(15);
  EXPECT_TRUE(cover->ActiveSelf());
}

// Each button starts at an x equal to its index. Buttons 0 to 3 are visible towers costing 150,
// 100, 100 and 200, button 4 is hidden, and 5 and 6 have no price gate and act as items. The
// towers must end in the order 1, 2, 0, 3.
TEST_F(HudTest, BarSortsByPriceKeepingEqualPricesInOrder) {
  GameObject* bar = GameObject::Create("Bar");
  // The bar stays inactive until its children are complete, so the sorter starts with the full
  // set.
  bar->SetActive(false);
  std::vector<GameObject*> btns;
  const std::vector<int> prices = {150, 100, 100, 200, 0};
  for (int i = 0; i < 7; ++i) {
    GameObject* b = GameObject::Create("Btn" + std::to_string(i));
    b->transform->SetParent(bar->transform);
    b->transform->SetPosition({static_cast<float>(i), 0, 0});
    if (i < 5) b->AddComponent<game::CheckMoneyToOnOffBtn>()->moneyToCheck = prices[static_cast<size_t>(i)];
    btns.push_back(b);
  }
  // Its price of 0 would put it first if hidden buttons were sorted too. Its position is still
  // collected, which is why seven are expected below.
  btns[4]->SetActive(false);
  auto* sort = bar->AddComponent<game::SortBtnOnToPlay>();
  bar->SetActive(true);
  Frames(1);
  ASSERT_EQ(sort->lisPos.size(), 7u);
  Frames(72);
  EXPECT_FLOAT_EQ(btns[0]->transform->Position().x, 0) << "not before 1.5 s";
  Frames(4);
  EXPECT_FLOAT_EQ(btns[1]->transform->Position().x, 0);
  EXPECT_FLOAT_EQ(btns[2]->transform->Position().x, 1);
  EXPECT_FLOAT_EQ(btns[0]->transform->Position().x, 2);
  EXPECT_FLOAT_EQ(btns[3]->transform->Position().x, 3);
  // The order among the children must follow the sorted order as well, not just the positions on
  // screen.
  EXPECT_EQ(bar->transform->Children()[0], btns[1]->transform);
  EXPECT_EQ(bar->transform->Children()[1], btns[2]->transform);
  // Four towers fill x 0 to 3. The last item takes x 5, and the first item is placed at 4, between
  // 3 and 5.
  EXPECT_FLOAT_EQ(btns[6]->transform->Position().x, 5) << "item 2 after four towers";
  EXPECT_FLOAT_EQ(btns[5]->transform->Position().x, 4) << "item 1 between position 3 and item 2";
}

}  // namespace
