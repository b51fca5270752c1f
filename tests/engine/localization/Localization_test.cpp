/*
 * Loads small JSON packages into the static Localization class and checks which language is
 * picked, what text comes back and what remains after a failed load. The class keeps its state
 * between calls, so the fixture resets it after each test, and the tests load their own data
 * before they ask anything. The last test instead resets and queries straight away, to see the
 * data being read on demand.
 */
#include "engine/localization/Localization.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::Localization;

namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override {
    Localization::Reset();
    engine::Log::SetEcho(true);
  }
};

// Russian is second in the list, so starting in it can't come from falling back to the first
// language. German has a text but is disabled, and Portuguese (Brazil) has no text at all.
const nlohmann::json kData = nlohmann::json::parse(R"js({
  "languages": [ {"name": "English"}, {"name": "Russian"}, {"name": "Portuguese (Brazil)"
},
                 {"name": "German", "enabled": false} ],
  "startLanguage": "Russian",
  "terms": {
  "VICTORY" : {"English" : "WIN!", "Russian" : "ПОБЕДА!", "German" : "SIEG"}, "Empty" : { "Russian" : "" }
}
})js");

TEST_F(LocalizationTest, TranslatesInTheCurrentLanguageOnly) {
  ASSERT_TRUE(Localization::LoadData(kData));
  EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
  EXPECT_EQ(Localization::GetTranslation("VICTORY"), "ПОБЕДА!");
  EXPECT_FALSE(Localization::GetTranslation("Empty")) << "an empty text counts as missing";
  EXPECT_FALSE(Localization::GetTranslation("Unknown"));
  ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
  EXPECT_EQ(Localization::GetTranslation("VICTORY"), "WIN!");
  // The switch succeeds through the region variant, but that language has no VICTORY text. The
  // lookup then fails instead of borrowing the English or Russian one.
  ASSERT_TRUE(Localization::SetCurrentLanguage("Portuguese"));
  EXPECT_FALSE(Localization::GetTranslation("VICTORY"));
}

TEST_F(LocalizationTest, LanguagesMatchRegionVariantsAndSkipDisabledOnes) {
  ASSERT_TRUE(Localization::LoadData(kData));
  struct Case {
    const char* name;
    bool has;
  };
  // The region is ignored on either side: "English (Canada)" is found through "English", and
  // "Portuguese" through "Portuguese (Brazil)". German is listed but disabled, so it counts as
  // absent.
  for (const Case& c :
       {Case{"English", true}, Case{"English (Canada)", true}, Case{"Portuguese", true},
        Case{"Portuguese (Brazil)", true}, Case{"German", false}, Case{"French", false}, Case{"", false}}) {
    EXPECT_EQ(Localization::HasLanguage(c.name), c.has) << c.name;
  }
  EXPECT_TRUE(Localization::SetCurrentLanguage("Portuguese"));
  // The current language is the name from the data, not the shorter one asked for.
  EXPECT_EQ(Localization::CurrentLanguage(), "Portuguese (Brazil)");
  EXPECT_FALSE(Localization::SetCurrentLanguage("German"));
  EXPECT_EQ(Localization::CurrentLanguage(), "Portuguese (Brazil)") << "a refused switch changes nothing";
  EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "Russian", "Portuguese (Brazil)"}));
}

// German is named as the start but disabled, so French is taken. The list also shows that a
// language may be a bare string instead of an object.
TEST_F(LocalizationTest, StartsInTheFirstEnabledLanguageWithoutAUsableStartLanguage) {
  ASSERT_TRUE(
      Localization::LoadData(nlohmann::json::parse(R"js({"languages": [{"name": "German", "enabled": false}, "French"],
                                "startLanguage": "German"})js")));
  EXPECT_EQ(Localization::CurrentLanguage(), "French");
}

TEST_F(LocalizationTest, MalformedDataLeavesAnEmptyPackage) {
  for (const char* bad : {R"([1, 2])", R"({"languages": "English"})", R"({"languages": [{"name": 3}]})",
                          R"({"languages": ["English"], "terms": {"A": {"English": 5}}})",
                          R"({"terms": {"A": "text"}})", R"({"startLanguage": 1})"}) {
    // Good data goes in before each bad package, so the empty results below prove that a failed
    // load drops the old languages and texts instead of keeping them.
    ASSERT_TRUE(Localization::LoadData(kData));
    EXPECT_FALSE(Localization::LoadData(nlohmann::json::parse(bad))) << bad;
    EXPECT_TRUE(Localization::Languages().empty()) << bad;
    EXPECT_EQ(Localization::CurrentLanguage(), "") << bad;
    EXPECT_FALSE(Localization::GetTranslation("VICTORY")) << bad;
  }
}

TEST_F(LocalizationTest, ReadsTheShippedDataOnFirstUse) {
  Localization::Reset();
  // Nothing has been loaded since the reset, so this query itself must bring the data in.
  EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "Vietnamese", "Russian", "French", "Korean",
                                                                 "Portuguese", "Spanish", "German"}));
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_FALSE(Localization::Load("text/NoSuchFile"));
  // The failed load has emptied the package, and asking again does not bring the first data back;
  // otherwise English would be found here.
  EXPECT_FALSE(Localization::HasLanguage("English"));
}

}  // namespace
