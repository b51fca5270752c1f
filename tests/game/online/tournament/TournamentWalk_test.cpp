/*
 * Walks the tournament, mail and gift-code boards by tapping a live map screen, with the embedded
 * server answering over loopback HTTP. One test logs in, buys a battle, loses it, finds its score
 * on the board and settles a rolled season; the other opens and deletes a mail, then claims a gift
 * code. Taps start web requests whose answers are taken in during later frames, so a step taps,
 * runs frames until nothing is pending, and only then checks. Operator actions bypass the game and
 * post to the server with the admin key. Each step builds on the state the one before it left, so
 * the order inside a test matters.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "LoopbackOnly.h"
#include "MapScreenWorld.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlPainter.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/battle/hud/DisplayInforWhenPlay.h"
#include "game/battle/loadout/BtnPlay.h"
#include "game/battlefield/entryarrows/DirectionEnemy.h"
#include "game/battlefield/entryarrows/DirectionEnemyControl.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/time/TimeFromToGoogle.h"
#include "game/online/account/AccountTextField.h"
#include "game/online/backend/EmbeddedServer.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/home/UIHome.h"
#include "game/online/tournament/PvPRankingDatabase.h"
#include "game/online/tournament/UITournament.h"

using engine::GameObject;
using game::MyPlayFabManager;
using game::UITournament;

namespace {

// The tournament as a player reaches it on the map screen, over the embedded server.
class TournamentWalkTest : public MapScreenWorld {
 protected:
  // The login flag and the battle id are static and would carry over from an earlier test in the
  // same process, so both are reset here and again in TearDown().
  void SetUp() override {
    MapScreenWorld::SetUp();
    UseLoopbackOnly();
    // Admin() sends this same value in its X-Admin-Key header, so the two must stay equal. It is
    // set before the test makes its first request.
    setenv("TD_ADMIN_KEY", kAdminKey, 1);
    game::EmbeddedServer::Stop();
    MyPlayFabManager::IsLoggedOnPlayFab = false;
    MyPlayFabManager::tournamentBattleId.clear();
  }
  void TearDown() override {
    // Requests still pending are cancelled while the world exists, before the objects their
    // callbacks may use are torn down.
    engine::Web::CancelAll();
    MapScreenWorld::TearDown();
    game::EmbeddedServer::Stop();
    MyPlayFabManager::IsLoggedOnPlayFab = false;
    MyPlayFabManager::tournamentBattleId.clear();
    unsetenv("TD_ADMIN_KEY");
  }
  // Frames until the condition holds, real time bounded (answers come from the server).
  bool Until(const std::function<bool()>& done, double seconds = 10.0) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so one that already holds returns true without
    // running a frame.
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frame();
      // The server answers in real time, not in game time. The short sleep gives it a chance to
      // work instead of spinning through frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Waits twice because the callback of one answer may send another request. The two frames
  // between the waits let such a follow-up start, and the second wait then covers it. Each wait
  // has its own ten-second limit.
  bool Settled() {
    bool ok = Until([] { return engine::Web::PendingCount() == 0; });
    Frames(2);
    return ok && Until([] { return engine::Web::PendingCount() == 0; });
  }
  GameObject* Object(const std::string& root, const std::string& path) { return Find(root, path); }
  // False both for a name that is not found and for an object that is hidden itself or through a
  // parent.
  bool Up(const char* name) {
    GameObject* obj = engine::Engine::Find(name);
    return obj && obj->ActiveInHierarchy();
  }
  // Looked up on every call instead of kept, so after a scene change it gives the board of the
  // current hub. It can be null; the tests call it only after Up("UITournament") has held.
  UITournament* Board() {
    game::UIHome* home = game::UIHome::Ins.Get();
    return home ? home->UiTournament.Get() : nullptr;
  }
  void Shoot(const std::string& name) {
    // LastDrawList() holds what the last frame drew, so one more frame is run to get the latest
    // changes into the picture.
    Frame();
    const auto dir = std::filesystem::current_path() / "tournament_screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), engine::Screen::Width(),
                                                engine::Screen::Height(), (dir / name).string()));
  }
  // Blocks until the server answers and runs no game frames meanwhile. No answer at all gives 0,
  // so a comparison with 200 fails for a dead connection as well as for a refusal.
  int Admin(const std::string& path, const nlohmann::json& body) {
    httplib::Client client(game::EmbeddedServer::Url());
    auto res = client.Post(path, httplib::Headers{{"X-Admin-Key", kAdminKey}}, body.dump(), "application/json");
    return res ? res->status : 0;
  }
  static constexpr const char* kAdminKey = "walk-admin";
};

// How far the battle gets is not fixed in advance, so the later checks read the score it reached
// and treat 0 as a case of its own.
TEST_F(TournamentWalkTest, NoTicketABattleBoughtForZulonPlayedToDefeatAndTheSeasonPaidOnce) {
  OpenMapScreen();
  // Logged out, the hub's button opens the login board; the device login, then the board.
  Tap(engine::Engine::Find("BtnTournament"));
  ASSERT_TRUE(Up("UILogin"));
  Tap(Object("UILogin", "Content/BtnLoginDevice"));
  ASSERT_TRUE(Until([] { return MyPlayFabManager::IsLoggedOnPlayFab; }));
  ASSERT_TRUE(Settled());
  Frames(30);
  // Today's tickets are used up.
  UITournament::SetDateResetTicket(game::TimeFromToGoogle::NowShortString());
  // Zero tickets work only together with today's date: with an older date, opening the board would
  // refill them and BtnStart would not lead to the buy board.
  UITournament::SetCurrentTicket(0);
  Tap(engine::Engine::Find("BtnTournament"));
  ASSERT_TRUE(Up("UITournament"));
  ASSERT_TRUE(Settled());
  Frames(20);
  EXPECT_EQ(Board()->currentMapName, "Willow Crossing") << "the title value 0: the table's first map";
  EXPECT_EQ(Board()->txtTicket->GetTex(), "0");
  Shoot("tournament_board.png");

  Tap(Object("UITournament", "Content/Season/BtnStart"));
  ASSERT_TRUE(Up("UIBuyTicket"));
  Frames(20);
  Shoot("tournament_buy_ticket.png");
  // The battle costs 1000, so 1200 must leave exactly 200.
  game::Data_MoneyGame::SetZulon(1200);
  Tap(Object("UITournament", "UIBuyTicket/Content/BtnCoin"));
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 200);
  EXPECT_FALSE(Up("UITournament"));
  // The button's instance alone is not enough: the select flag must be false too before
  // ChooseThis() is called.
  ASSERT_TRUE(Until([] { return game::BtnPlay::instan && !game::Sub_UISelectBeginPlay::isOffUISelect; }));
  Frames(60);
  Shoot("tournament_loadout.png");
  game::BtnPlay::instan->ChooseThis(false);
  ASSERT_TRUE(Until([] { return engine::Engine::ActiveSceneName() == "PlayGame"; }, 30.0));
  ASSERT_TRUE(Settled());
  EXPECT_EQ(MyPlayFabManager::tournamentBattleId.size(), 32u) << "the server opened the battle";
  EXPECT_EQ(UITournament::currentTicket(), 0) << "a bought battle spends no ticket";

  // One heart and no tower: the first enemy through ends it on the result panel.
  // The player calls each wave from its entry arrow as soon as one shows.
  for (int i = 0; i < 49 * 600 && !Up("UITournamentResult"); ++i) {
    // The loop is capped at 49 * 600 = 29,400 frames, so a battle that never ends fails at the
    // assertion after it instead of hanging the run.
    Frame();
    game::DirectionEnemyControl* arrows = game::DirectionEnemyControl::instan.Get();
    if (!arrows || !arrows->gameObject->ActiveInHierarchy()) continue;
    for (const auto& d : arrows->lisDirectionEnemy)
      if (const game::DirectionEnemy* a = d.Get(); a && a->gameObject->ActiveInHierarchy()) {
        // OffAllDirec() belongs to the control and not to a single arrow, so the first visible
        // arrow is enough and the scan stops there.
        arrows->OffAllDirec();
        break;
      }
  }
  ASSERT_TRUE(Up("UITournamentResult"));
  // Copied from the static while the battle is still loaded. The panel, the board row and the
  // prizes are all compared with this copy.
  const int score = game::DisplayInforWhenPlay::scoreTournament;
  ASSERT_TRUE(Settled());
  Frames(20);
  GameObject* high = Object("UITournamentResult", "BoardResult/HighScore");
  ASSERT_NE(high, nullptr);
  EXPECT_EQ(high->GetComponent<game::TextInObj>()->GetTex(), "High Score: " + std::to_string(score));
  Shoot("tournament_result.png");

  // Back on the map screen the board shows the score as the player's own row.
  Tap(Object("UITournamentResult", "BoardResult/BtnOK"));
  ASSERT_TRUE(Until([] { return engine::Engine::ActiveSceneName() == "ChooseMap"; }, 30.0));
  Frames(60);
  Tap(engine::Engine::Find("BtnTournament"));
  ASSERT_TRUE(Up("UITournament"));
  ASSERT_TRUE(Settled());
  Frames(20);
  EXPECT_EQ(Board()->cellMe->txtScore->GetTex(), std::to_string(score));
  // Nobody else has a score on this server, so the player is first, and the shown index starts at
  // 1.
  EXPECT_EQ(Board()->cellMe->txtIndex->GetTex(), "1");
  Shoot("tournament_board_scored.png");

  // The operators roll the season: the next map screen settles it, once.
  ASSERT_EQ(Admin("/admin/season/roll", {{"name", "Tournament"}}), 200);
  // Read after the battle was bought and before the map screen is loaded again, so any difference
  // later comes from the season's prizes.
  const int before = game::Data_MoneyGame::GetZulon();
  // The first visit settles the old season and the second must find it settled. A prize paid on
  // both would show up as twice the coins.
  for (int visit = 0; visit < 2; ++visit) {
    World().LoadSceneImmediately("ChooseMap");
    Frames(30);
    Tap(engine::Engine::Find("BtnTournament"));
    ASSERT_TRUE(Settled());
    Frames(20);
    if (visit == 0 && score > 0) Shoot("tournament_prizes.png");
  }
  if (score > 0) {
    int coins = 0;
    // Prize slots may be empty and a league can also pay other kinds, so only filled Coin entries
    // are added up. Zulon is the only balance compared here.
    for (const auto& prize : game::PvPRankingDatabase::Shared()->GetPvPRanking(score)->seasonPrizes)
      if (prize && prize->PrizeType == game::PvPPrizeEnum::Coin) coins += prize->value;
    EXPECT_EQ(game::Data_MoneyGame::GetZulon(), before + coins) << "the league's coins, once over two visits";
    EXPECT_EQ(UITournament::currentVersion(), 1);
  } else {
    EXPECT_EQ(game::Data_MoneyGame::GetZulon(), before) << "a season scored 0 pays nothing";
    // The version moves on only when a season is settled, and a season without a score leaves it
    // at 0.
    EXPECT_EQ(UITournament::currentVersion(), 0);
  }
  Tap(Object("UITournament", "Content/Season/BtnRank"));
  Frames(20);
  Shoot("tournament_league_prizes.png");
}

TEST_F(TournamentWalkTest, SeededMailOpenedAndDeleted) {
  OpenMapScreen();
  Tap(engine::Engine::Find("BtnMail"));
  ASSERT_TRUE(Up("UILogin")) << "logged out: the login board";
  Tap(Object("UILogin", "Content/BtnLoginDevice"));
  ASSERT_TRUE(Until([] { return MyPlayFabManager::IsLoggedOnPlayFab; }));
  ASSERT_TRUE(Settled());
  // The operators send two mails; the next login's burst fetches them.
  for (const char* title : {"Welcome", "Season gift"}) {
    // The mail goes to "*" and not to a player id, and the logged-in player is expected to receive
    // it.
    ASSERT_EQ(Admin("/admin/mail", {{"playerId", "*"},
                                    {"mail",
                                     {{"title", title},
                                      {"date", "2026/03/01 09:00"},
                                      {"message", "Claim @1 before @2."},
                                      {"content", "500 Zulon"},
                                      {"endDate", "2026-04-01"}}}}),
              200);
  }
  // No callback is passed, so Settled() is what tells that the list has arrived.
  MyPlayFabManager::Instance->GetMail(nullptr);
  ASSERT_TRUE(Settled());
  Frames(30);
  Tap(engine::Engine::Find("BtnMail"));
  ASSERT_TRUE(Up("UIMail"));
  Frames(20);
  Shoot("mail_board.png");
  Tap(Object("UIMail", "Content/Cell 0/BtnOpen"));
  ASSERT_TRUE(Settled());
  ASSERT_TRUE(Up("OpenMailPanel"));
  Frames(10);
  Shoot("mail_open.png");
  // Cell 0 shows list[0], which is "Welcome", the mail sent first.
  EXPECT_TRUE(MyPlayFabManager::Instance->listMail->list[0].isOpen);
  Tap(Object("UIMail", "OpenMailPanel/BtnDelete"));
  ASSERT_TRUE(Settled());
  EXPECT_FALSE(Up("OpenMailPanel"));
  // Asserted, not just expected, because the next line indexes the list and must not run on an
  // empty one.
  ASSERT_EQ(MyPlayFabManager::Instance->listMail->list.size(), 1u);
  EXPECT_EQ(MyPlayFabManager::Instance->listMail->list[0].title, "Season gift");
  Frames(10);
  Shoot("mail_after_delete.png");

  // A code the operators published, typed on the gift-code board the mail board opens.
  ASSERT_EQ(
      Admin("/admin/code", {{"code", "WALK250"},
                            {"endDate", "2999-12-31"},
                            {"listGift", {{{"key", "COIN"}, {"value", "250"}}, {{"key", "EXP"}, {"value", "5"}}}}}),
      200);
  Tap(Object("UIMail", "Content/BtnGiftCode"));
  ASSERT_TRUE(Up("UIGiftCode"));
  // The field is tapped first so that it takes the text typed next.
  Tap(Object("UIGiftCode", "Content/FieldCode"));
  in.Text("WALK250");
  Frames(5);
  Tap(Object("UIGiftCode", "Content/BtnSend"));
  ASSERT_TRUE(Settled());
  Frames(10);
  ASSERT_TRUE(Up("Reward"));
  Shoot("gift_code_rewards.png");
  // Taken with the reward panel already up, so the 250 must come from the tap on BtnClaim and not
  // from sending the code. The gift's value is sent as text and has to arrive as a number.
  const int zulon = game::Data_MoneyGame::GetZulon();
  Tap(Object("UIGiftCode", "Reward/BtnClaim"));
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), zulon + 250);
  Frames(10);
  Shoot("gift_code_claimed.png");
}

}  // namespace
