/*
 * Reads the advertising settings and the cross-promotion sheet over plain HTTP, before and after
 * they are set through the admin route. The sheet's sample rows are followed to the icon pictures
 * they rely on.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"

namespace servertest {
namespace {

using CrossPromotionServerTest = ServerTest;

// A request without a response gives status 0 and an empty body, so it fails the caller's status
// check instead of dereferencing an empty result. The type is written only when asked for and when
// a response came.
std::string GetText(int port, const std::string& path, int* status, std::string* type = nullptr) {
  httplib::Client client("127.0.0.1", port);
  auto res = client.Get(path);
  *status = res ? res->status : 0;
  if (type && res) *type = res->get_header_value("Content-Type");
  return res ? res->body : "";
}

TEST_P(CrossPromotionServerTest, TheAdSettingsAreServedOnceTheOperatorsSetThem) {
  int status = 0;
  for (const char* path : {"/api/remote-settings", "/api/remote-config"}) {
    EXPECT_EQ(json::parse(GetText(port_, path, &status)), json({{"values", json::object()}})) << path;
    EXPECT_EQ(status, 200);
  }
  // The value is JSON text stored as a string, so it must come back character for character, inner
  // spaces included.
  const std::string info = R"({"lastTimeShowInterstitial": 20, "advertiserSettings": []})";
  ASSERT_EQ(Admin("/admin/title", {{"key", "APIInfo"}, {"value", info}}).status, 200);
  for (const char* path : {"/api/remote-settings", "/api/remote-config"})
    EXPECT_EQ(json::parse(GetText(port_, path, &status))["values"]["APIInfo"], info) << path;
}

TEST_P(CrossPromotionServerTest, TheSheetServesSampleGamesWithIconsUntilTheOperatorsSetOne) {
  int status = 0;
  std::string type;
  const std::string path = "/sheets/export?key=studio-games&usp=sharing&output=csv&id=KEY&gid=0";
  std::string sheet = GetText(port_, path, &status, &type);
  EXPECT_EQ(status, 200);
  EXPECT_NE(type.find("text/csv"), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so this checks that the sheet
  // begins with the header row.
  EXPECT_EQ(sheet.rfind("GameName,GameLink,IconLink,Show,FullLink\n", 0), 0u);
  EXPECT_NE(sheet.find("(sample)"), std::string::npos) << "made-up games are marked as samples";
  const std::string base = "http://127.0.0.1:" + std::to_string(port_);
  EXPECT_NE(sheet.find(base + "/store/details?id=com.kp31.sample.starorchard"), std::string::npos);
  // The icons it names are pictures this server draws.
  std::string png = GetText(port_, "/promo/icons/com.kp31.sample.starorchard.png", &status, &type);
  EXPECT_EQ(status, 200);
  EXPECT_EQ(type, "image/png");
  ASSERT_GT(png.size(), 8u);
  // A PNG file opens with one non-text byte followed by these three letters.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_NE(png, GetText(port_, "/promo/icons/com.kp31.sample.mossrunner.png", &status)) << "each its own colours";
  // The encoded slash would turn the icon name into a path, which must match no icon.
  GetText(port_, "/promo/icons/..%2Fsecret.png", &status);
  EXPECT_EQ(status, 404);
  GetText(port_, "/sheets/export?key=k&output=html", &status);
  EXPECT_EQ(status, 400);
  // The operators' own sheet.
  ASSERT_EQ(Admin("/admin/title", {{"key", "CrossPromotionSheet"}, {"value", "GameName\nA,b,c,true,\n"}}).status, 200);
  EXPECT_EQ(GetText(port_, path, &status), "GameName\nA,b,c,true,\n");
}

SERVER_TEST_ON_BOTH_ENGINES(CrossPromotionServerTest);

}  // namespace
}  // namespace servertest
