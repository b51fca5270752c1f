/*
 * Pins down how two CSV readers split text into rows of fields. Csv::Read honours quotes and takes
 * an optional separator; Csv::ReadSimple ignores quotes and can stop before the end of the text.
 */
#include "engine/codecs/Csv.h"

#include <gtest/gtest.h>

using engine::Csv;
using Rows = std::vector<engine::CsvRow>;

namespace {

struct CsvCase {
  const char* name;
  std::string text;
  Rows rows;
};

TEST(Csv, QuoteRulesAndRowEnds) {
  // A separator before a line feed adds an empty last field, but one at the end of the text does
  // not. Quotes left unclosed stay in the field.
  const CsvCase cases[] = {
      {"empty text", "", {}},
      {"quoted separator", "a,\"b,c\",d", {{"a", "b,c", "d"}}},
      {"doubled quotes inside", "\"say \"\"hi\"\" now\"", {{"say \"hi\" now"}}},
      {"line feed inside quotes", "\"two\nlines\",x\ny", {{"two\nlines", "x"}, {"y"}}},
      {"final separator then line feed", "a,b,\n", {{"a", "b", ""}}},
      {"final separator at the end", "a,b,", {{"a", "b"}}},
      {"carriage return is ordinary", "a,b\r\nc\r\n", {{"a", "b\r"}, {"c\r"}}},
      {"three quotes end the quotes", "\"x\"\"\",y", {{"x\"", "y"}}},
      {"quote at the very end", "\"abc\"", {{"abc"}}},
      {"unclosed quotes run to the end", "\"a,b\nc", {{"\"a,b\nc"}}},
      {"lone quote field", "\"", {{"\""}}},
      // Pairs collapse before the outer quotes go, so an empty quoted field reads as one quote.
      {"empty quoted field", "\"\",z", {{"\"", "z"}}},
      {"quote inside a field starts quotes", "ab\"c,d\"e,f", {{"ab\"c,d\"e", "f"}}},
      {"empty lines", "\n\na", {{""}, {""}, {"a"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Csv::Read(c.text), c.rows) << c.name;
}

// The extra parentheses keep the commas in the braces from splitting the macro's arguments.
TEST(Csv, OtherSeparator) { EXPECT_EQ(Csv::Read("a;b,c;\"d;e\"\n", ';'), (Rows{{"a", "b,c", "d;e"}})); }

TEST(Csv, SimpleReaderStopsAtFirstEmptyCell) {
  // The row ",skipped" starts with an empty cell and ends the reading, so "C,3" is never reached.
  // Carriage returns at line ends are dropped and the lone quote is kept.
  EXPECT_EQ(Csv::ReadSimple("h1,h2\r\nA,\"q\r\nB,2\n,skipped\nC,3"), (Rows{{"h1", "h2"}, {"A", "\"q"}, {"B", "2"}}));
  EXPECT_EQ(Csv::ReadSimple(""), Rows{});
  EXPECT_EQ(Csv::ReadSimple("x,y"), (Rows{{"x", "y"}}));
}

}  // namespace
