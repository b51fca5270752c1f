/*
 * Drives the mail board and the gift-code board over the embedded server, with a manual clock so
 * that "today" is a fixed day. The mail fixture builds the home screen, and its helper logs in,
 * posts mails through the admin endpoint and fetches them before the board is opened. The
 * gift-code fixture extends it with reward icons and three stored codes. The tests call the
 * boards' click handlers directly, let frames and requests settle, and then read back the rows,
 * the stored amounts and the server's own list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BackendWorld.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_CircleWhell.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/online/account/AccountTextField.h"
#include "game/online/giftcode/DataAllItemReward.h"
#include "game/online/giftcode/UIGiftCode.h"
#include "game/online/home/UIHome.h"
#include "game/online/mail/UIMail.h"
#include "game/scenes/MailScene.h"
#include "game/scenes/TournamentScene.h"

using engine::GameObject;
using game::MessageInfo;
using game::MyPlayFabManager;

namespace {

// The map screen's mail board as the layout builds it, over the embedded server.
class MailBoardTest : public BackendWorld {
 protected:
  void SetUp() override {
    BackendWorld::SetUp();
    // DateText falls back to the clock's day, so a fixed one keeps the expected 2026/03/04
    // independent of the day the tests run.
    clock_ = std::make_shared<engine::ManualClock>(engine::DateTime{2026, 3, 4, 10, 0, 0});
    engine::Clock::Set(clock_);
    home = GameObject::Create("UIHome")->AddComponent<game::UIHome>();
    game::MailScene::BuildMail(*home);
  }
  void TearDown() override {
    // The opener set by a test captures that test's local vector by reference, so it must not
    // outlive the test.
    engine::Device::SetUrlOpener(nullptr);
    engine::Clock::Set(nullptr);
    BackendWorld::TearDown();
  }
  // The cast is unchecked and relies on BuildMail having put a UIMail there.
  game::UIMail* Board() { return static_cast<game::UIMail*>(home->UiMail.Get()); }
  // Logged in with the operators' mails loaded.
  MyPlayFabManager* WithMail(const std::vector<nlohmann::json>& mails) {
    // The login comes first because the mails are posted to PlayFabUserId. GetMail answers through
    // its callback, so the wait means that listMail is filled on return.
    MyPlayFabManager* m = Manager(false);
    EXPECT_TRUE(LogIn(m));
    for (const auto& mail : mails)
      EXPECT_EQ(Admin("/admin/mail", {{"playerId", MyPlayFabManager::PlayFabUserId}, {"mail", mail}}), 200);
    bool loaded = false;
    m->GetMail([&] { loaded = true; });
    EXPECT_TRUE(Until([&] { return loaded; }));
    return m;
  }
  std::vector<std::string> Titles() {
    std::vector<std::string> out;
    // Inactive rows are skipped, so the result is what a player would see on the board.
    for (const auto& row : Board()->rows)
      if (row->gameObject->ActiveSelf()) out.push_back(row->txtTitle->GetTex());
    return out;
  }

  std::shared_ptr<engine::ManualClock> clock_;
  game::UIHome* home = nullptr;
};

TEST_F(MailBoardTest, PlaceholdersInRedAndDates) {
  MessageInfo gift;
  gift.message = "Gift: @1 until @2";
  gift.content = "500 gold";
  gift.endDate = "2020-05-01";
  // Each placeholder gets its own red tag: @1 takes the content and @2 the end date.
  EXPECT_EQ(game::OpenMailPanel::MailText(gift),
            "Gift: <color=red>500 gold</color> until <color=red>2020-05-01</color>");
  // The first pass turns this into "@2", then "@2" in red twice. The second pass replaces all
  // three, which is why the last two dates carry doubled tags.
  gift.message = "@2 @1 @1";
  gift.content = "@2";
  EXPECT_EQ(game::OpenMailPanel::MailText(gift),
            "<color=red>2020-05-01</color> <color=red><color=red>2020-05-01</color></color> "
            "<color=red><color=red>2020-05-01</color></color>")
      << "the content's own @2 is replaced in the second pass, as written";
  // The first nine characters are kept here, so the last digit of the day is cut off.
  EXPECT_EQ(game::MessageUICell::DateText("2020/05/01 10:00"), "2020/05/0");
  EXPECT_EQ(game::MessageUICell::DateText(""), "2026/03/04") << "today's date";
  EXPECT_EQ(game::MessageUICell::DateText("20/05/01"), "2026/03/04") << "eight characters: today's date";
}

TEST_F(MailBoardTest, DeletingTheMiddleOfThreeLeavesTwoRowsWithIndexesZeroAndOne) {
  MyPlayFabManager* m = WithMail({{{"title", "one"}}, {{"title", "two"}}, {{"title", "three"}}});
  home->OnClickMail();
  // A frame of zero length lets the opened board do its work without moving game time on.
  Frame(0.0);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"one", "two", "three"}));
  // The middle row is the telling case: "three" has to move from index 2 to index 1, and the name
  // of its object has to follow.
  Board()->rows[1]->OnClickDelete();
  Settle();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"one", "three"}));
  EXPECT_EQ(Board()->rows[0]->index, 0);
  EXPECT_EQ(Board()->rows[1]->index, 1);
  EXPECT_EQ(Board()->rows[1]->gameObject->Name(), "Cell 1");
  // The server keeps the same two.
  m->listMail.reset();
  // The local list has just been dropped, so what is read below can only come from the server's
  // answer.
  bool loaded = false;
  m->GetMail([&] { loaded = true; });
  ASSERT_TRUE(Until([&] { return loaded; }));
  ASSERT_EQ(m->listMail->list.size(), 2u);
  EXPECT_EQ(m->listMail->list[1].title, "three");
}

TEST_F(MailBoardTest, OpeningMarksReadAndOnlyTheVersionMailLeadsToTheStore) {
  std::vector<std::string> opened;
  // Recording the address keeps a browser from starting and lets the test count the openings.
  engine::Device::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  MyPlayFabManager* m = WithMail({{{"title", "news"}, {"message", "Hello @1"}, {"content", "you"}},
                                  {{"id", "version"}, {"title", "update"}, {"message", "A new version"}}});
  home->OnClickMail();
  Frame(0.0);
  game::MessageUICell* first = Board()->rows[0].Get();
  EXPECT_EQ(first->imgMail->GetSprite(), first->iconMailClose);
  first->OpenMail();
  Settle();
  EXPECT_TRUE(m->listMail->list[0].isOpen);
  EXPECT_EQ(first->imgMail->GetSprite(), first->iconMailOpen);
  // One panel serves all rows, so its confirm button has to be set again for each mail: hidden for
  // the first, shown for the one whose id is "version".
  game::OpenMailPanel* panel = Board()->openMail.Get();
  EXPECT_TRUE(panel->gameObject->ActiveInHierarchy());
  EXPECT_EQ(panel->txtContent->GetTex(), "Hello <color=red>you</color>");
  EXPECT_FALSE(panel->btnConfirm->ActiveSelf());
  // The handler is called although its button is hidden, which shows that it checks the mail
  // itself and does not lean on the button's visibility.
  panel->OnClickUpgrade();
  EXPECT_TRUE(opened.empty());
  Board()->rows[1]->OpenMail();
  Settle();
  EXPECT_TRUE(panel->btnConfirm->ActiveSelf());
  panel->OnClickUpgrade();
  EXPECT_EQ(opened.size(), 1u);
  // Deleting from the panel closes it; delete-all empties the board.
  panel->OnClickDelete();
  // The panel was last opened for the version mail, so that one goes and "news" stays.
  Settle();
  EXPECT_FALSE(panel->gameObject->ActiveInHierarchy());
  EXPECT_EQ(Titles(), (std::vector<std::string>{"news"}));
  Board()->OnClickDeleteAll();
  Settle();
  EXPECT_TRUE(Titles().empty());
  EXPECT_TRUE(Board()->txtEmpty->gameObject->ActiveSelf());
}

TEST_F(MailBoardTest, NoListWhenTheBoardStartsGivesNoRowsAndDeleteAllStillEmpties) {
  MyPlayFabManager* m = Manager(false);
  ASSERT_TRUE(LogIn(m));
  // The login may already have brought a list, so it is dropped to let the board start with a null
  // one.
  m->listMail.reset();
  Board()->Show();
  Frame(0.0);
  EXPECT_TRUE(Titles().empty());
  EXPECT_FALSE(Board()->ReFreshScroll) << "nothing to reload";
  Board()->OnClickDeleteAll();
  Settle();
  EXPECT_TRUE(Titles().empty());
}

// The gift-code board over the embedded server, with the operators' codes.
class GiftCodeBoardTest : public MailBoardTest {
 protected:
  void SetUp() override {
    MailBoardTest::SetUp();
    // The rows' sprites are compared with dataItem, so it has to be in place before a code is
    // sent.
    GameObject::Create("DataController")->AddComponent<game::DataController>()->dataItem =
        game::TournamentScene::RewardIcons();
    // The gifts are an ordered list of pairs and not a map, because ODD repeats the COIN key and
    // the rows are checked by position.
    auto code = [&](const char* name, std::vector<std::pair<const char*, const char*>> gifts) {
      nlohmann::json list = nlohmann::json::array();
      for (auto [k, v] : gifts) list.push_back({{"key", k}, {"value", v}});
      EXPECT_EQ(Admin("/admin/code", {{"code", name}, {"endDate", "2999-12-31"}, {"listGift", list}}), 200);
    };
    code("COINS", {{"COIN", "1000"}, {"EXP", "50"}});
    code("TICKETS", {{"TICKET", "2"}});
    code("ODD", {{"COIN", "12.5"}, {"EXP", "-3"}, {"GEM", "4"}, {"COIN", "7"}});
    // Unlike a mail, a code is posted without a player id, so the codes can be stored before the
    // login.
    m = Manager(false);
    EXPECT_TRUE(LogIn(m));
    home->OnClickShowGIftCode();
    Frame(0.0);
  }
  game::UIGiftCode* Codes() { return static_cast<game::UIGiftCode*>(home->UiGiftCode.Get()); }
  // Settle lets the request finish; the zero-length frames around it let the board act on the
  // click and then on the answer.
  void Send(const std::string& code) {
    Codes()->txtGiftCode->SetText(code);
    Codes()->OnClickSend();
    Frame(0.0);
    Settle();
    Frame(0.0);
  }
  bool PanelUp() { return Codes()->uiReward->ActiveInHierarchy(); }

  MyPlayFabManager* m = nullptr;
};

TEST_F(GiftCodeBoardTest, AClaimGrantsCoinsExpAndTicketsAndClosesThePanel) {
  // Known starting amounts make the sums exact: 300 + 1000 = 1300 coins and 20 + 50 = 70
  // experience.
  game::Data_MoneyGame::SetZulon(300);
  game::Data_MapExpStar::SetExp(20);
  Send("COINS");
  ASSERT_TRUE(PanelUp());
  ASSERT_EQ(Codes()->rows.size(), 2u);
  EXPECT_EQ(Codes()->rows[0]->txtValue->GetTex(), "1000");
  EXPECT_EQ(Codes()->rows[0]->imgValue->GetSprite(), game::DataController::Ins->dataItem->coin);
  EXPECT_EQ(Codes()->rows[1]->imgValue->GetSprite(), game::DataController::Ins->dataItem->gem) << "EXP shows the gem";
  Codes()->OnClickClaimReward();
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 1300);
  EXPECT_EQ(game::Data_MapExpStar::GetExp(), 70);
  EXPECT_FALSE(PanelUp());
  EXPECT_EQ(Codes()->txtStatus->GetTex(), "");
  EXPECT_EQ(Codes()->txtGiftCode->Text(), "");
  // The starting number of tickets is not set by the test, so only the gain of 2 is checked.
  const int tickets = game::Data_CircleWhell::GetNumberTickit();
  Send("TICKETS");
  ASSERT_EQ(Codes()->rows.size(), 1u) << "the earlier code's rows are cleared";
  Codes()->OnClickClaimReward();
  EXPECT_EQ(game::Data_CircleWhell::GetNumberTickit(), tickets + 2);
}

TEST_F(GiftCodeBoardTest, AWrongCodeShowsTheRedStatusAndReopeningClearsIt) {
  Send("NOPE");
  EXPECT_EQ(Codes()->txtStatus->GetTex(), game::UIGiftCode::kInvalid);
  EXPECT_FALSE(PanelUp());
  Codes()->Hide();
  home->OnClickShowGIftCode();
  EXPECT_EQ(Codes()->txtStatus->GetTex(), "");
}

TEST_F(GiftCodeBoardTest, AcceptedRewardsWaitForTheClaimAcrossARestart) {
  game::Data_MoneyGame::SetZulon(0);
  Send("COINS");
  ASSERT_TRUE(PanelUp());
  // Closed without claiming, and the game restarted: the code is used up, the rewards wait.
  RestartGame();
  GameObject::Create("DataController")->AddComponent<game::DataController>()->dataItem =
      game::TournamentScene::RewardIcons();
  // home and m are set again after the restart, because Codes() and the checks below go through
  // them.
  home = GameObject::Create("UIHome")->AddComponent<game::UIHome>();
  game::MailScene::BuildMail(*home);
  m = Manager(false);
  ASSERT_TRUE(LogIn(m));
  home->OnClickShowGIftCode();
  Frame(0.0);
  ASSERT_TRUE(PanelUp()) << "shown again when the board reopens";
  ASSERT_EQ(Codes()->rows.size(), 2u);
  Codes()->OnClickClaimReward();
  // No code is sent after the restart, so these 1000 coins can only be the rewards kept from the
  // first run.
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 1000);
  Codes()->Hide();
  home->OnClickShowGIftCode();
  EXPECT_FALSE(PanelUp()) << "claimed once";
}

TEST_F(GiftCodeBoardTest, AnAmountThatIsNotAWholeNumberOfZeroOrMoreGrantsNothing) {
  game::Data_MoneyGame::SetZulon(0);
  game::Data_MapExpStar::SetExp(10);
  Send("ODD");
  ASSERT_EQ(Codes()->rows.size(), 4u);
  // Earlier steps may have logged errors, so only the growth during the claim is counted.
  const size_t before = errors.size();
  Codes()->OnClickClaimReward();
  // 12.5 is not whole and -3 is below zero, so both are refused. The second COIN entry comes after
  // them and still adds its 7, so a bad amount does not stop the rest of the list.
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 7) << "only the whole coins";
  EXPECT_EQ(game::Data_MapExpStar::GetExp(), 10) << "a negative amount grants nothing";
  EXPECT_EQ(errors.size(), before + 2) << "one line for each bad amount";
}

}  // namespace
