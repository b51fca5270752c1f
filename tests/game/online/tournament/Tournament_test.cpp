/*
 * Checks the tournament board with its buy, prize and result panels, the league and map tables,
 * and the server's score caps, on a hub built in code instead of a loaded map screen. Tests of
 * plain rules call the panels' methods directly and read their labels; tests of seasons and scores
 * log in, talk to the embedded server and wait for the requests to settle. Tickets, money, the
 * settled season and an open claim are stored values that outlive the objects, so tests write them
 * before showing the board, and some restart the game to see what a later start makes of them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "BackendWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/storage/Settings.h"
#include "game/battle/hud/DisplayInforWhenPlay.h"
#include "game/enemies/kinds/Data_Enemy_Save.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/online/giftcode/DataAllItemReward.h"
#include "game/online/home/UIHome.h"
#include "game/online/tournament/UITournament.h"
#include "game/online/tournament/UITournamentResult.h"
#include "game/progression/VipManager.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TournamentScene.h"
#include "server/TournamentRules.h"

using engine::GameObject;
using engine::Settings;
using game::MyPlayFabManager;
using game::UITournament;

namespace {

// Finds the file next to this source file, so the working directory does not matter. A file that
// cannot be opened gives an empty string, not an error.
std::string Beside(const std::string& name) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / name);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The map screen's hub with the tournament board as the layout builds it, over the
// embedded server, on a device clock the test sets.
class TournamentBoardTest : public BackendWorld {
 protected:
  void SetUp() override {
    BackendWorld::SetUp();
    // The date 2026-03-04 is "today" for the ticket tests; their stored dates are chosen against
    // it.
    clock_ = std::make_shared<engine::ManualClock>(engine::DateTime{2026, 3, 4, 10, 0, 0});
    engine::Clock::Set(clock_);
    // The data controller with its icons comes before the hub, because cells take their sprites
    // from DataController::Ins->dataItem.
    auto* data = GameObject::Create("DataController")->AddComponent<game::DataController>();
    data->dataItem = game::TournamentScene::RewardIcons();
    home = GameObject::Create("UIHome")->AddComponent<game::UIHome>();
    game::TournamentScene::BuildTournament(*home);
    board = home->UiTournament.Get();
    // Replaces the board's maps with the test's own table of two rows, so title value 0 means map
    // 1 and title value 1 means map 7.
    board->tournamentMapInfos = game::ParseTournamentMaps(Beside("TournamentMaps.json"));
    Frame(0.0);
  }
  void TearDown() override {
    // The clock is global, so the manual one is taken out before it can reach the next test.
    engine::Clock::Set(nullptr);
    BackendWorld::TearDown();
  }
  std::string TicketText() const { return board->txtTicket->GetTex(); }
  // Logged in, a battle opened on the server and its score taken.
  void Scored(MyPlayFabManager* m, int score) {
    std::string battle;
    // The battle is opened first because the server takes one score for each opened battle.
    m->StartTournamentBattle(1, [&](const std::string& id) { battle = id; });
    // A failed ASSERT in a helper leaves only the helper; the calling test goes on and fails at
    // its own later checks.
    ASSERT_TRUE(Until([&] { return !battle.empty(); }));
    bool posted = false;
    MyPlayFabManager::PostScore("Tournament", score, [&](const std::string&, int) { posted = true; });
    ASSERT_TRUE(Until([&] { return posted; }));
  }

  std::shared_ptr<engine::ManualClock> clock_;
  game::UIHome* home = nullptr;
  UITournament* board = nullptr;
};

TEST_F(TournamentBoardTest, TicketsRefillOncePerDayToFivePlusTheVipBonus) {
  // One opening of the board: what is stored before it and how many tickets must be there after
  // it.
  struct Case {
    const char* what;
    const char* storedDate;
    int ticketsBefore;
    int vipPoints;  // 80 reaches the tier with one bonus ticket
    int expected;
  };
  // A new day sets the count instead of adding to it: two left from 2026-03-03 become 5, not 7,
  // and with 80 VIP points 5 + 1 = 6. On the same day the count is left alone, so 3 stays 3 even
  // at the VIP tier.
  const Case cases[] = {
      {"first opening ever", "", 0, 0, 5},
      {"again the same day with none left", "2026-03-04", 0, 0, 0},
      {"a new day with two left: not seven", "2026-03-03", 2, 0, 5},
      {"a new day at the VIP tier", "2026-03-03", 2, 80, 6},
      {"the same day at the VIP tier", "2026-03-04", 3, 80, 3},
  };
  for (const auto& c : cases) {
    UITournament::SetDateResetTicket(c.storedDate);
    UITournament::SetCurrentTicket(c.ticketsBefore);
    game::VipManager::SetVipPoint(c.vipPoints);
    // A new VipManager is made after the points are stored, so each case starts from its own
    // points and not from those of the case before.
    GameObject* vip = GameObject::Create("VipManager");
    vip->AddComponent<game::VipManager>();
    Frame(0.0);
    // Show() does the refill, so the stored values have to be in place before it.
    board->Show();
    EXPECT_EQ(UITournament::currentTicket(), c.expected) << c.what;
    EXPECT_EQ(TicketText(), std::to_string(c.expected)) << c.what;
    EXPECT_EQ(UITournament::dateResetTicket(), "2026-03-04") << c.what;
    // The board is hidden and the manager destroyed so the next case can open the board afresh
    // with its own manager.
    board->Hide();
    engine::Engine::Destroy(vip);
    Frame(0.0);
  }
}

TEST_F(TournamentBoardTest, ABattleIsBoughtAtThePriceAndNotOneShort) {
  // Today's date keeps Show() from refilling, so the count stays at 0 and the start button has to
  // offer the purchase.
  UITournament::SetDateResetTicket("2026-03-04");
  UITournament::SetCurrentTicket(0);
  board->Show();
  board->OnClickStart();
  Frame(0.0);
  game::UIBuyTicket* buy = board->UiBuyTicket.Get();
  ASSERT_TRUE(buy->gameObject->ActiveInHierarchy()) << "no ticket: the buy board";
  EXPECT_EQ(buy->txtCost->GetTex(), "1000");
  // One short of the price: the refusal must leave the money untouched and must not mark the
  // battle as started. With exactly 1000 the same tap succeeds and leaves 0.
  game::Data_MoneyGame::SetZulon(999);
  buy->OnClickCoin();
  EXPECT_EQ(buy->txtToast->GetTex(), "Not Enough Coin");
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 999);
  EXPECT_FALSE(board->isClickStart);
  game::Data_MoneyGame::SetZulon(1000);
  buy->OnClickCoin();
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 0);
  EXPECT_TRUE(board->isClickStart);
  EXPECT_EQ(game::DataController::Ins->modePlay, game::ModePlay::TOURNAMENT);
  EXPECT_EQ(game::Data_MapExpStar::GetMapCurrent(), 1) << "the table's map at the title value";
  EXPECT_EQ(engine::Settings::GetInt(game::Data_MapExpStar::kKeyTypeLevelPlay, 0), 3);
  EXPECT_EQ(UITournament::currentTicket(), 0) << "a bought battle leaves the tickets at 0";
  EXPECT_FALSE(board->gameObject->ActiveSelf()) << "the board and its buy board close";
}

TEST_F(TournamentBoardTest, ATitleValueOutsideTheTableGivesNoNameAndNoStart) {
  auto* m = Manager(false);
  // The title value is an index into the map table, and 5 lies outside its two rows.
  m->currentMapTournament = 5;
  UITournament::SetDateResetTicket("2026-03-04");
  UITournament::SetCurrentTicket(3);
  // Earlier steps may have logged errors already, so only lines added from here on are counted.
  const size_t before = errors.size();
  board->Show();
  Frame(0.0);
  EXPECT_EQ(board->currentMapName, "");
  board->OnClickStart();
  EXPECT_FALSE(board->isClickStart);
  // The refused start must not cost a ticket.
  EXPECT_EQ(UITournament::currentTicket(), 3);
  int lines = 0;
  // Adds 1 for each line that contains the text, so unrelated errors do not disturb the count.
  for (size_t i = before; i < errors.size(); ++i) lines += errors[i].find("names no map") != std::string::npos;
  EXPECT_EQ(lines, 2) << "one line at the start of the board, one at the tap";
  m->currentMapTournament = 1;
  EXPECT_EQ(board->CurrentMap()->nameMap, "Seventh Pass");
}

TEST_F(TournamentBoardTest, TheCountdownReadsDaysToSecondsAndQuestionMarksAtTheEnd) {
  // 93784 = 86400 + 2 * 3600 + 3 * 60 + 4, which is one day, two hours, three minutes and four
  // seconds.
  EXPECT_EQ(UITournament::CountdownText(93784), "1D:2H:3M:4S");
  EXPECT_EQ(UITournament::CountdownText(0), "???");
  EXPECT_EQ(UITournament::CountdownText(-3), "???");
  // Days are not folded into larger units and get a thousands separator.
  EXPECT_EQ(UITournament::CountdownText(86400.0 * 1234), "1,234D:0H:0M:0S");
  // 302400 seconds are three and a half days, half of a week of 604800, hence a fill of 0.5.
  board->nextReset = 1000.0 + 302400.0;
  board->CountDown(1000.0);
  EXPECT_EQ(board->txtTimeReset->GetTex(), "3D:12H:0M:0S");
  EXPECT_FLOAT_EQ(board->progressFill, 0.5f);
  // With nothing left the text turns to question marks, but CountDown() does not touch the fill.
  board->CountDown(1000.0 + 302400.0);
  EXPECT_EQ(board->txtTimeReset->GetTex(), "???");
  EXPECT_FLOAT_EQ(board->progressFill, 0.5f) << "the fill keeps its value";
}

TEST_F(TournamentBoardTest, LeagueLookupsPrizeListAndPrizesReceived) {
  auto table = game::PvPRankingDatabase::Parse(R"({"leagues": [
    {"league": "Iron", "maxScore": 100}, {"league": "Bronze", "maxScore": 500, "seasonPrizes": [{"PrizeType": "Gem", "value": 5}]},
    {"league": "Sliver", "maxScore": 2000}]})");
  // maxScore belongs to its own league: 100 is still Iron and 101 is Bronze. A score above the
  // last limit, such as 5000, stays in the last league instead of finding none.
  for (auto [score, league] : {std::pair{0, game::RankingEnum::Iron},
                               {100, game::RankingEnum::Iron},
                               {101, game::RankingEnum::Bronze},
                               {2000, game::RankingEnum::Sliver},
                               {5000, game::RankingEnum::Sliver}})
    EXPECT_EQ(table.GetPvPRanking(score)->league, league) << score;
  // Despite its name the call gives the next league's row, not a sprite, and null after the last
  // league.
  EXPECT_EQ(table.GetNextCupCompositionSprite(table.GetPvPRankingIndex(0))->league, game::RankingEnum::Bronze);
  EXPECT_EQ(table.GetNextCupCompositionSprite(table.GetPvPRankingIndex(2)), nullptr);
  // An index outside the table on either side gives null, and so does a score looked up in an
  // empty table.
  EXPECT_EQ(table.GetPvPRankingIndex(3), nullptr);
  EXPECT_EQ(table.GetPvPRankingIndex(-1), nullptr);
  EXPECT_EQ(game::PvPRankingDatabase{}.GetPvPRanking(5), nullptr);

  // The shipped table: eight leagues, seven rows from King down to Bronze.
  board->Show();
  board->OnClickRank();
  Frame(0.0);
  game::UIRewardTournament* prizes = board->UiRewardTournament.Get();
  // Asserted because front() and back() need a list that is not empty.
  ASSERT_EQ(prizes->cells.size(), 7u);
  EXPECT_EQ(prizes->cells.front()->txtRank->GetTex(), "King");
  EXPECT_EQ(prizes->cells.back()->txtRank->GetTex(), "Bronze");
  game::UITournamentRewardCell gemOnly;
  game::PvPRanking gems{game::RankingEnum::Gold, 0, 0, 10, {game::IPvPPrize{game::PvPPrizeEnum::Gem, 7}}};
  // The cell already shows King, so SetData() has to replace its old content: without a Coin prize
  // the coin group is hidden, while the gem group shows 7.
  prizes->cells[0]->SetData(gems);
  EXPECT_FALSE(prizes->cells[0]->coinGroup->ActiveSelf());
  EXPECT_TRUE(prizes->cells[0]->gemGroup->ActiveSelf());
  EXPECT_EQ(prizes->cells[0]->txtGem->GetTex(), "7");

  game::UITakeReward* take = board->UiTakeReward.Get();
  // Of four entries only Coin and Gem get a cell; the chest and the empty slot are skipped without
  // leaving a gap, so the gems end up at index 1.
  take->SetData({game::IPvPPrize{game::PvPPrizeEnum::Coin, 500}, game::IPvPPrize{game::PvPPrizeEnum::RareChest, 1},
                 std::nullopt, game::IPvPPrize{game::PvPPrizeEnum::Gem, 20}});
  ASSERT_EQ(take->cells.size(), 2u);
  EXPECT_EQ(take->cells[0]->txtValue->GetTex(), "500");
  EXPECT_EQ(take->cells[0]->imgValue->GetSprite(), game::DataController::Ins->dataItem->coin);
  EXPECT_EQ(take->cells[1]->txtValue->GetTex(), "20");
  EXPECT_EQ(take->cells[1]->imgValue->GetSprite(), game::DataController::Ins->dataItem->gem);
  EXPECT_TRUE(take->gameObject->ActiveSelf());
}

TEST_F(TournamentBoardTest, RowsWithAndWithoutAnEntry) {
  game::UICeilLeaderboard* row = board->cellMe.Get();
  // Null stands for a player who is not on the leaderboard, and the row falls back to fixed texts
  // instead of staying blank.
  row->SetData(nullptr);
  EXPECT_EQ(row->txtIndex->GetTex(), "???");
  EXPECT_EQ(row->txtScore->GetTex(), "0");
  EXPECT_EQ(row->txtUserName->GetTex(), "No Name");
  // The position is shown as it comes, 4 as "4", with nothing added.
  game::PlayerLeaderboardEntry entry{"P123", "", 4, 250, "", ""};
  row->SetData(&entry);
  EXPECT_EQ(row->txtIndex->GetTex(), "4");
  EXPECT_EQ(row->txtScore->GetTex(), "250");
  EXPECT_EQ(row->txtUserName->GetTex(), "P123") << "no display name: the player id";
  EXPECT_EQ(row->imgAvatar->GetSprite(), board->iconAvatarDefault);
  // The row works out the league from the score, here 250, which lies in Bronze, and uses the
  // league's name to find the icon.
  EXPECT_EQ(row->imgRank->GetSprite(), game::DataController::Ins->dataItem->GetIconItem("Bronze"));
  entry.DisplayName = "Ann";
  row->SetData(&entry);
  EXPECT_EQ(row->txtUserName->GetTex(), "Ann");
}

TEST_F(TournamentBoardTest, TheTournamentTableReader) {
  auto maps = game::ParseTournamentMaps(Beside("TournamentMaps.json"));
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(maps[1].map, 7);
  EXPECT_EQ(maps[1].nameMap, "Seventh Pass");
  // Empty text, a top level that is no object, "maps" that is no list, a map number given as text,
  // map 0 and a missing name: each must give an empty table and exactly one error line.
  for (const char* bad : {"", "[]", R"({"maps": {}})", R"({"maps": [{"map": "1", "nameMap": "x"}]})",
                          R"({"maps": [{"map": 0, "nameMap": "x"}]})", R"({"maps": [{"map": 1}]})"}) {
    const size_t before = errors.size();
    EXPECT_TRUE(game::ParseTournamentMaps(bad).empty()) << bad;
    EXPECT_EQ(errors.size(), before + 1) << bad;
  }
}

// The server's caps must let every honest battle through: at least what 1000 waves pay, at
// the fastest pace the waves can come (speed 2).
TEST_F(TournamentBoardTest, TheShippedScoreCapsCoverWhatTheTournamentWavesPay) {
  server::TournamentRules rules;
  std::string why;
  ASSERT_TRUE(rules.ReadCaps(engine::Assets::LoadText("online/TournamentScoreCaps").value_or(""), &why)) << why;
  ASSERT_TRUE(rules.ReadLeagues(engine::Assets::LoadText("online/Leagues").value_or(""), &why)) << why;
  // Counts the maps really compared, so an empty or moved folder fails at the end instead of
  // passing without a check.
  int checked = 0;
  for (const std::string& path : engine::Assets::ListFolder("DataO_CallEnemy/Tournament")) {
    auto waves = engine::Assets::LoadJson(path);
    ASSERT_TRUE(waves && (*waves)["lisWave"].is_array()) << path;
    // Takes the number after the last "Map" in the path, so a folder name containing the word does
    // no harm. stoi stops at the first character that is no digit; "Map7" gives 7.
    const int map = std::stoi(path.substr(path.rfind("Map") + 3));
    // Checked before rules.maps[map] is read further down, since indexing a map that lacks the key
    // would add an empty entry.
    ASSERT_TRUE(rules.maps.count(map)) << "map " << map << " has tournament waves and no score cap";
    std::vector<long long> pay;
    for (const auto& wave : (*waves)["lisWave"]) {
      // What one wave pays when every enemy in it is killed: number times money, summed over its
      // groups.
      long long sum = 0;
      for (const auto& e : wave["lisParaEnemyInWave"])
        sum += e["numberEnemy"].get<long long>() *
               game::Data_Enemy_Save::GetIntityEnemy(e["enemyID"].get<int>()).moneyWhenDie;
      pay.push_back(sum);
    }
    ASSERT_FALSE(pay.empty());
    long long total = 0, most = 0;
    // The table may hold fewer waves than a tournament has, so it is repeated from the start. With
    // three entries, index 3 pays pay[0] again.
    for (int i = 0; i < game::CallEnemyAppear::kWaveMaxTournament; ++i)
      total += pay[static_cast<size_t>(i) % pay.size()];
    for (long long p : pay) most = std::max(most, p);
    // The two delays are the least time between waves at normal speed, and speed 2 halves it,
    // hence the factor 2 below. If the richest wave paid 300 and the delays came to 10 seconds,
    // the cap would have to allow 60 a second.
    const double fastestWave = game::CallEnemyAppear::kDelayAnnounce + game::CallEnemyAppear::kDelayShowWave;
    const auto& cap = rules.maps[map];
    EXPECT_GE(cap.maxScore, total) << path;
    EXPECT_LE(cap.maxScore, 4 * total) << path << ": a cap far above the waves bounds nothing";
    EXPECT_GE(cap.maxScorePerSecond, 2.0 * static_cast<double>(most) / fastestWave) << path;
    ++checked;
  }
  EXPECT_GE(checked, 1);
}

TEST_F(TournamentBoardTest, ANewSeasonPaysTheLastOnesLeagueOnceFromTheServer) {
  MyPlayFabManager* m = Manager(false);
  ASSERT_TRUE(LogIn(m));
  Scored(m, 300);  // the shipped table's Bronze: 300 Zulon and 10 Exp
  ASSERT_EQ(Admin("/admin/season/roll", {{"name", "Tournament"}}), 200);
  // Set after the score is in, so the 400 expected below is this 100 plus Bronze's 300.
  game::Data_MoneyGame::SetZulon(100);
  const int exp = game::Data_MapExpStar::GetExp();
  board->Show();
  Frame(0.0);
  // Settled twice because the answer about the season can lead to a claim, which is a request of
  // its own.
  ASSERT_TRUE(Settle() && Settle());
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 400);
  EXPECT_EQ(game::Data_MapExpStar::GetExp(), exp + 10);
  EXPECT_EQ(UITournament::currentVersion(), 1);
  EXPECT_FALSE(Settings::HasKey(UITournament::kKeyClaimRequest)) << "the claim ends with the prizes stored";
  ASSERT_EQ(board->UiTakeReward->cells.size(), 2u);
  EXPECT_TRUE(board->UiTakeReward->gameObject->ActiveInHierarchy());
  EXPECT_EQ(board->txtCurrentRank->GetTex(), "Iron") << "no score yet in the new season: the first league, as named";

  // A restore that brings back an older settled season, or a second device: the server
  // says the season was claimed, nothing is paid twice.
  UITournament::SetCurrentVersion(0);
  // The hub, the data controller and the manager are built again after the restart. The member
  // board still points to the earlier hub, so the rest of the test goes through
  // home->UiTournament.
  RestartGame();
  auto* data = GameObject::Create("DataController")->AddComponent<game::DataController>();
  data->dataItem = game::TournamentScene::RewardIcons();
  m = Manager(false);
  ASSERT_TRUE(LogIn(m));
  home = GameObject::Create("UIHome")->AddComponent<game::UIHome>();
  game::TournamentScene::BuildTournament(*home);
  home->UiTournament->Show();
  Frame(0.0);
  ASSERT_TRUE(Settle() && Settle());
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 400);
  EXPECT_EQ(UITournament::currentVersion(), 1);
}

TEST_F(TournamentBoardTest, NoScoreInTheLastSeasonSettlesNothingAndALostAnswerIsAskedAgain) {
  MyPlayFabManager* m = Manager(false);
  ASSERT_TRUE(LogIn(m));
  ASSERT_EQ(Admin("/admin/season/roll", {{"name", "Tournament"}}), 200);
  board->Show();
  Frame(0.0);
  ASSERT_TRUE(Settle() && Settle());
  EXPECT_EQ(UITournament::currentVersion(), 0) << "asked again at the next start";

  // A season with a score above every league, whose claim was answered once but never
  // stored: the same request id is asked again and paid once.
  Scored(m, 3000);  // the shipped table's Hero: 2000 Zulon
  // The second roll. Season 0 ended without a score and season 1 holds the 3000, so the claim
  // below names version 1.
  ASSERT_EQ(Admin("/admin/season/roll", {{"name", "Tournament"}}), 200);
  httplib::Client client(game::EmbeddedServer::Url());
  // Claims straight from the server, past the game: the server counts the season as paid, while
  // the game has stored neither prizes nor version.
  auto lost = client.Post("/api/tournament/claim", httplib::Headers{{"Authorization", "Bearer " + m->SessionTicket()}},
                          R"({"version": 1, "requestId": "lost-answer"})", "application/json");
  ASSERT_TRUE(lost && lost->status == 200);
  // Stores what the game keeps while a claim waits for its answer, the season and the request id,
  // as if it had been closed at that point. With the same id the server gives the prizes again; a
  // new id would find the season already claimed.
  Settings::SetInt(UITournament::kKeyClaimVersion, 1);
  Settings::SetString(UITournament::kKeyClaimRequest, "lost-answer");
  // Marks season 0 as done, which leaves season 1 to settle and makes 2 the version expected at
  // the end.
  UITournament::SetCurrentVersion(1);
  game::Data_MoneyGame::SetZulon(0);
  RestartGame();
  auto* data = GameObject::Create("DataController")->AddComponent<game::DataController>();
  data->dataItem = game::TournamentScene::RewardIcons();
  m = Manager(false);
  ASSERT_TRUE(LogIn(m));
  home = GameObject::Create("UIHome")->AddComponent<game::UIHome>();
  game::TournamentScene::BuildTournament(*home);
  home->UiTournament->Show();
  Frame(0.0);
  ASSERT_TRUE(Settle() && Settle());
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 2000) << "the league's coins, once";
  EXPECT_EQ(UITournament::currentVersion(), 2);
}

TEST_F(TournamentBoardTest, TheResultPanelPostsOnceAndShowsTheSeasonsBestWhenTheServerAnswers) {
  MyPlayFabManager* m = Manager(false);
  ASSERT_TRUE(LogIn(m));
  // Opens a battle of its own for each panel, because the server accepts one score per battle.
  auto panel = [&](int score) {
    std::string battle;
    m->StartTournamentBattle(1, [&](const std::string& id) { battle = id; });
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a lambda
    // that returns the panel.
    EXPECT_TRUE(Until([&] { return !battle.empty(); }));
    game::DisplayInforWhenPlay::scoreTournament = score;
    GameObject* obj = GameObject::Create("UITournamentResult");
    // Kept inactive until both labels are set: the panel fills them and posts the score once it
    // becomes active.
    obj->SetActive(false);
    auto* result = obj->AddComponent<game::UITournamentResult>();
    result->txtScore = game::SceneKit::Label(obj, "Score", {0, 0, 0}, 0.3f, "", 0);
    result->txtHighScore = game::SceneKit::Label(obj, "HighScore", {0, 0, 0}, 0.3f, "", 0);
    obj->SetActive(true);
    return result;
  };
  game::UITournamentResult* first = panel(120);
  EXPECT_EQ(first->txtScore->GetTex(), "Score: 120");
  EXPECT_EQ(first->txtHighScore->GetTex(), "High Score: ???") << "before the answer";
  ASSERT_TRUE(Settle() && Settle());
  EXPECT_EQ(first->txtHighScore->GetTex(), "High Score: 120");
  // The victory board of the same battle posting again is refused: one score per battle.
  const size_t before = errors.size();
  MyPlayFabManager::PostScore("Tournament", 120);
  ASSERT_TRUE(Settle() && Settle());
  // Exactly one new error line: the refusal is reported, not swallowed.
  EXPECT_EQ(errors.size(), before + 1);
  // A lower score in a new battle is accepted, yet the high score stays at 120, as the server
  // answers with the season's best and not the latest.
  game::UITournamentResult* second = panel(50);
  ASSERT_TRUE(Settle() && Settle());
  EXPECT_EQ(second->txtScore->GetTex(), "Score: 50");
  EXPECT_EQ(second->txtHighScore->GetTex(), "High Score: 120") << "the season's best";
  // The score is static, so it is put back to 0 for the tests that follow.
  game::DisplayInforWhenPlay::scoreTournament = 0;
}

}  // namespace
