/*
 * Drives real battles on map 2 through the battle driver to picture the boards shown during and
 * after a fight, and to check that a lost battle can be resumed from a saved wave. Play loads the
 * map and hands over a short player script; the tests then step the battle by game time or open
 * boards directly and run frames until they have settled. The snapshot to resume from travels in
 * the static ShowWaveToPlayContinue::intityWave, which is read when the battle scene loads.
 */
#include <filesystem>
#include <optional>
#include <string>

#include "BattleWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlPainter.h"
#include "game/battle/EndGame.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/Sub_InforEnemy.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/enemyinfo/Sub_InfoDetailEnemy.h"
#include "game/battle/hud/DisplayInforWhenPlay.h"
#include "game/battle/rewards/UIVictory.h"
#include "game/battle/snapshot/Control_SaveScene.h"
#include "game/battle/snapshot/SaveScene.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/towers/control/Sub_Cannon.h"

namespace {

using game::BattleDriver::BattleSetup;
using game::BattleDriver::PlayerScript;

// Clears the chosen snapshot before and after each test, because a leftover one would make the
// next battle start from a saved wave instead of from the beginning.
class BattleBoardsTest : public BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    game::ShowWaveToPlayContinue::intityWave.reset();
  }
  void TearDown() override {
    game::ShowWaveToPlayContinue::intityWave.reset();
    BattleWorld::TearDown();
  }
  // Saves the last drawn frame without drawing a new one, so the caller must have run the frames
  // it wants to see.
  void Shot(const std::string& name) {
    const std::filesystem::path out = std::filesystem::current_path() / "battle_screenshots";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720, (out / name).string()));
  }
  // Loads map 2 afresh and queues the script. It returns false at the first step that fails, with
  // the reason in fault, and does not advance the battle itself.
  bool Play(const std::string& script, std::string* fault) {
    BattleSetup setup;
    setup.map = 2;
    if (!Driver().Load(setup, fault)) return false;
    const std::optional<PlayerScript> parsed = PlayerScript::Parse(script, fault);
    return parsed && Driver().Accept(*parsed, fault);
  }
  void RunSeconds(double s) {
    // The limit is in game time, and the loop also stops when the battle ends.
    const double end = Driver().GameSeconds() + s;
    while (Driver().GameSeconds() < end && !Driver().Result().ended) Driver().Step();
  }
};

TEST_F(BattleBoardsTest, PicturesOfTheHudTheEndBoardsAndTheWaveBoard) {
  std::string fault;
  ASSERT_TRUE(Play("at 0 build 1 on 3\nat 1 build 1 on 5\nat 2 wave every 8\n", &fault)) << fault;
  RunSeconds(30);
  ASSERT_NE(game::ControlGamePlay::instan.Get(), nullptr);
  // By 30 s the early calls, one every 8 s from second 2, must have brought the battle past its
  // first wave, so that the picture shows a fight and the strip has enemies to list.
  ASSERT_GE(game::ControlGamePlay::instan->waveCurrent, 1);
  Shot("hud_mid_wave.png");

  // The enemy detail board from the strip's button: the battle waits under it.
  game::Sub_InforEnemy* strip = game::Sub_InforEnemy::instan.Get();
  ASSERT_NE(strip, nullptr);
  ASSERT_GT(game::Sub_InforEnemy::GetNumberEnemyShowInfoStatic(), 0) << "the wave's kinds are on the strip";
  strip->controlInforEnemyScript->ChooseShowInforDetail();
  // Frames are run directly here, not through RunSeconds, whose game-time limit would not be
  // reached while the battle waits under the board.
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::InfoDetailEnemyWhenPlay);
  Shot("enemy_detail.png");
  game::Sub_InfoDetailEnemy::instan->OffBoard();
  for (int i = 0; i < 40; ++i) Frame();

  // The wave board of this battle, with the waves saved so far.
  game::Sub_SaveScene::OnBoardSaveScene();
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::BoardSaveScene);
  Shot("wave_board.png");
  game::Sub_SaveScene::OffBoardSaveScene();
  for (int i = 0; i < 40; ++i) Frame();

  game::EndGame::GameOverStatic();
  // At 49 frames to the second this is three seconds, enough for the board to appear.
  for (int i = 0; i < 49 * 3; ++i) Frame();
  ASSERT_TRUE(game::EndGame::isEndGame);
  Shot("game_over.png");

  // The first battle is over, so a new one is loaded before the victory is shown.
  ASSERT_TRUE(Play("at 0 build 1 on 3\n", &fault)) << fault;
  for (int i = 0; i < 10; ++i) Frame();
  game::EndGame::SetUpShowGiftVictoryStatic(game::Sub_DataMapPlay::GetIntityMapPlay(), 14);
  for (int i = 0; i < 49 * 5; ++i) Frame();
  const auto* board = game::EndGameVictory::UIVictory::instan.Get();
  ASSERT_NE(board, nullptr);
  // The picture is meant to show the final state, so the board must have finished its animations
  // within the five seconds.
  EXPECT_TRUE(board->isFinishRunStar) << "the stars and count-ups have run";
  Shot("victory.png");
}

// A battle on map 2 writes a snapshot at each wave, is lost, and continues from a saved
// wave with its towers, hearts and money.
TEST_F(BattleBoardsTest, ALostBattleContinuesFromASavedWave) {
  std::string fault;
  // One tower and a new wave every 3 s make the loss certain enough to test, while several waves
  // still begin and are saved on the way.
  ASSERT_TRUE(Play("at 0 build 1 on 3\nat 1 wave every 3\n", &fault)) << fault;
  ASSERT_TRUE(Driver().RunToEnd(900)) << "the battle ends";
  ASSERT_TRUE(Driver().Result().lost) << "flooded with early waves, one tower loses";
  const int reached = Driver().Result().wave;
  // Reaching wave 3 guarantees that wave 2 had begun, and so had been saved.
  ASSERT_GE(reached, 3);

  std::optional<game::IntityWaveSave> saved = game::Sub_SaveScene::GetIntityWave(2);
  ASSERT_TRUE(saved) << "wave 2 was saved as it began";
  // The script built one tower in the first second, so the snapshot must hold that one and no
  // other.
  ASSERT_EQ(saved->lisIntityCannon.size(), 1u);
  EXPECT_EQ(saved->lisIntityCannon[0].index, 1);
  EXPECT_GE(saved->lisIntityCannon[0].idLandParent, 0) << "the tower's build spot is kept";
  EXPECT_GT(saved->heartWave, 0);
  const game::IntityCannonSave tower = saved->lisIntityCannon[0];

  // The wave board's choice keeps the snapshot and reloads the battle.
  game::ShowWaveToPlayContinue::intityWave = saved;
  World().LoadSceneImmediately("PlayGame");
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_FALSE(game::ShowWaveToPlayContinue::intityWave) << "rebuilt";
  EXPECT_EQ(game::ControlGamePlay::heart, saved->heartWave);
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), saved->money);
  ASSERT_NE(game::CallEnemyAppear::instan.Get(), nullptr);
  // The snapshot asked for as wave 2 starts the enemies at index 1, so the saved number is one
  // above the zero-based start.
  EXPECT_EQ(game::CallEnemyAppear::instan->waveStart, 1);
  game::SaveScene* keeper = game::SaveScene::instan.Get();
  ASSERT_NE(keeper, nullptr);
  // Exactly one tower shows that the rebuild neither lost it nor placed it twice.
  ASSERT_EQ(keeper->lisObjCannon.size(), 1u);
  const engine::GameObject* rebuilt = keeper->lisObjCannon[0].Get();
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_NEAR(rebuilt->transform->Position().x, tower.posCannon.x, 0.01f);
  EXPECT_NEAR(rebuilt->transform->Position().y, tower.posCannon.y, 0.01f);
  EXPECT_EQ(rebuilt->GetComponent<game::Sub_Cannon>()->GetIndexToGetData(), 1);
}

}  // namespace
