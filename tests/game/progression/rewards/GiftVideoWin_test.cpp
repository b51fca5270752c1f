/*
 * Checks the box that offers extra Zulon and Exp for watching a video after a victory. The amounts
 * come from a static dice hook that tests can script, and fall back on the engine's seeded random
 * numbers when the hook is empty. The battle tests win a map, tap the box, answer the video and
 * follow the payout to the end of the opening animation. Both the dice and the video's readiness
 * must be set before the victory, since the box settles its amounts and whether it appears at that
 * point.
 */
#include "game/progression/rewards/GiftVideoWin.h"

#include <filesystem>
#include <set>
#include <string>

#include "BattleWorld.h"
#include "BoardPointer.h"
#include "ScriptedDice.h"
#include "HouseVideo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlPainter.h"
#include "game/battle/EndGame.h"
#include "game/battle/rewards/UIVictory.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/online/Advertisements.h"

namespace {

using engine::Engine;
using engine::GameObject;
using game::Data_MapExpStar;
using game::Data_MoneyGame;
using game::GiftVideoWin;

// Each amount is the drawn number times 5: 6 gives 30 and 15 gives 75 for Zulon, 10 gives 50 and
// 18 gives 90 for Exp. The script is used up in order, so the calls must alternate exactly as
// written.
TEST(GiftVideoWinDraws, AmountsAreStepsOfFiveInTheirRanges) {
  GiftVideoWin::dice = ScriptedDice({6, 10, 15, 18});
  EXPECT_EQ(GiftVideoWin::DrawZulon(), 30);
  EXPECT_EQ(GiftVideoWin::DrawExp(), 50);
  EXPECT_EQ(GiftVideoWin::DrawZulon(), 75);
  EXPECT_EQ(GiftVideoWin::DrawExp(), 90);
  GiftVideoWin::dice = nullptr;
  // Seeded draws reach both ends and nothing outside.
  engine::Random::Seed(1234);
  std::set<int> zulon, exp;
  for (int i = 0; i < 2000; ++i) {
    zulon.insert(GiftVideoWin::DrawZulon());
    exp.insert(GiftVideoWin::DrawExp());
  }
  EXPECT_EQ(zulon.size(), 10u);
  EXPECT_EQ(*zulon.begin(), 30);
  EXPECT_EQ(*zulon.rbegin(), 75);
  EXPECT_EQ(exp.size(), 9u);
  EXPECT_EQ(*exp.begin(), 50);
  EXPECT_EQ(*exp.rbegin(), 90);
  for (int z : zulon) EXPECT_EQ(z % 5, 0);
}

// A won battle on map 1 as the game ends it, with the test ad layer.
class GiftBoxTest : public BattleWorld {
 protected:
  void TearDown() override {
    GiftVideoWin::dice = nullptr;
    BattleWorld::TearDown();
  }
  // Brings the battle to its victory board and fills in the two pointers that the tests use.
  void Win(bool videoReady) {
    std::string fault;
    ASSERT_TRUE(Driver().Load(Setup(1, 1, 1), &fault)) << fault;
    Frames(10);
    ASSERT_NE(game::Advertisements::Ins.Get(), nullptr);
    game::Advertisements::Ins->isVideoReady = videoReady;
    game::EndGame::SetUpShowGiftVictoryStatic(game::Sub_DataMapPlay::GetIntityMapPlay(), 14);
    // Five seconds' worth of frames, so that the victory board is up before it is looked for.
    Frames(49 * 5);
    board = game::EndGameVictory::UIVictory::instan.Get();
    ASSERT_NE(board, nullptr);
    box = board->giftVideoWin.Get();
    ASSERT_NE(box, nullptr);
  }
  void AnswerVideo(bool watched) { AnswerHouseVideo(World(), watched); }
  // Finds the pixel through the main camera, so the tap lands where the object is drawn.
  void Tap(GameObject* obj) {
    ASSERT_NE(obj, nullptr);
    engine::Camera* cam = engine::Camera::Main();
    ASSERT_NE(cam, nullptr);
    const engine::Vector3 s = cam->WorldToScreenPoint(obj->transform->Position());
    in.Click({s.x, s.y});
    Frames(3);
  }
  static GameObject* Find(const std::string& root, const std::string& path) { return FindUnder(root, path); }
  void Shot(const std::string& name) {
    Frame();
    const std::filesystem::path out = std::filesystem::current_path() / "victory_screenshots";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720, (out / name).string()));
  }

  engine::InputScript in;
  // Borrowed from the running scene, not owned, and null until Win has succeeded.
  game::EndGameVictory::UIVictory* board = nullptr;
  GiftVideoWin* box = nullptr;
};

TEST_F(GiftBoxTest, AWatchedVideoOpensTheBoxAndItsAmountsComeAtTheEndOfTheOpening) {
  // The Zulon number is drawn first: 9 gives 45, then 12 gives 60 Exp.
  GiftVideoWin::dice = ScriptedDice({9, 12});
  Win(true);
  ASSERT_TRUE(box->gameObject->ActiveInHierarchy());
  EXPECT_EQ(box->zulon, 45);
  EXPECT_EQ(box->exp, 60);
  EXPECT_FALSE(box->texZulon->transform->Parent()->gameObject->ActiveSelf());
  Shot("victory_box_closed.png");
  // Read after the win, so that the checks below measure only what the box adds.
  const int zulon = Data_MoneyGame::GetZulon();
  const int exp = Data_MapExpStar::GetExp();

  // Closed early: nothing, and the box can be tapped again.
  Tap(box->gameObject);
  AnswerVideo(false);
  EXPECT_FALSE(box->isOpened);
  EXPECT_TRUE(box->boxThis->Enabled());
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon);

  Tap(box->gameObject);
  AnswerVideo(true);
  EXPECT_TRUE(box->isOpened);
  // The box stops taking taps as soon as the video counts as watched, before anything is paid.
  // That way a second tap during the opening can't start another video.
  EXPECT_FALSE(box->boxThis->Enabled());
  EXPECT_TRUE(box->animator->ActiveSelf());
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon) << "nothing before the opening ends";
  Frames(10);
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp);
  // Ten frames into the opening the Exp is still unchanged; 60 more carry it past the end, where
  // both amounts and their labels appear together.
  Frames(60);
  EXPECT_FALSE(box->animator->ActiveSelf());
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 45);
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + 60);
  EXPECT_EQ(box->texZulon->GetTex(), "45");
  EXPECT_EQ(box->texExp->GetTex(), "60");
  EXPECT_TRUE(box->texZulon->transform->Parent()->gameObject->ActiveSelf());
  Shot("victory_box_opened.png");
  Frames(100);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 45) << "granted once";
}

// Whether the box appears is decided once, at the victory. Readiness that arrives later must not
// make it pop up on a board already shown.
TEST_F(GiftBoxTest, NoVideoReadyAtTheVictoryMeansNoBoxEvenWhenOneComesLater) {
  Win(false);
  EXPECT_FALSE(box->gameObject->ActiveSelf());
  game::Advertisements::Ins->isVideoReady = true;
  Frames(100);
  EXPECT_FALSE(box->gameObject->ActiveSelf());
}

}  // namespace
