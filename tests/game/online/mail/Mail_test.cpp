#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BackendWorld.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "game/online/home/UIHome.h"
#include "game/online/mail/UIMail.h"
#include "game/scenes/MailScene.h"

using engine::GameObject;
using game::MessageInfo;
using game::MyPlayFabManager;

namespace {

// The map screen's mail board as the layout builds it, over the embedded server.
class MailBoardTest : public BackendWorld {
 protected:
  void SetUp() override {
    BackendWorld::SetUp();
    clock_ = std::make_shared<engine::ManualClock>(engine::DateTime{2026, 3, 4, 10, 0, 0});
    engine::Clock::Set(clock_);
    home = GameObject::Create("UIHome")->AddComponent<game::UIHome>();
    game::MailScene::BuildMail(*home);
  }
  void TearDown() override {
    engine::Device::SetUrlOpener(nullptr);
    engine::Clock::Set(nullptr);
    BackendWorld::TearDown();
  }
  game::UIMail* Board() { return static_cast<game::UIMail*>(home->UiMail.Get()); }
  // Logged in with the operators' mails loaded.
  MyPlayFabManager* WithMail(const std::vector<nlohmann::json>& mails) {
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
  EXPECT_EQ(game::OpenMailPanel::MailText(gift),
            "Gift: <color=red>500 gold</color> until <color=red>2020-05-01</color>");
  gift.message = "@2 @1 @1";
  gift.content = "@2";
  EXPECT_EQ(game::OpenMailPanel::MailText(gift),
            "<color=red>2020-05-01</color> <color=red><color=red>2020-05-01</color></color> "
            "<color=red><color=red>2020-05-01</color></color>")
      << "the content's own @2 is replaced in the second pass, as written";
  EXPECT_EQ(game::MessageUICell::DateText("2020/05/01 10:00"), "2020/05/0");
  EXPECT_EQ(game::MessageUICell::DateText(""), "2026/03/04") << "today's date";
  EXPECT_EQ(game::MessageUICell::DateText("20/05/01"), "2026/03/04") << "eight characters: today's date";
}

TEST_F(MailBoardTest, DeletingTheMiddleOfThreeLeavesTwoRowsWithIndexesZeroAndOne) {
  MyPlayFabManager* m = WithMail({{{"title", "one"}}, {{"title", "two"}}, {{"title", "three"}}});
  home->OnClickMail();
  Frame(0.0);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"one", "two", "three"}));
  Board()->rows[1]->OnClickDelete();
  Settle();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"one", "three"}));
  EXPECT_EQ(Board()->rows[0]->index, 0);
  EXPECT_EQ(Board()->rows[1]->index, 1);
  EXPECT_EQ(Board()->rows[1]->gameObject->Name(), "Cell 1");
  // The server keeps the same two.
  m->listMail.reset();
  bool loaded = false;
  m->GetMail([&] { loaded = true; });
  ASSERT_TRUE(Until([&] { return loaded; }));
  ASSERT_EQ(m->listMail->list.size(), 2u);
  EXPECT_EQ(m->listMail->list[1].title, "three");
}

TEST_F(MailBoardTest, OpeningMarksReadAndOnlyTheVersionMailLeadsToTheStore) {
  std::vector<std::string> opened;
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
  game::OpenMailPanel* panel = Board()->openMail.Get();
  EXPECT_TRUE(panel->gameObject->ActiveInHierarchy());
  EXPECT_EQ(panel->txtContent->GetTex(), "Hello <color=red>you</color>");
  EXPECT_FALSE(panel->btnConfirm->ActiveSelf());
  panel->OnClickUpgrade();
  EXPECT_TRUE(opened.empty());
  Board()->rows[1]->OpenMail();
  Settle();
  EXPECT_TRUE(panel->btnConfirm->ActiveSelf());
  panel->OnClickUpgrade();
  EXPECT_EQ(opened.size(), 1u);
  // Deleting from the panel closes it; delete-all empties the board.
  panel->OnClickDelete();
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
  m->listMail.reset();
  Board()->Show();
  Frame(0.0);
  EXPECT_TRUE(Titles().empty());
  EXPECT_FALSE(Board()->ReFreshScroll) << "nothing to reload";
  Board()->OnClickDeleteAll();
  Settle();
  EXPECT_TRUE(Titles().empty());
}

}  // namespace
