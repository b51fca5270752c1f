/*
 * Checks how a text getter picks its string: a term of the loaded localization package first, then
 * the built-in cell for the stored language index, then English. The index lives in Settings and
 * the current language in Localization, and the two can differ: Store changes only the index,
 * while SetLanguage stores the index, tries to switch the package and logs the result. Each test
 * starts from a reset package and collects the messages logged as errors.
 */
#include "game/presentation/text/Tex.h"

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/localization/Localization.h"

using engine::Localization;
using game::Tex;

namespace {

class TexTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // Localization keeps its state outside the fixture, so it is reset here and again in TearDown;
    // a package loaded by one test would otherwise answer in the next.
    Localization::Reset();  // the shipped data: eight languages, no terms
    logId_ = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogKind kind) {
      if (kind == engine::LogKind::Error) errors_.push_back(m);
    });
  }
  void TearDown() override {
    // The listener captures this, so it has to go before the fixture does.
    engine::Log::RemoveListener(logId_);
    Localization::Reset();
    TestWorld::TearDown();
  }
  // Writes the index directly, without SetLanguage, so the package language stays as it is and
  // nothing is logged.
  static void Store(int index) { engine::Settings::SetInt(Tex::kKeyLanguage, index); }

  int logId_ = 0;
  std::vector<std::string> errors_;
};

struct Row {
  const char* id;
  // A pointer to the getter rather than its result, because the text must be looked up again after
  // each change of the index.
  std::string (*getter)();
  const char* english;
  const char* vietnamese;
  const char* russian;
};

// Built-in cells as read back in each of the three languages, and by an index without cells.
const Row kRows[] = {
    {"VICTORY", &Tex::VICTORY, "VICTORY", "VICTORY", "ПОБЕДА"},
    {"NameCannonSlow", &Tex::NameCannonSlow, "SLOW", "SLOW", "SLOW"},
    {"NameMapNewItem", &Tex::NameMapNewItem, "New Item", "Giới Thiệu Item Mới", "New Item"},
    {"NameMapNewCannon", &Tex::NameMapNewCannon, "New Cannon", "New Cannon", "New Cannon"},
    {"NameItem4", &Tex::NameItem4, "BF1", "Stelth Bomber Futer", "BF1"},
    {"NameItem9", &Tex::NameItem9, "Item9", "Item", "Item9"},
    {"NameItem14", &Tex::NameItem14, "Item1", "Item1", "Item1"},
    {"InforItem15", &Tex::InforItem15, "", "", ""},
    {"NameCannonMachineLighning", &Tex::NameCannonMachineLighning, "S_LINGHT", "S_LINGHT", "S_LINGHT"},
    {"Zulons", &Tex::Zulons, "Zulons", "Zulons", "Zulons"},
    {"CLOUD", &Tex::CLOUD, "CLOUD", "CLOUD", "CLOUD"},
    {"CongratulationsPremium", &Tex::CongratulationsPremium, "Congratulations on unlocking\nthe vip package!",
     "Congratulations on unlocking\nthe vip package!", "Congratulations on unlocking\nthe vip package!"},
    {"HeroTalk2", &Tex::HeroTalk2, "The radar system shows  a lot of enemies forward and I need your help.",
     "The radar system shows  a lot of enemies forward and I need your help.",
     "The radar system shows  a lot of enemies forward and I need your help."},
    {"level", &Tex::level, "level", "level", "level"},
    {"Level", &Tex::Level, "Level", "Level", "Level"},
    {"TapToContinue", &Tex::TapToContinue, "Tab To Continue", "Tab To Continue", "Tab To Continue"},
    {"ChangPostion", &Tex::ChangPostion, "Change Position", "Change Position", "Change Position"},
    {"Attack", &Tex::Attack, "Attack", "Attack", "Attack"},
    {"TapToCallEnemy", &Tex::TapToCallEnemy, "Tap To Enemy Appear", "Chạm Để Gọi Địch", "Tap To Enemy Appear"},
};

TEST_F(TexTest, EachIdAnswersInTheStoredLanguageWithEnglishFallback) {
  for (const Row& r : kRows) {
    // Only 1 and 2 have columns of their own here. 3 and 7 stand for languages without cells in
    // these rows, and 9 and -1 lie outside the eight languages; all of them must give English.
    for (int index : {0, 1, 2, 3, 7, 9, -1}) {
      Store(index);
      const char* want = index == 1 ? r.vietnamese : index == 2 ? r.russian : r.english;
      EXPECT_EQ(r.getter(), want) << r.id << " at index " << index;
    }
  }
  // With no stored index the language is 0, English.
  engine::Settings::DeleteKey(Tex::kKeyLanguage);
  EXPECT_EQ(Tex::GetIndexLanguageStatic(), 0);
  EXPECT_EQ(Tex::VICTORY(), "VICTORY");
}

TEST_F(TexTest, ListGettersGiveFreshListsOfTheirSizes) {
  Store(1);
  EXPECT_EQ(Tex::lisT().size(), 19u);
  // The fallback works per entry, not per list: at index 1 entry 10 is Vietnamese while entry 0
  // still comes in English.
  EXPECT_EQ(Tex::lisT()[10], "“Nhân Zulon” để mua thêm bổ trợ");
  EXPECT_EQ(Tex::lisT()[0], "To achieve 5 stars at next map to be a big challenge.");
  EXPECT_EQ(Tex::lisPraisePerfect().size(), 9u);
  EXPECT_EQ(Tex::lisPraiseNormal().size(), 5u);
  EXPECT_EQ(Tex::lisPraiseBad().size(), 6u);
  EXPECT_EQ(Tex::lisPraiseBad()[1], "USE “HELLFIRE” REASONABLY");

  // Three levels: six heroes, three skills each, and two strings per skill with the name first. So
  // [2][1][0] is the name of the third hero's second skill.
  auto skills = Tex::lisInforSkillHero();
  ASSERT_EQ(skills.size(), 6u);
  for (const auto& hero : skills) {
    ASSERT_EQ(hero.size(), 3u);
    for (const auto& entry : hero) EXPECT_EQ(entry.size(), 2u);
    EXPECT_EQ(hero[0][0], "Internal Power");
  }
  EXPECT_EQ(skills[2][1][0], "Fire Ball");
  EXPECT_EQ(skills[5][2][0], "Storm Bomb");

  auto a = Tex::lisPraiseNormal();
  auto b = Tex::lisPraiseNormal();
  EXPECT_EQ(a, b);
  // Changing one result must not reach later calls, so the getter may not hand out a shared list.
  a[0] = "changed";
  EXPECT_EQ(Tex::lisPraiseNormal()[0], "WELL DONE") << "the caller owns its list";

  EXPECT_EQ(Tex::nameHero.size(), 6u);
  EXPECT_EQ(Tex::nameHero[1], "Dr.LANCER");
  EXPECT_EQ(Tex::lisNameEnemyLand.size(), 51u);
  EXPECT_EQ(Tex::lisNameEnemyLand.back(), "NameEnemy1111");
  EXPECT_EQ(Tex::lisNameEnemySea.back(), "S12");
  EXPECT_EQ(Tex::lisNameEnemyFly.size(), 12u);
  EXPECT_STREQ(Tex::YouNeedWatchVideoToLoadWave, "View This Ad To Load Wave");
}

TEST_F(TexTest, ItemNamesByNumber) {
  Store(1);
  EXPECT_EQ(Tex::GetNameItem(1), "Landmine Consortium");
  EXPECT_EQ(Tex::GetNameItem(14), "Item1");
  // Numbers 1 to 14 name an item; the neighbours 0 and 15 and a negative number give an empty
  // string instead of reading past the table.
  for (int n : {0, 15, -3}) EXPECT_EQ(Tex::GetNameItem(n), "") << n;
}

TEST_F(TexTest, APackageTermWinsForEveryIndex) {
  ASSERT_TRUE(Localization::LoadData(nlohmann::json::parse(R"({
    "languages": ["English", "Portuguese"], "startLanguage": "English",
    "terms": { "VICTORY": {"English": "TRIUMPH", "Portuguese": "VITÓRIA"}, "": {"English": "filled"} } })")));
  // Index 2 has a Russian cell for VICTORY, yet the package term wins. It stays "TRIUMPH"
  // throughout because Store leaves the package in English.
  for (int index : {0, 1, 2, 5, 9}) {
    Store(index);
    EXPECT_EQ(Tex::VICTORY(), "TRIUMPH") << index;
    EXPECT_EQ(Tex::InforItem1(), "filled") << "the empty term translates too";
  }
  // SetLanguage switches the package as well, so the same getter now gives the Portuguese term.
  Tex::SetLanguage(5);
  EXPECT_EQ(Tex::VICTORY(), "VITÓRIA");
  EXPECT_EQ(Tex::Heart(), "Heart") << "a term the package lacks gives English";
  // One entry only: neither the Store calls nor the term missing for Heart logged an error.
  EXPECT_EQ(errors_, (std::vector<std::string>{"SetLanguage=Portuguese"}));
}

TEST_F(TexTest, SetLanguageStoresAnyIndexAndLogsThePackageLanguage) {
  Tex::SetLanguage(2);
  EXPECT_EQ(Tex::GetIndexLanguageStatic(), 2);
  EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
  Tex::SetLanguage(9);
  EXPECT_EQ(Tex::GetIndexLanguageStatic(), 9);
  EXPECT_EQ(Localization::CurrentLanguage(), "Russian") << "an unknown index leaves the package alone";
  // The package is still in Russian but has no term for this, so the stored index decides, and 9
  // has no cell: English.
  EXPECT_EQ(Tex::VICTORY(), "VICTORY");

  // A package without Vietnamese keeps its language; the Vietnamese cell is still used.
  ASSERT_TRUE(Localization::LoadData(nlohmann::json::parse(R"({"languages": ["English"]})")));
  Tex::SetLanguage(1);
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Tex::NameItem4(), "Stelth Bomber Futer");
  // The message names the language in effect after the call, not the one asked for. Index 9
  // therefore logs Russian again, and index 1 logs English with the package that lacks Vietnamese.
  EXPECT_EQ(errors_, (std::vector<std::string>{"SetLanguage=Russian", "SetLanguage=Russian", "SetLanguage=English"}));
}

TEST_F(TexTest, AnEntryWithoutCellsGivesTheEmptyString) {
  EXPECT_EQ(Tex::Tl({}), "");
  // An entry with nothing to show is reported as one error rather than passed over in silence.
  EXPECT_EQ(errors_.size(), 1u);
}

}  // namespace
