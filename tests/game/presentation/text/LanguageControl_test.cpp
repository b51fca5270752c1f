/*
 * Checks how the game picks its language at the first start and how the language board changes it
 * later. SetLanguage on the board just marks a pending choice; OkSetLanguage compares it with the
 * stored one and, if they differ, stores it, raises deleWhenChangeChanguage and starts the reload
 * behind the fade. With nothing new to apply, it closes the board.
 */
#include "game/presentation/text/LanguageControl.h"

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sceneflow/DarkNight.h"
#include "game/presentation/text/Tex.h"
#include "game/scenes/SceneKit.h"

namespace {

using engine::GameObject;
using engine::SystemLanguage;
using game::LanguageControl;

class LanguageControlTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    game::ControlClickPobup::ResetForNewRun();
    // The callback list is static and the tests add lambdas that refer to their local raised
    // counters, so it is emptied before the next test can raise it.
    LanguageControl::deleWhenChangeChanguage.Clear();
    game::DarkNight::isOffDoorLoad = false;
  }
  void TearDown() override {
    // The override is global as well; left in place it would reach into later tests.
    engine::Device::SetSystemLanguageOverride(std::nullopt);
    TestWorld::TearDown();
  }
  // The board as the settings board of a scene holds it, with three language buttons.
  LanguageControl* MakeBoard() {
    GameObject* root = GameObject::Create("Language");
    root->SetActive(false);
    auto* lc = root->AddComponent<LanguageControl>();
    GameObject* board = game::SceneKit::Child(root, "Board", false);
    board->transform->SetPosition({0, -12, 0});
    GameObject* row = game::SceneKit::Child(board, "Buttons");
    // The place of a button in the row is its language index, so the order of creation matters:
    // Btn2 stands for Russian.
    for (int i = 0; i < 3; ++i) game::SceneKit::Child(row, "Btn" + std::to_string(i));
    lc->tra_ParentBtn = row->transform;
    lc->tra_bgBtn = game::SceneKit::Child(board, "Highlight")->transform;
    lc->posBg = {0, 0, 0.5f};
    lc->moveObjToPos = game::SceneKit::BoardSlide(board, {0, 0, 0});
    root->SetActive(true);
    return lc;
  }
  // The highlight is moved under the chosen button, so the parent's place in the row is the
  // highlighted language. This holds once the board has appeared; MakeBoard puts the highlight
  // under Board itself.
  static int Highlighted(LanguageControl* lc) {
    return lc->tra_bgBtn->Parent() ? lc->tra_bgBtn->Parent()->GetSiblingIndex() : -1;
  }
};

TEST_F(LanguageControlTest, TheFirstStartTakesTheSystemLanguageOnce) {
  struct Row {
    SystemLanguage system;
    int index;
  };
  const Row rows[] = {{SystemLanguage::Russian, 2},
                      {SystemLanguage::Vietnamese, 1},
                      {SystemLanguage::Other, 0},
                      {SystemLanguage::French, 0}};
  for (const Row& r : rows) {
    // Clearing the settings also removes the first-install mark; without this the second row would
    // keep the language of the first.
    engine::Settings::DeleteAll();
    engine::Device::SetSystemLanguageOverride(r.system);
    GameObject::Create("Auto")->AddComponent<game::AutoSetLanguage>();
    EXPECT_EQ(game::Tex::GetIndexLanguageStatic(), r.index);
    EXPECT_EQ(engine::Settings::GetInt(LanguageControl::kKeyFirstInstall, 0), 1);
    // The second start keeps the choice, whatever the device says now.
    engine::Device::SetSystemLanguageOverride(SystemLanguage::Russian);
    game::Tex::SetLanguage(r.index);
    GameObject::Create("Auto")->AddComponent<game::AutoSetLanguage>();
    EXPECT_EQ(game::Tex::GetIndexLanguageStatic(), r.index);
  }
}

TEST_F(LanguageControlTest, OkWithTheStoredLanguageOnlyClosesTheBoard) {
  LanguageControl* lc = MakeBoard();
  int raised = 0;
  LanguageControl::deleWhenChangeChanguage.Add(lc, [&] { ++raised; });
  lc->Appear();
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::Language);
  Frames(40);
  lc->OkSetLanguage();  // pending choice -1
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::None);
  lc->Appear();
  Frames(40);
  lc->SetLanguage(0);
  // Language 0 is what is read when nothing is stored, so choosing it is no change: no callback is
  // raised and the key stays unwritten.
  lc->OkSetLanguage();
  Frames(40);
  EXPECT_FALSE(lc->moveObjToPos->gameObject->ActiveSelf()) << "slid out";
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(engine::Settings::HasKey(game::Tex::kKeyLanguage));
}

TEST_F(LanguageControlTest, APendingChoiceSurvivesClosingAndIsAppliedByOk) {
  engine::Engine::RegisterScene("StartGame", [] {});
  World().LoadSceneImmediately("StartGame");
  LanguageControl* lc = MakeBoard();
  auto* overlayObj = GameObject::Create("DarkNight");
  overlayObj->AddComponent<engine::SpriteRenderer>();
  auto* overlay = overlayObj->AddComponent<game::DarkNight>();
  overlay->speedDark = 1.0f;
  Frames(1);
  lc->Appear();
  Frames(40);
  lc->SetLanguage(2);
  EXPECT_EQ(Highlighted(lc), 2);
  lc->OffThis();
  Frames(40);
  // The pending 2 is kept through the closing, but the highlight goes back to the stored 0.
  // OkSetLanguage then applies the 2 without another choice.
  lc->Appear();
  EXPECT_EQ(Highlighted(lc), 0) << "the stored language is highlighted";
  EXPECT_FLOAT_EQ(lc->tra_bgBtn->LocalPosition().z, 0.5f);
  int raised = 0;
  LanguageControl::deleWhenChangeChanguage.Add(lc, [&] { ++raised; });
  lc->OkSetLanguage();
  EXPECT_EQ(game::Tex::GetIndexLanguageStatic(), 2) << "the pending Russian is applied";
  EXPECT_EQ(Highlighted(lc), 2);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(game::DarkNight::isOffDoorLoad) << "the reload goes behind the fade";
}

}  // namespace
