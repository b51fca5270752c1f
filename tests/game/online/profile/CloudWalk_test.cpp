// The cloud backup as a player meets it: the profile board of the map screen, the login
// board, Back Up; a reinstall; the first battle's restore button.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "CloudWorld.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/foundation/backup/JsonParse.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/Data_CircleWhell.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/online/PlayerOld.h"
#include "game/online/analytics/FaceBookEvent.h"
#include "game/online/backend/EmbeddedServer.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/cloud/Sub_FireBase.h"
#include "game/online/home/UIHome.h"
#include "game/online/profile/BoardBackUp.h"
#include "game/online/profile/LisIconHero.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"
#include "game/presentation/text/Tex.h"
#include "game/presentation/text/TextInObj.h"

using engine::GameObject;
using engine::Settings;
using game::BoardProfileAppear;
using game::MyPlayFabManager;

namespace {

// Adds nothing to CloudWorld and only groups the walks under one name.
class CloudWalkTest : public CloudWorld {};

// Plays two installs in one test: the first makes progress and backs it up, Reinstall wipes the
// store, and the button in the second install's battle brings the progress back to the same
// player.
TEST_F(CloudWalkTest, BackUpFromTheProfileThenAReinstallRestoresFromTheFirstBattle) {
  OpenMapScreen();
  // Progress of the first install.
  game::Data_MoneyGame::AddZulon(4321);
  for (int map = 1; map <= 3; ++map) game::Data_MapExpStar::SetStarMap(map, 3, 1);
  game::Data_MapExpStar::SetMapMax(4);
  game::Data_MapExpStar::SetExp(880);
  // The whole amount is read, not just the 4321 added, since an install may start with coins of
  // its own.
  const int zulon = game::Data_MoneyGame::GetZulon();

  OpenProfile();
  // Logged out: Back Up opens the login board over the profile.
  TapOn(Find("Sub_BoardBackUp", "Board/BtnCloudBackUp"));
  LogInByDevice();
  // The first tap only led to the login, so Back Up is tapped again. The upload then waits for the
  // confirmation's OK.
  TapOn(Find("Sub_BoardBackUp", "Board/BtnCloudBackUp"));
  Frames(40);
  ASSERT_TRUE(On("Sub_BoardOKBackUp", "Board")) << "the confirmation";
  TapOn(Find("Sub_BoardOKBackUp", "Board/BtnOk"));
  ASSERT_TRUE(Until([] { return Status().find(game::Tex::Success()) != std::string::npos; }));
  EXPECT_EQ(Status(), game::Tex::StatusBackUp() + ":\n" + game::Tex::Success());
  // A stored -1 means that Restore is disabled. The defaults in these reads differ from the
  // expected values, so a missing key fails the check.
  EXPECT_EQ(Settings::GetInt(BoardProfileAppear::kKeyCanClickRestoreBtn, 1), -1);
  EXPECT_EQ(Settings::GetInt(BoardProfileAppear::kKeyBackUpOk, 0), 1);
  EXPECT_FALSE(Settings::GetString(BoardProfileAppear::kKeyDayBackUp, "").empty());
  EXPECT_EQ(Settings::GetString(BoardProfileAppear::kKeyNamePlayerBackUp, ""), MyPlayFabManager::PlayFabUserId);
  // Kept as a copy, because Reinstall clears PlayFabUserId.
  const std::string player = MyPlayFabManager::PlayFabUserId;

  Reinstall();
  // Chosen before the restore, so that the check at the end can show that the backup does not
  // replace it.
  game::Tex::SetLanguage(1);
  EXPECT_TRUE(game::LoadSceneStart::IsFirstInstallApp());
  EXPECT_NE(game::Data_MoneyGame::GetZulon(), zulon);
  // The title's play goes straight into the first battle.
  PlayFromTheTitle();
  ASSERT_TRUE(On("PlayerOldHolder")) << "a first install's battle offers the restore";
  GameObject* button = Find("PlayerOldHolder", "BtnPlayerOld");
  EXPECT_EQ(button->transform->Find("Text")->gameObject->GetComponent<game::TextInObj>()->GetTex(),
            game::Tex::IHAVEPLAYBEFORE());
  // Logged out, this tap opens the login board. The one after the login does the restore, which
  // ends by loading StartGame, so the button pointer is good for both taps but not beyond.
  TapOn(button);
  LogInByDevice();
  EXPECT_EQ(MyPlayFabManager::PlayFabUserId, player) << "the kept device id reaches the same player";
  TapOn(button);
  ASSERT_TRUE(Until([] { return engine::Engine::ActiveSceneName() == "StartGame"; }));
  Frames(5);

  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), zulon);
  EXPECT_EQ(game::Data_MapExpStar::GetExp(), 880);
  EXPECT_EQ(game::Data_MapExpStar::GetMapMax(), 4);
  EXPECT_EQ(game::Tex::GetIndexLanguageStatic(), 1) << "the language chosen on this install stays";
  EXPECT_FALSE(game::LoadSceneStart::IsFirstInstallApp());
  EXPECT_FALSE(game::Tutorial_ChooseMap::IsTutorialChooseMap()) << "the map tutorial counts as done";
  EXPECT_EQ(game::FaceBookEvent::indexLogEvent(), -1);
  EXPECT_EQ(game::Data_CircleWhell::GetNumberTickit(), 0);
  EXPECT_EQ(Settings::GetInt(BoardProfileAppear::kKeyCanClickRestoreBtn, 1), 1)
      << "the button's restore leaves the profile's Restore enabled";
}

TEST_F(CloudWalkTest, TheFirstInstallButtonsPathsByNetworkAndLogin) {
  World().LoadSceneImmediately(game::kStartupScene);
  Frames(3);
  PlayFromTheTitle();
  GameObject* button = Find("PlayerOldHolder", "BtnPlayerOld");
  ASSERT_NE(button, nullptr);
  // Looks the object up at each call and gives an empty text while it is absent, so it can be
  // polled inside Until.
  auto status = [] {
    GameObject* s = Find("PlayerOldHolder", "Status/Text");
    return s ? s->GetComponent<game::TextInObj>()->GetTex() : std::string();
  };
  auto* face = button->transform->Find("Face")->gameObject->GetComponent<engine::SpriteRenderer>();
  // Read before the first tap, because a tap changes the colour for a moment.
  const engine::Color normal = face->GetColor();

  // No network, no login: the message, no login board.
  engine::Web::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  // TapOn runs 3 frames after the click, few enough to still see the click colour. The 10 frames
  // further down carry it past its 0.1 s.
  TapOn(button);
  EXPECT_NE(face->GetColor(), normal) << "the click colour";
  EXPECT_EQ(status(), game::Tex::YouConnectInternet());
  EXPECT_FALSE(On("UILogin"));
  Frames(10);
  EXPECT_EQ(face->GetColor(), normal) << "back after 0.1 s";

  // With network: the login board over the battle.
  engine::Web::SetReachabilityOverride(engine::NetworkReachability::Reachable);
  TapOn(button);
  LogInByDevice();

  // Logged in, no network: the message again, nothing read.
  for (int i = 0; i < 2; ++i) {
    // The login's follow-up requests (country, clock) answer first.
    ASSERT_TRUE(Until([] { return engine::Web::PendingCount() == 0; }));
    // Two rounds are made, because an answer handled in these frames may send a further request.
    Frames(10);
  }
  engine::Web::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  // The same message was shown before the login, so it is emptied first; otherwise the check below
  // could pass on the old text.
  Find("PlayerOldHolder", "Status/Text")->GetComponent<game::TextInObj>()->SetTex("");
  TapOn(button);
  EXPECT_EQ(status(), game::Tex::YouConnectInternet());
  // Nothing pending means that the tap stopped at the network check and did not ask the server.
  EXPECT_EQ(engine::Web::PendingCount(), 0u);

  // Logged in with no backup on the server: no answer, nothing changes.
  engine::Web::SetReachabilityOverride(engine::NetworkReachability::Reachable);
  // Comparing the dumped store before and after shows a change to any key, not only to those of
  // the backup.
  const std::string before = Settings::DumpForTesting();
  TapOn(button);
  ASSERT_TRUE(Until([] { return engine::Web::PendingCount() == 0; }));
  Frames(5);
  EXPECT_EQ(Settings::DumpForTesting(), before);
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "PlayGame");

  // A backup that is not whole: False, and every key as it was.
  bool stored = false;
  // Stores a text that is valid JSON but holds a username and nothing else, under the key used for
  // backups.
  MyPlayFabManager::Instance->UpdateUserData(false, "UserBackUp", R"({"username":"only a name"})",
                                             [&](bool ok) { stored = ok; });
  ASSERT_TRUE(Until([&] { return stored; }));
  ASSERT_TRUE(Until([] { return engine::Web::PendingCount() == 0; }));
  // Taken once the upload has been answered, so that only the tap's own effect can make a
  // difference.
  const std::string kept = Settings::DumpForTesting();
  TapOn(button);
  ASSERT_TRUE(Until([&] { return status().find(game::Tex::StatusRestore()) != std::string::npos; }));
  EXPECT_EQ(status(), game::Tex::StatusRestore() + ":\n" + game::Tex::False());
  EXPECT_EQ(Settings::DumpForTesting(), kept);
  // A restore that succeeds leaves for another scene, so there is time for that to happen before
  // the battle is checked to be still active.
  Frames(60);
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "PlayGame");

  // The tutorial's end hides the button.
  ASSERT_NE(game::PlayerOld::instan.Get(), nullptr);
  // Called directly, in place of playing the tutorial to its end.
  game::PlayerOld::instan->OffThis();
  EXPECT_FALSE(On("PlayerOldHolder"));
}

TEST_F(CloudWalkTest, NoRestoreButtonOnceTheInstallIsNoLongerNew) {
  game::LoadSceneStart::OkFirstInstallApp();
  // The battle is loaded directly and not through the title or the map screen, so the map is set
  // by hand.
  game::Data_MapExpStar::SetMapCurrent(1);
  World().LoadSceneImmediately(game::kStartupScene);
  Frames(3);
  World().LoadSceneImmediately("PlayGame");
  Frames(5);
  // Asks for no object at all, which On could not tell from one that is merely inactive.
  EXPECT_EQ(engine::Engine::Find("PlayerOldHolder"), nullptr);
}

}  // namespace
