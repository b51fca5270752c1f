/*
 * Checks the JSON layer at two levels: records turned to text and back through ENGINE_JSON_RECORD,
 * and loose values parsed, read by key and dumped. Two kinds of trouble are kept apart. Text that
 * is malformed or not a record gives no value and logs one error line, while a member of the wrong
 * kind quietly keeps its default. ErrorLines counts the log lines in both cases.
 */
#include "engine/codecs/Json.h"

#include <gtest/gtest.h>

#include "ErrorLines.h"

using engine::Json;
using engine::JsonValue;

namespace records {

// Written as its number, so Sea stands as 2 in the expected text.
enum class Kind { None, Land, Sea };

struct Hero {
  int id = 0;
  std::string name;
  float damage = 1.5f;
};
// The member names listed here become the keys, and the expected texts below rely on their order.
ENGINE_JSON_RECORD(Hero, id, name, damage)

// Members deliberately not in alphabetical order.
struct Backup {
  std::string zulu = "z";
  int level = 1;
  bool vip = false;
  Kind kind = Kind::None;
  std::vector<int> stars;
  std::vector<std::string> tags;
  std::vector<Hero> heroes;
  std::map<std::string, int> counts;
  Hero main;
  int64_t big = 0;
};
ENGINE_JSON_RECORD(Backup, zulu, level, vip, kind, stars, tags, heroes, counts, main, big)

}  // namespace records

namespace {

TEST(Json, RecordsWriteInDeclarationOrderAndReadBack) {
  records::Backup b;
  b.zulu = "Đà Nẵng";
  b.level = 12;
  b.vip = true;
  b.kind = records::Kind::Sea;
  b.stars = {3, 0, 5};
  b.tags = {"a", "b\"c"};
  b.heroes = {{1, "Herro", 0.3f}, {2, "Ann", 2.25f}};
  // std::map sorts its keys, so gem comes before gold in the text although it is given second
  // here.
  b.counts = {{"gold", 500}, {"gem", 7}};
  b.main = {4, "Main", 1.6f};
  // 2^40 does not fit 32 bits, so a member narrowed on the way out or back would show.
  b.big = 1LL << 40;
  std::string text = Json::ToText(b);
  EXPECT_EQ(text,
            "{\"zulu\":\"Đà Nẵng\",\"level\":12,\"vip\":true,\"kind\":2,\"stars\":[3,0,5],\"tags\":[\"a\",\"b\\\"c\"],"
            "\"heroes\":[{\"id\":1,\"name\":\"Herro\",\"damage\":0.3},{\"id\":2,\"name\":\"Ann\",\"damage\":2.25}],"
            "\"counts\":{\"gem\":7,\"gold\":500},\"main\":{\"id\":4,\"name\":\"Main\",\"damage\":1.6},"
            "\"big\":1099511627776}");
  auto back = Json::FromText<records::Backup>(text);
  ASSERT_TRUE(back);
  // The records define no equality operator, so the second text stands in for a comparison member
  // by member.
  EXPECT_EQ(Json::ToText(*back), text);
  EXPECT_EQ(back->heroes[0].damage, 0.3f);
}

TEST(Json, MissingOrWrongMembersKeepTheirDefaults) {
  ErrorLines errors;
  auto h = Json::FromText<records::Hero>(R"({"name": 5, "damage": "x", "extra": [1], "id": 7})");
  ASSERT_TRUE(h);
  EXPECT_EQ(h->id, 7);
  EXPECT_EQ(h->name, "");
  EXPECT_EQ(h->damage, 1.5f);

  auto b = Json::FromText<records::Backup>(R"({"stars": [1, "two", 3.5, 4], "level": 2.5, "big": 1e300,
                                               "counts": {"a": 1, "b": "x"}, "heroes": {"id": 1}})");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->stars, (std::vector<int>{1, 0, 0, 4}));  // a wrong element keeps its place
  EXPECT_EQ(b->level, 1);
  EXPECT_EQ(b->big, 0);
  // The list above puts 0 in place of a wrong element so that later ones keep their index. A map
  // has no positions to keep, so the wrong entry "b" is left out.
  EXPECT_EQ(b->counts, (std::map<std::string, int>{{"a", 1}}));
  EXPECT_TRUE(b->heroes.empty());
  // Members of the wrong kind and unknown keys are not errors, so nothing is logged for either
  // text.
  EXPECT_TRUE(errors.lines.empty());
}

// A number beyond a float's range is of the wrong kind for a float member, like a text.
TEST(Json, FloatMemberOutOfFloatRangeKeepsItsDefault) {
  // Both numbers are fine as doubles, but the largest float is about 3.4028e38. The 3.4e38 tried
  // after the loop lies just below that and must be taken.
  for (const char* text : {R"({"damage": 1e300})", R"({"damage": -1e39})"}) {
    SCOPED_TRACE(text);
    auto h = Json::FromText<records::Hero>(text);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->damage, 1.5f);
  }
  auto h = Json::FromText<records::Hero>(R"({"damage": 3.4e38})");
  ASSERT_TRUE(h);
  EXPECT_EQ(h->damage, 3.4e38f);
}

TEST(Json, FailuresGiveNoValueAndOneLogLine) {
  const char* bad[] = {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} x", "\"\xff\"garbage"};
  for (const char* text : bad) {
    // A new collector for each text, so the count of one belongs to that text alone.
    ErrorLines errors;
    EXPECT_FALSE(Json::Parse(text)) << text;
    EXPECT_EQ(errors.lines.size(), 1u) << text;
  }
  ErrorLines errors;
  EXPECT_FALSE(Json::FromText<records::Hero>("[1,2]"));  // valid JSON, not a record
  EXPECT_FALSE(Json::FromText<records::Hero>("not json"));
  EXPECT_EQ(errors.lines.size(), 2u);
}

TEST(Json, NulByteMakesTheTextMalformed) {
  using namespace std::string_literals;
  // Each is valid JSON up to the NUL, so the parser alone would accept a prefix.
  const std::string bad[] = {"[1]\0garbage"s, "{\"a\":1}\0"s, "\0[1]"s, "\"a\0b\""s, "[1,\0 2]"s};
  // The texts are std::string made from s literals, because a plain char pointer would end at the
  // first NUL. The messages give the size, as the text itself would print a raw NUL.
  for (const std::string& text : bad) {
    ErrorLines errors;
    EXPECT_FALSE(Json::Parse(text)) << text.size();
    EXPECT_EQ(errors.lines.size(), 1u) << text.size();
  }
  // An escaped NUL inside a string is fine.
  auto v = Json::Parse(R"(["a\u0000b"])");
  ASSERT_TRUE(v);
  EXPECT_EQ((*v)[0].get<std::string>(), "a\0b"s);
}

TEST(Json, DeepNestingIsRefusedNotRecursed) {
  ErrorLines errors;
  std::string deep(100000, '[');
  EXPECT_FALSE(Json::Parse(deep + std::string(100000, ']')));
  EXPECT_EQ(errors.lines.size(), 1u);
  // 200 levels must still parse, so the nesting limit lies somewhere from 200 up to below 100000.
  std::string ok(200, '[');
  EXPECT_TRUE(Json::Parse(ok + std::string(200, ']')));
  // Brackets inside strings are not nesting.
  EXPECT_TRUE(Json::Parse("\"" + deep + "\""));
}

TEST(Json, FieldReadersNeverThrow) {
  auto v = *Json::Parse(R"({"i": 5, "f": 2.5, "s": "t", "b": true, "n": null, "u": 4294967296})");
  EXPECT_EQ(Json::GetInt(v, "i"), 5);
  EXPECT_EQ(Json::GetInt(v, "f", -1), -1);
  EXPECT_EQ(Json::GetInt(v, "u", -1), -1);  // out of range for int
  EXPECT_EQ(Json::GetInt64(v, "u"), 4294967296);
  EXPECT_EQ(Json::GetFloat(v, "f"), 2.5f);
  // A whole number is accepted where a float is asked for, but 2.5 is not accepted as an int
  // above.
  EXPECT_EQ(Json::GetFloat(v, "i"), 5.0f);
  EXPECT_EQ(Json::GetDouble(v, "s", 9.0), 9.0);
  EXPECT_EQ(Json::GetString(v, "s"), "t");
  EXPECT_EQ(Json::GetString(v, "i", "d"), "d");
  EXPECT_TRUE(Json::GetBool(v, "b"));
  // A null is not a boolean and reads as the default, yet Has reports it because the key is there.
  EXPECT_FALSE(Json::GetBool(v, "n"));
  EXPECT_TRUE(Json::Has(v, "n"));
  EXPECT_FALSE(Json::Has(v, "missing"));
  JsonValue array = JsonValue::array({1, 2});
  EXPECT_EQ(Json::GetInt(array, "i", 3), 3);  // not an object
  EXPECT_EQ(Json::GetString(JsonValue(), "x", "none"), "none");
}

TEST(Json, DumpIsCompactAndSurvivesBadUtf8) {
  JsonValue v = JsonValue::object();
  v["b"] = 1;
  v["a"] = JsonValue::array({true, nullptr, "x"});
  // Keys come out in the order they were added, so "b" stays ahead of "a".
  EXPECT_EQ(Json::Dump(v), R"({"b":1,"a":[true,null,"x"]})");
  v["bad"] = std::string("\xff\xfe");
  // Neither 0xFF nor 0xFE can occur in UTF-8, so each becomes one U+FFFD, written as EF BF BD.
  EXPECT_EQ(Json::Dump(v), "{\"b\":1,\"a\":[true,null,\"x\"],\"bad\":\"\xEF\xBF\xBD\xEF\xBF\xBD\"}");
}

}  // namespace
