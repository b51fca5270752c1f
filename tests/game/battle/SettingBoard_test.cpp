/*
 * Opens and closes the battle's setting board as a player would and checks its buttons, its hold
 * on the pause and its volume sliders. The board pauses through the shared pause control under its
 * own id, so closing it resumes the battle only if that id holds the lock. Open selects the play
 * mode first, because the board picks its buttons from it, and then runs frames for the slide.
 */
#include "FlowWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/Btn_Pause.h"
#include "game/battle/Sub_BoardSetting.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/store/DataController.h"
#include "game/scenes/SceneKit.h"

using engine::GameObject;
using game::ControlClickPobup;
using game::Sub_BoardSetting;
using game::TypePobup;

namespace {

class SettingBoardTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    game::SceneKit::BuildSoundService();
    pause = GameObject::Create("Btn_Pause")->AddComponent<game::Btn_Pause>();
    board = game::SceneKit::BuildBattleSettingBoard();
    GameObject::Create("DataController")->AddComponent<game::DataController>();
    Frames(1);
  }
  void TearDown() override {
    // The controller is checked first because it may already be gone; the mode goes back to
    // campaign so that a tournament choice does not reach the next test.
    if (game::DataController::Ins) game::DataController::Ins->modePlay = game::ModePlay::CAMPAIGN;
    FlowWorld::TearDown();
  }
  void Open(bool tournament) {
    game::DataController::Ins->modePlay = tournament ? game::ModePlay::TOURNAMENT : game::ModePlay::CAMPAIGN;
    board->AppearBoard();
    Frames(40);
  }
  game::Btn_Pause* pause = nullptr;
  Sub_BoardSetting* board = nullptr;
};

TEST_F(SettingBoardTest, ShowsTheButtonsOfThePlayMode) {
  // The same board is opened in both modes in turn, so buttons left on from the tournament would
  // fail the second pass.
  for (bool tournament : {true, false}) {
    Open(tournament);
    EXPECT_EQ(board->objBtnTournament->ActiveSelf(), tournament);
    EXPECT_EQ(board->objBtnCampaign->ActiveSelf(), !tournament);
    board->OffBoard();
    Frames(40);
  }
}

TEST_F(SettingBoardTest, PausesUnderItsIdAndResumesAsItCloses) {
  Open(false);
  EXPECT_EQ(pause->idPauseOld, Sub_BoardSetting::kIdPause);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSetting);
  EXPECT_TRUE(board->moveBoard->gameObject->ActiveSelf());
  board->OffBoard();
  // No frame has run since OffBoard, so the resume cannot depend on the slide finishing. The board
  // object itself is switched off only later.
  EXPECT_FALSE(pause->IsPaused()) << "resumed as the slide starts";
  EXPECT_NE(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSetting);
  Frames(60);
  EXPECT_FALSE(board->moveBoard->gameObject->ActiveSelf());
}

TEST_F(SettingBoardTest, UnderAForeignLockTheBattleStaysPaused) {
  game::Sub_GamePlay::Pause("SomeOtherBoard");
  Open(false);
  EXPECT_TRUE(board->moveBoard->gameObject->ActiveSelf()) << "the board shows";
  board->OffBoard();
  // The board never took the lock, so closing it must leave both the pause and the other holder's
  // id as they were.
  EXPECT_TRUE(pause->IsPaused());
  EXPECT_EQ(pause->idPauseOld, "SomeOtherBoard");
}

TEST_F(SettingBoardTest, SlidersShowTheStoredVolumesEachTime) {
  Open(false);
  board->sliderSoundNormal->SetValue(0.25f);
  board->sliderSoundTrack->SetValue(0.5f);
  board->OffBoard();
  Frames(40);
  // The volume changes while the board is closed, so a slider that kept its old 0.25 instead of
  // reading the store at opening would fail.
  game::Sub_Sound::AdiustVolumeSoundNormalStatic(0.75f);
  Open(false);
  EXPECT_FLOAT_EQ(board->sliderSoundNormal->Value(), game::Sub_Sound::GetVolumeSoundNormalStatic());
  EXPECT_FLOAT_EQ(board->sliderSoundNormal->Value(), 0.75f);
  EXPECT_FLOAT_EQ(board->sliderSoundTrack->Value(), 0.5f) << "the slider's change was stored";
}

}  // namespace
