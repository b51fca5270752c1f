/*
 * Takes the profile board through backup, restore, the automatic backup, the avatar chooser and
 * the name panel, by taps over the embedded server. Each test begins on the map screen. BackUpNow
 * brings a test to a finished backup, while StoreBackUpText writes a text straight to the player's
 * server data so that a bad one can be restored. Steps that must change nothing are judged by
 * comparing the whole settings store before and after. Boards slide and requests answer over time,
 * so most taps are followed by a number of frames or a wait.
 */
#include <gtest/gtest.h>

#include <string>

#include "CloudWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/foundation/backup/JsonParse.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/online/account/AccountTextField.h"
#include "game/online/home/UIHome.h"
#include "game/online/profile/LisIconHero.h"
#include "game/online/profile/Sub_ChangeName.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"
#include "game/presentation/text/Tex.h"

using engine::Settings;
using game::BoardProfileAppear;
using game::MyPlayFabManager;

namespace {

class ProfileBoardTest : public CloudWorld {
 protected:
  // Logged in through the hub's login board, with this install's progress backed up.
  void BackUpNow() {
    // Needs the map screen with the profile closed, since it begins with the button that opens it.
    // The profile is still open at the end, with the success in its status line.
    OpenProfile();
    TapOn(Find("Sub_BoardBackUp", "Board/BtnCloudBackUp"));
    // The tap above leads to the login only when logged out, and then it has to be repeated. When
    // logged in, it has already opened the confirmation.
    if (On("UILogin")) {
      LogInByDevice();
      TapOn(Find("Sub_BoardBackUp", "Board/BtnCloudBackUp"));
    }
    Frames(40);
    TapOn(Find("Sub_BoardOKBackUp", "Board/BtnOk"));
    ASSERT_TRUE(Until([] { return Status().find(game::Tex::Success()) != std::string::npos; }));
  }
  static engine::Color RestoreColour() {
    // There is no null check, so a scene with the profile board has to be loaded.
    return Find("Sub_BoardBackUp", "Board/BtnCloudRestore/Face")->GetComponent<engine::SpriteRenderer>()->GetColor();
  }
  // Writes a backup text for the logged-in player as the upload does.
  bool StoreBackUpText(const std::string& text) {
    // Two flags, because a refusal is an answer too: the result is true only when an answer came
    // in time and reported success.
    bool done = false, ok = false;
    MyPlayFabManager::Instance->UpdateUserData(false, "UserBackUp", text, [&](bool r) {
      done = true;
      ok = r;
    });
    return Until([&] { return done; }) && ok;
  }
};

TEST_F(ProfileBoardTest, ABackUpDisablesRestoreWhichIsGreyAtTheNextStart) {
  OpenMapScreen();
  OpenProfile();
  EXPECT_NE(RestoreColour(), BoardProfileAppear::kGrey);
  // Closed again, because BackUpNow opens the profile itself.
  TapOn(Find("Sub_BoardBackUp", "Board/BtnClose"));
  Frames(40);
  BackUpNow();
  // The same board in the same scene keeps its look; the next start draws it grey.
  World().LoadSceneImmediately("ChooseMap");
  Frames(30);
  OpenProfile();
  EXPECT_EQ(RestoreColour(), BoardProfileAppear::kGrey);
  // The count after the tap proves something only if earlier requests are done and it stands at
  // zero beforehand.
  ASSERT_TRUE(Until([] { return engine::Web::PendingCount() == 0; }));
  const std::string before = Settings::DumpForTesting();
  TapOn(Find("Sub_BoardBackUp", "Board/BtnCloudRestore"));
  EXPECT_EQ(engine::Web::PendingCount(), 0u) << "Restore reads nothing";
  Frames(60);
  EXPECT_EQ(Settings::DumpForTesting(), before);
  EXPECT_EQ(Status(), game::Tex::StatusBackUp());
}

TEST_F(ProfileBoardTest, TheAutomaticBackUpRunsTwoSecondsAfterTheBoardStartsOnceABackUpSucceeded) {
  OpenMapScreen();
  BackUpNow();
  // Makes the present amount differ from the stored one, so that a new upload can be told by its
  // value.
  game::Data_MoneyGame::AddZulon(777);
  World().LoadSceneImmediately("ChooseMap");
  Frames(30);
  // The stored backup's Zulon, read without letting game time pass.
  auto storedZulon = [this] {
    // The text stays unset until the answer arrives, and after 5000 rounds of at least 1 ms the
    // result is -1. Until cannot be used here, as its frames would let the two seconds under test
    // run on.
    std::optional<std::string> text;
    game::Sub_FireBase::LoadUser(game::Sub_FireBase::typeLoadData::backUp, [&](const std::string& t) { text = t; });
    for (int i = 0; i < 5000 && !text; ++i) {
      Frame(0.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return text ? game::DataPlayerFB::ParseUserBackUp(*text)->zulon : -1;
  };
  const int backedUp = storedZulon();
  OpenProfile();
  // OpenProfile has already run 43 frames after its click, 3 in TapOn and 40 for the board. These
  // 49 make 92 and the next 60 make 152, and the automatic backup has to fall between the two
  // checks.
  Frames(49);
  EXPECT_EQ(storedZulon(), backedUp) << "not yet";
  Frames(60);
  ASSERT_TRUE(Until([] { return engine::Web::PendingCount() == 0; }));
  EXPECT_EQ(storedZulon(), game::Data_MoneyGame::GetZulon());
  // Makes sure that the equality above was not met by an amount that had never changed.
  EXPECT_NE(backedUp, game::Data_MoneyGame::GetZulon());
}

TEST_F(ProfileBoardTest, RestoreFromTheBoardKeepsTheLanguageAndDisablesItself) {
  OpenMapScreen();
  game::Data_MoneyGame::AddZulon(2500);
  // Stars on maps 1 and 2 give the payload its two normal maps, and the map maximum checked below
  // follows from that count.
  game::Data_MapExpStar::SetStarMap(1, 3, 1);
  game::Data_MapExpStar::SetStarMap(2, 2, 1);
  BackUpNow();
  const int zulon = game::Data_MoneyGame::GetZulon();
  // Another install of the same player: everything gone but the device's id.
  Reinstall();
  game::Tutorial_ChooseMap::SetTutorialChooseMapFinish();
  game::Tex::SetLanguage(2);
  // This key is no part of the backup. Its absence later shows that the restore clears the store
  // and does not merely write over the keys it knows.
  Settings::SetString("SomeOtherKey", "gone after the restore");
  World().LoadSceneImmediately("ChooseMap");
  Frames(30);
  OpenProfile();
  TapOn(Find("Sub_BoardBackUp", "Board/BtnCloudRestore"));
  // Restore asks for a login as well, so it is tapped a second time once the login is through.
  LogInByDevice();
  TapOn(Find("Sub_BoardBackUp", "Board/BtnCloudRestore"));
  ASSERT_TRUE(Until([] { return Status().find(game::Tex::StatusRestore()) != std::string::npos; }));
  EXPECT_EQ(Status(), game::Tex::StatusRestore() + ":\n" + game::Tex::Success());
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), zulon);
  EXPECT_EQ(game::Data_MapExpStar::GetMapMax(), 2) << "two normal maps in the payload";
  EXPECT_EQ(game::Tex::GetIndexLanguageStatic(), 2);
  EXPECT_FALSE(Settings::HasKey("SomeOtherKey"));
  EXPECT_EQ(Settings::GetInt(BoardProfileAppear::kKeyCanClickRestoreBtn, 1), -1);
  EXPECT_EQ(Settings::GetString(BoardProfileAppear::kKeyNamePlayerBackUp, ""), MyPlayFabManager::PlayFabUserId);
  EXPECT_FALSE(game::LoadSceneStart::IsFirstInstallApp());
  EXPECT_EQ(RestoreColour(), BoardProfileAppear::kGrey);
  // The scene loads again behind the door.
  ASSERT_TRUE(Until([] {
    // The scene has the same name before and after, so its reload is seen on the board: either it
    // is gone, or a new one stands there closed.
    return !engine::Engine::Find("Sub_BoardBackUp") ||
           !engine::Engine::Find("Sub_BoardBackUp")->transform->Find("Board")->gameObject->ActiveSelf();
  }));
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "ChooseMap");
}

TEST_F(ProfileBoardTest, ABadBackUpChangesNoStoredKeyAndSaysFalse) {
  OpenMapScreen();
  game::Data_MoneyGame::AddZulon(60);
  OpenProfile();
  TapOn(Find("Sub_BoardBackUp", "Board/BtnCloudRestore"));
  LogInByDevice();
  Frames(5);
  // The first text has no amounts at all. The second has them but an empty map list, so a backup
  // can be refused for its content even when the fields are there.
  const char* bad[] = {R"({"username":"x"})", R"({"username":"x","zulon":5,"exp":1,"lisStarMapNormal":[]})"};
  for (const char* text : bad) {
    ASSERT_TRUE(StoreBackUpText(text));
    ASSERT_TRUE(Until([] { return engine::Web::PendingCount() == 0; }));
    // Taken anew for each text, after its upload has been answered.
    const std::string before = Settings::DumpForTesting();
    TapOn(Find("Sub_BoardBackUp", "Board/BtnCloudRestore"));
    ASSERT_TRUE(Until([] { return Status().find(game::Tex::StatusRestore()) != std::string::npos; })) << text;
    EXPECT_EQ(Status(), game::Tex::StatusRestore() + ":\n" + game::Tex::False()) << text;
    EXPECT_EQ(Settings::DumpForTesting(), before) << text;
    // The wait above looks for the restore heading, so without this the second round would pass on
    // the first one's text.
    Find("Sub_BoardBackUp", "Board/Status")->GetComponent<game::TextInObj>()->SetTex("");
  }
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "ChooseMap");
}

TEST_F(ProfileBoardTest, TheAvatarChooserStoresItsIndexAndCallsBackOnClose) {
  OpenMapScreen();
  game::LisIconHero* chooser = game::LisIconHero::instan.Get();
  ASSERT_NE(chooser, nullptr);
  bool differ = false;
  // Two random draws may agree by chance, so up to 20 pairs are compared before it counts as a
  // failure.
  for (int i = 0; i < 20 && !differ; ++i) differ = chooser->GetIcon() != chooser->GetIcon();
  EXPECT_TRUE(differ) << "with no index stored, reads draw anew";
  // Drawing an icon must not store it, or the first read would fix the choice.
  EXPECT_FALSE(Settings::HasKey("IndexIcon"));

  OpenProfile();
  TapOn(Find("Sub_BoardBackUp", "Board/BtnAvatar"));
  Frames(40);
  ASSERT_TRUE(On("LisIconHero", "Board"));
  // Closed without a choice: the opener still hears of it (the profile's avatar is redrawn).
  engine::SpriteRenderer* face =
      Find("Sub_BoardBackUp", "Board/BtnAvatar/Face")->GetComponent<engine::SpriteRenderer>();
  // With the sprite emptied by hand, one found after the closing can only come from the callback's
  // redraw.
  face->SetSprite(std::shared_ptr<const engine::Sprite>());
  TapOn(Find("LisIconHero", "Board/BtnClose"));
  Frames(40);
  EXPECT_FALSE(On("LisIconHero", "Board"));
  EXPECT_NE(face->GetSprite(), nullptr) << "the callback ran";

  TapOn(Find("Sub_BoardBackUp", "Board/BtnAvatar"));
  Frames(40);
  // The number in the button's name is the index into lisSpr, and it is stored as it stands.
  TapOn(Find("LisIconHero", "Board/Icons/BtnIconHero5"));
  EXPECT_EQ(Settings::GetInt("IndexIcon", -1), 5);
  EXPECT_EQ(face->GetSprite(), chooser->lisSpr[5]);
  // Repeated because a single random draw could hit the right icon by chance.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(chooser->GetIcon(), chooser->lisSpr[5]);
  const engine::Vector3 marker = chooser->traPosIconChoosed->Position();
  const engine::Vector3 icon = Find("LisIconHero", "Board/Icons/BtnIconHero5")->transform->Position();
  // Only x and y are compared, with room for float rounding; the marker's depth is left free.
  EXPECT_NEAR(marker.x, icon.x, 1e-4);
  EXPECT_NEAR(marker.y, icon.y, 1e-4);
}

TEST_F(ProfileBoardTest, TheNamePanelSlidesInWithTheNameAndStoresANewOne) {
  OpenMapScreen();
  OpenProfile();
  TapOn(Find("Sub_BoardBackUp", "Board/BtnName"));
  Frames(40);
  ASSERT_TRUE(On("Sub_ChangeName", "Board"));
  // The board rests at height 0, and the tolerance allows for the last bit of the slide.
  EXPECT_NEAR(Find("Sub_ChangeName", "Board")->transform->Position().y, 0.0f, 0.05f) << "slid in";
  auto* field = Find("Sub_ChangeName", "Board/FieldName")->GetComponent<game::AccountTextField>();
  EXPECT_EQ(field->Text(), game::DataPlayerFB::namePlayer());
  field->SetText("Khang");
  TapOn(Find("Sub_ChangeName", "Board/BtnOk"));
  Frames(40);
  EXPECT_FALSE(On("Sub_ChangeName", "Board"));
  EXPECT_EQ(game::DataPlayerFB::namePlayer(), "Khang");
  // The profile stayed open beneath the panel, so it has to take over the new name without being
  // reopened.
  EXPECT_EQ(Find("Sub_BoardBackUp", "Board/Name")->GetComponent<game::TextInObj>()->GetTex(), "Khang");
}

TEST_F(ProfileBoardTest, TheBackKeyLeavesTheConfirmationOpenAndClosesTheProfile) {
  OpenMapScreen();
  OpenProfile();
  TapOn(Find("Sub_BoardBackUp", "Board/BtnCloudBackUp"));
  // Without a login, Back Up would open the login board and not the confirmation.
  LogInByDevice();
  TapOn(Find("Sub_BoardBackUp", "Board/BtnCloudBackUp"));
  Frames(40);
  ASSERT_TRUE(On("Sub_BoardOKBackUp", "Board"));
  in.KeyPress(engine::KeyCode::Escape);
  Frames(40);
  EXPECT_TRUE(On("Sub_BoardOKBackUp", "Board"));
  // The confirmation does not answer the back key, so its own button closes it before the key is
  // tried on the profile.
  TapOn(Find("Sub_BoardOKBackUp", "Board/BtnClose"));
  Frames(40);
  EXPECT_FALSE(On("Sub_BoardOKBackUp", "Board"));
  in.KeyPress(engine::KeyCode::Escape);
  Frames(40);
  EXPECT_FALSE(On("Sub_BoardBackUp", "Board"));
  // The key closed the board only and did not leave the map screen.
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "ChooseMap");
}

}  // namespace
