/*
 * Feeds argument lists straight to ParseCommandLine and checks the one result it returns, which
 * holds an error text and the options read. An empty error means the line was accepted, so the
 * tests look at it before they trust an option. Options not given on the line stay as empty
 * optionals. No process is started here.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::ParseCommandLine;

TEST(CommandLineTest, FramesTakesWholeNumbersWithinTheIntegerRange) {
  struct Case {
    std::string value;
    bool ok;
    long frames;
  };
  // Digits alone are accepted: a sign, a space or an exponent is refused, and leading zeros still
  // read as decimal. 2147483647 is the last value taken, and one more is an error rather than a
  // wrapped number.
  const Case cases[] = {
      {"0", true, 0},
      {"200", true, 200},
      {"007", true, 7},
      {"2147483647", true, 2147483647},
      {"2147483648", false, 0},
      {"", false, 0},
      {"-0", false, 0},
      {"-5", false, 0},
      {"+5", false, 0},
      {" 5", false, 0},
      {"5x", false, 0},
      {"1e3", false, 0},
      {"99999999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseCommandLine({"--headless", "--frames", c.value});
    EXPECT_EQ(parsed.error.empty(), c.ok) << "\"" << c.value << "\": " << parsed.error;
    if (c.ok) {
      EXPECT_EQ(parsed.options.host.frames, c.frames) << c.value;
    } else {
      EXPECT_NE(parsed.error.find("--frames needs a whole number from 0 to 2147483647"), std::string::npos)
          << parsed.error;
      EXPECT_NE(parsed.error.find("\"" + c.value + "\""), std::string::npos) << "names what it was given";
    }
  }
}

TEST(CommandLineTest, AMissingValueIsNamedNotCalledAnUnknownOption) {
  // A following word that starts with two dashes is not swallowed as the value. An empty path
  // counts as missing, while an empty --frames value is reported as a bad number.
  const std::vector<std::vector<std::string>> lines = {{"--frames"},
                                                       {"--seed"},
                                                       {"--screenshot"},
                                                       {"--screenshot", ""},
                                                       {"--frames", "--headless"},
                                                       {"--screenshot", "--headless"}};
  for (const auto& args : lines) {
    const auto parsed = ParseCommandLine(args);
    EXPECT_NE(parsed.error.find(args[0] + " is missing its value"), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find("Unknown option"), std::string::npos) << parsed.error;
  }
  EXPECT_EQ(ParseCommandLine({"--fast"}).error, "Unknown option: --fast");
}

TEST(CommandLineTest, SeedAndTheOtherOptions) {
  const auto parsed = ParseCommandLine({"--demo", "--seed", "4294967295", "--screenshot", "out/title.png"});
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  EXPECT_TRUE(parsed.options.demo);
  ASSERT_TRUE(parsed.options.seed.has_value());
  EXPECT_EQ(*parsed.options.seed, 4294967295u);
  EXPECT_EQ(parsed.options.host.screenshotPath, "out/title.png");
  // One above the 32-bit maximum accepted earlier, so it must be refused and not wrap to 0.
  EXPECT_FALSE(ParseCommandLine({"--seed", "4294967296"}).error.empty());
  EXPECT_FALSE(ParseCommandLine({"--seed", "-1"}).error.empty());
  EXPECT_FALSE(ParseCommandLine({}).options.seed.has_value()) << "no seed: the clock seeds the dice";
  EXPECT_TRUE(ParseCommandLine({"-h"}).options.help);
}

}  // namespace

namespace {

TEST(CommandLineTest, MapTakesAMapNumber) {
  const auto parsed = app::ParseCommandLine({"--headless", "--map", "54"});
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  ASSERT_TRUE(parsed.options.map.has_value());
  EXPECT_EQ(*parsed.options.map, 54);
  EXPECT_FALSE(app::ParseCommandLine({}).options.map.has_value());
  // 0 and 1001 are whole numbers yet refused, so the range is narrower than that of --frames.
  for (const char* bad : {"0", "1001", "-3", "x"})
    EXPECT_FALSE(app::ParseCommandLine({"--map", bad}).error.empty()) << bad;
  EXPECT_NE(app::ParseCommandLine({"--map"}).error.find("--map is missing its value"), std::string::npos);
}

}  // namespace
