/*
 * Checks the small web clients: links and support mail, the store page's version, the country
 * lookup and the reading of the version answer. The fixture records addresses instead of opening
 * them, so a test can compare the whole list. Calls that use the network take a component as
 * owner, and Settle lets them finish before their results are read. The text parsers are called
 * directly with samples.
 */
#include "BackendWorld.h"
#include "engine/platform/Device.h"
#include "engine/storage/Settings.h"
#include "game/online/cloud/Sub_FireBase.h"
#include "game/online/web/APIUtils.h"
#include "game/online/web/CheckIPInternet.h"

namespace {

using game::APIUtils;

class WebClientsTest : public BackendWorld {
 protected:
  void SetUp() override {
    BackendWorld::SetUp();
    engine::Device::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The opener points to this fixture, so it is removed before the fixture goes.
    engine::Device::SetUrlOpener(nullptr);
    BackendWorld::TearDown();
  }
  engine::Component* Owner() { return engine::GameObject::Create("Owner")->AddComponent<game::Feedback>(); }
  std::vector<std::string> opened;
};

TEST_F(WebClientsTest, LinksOpenTheServersPagesAndTheSupportMail) {
  const std::string base = game::EmbeddedServer::Url();
  // The cast holds because Owner always adds a Feedback component; it must change if Owner does.
  auto* feedback = static_cast<game::Feedback*>(Owner());
  feedback->Rate();
  feedback->MoreGame();
  feedback->FeedBackPageMorvane3();
  feedback->FeedBackGroupMorvane3();
  feedback->AddFriendFace();
  engine::Settings::SetString(APIUtils::kKeyMailSupport, "help@example.org");
  feedback->FeedBackMail();
  // Six calls but five addresses: AddFriendFace adds none.
  const std::vector<std::string> expected = {base + "/store/details?id=com.kp31.towerdefence", base + "/store/apps",
                                             base + "/community/page", base + "/community/group",
                                             "mailto:help@example.org?subject=Tower%20Defence&body="};
  EXPECT_EQ(opened, expected);
  // A space becomes %20 and not a plus sign, and é is escaped as its two UTF-8 bytes.
  EXPECT_EQ(APIUtils::MyEscapeURL("a b+c&d/é"), "a%20b%2Bc%26d%2F%C3%A9");
  // The pages are there to open.
  httplib::Client client(base);
  auto page = client.Get("/store/details?id=com.kp31.towerdefence&hl=en");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
}

TEST_F(WebClientsTest, OnlyWebAndMailAddressesAreOpened) {
  // The recorder says yes to whatever reaches it, so it is taken out to let the answer come from
  // Device itself.
  engine::Device::SetUrlOpener(nullptr);
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "http://a b", "", "-oops"})
    EXPECT_FALSE(engine::Device::OpenUrl(bad)) << bad;
}

TEST_F(WebClientsTest, TheStorePageVersionIsScrapedAndComparedByItsFirstTwoParts) {
  std::string version;
  // Text under 100 characters is refused, so the samples are padded. That way "no version here"
  // fails for its missing mark and not for its length.
  const std::string pad(120, ' ');
  EXPECT_TRUE(APIUtils::ScrapeVersion("<div>Current Version</div><span>1.4.2</span>" + pad, version));
  EXPECT_EQ(version, "1.4.2");
  EXPECT_TRUE(APIUtils::ScrapeVersion("Current Version <b>2.0 버전 Zeta</b>" + pad, version));
  // Spaces are skipped and six characters are kept, counted as characters and not bytes: 2, the
  // dot, 0, two Korean letters and Z.
  EXPECT_EQ(version, "2.0버전Z");
  EXPECT_FALSE(APIUtils::ScrapeVersion("no version here" + pad, version));
  EXPECT_FALSE(APIUtils::ScrapeVersion("Current Version 1.2", version)) << "fewer than 100 characters";
  bool differ = false;
  ASSERT_TRUE(APIUtils::FirstTwoPartsDiffer("1.0.0", "1.0.7", differ));
  EXPECT_FALSE(differ);
  ASSERT_TRUE(APIUtils::FirstTwoPartsDiffer("1.0.0", "1.1", differ));
  EXPECT_TRUE(differ);
  // The return value tells whether the two could be compared, and differ holds the answer. "1" has
  // no second part, so there is nothing to compare.
  EXPECT_FALSE(APIUtils::FirstTwoPartsDiffer("1", "1.1", differ));

  // The check against the server's store page: the same version deletes the update mark.
  game::EmbeddedServer::Url();
  // 1.0.3 shares its first two parts with the game's 1.0.0, so the callback stays silent and the
  // stored mark is removed. 1.2 further down differs and calls back once.
  ASSERT_EQ(Admin("/admin/version", {{"version", "1.0.3"}}), 200);
  engine::Settings::SetInt(APIUtils::kKeyShowUpdatePopupTime, 5);
  // Makes the check independent of the machine's own network. The setting is static, so the last
  // line of the test takes it back.
  engine::Web::SetReachabilityOverride(engine::NetworkReachability::Reachable);
  int calls = 0;
  APIUtils::CheckVesion(Owner(), [&] { ++calls; });
  ASSERT_TRUE(Settle());
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(engine::Settings::HasKey(APIUtils::kKeyShowUpdatePopupTime));
  ASSERT_EQ(Admin("/admin/version", {{"version", "1.2"}}), 200);
  APIUtils::CheckVesion(Owner(), [&] { ++calls; });
  ASSERT_TRUE(Settle());
  EXPECT_EQ(calls, 1);
  engine::Web::SetReachabilityOverride(std::nullopt);
}

TEST_F(WebClientsTest, TheCountryLookupHasThreeOutcomes) {
  httplib::Server geo;
  geo.Get("/json/", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"status":"success","countryCode":"VN","lat":1.5})", "application/json");
  });
  // A free port is picked by the system, so test runs side by side do not collide. The loop below
  // waits until the server listens, or the first lookup could come too early.
  int port = geo.bind_to_any_port("127.0.0.1");
  std::thread t([&] { geo.listen_after_bind(); });
  while (!geo.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  engine::Settings::SetString("ServerUrl", "http://127.0.0.1:" + std::to_string(port));
  std::vector<std::string> answers;
  auto* owner = Owner();
  game::CheckIPInternet::CheckIPCountry(owner, [&](const std::string& c) { answers.push_back(c); });
  Settle();
  // The first lookup has settled by now. The thread must be joined before it goes out of scope, as
  // destroying a joinable std::thread ends the program.
  geo.stop();
  t.join();
  // No server: "", and a record without a country: "".
  game::CheckIPInternet::CheckIPCountry(owner, [&](const std::string& c) { answers.push_back(c); });
  Settle();
  engine::Settings::SetString("ServerUrl", game::EmbeddedServer::Url());
  game::CheckIPInternet::CheckIPCountry(owner, [&](const std::string& c) { answers.push_back(c); });
  Settle();
  // Each lookup calls back exactly once, also when it fails, and the answers stand in call order.
  EXPECT_EQ(answers, (std::vector<std::string>{"VN", "", ""}));
}

TEST_F(WebClientsTest, TheVersionAnswerIsReadOrRefused) {
  struct Case {
    const char* text;
    bool ok;
    const char* version;
  };
  // An empty version is a valid answer. Refused are a version with characters such as <, a version
  // that is a number instead of text, JSON that is no object, and text that is no JSON.
  for (const Case& c : {Case{R"({"version":"1.2.3"})", true, "1.2.3"}, Case{R"({"version":""})", true, ""},
                        Case{R"({"version":"1.2<script>"})", false, ""}, Case{R"({"version":3})", false, ""},
                        Case{"[]", false, ""}, Case{"garbage", false, ""}}) {
    std::string v;
    EXPECT_EQ(game::Sub_FireBase::ReadVersionAnswer(c.text, v), c.ok) << c.text;
    // After a refusal the content of v is left open.
    if (c.ok) {
      EXPECT_EQ(v, c.version);
    }
  }
}

}  // namespace
