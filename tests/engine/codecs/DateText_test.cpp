/*
 * Checks conversions between DateTime values and text, tick counts and seconds. Parsing gives an
 * empty optional for bad input, and stored text is a tick count in decimal digits. Most checks go
 * both ways or use known fixed points such as the start of 1970.
 */
#include "engine/codecs/DateText.h"

#include <gtest/gtest.h>

using engine::DateText;
using engine::DateTime;

namespace {

TEST(DateText, Rfc1123ParseAndFormat) {
  auto t = DateText::ParseRfc1123("Sun, 06 Nov 1994 08:49:37 GMT");
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, (DateTime{1994, 11, 6, 8, 49, 37}));
  EXPECT_EQ(DateText::FormatRfc1123(*t), "Sun, 06 Nov 1994 08:49:37 GMT");
  // DateTime has no weekday field, so the formatter has to work out "Thu" from the date, here on a
  // leap day.
  EXPECT_EQ(DateText::FormatRfc1123({2024, 2, 29, 23, 5, 9}), "Thu, 29 Feb 2024 23:05:09 GMT");
  EXPECT_EQ(DateText::ParseRfc1123("Thu, 29 Feb 2024 23:05:09 GMT"), (DateTime{2024, 2, 29, 23, 5, 9}));
}

TEST(DateText, MalformedRfc1123GivesNone) {
  // The parser takes one exact layout. Padding, letter case and trailing spaces count, and a
  // weekday that does not fit the date is refused.
  const char* bad[] = {
      "",
      "Sun, 06 Nov 1994 08:49:37 UTC",
      "Sun, 6 Nov 1994 08:49:37 GMT",
      "Sunday, 06-Nov-94 08:49:37 GMT",
      "Sun Nov  6 08:49:37 1994",
      "Mon, 06 Nov 1994 08:49:37 GMT",  // wrong weekday
      "Sun, 31 Nov 1994 08:49:37 GMT",  // no such day
      "Thu, 29 Feb 2023 08:49:37 GMT",
      "Sun, 06 Nov 1994 24:00:00 GMT",
      "Sun, 06 Nov 1994 08:60:37 GMT",
      "sun, 06 nov 1994 08:49:37 GMT",
      "Sun, 06 Nov 1994 08:49:37 GMT ",
      "Sun, 06 Nov 19a4 08:49:37 GMT",
  };
  for (const char* text : bad) EXPECT_FALSE(DateText::ParseRfc1123(text)) << text;
}

TEST(DateText, ShortForms) {
  DateTime d{2021, 3, 5, 10, 0, 0};
  EXPECT_EQ(DateText::FormatIsoDate(d), "2021-03-05");
  EXPECT_EQ(DateText::FormatDayMonthYear(d), "5/3/2021");
  // Month and day are not padded, so 11 January and 1 November 2021 would both give 2021111. The
  // text cannot be turned back into a date.
  EXPECT_EQ(DateText::FormatCompactDate(d), "202135");
  EXPECT_EQ(DateText::FormatCompactDate({2020, 12, 31}), "20201231");
}

TEST(DateText, TicksRoundTripAndZeroMeansNone) {
  EXPECT_EQ(DateText::ToTicks({1970, 1, 1}), 621355968000000000);
  // A tick is 100 nanoseconds counted from 1 January of year 1, so one day is 86400 times
  // 10,000,000.
  EXPECT_EQ(DateText::ToTicks({1, 1, 2}), 864000000000);
  const DateTime times[] = {{2026, 1, 1, 12, 30, 15, 250},
                            {1, 1, 1, 0, 0, 1},
                            {1900, 2, 28, 23, 59, 59, 999},
                            {9999, 12, 31, 23, 59, 59, 999}};
  for (const auto& t : times) {
    std::string text = DateText::ToStoredText(t);
    EXPECT_EQ(DateText::FromStoredText(text), t) << text;
  }
  EXPECT_EQ(DateText::ToStoredText({2026, 1, 1}), "639028224000000000");
  // The last value is the first tick after the year 9999, and the one before it does not fit in 64
  // bits.
  for (const char* none : {"0", "", "-5", "abc", "99999999999999999999", "3155378976000000000"})
    EXPECT_FALSE(DateText::FromStoredText(none)) << none;
}

TEST(DateText, SecondsBetweenAndSince1970) {
  DateTime a{2026, 1, 1, 0, 0, 0, 0};
  EXPECT_EQ(DateText::WholeSecondsBetween(a, {2026, 1, 2, 0, 0, 0, 0}), 86400);
  EXPECT_EQ(DateText::WholeSecondsBetween(a, {2026, 1, 1, 0, 0, 1, 999}), 1);
  EXPECT_EQ(DateText::WholeSecondsBetween({2026, 1, 1, 0, 0, 1, 999}, a), -1);  // toward zero
  // Half a second back is cut to 0, not rounded down to -1.
  EXPECT_EQ(DateText::WholeSecondsBetween(a, {2025, 12, 31, 23, 59, 59, 500}), 0);
  EXPECT_DOUBLE_EQ(DateText::SecondsSince1970({1970, 1, 1, 0, 0, 1, 500}), 1.5);
  EXPECT_DOUBLE_EQ(DateText::SecondsSince1970({2001, 9, 9, 1, 46, 40}), 1e9);
}

}  // namespace
