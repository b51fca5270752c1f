/*
 * Checks the conversions between numbers and text in both directions, along with digit grouping
 * and splitting. Writers are compared with exact strings, and readers must take the whole text or
 * give no value. The edges of the integer and float ranges are tried on purpose, since a sign
 * change or a narrowing goes wrong there first.
 */
#include "engine/codecs/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::NumberText;

namespace {

TEST(NumberText, FloatsInGeneralFormWithSevenDigits) {
  // Seven significant digits decide the form: 1234567 still fits and stays plain, while 12345678
  // has eight, so it is rounded and gets an exponent.
  const std::pair<float, const char*> cases[] = {
      {5.0f, "5"},
      {2.25f, "2.25"},
      {-1.5f, "-1.5"},
      {1e-05f, "1e-05"},
      {0.1f, "0.1"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568e+07"},
      {0.3f, "0.3"},
      {1.6f, "1.6"},
      {0.0f, "0"},
      {3.1415927f, "3.141593"},
      {57.29578f, "57.29578"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(NumberText::FromFloat(value), text) << text;
}

TEST(NumberText, ReaderAcceptsWhatTheWriterWrites) {
  const float values[] = {5.0f, 2.25f, -1.5f, 1e-05f, 0.1f, 1.6f, 123456.7f, -0.0004f, 3e20f};
  for (float v : values) {
    auto back = NumberText::ParseFloat(NumberText::FromFloat(v));
    ASSERT_TRUE(back) << v;
    // Seven significant digits keep a float within one part in ten million.
    EXPECT_NEAR(*back, v, std::fabs(v) * 1e-6f) << v;
  }
  EXPECT_EQ(NumberText::ParseFloat(" +2.5 "), 2.5f);
  EXPECT_EQ(NumberText::ParseFloat("1E-05"), 1e-05f);
  // Spaces and one sign are allowed around a number, but not trailing letters, a decimal comma,
  // two signs or a value beyond the float range such as 1e99.
  for (const char* bad : {"", "abc", "1.5x", "1,5", "+-1", "1e99", " "})
    EXPECT_FALSE(NumberText::ParseFloat(bad)) << bad;
}

TEST(NumberText, IntegersBoolsAndGroups) {
  EXPECT_EQ(NumberText::FromInt(0), "0");
  EXPECT_EQ(NumberText::FromInt(-42), "-42");
  // The magnitude of INT64_MIN does not fit int64_t, so a writer that simply negated the value
  // would overflow.
  EXPECT_EQ(NumberText::FromInt(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(NumberText::ParseInt("-42"), -42);
  EXPECT_EQ(NumberText::ParseInt(" 7 "), 7);
  EXPECT_EQ(NumberText::ParseInt("+7"), 7);
  // 2147483648 is one more than the largest int, so it is refused rather than wrapped.
  for (const char* bad : {"", "7.0", "2147483648", "12a", "--1", "1 2"}) EXPECT_FALSE(NumberText::ParseInt(bad)) << bad;
  EXPECT_EQ(NumberText::ParseInt64("9223372036854775807"), INT64_MAX);

  EXPECT_EQ(NumberText::FromBool(true), "True");
  EXPECT_EQ(NumberText::FromBool(false), "False");
  EXPECT_EQ(NumberText::ParseBool("True"), true);
  EXPECT_EQ(NumberText::ParseBool("false"), false);
  EXPECT_FALSE(NumberText::ParseBool("1"));

  const std::pair<int64_t, const char*> groups[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {-1000, "-1,000"},
      {1234567, "1,234,567"},
      {-12345, "-12,345"},
      {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  // The minus sign does not count as a digit: -12345 groups as -12,345.
  for (auto [value, text] : groups) EXPECT_EQ(NumberText::GroupedInt(value), text);
}

TEST(NumberText, SplitKeepsEmptyParts) {
  using V = std::vector<std::string>;
  EXPECT_EQ(NumberText::Split("1;2;;3", ';'), (V{"1", "2", "", "3"}));
  // With a string as the second argument, each of its characters is a separator by itself.
  EXPECT_EQ(NumberText::Split("a/b:c_d", "/:_"), (V{"a", "b", "c", "d"}));
  // There is one part more than there are separators, so empty text gives a single empty part.
  EXPECT_EQ(NumberText::Split("", ';'), (V{""}));
  EXPECT_EQ(NumberText::Split("x;", ';'), (V{"x", ""}));
}

}  // namespace
