/*
 * Checks how a player's progress is gathered into a JSON payload and how such a payload is written
 * back into the settings store. GetUserBackUp reads the separate stores for money, maps, heroes,
 * items, towers and purchases, and JsonParse turns the result into text. RestoreBackUp goes the
 * other way: it refuses a payload it cannot accept before anything changes, and otherwise clears
 * the old progress, writes the new and settles what follows from it, such as the next map, the
 * star gifts and the daily gift time. Its second argument tells whether the chosen language
 * survives.
 */
#include "game/foundation/backup/DataPlayerFB.h"

#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/codecs/Json.h"
#include "engine/platform/Clock.h"
#include "engine/storage/Settings.h"
#include "game/foundation/backup/JsonParse.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/Data_CircleWhell.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/heroes/Data_Item.h"
#include "game/heroes/data/Data_Heroes.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/Data_GiftStar.h"
#include "game/progression/VipManager.h"
#include "game/towers/kinds/Sub_DataCannon.h"

using engine::Settings;
using game::Data_MapExpStar;
using game::Data_MoneyGame;
using game::DataPlayerFB;
using game::UserBackUp;

namespace {

class DataPlayerFBTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // Twenty maps leave room for the map after the last restored one to open, as map 13 does after
    // a payload of 12.
    RegisterMaps(20);
  }
  void TearDown() override {
    // Drops a manual clock a test may have set, so that later tests do not inherit its fixed time.
    engine::Clock::Set(nullptr);
    GameWorld::TearDown();
  }

  // A sound payload with 12 maps: 5 stars on each normal map, 2 on hard, none on very hard.
  static std::string TwelveMapPayload() {
    UserBackUp p;
    p.username = "Người chơi";
    p.zulon = 12345;
    p.exp = 678;
    // The three lists add up to 12*5 + 12*2 + 12*0 = 84 stars, the total that decides the star
    // gifts below.
    p.lisStarMapNormal = std::vector<int>(12, 5);
    p.lisStarMapHard = std::vector<int>(12, 2);
    p.lisStarMapVeryHard = std::vector<int>(12, 0);
    // The fields follow the member order of the JSON record, so hero 2 becomes owned 1, level 6,
    // experience 20, damage level 2, number to up 2 and skill levels 1 and 0. Heroes 3 to 5 are
    // not owned.
    for (int i = 1; i <= 5; ++i) p.lisDataHero.push_back({i, i <= 2 ? 1 : 0, 3 * i, 10 * i, i, 2, 1, 0});
    for (int i = 1; i <= 8; ++i) p.lisDataItem.push_back({i, 20 + i});
    // Position n holds kind n + 1, and -1 marks a kind the player does not own, which differs from
    // an owned kind at level 0.
    p.lisLevelCannon = {4, 3, 2, 1, 0, -1, -1, -1, 2, 1};
    p.dataBackup.VipPoint = 900;
    p.dataBackup.dataIAP.listIAP = {"pack_zulon_1", "starter"};
    return game::JsonParse::ToJson(p);
  }
};

TEST_F(DataPlayerFBTest, ANewPlayersPayloadMemberByMemberInOrder) {
  std::string json = game::JsonParse::ToJson(DataPlayerFB::GetUserBackUp());
  // Read after the payload is built, because the default name has to be in the store by then.
  std::string name = Settings::GetString("NameUserDefault");
  ASSERT_EQ(name.rfind("User", 0), 0u) << name;
  // The text is compared byte for byte, so a renamed, moved or added member fails here, and so
  // does a change of spacing. A new player has one map unlocked, hence one entry in each star
  // list, and only hero 1 is owned.
  EXPECT_EQ(
      json,
      "{\"username\":\"" + name +
          "\",\"zulon\":0,\"exp\":0,\"lisStarMapNormal\":[0],\"lisStarMapHard\":[0],"
          "\"lisStarMapVeryHard\":[0],\"lisDataHero\":["
          "{\"indexHero\":1,\"isUsed\":1,\"levelHero\":1,\"expCurrent\":0,\"levelDamage\":0,\"numberToUp\":1,"
          "\"levelDamageSkill1\":0,\"levelDamageSkill2\":0},"
          "{\"indexHero\":2,\"isUsed\":0,\"levelHero\":1,\"expCurrent\":0,\"levelDamage\":0,\"numberToUp\":1,"
          "\"levelDamageSkill1\":0,\"levelDamageSkill2\":0},"
          "{\"indexHero\":3,\"isUsed\":0,\"levelHero\":1,\"expCurrent\":0,\"levelDamage\":0,\"numberToUp\":1,"
          "\"levelDamageSkill1\":0,\"levelDamageSkill2\":0},"
          "{\"indexHero\":4,\"isUsed\":0,\"levelHero\":1,\"expCurrent\":0,\"levelDamage\":0,\"numberToUp\":1,"
          "\"levelDamageSkill1\":0,\"levelDamageSkill2\":0},"
          "{\"indexHero\":5,\"isUsed\":0,\"levelHero\":1,\"expCurrent\":0,\"levelDamage\":0,\"numberToUp\":1,"
          "\"levelDamageSkill1\":0,\"levelDamageSkill2\":0}],"
          "\"lisDataItem\":[{\"indexItem\":1,\"numberItem\":6},{\"indexItem\":2,\"numberItem\":2},"
          "{\"indexItem\":3,\"numberItem\":1},{\"indexItem\":4,\"numberItem\":1},{\"indexItem\":5,\"numberItem\":1},"
          "{\"indexItem\":6,\"numberItem\":1},{\"indexItem\":7,\"numberItem\":1},{\"indexItem\":8,\"numberItem\":1}],"
          // Kinds 9 and 10 come owned, as the tower store keeps them.
          "\"lisLevelCannon\":[0,-1,-1,-1,-1,-1,-1,-1,0,0],"
          "\"dataBackup\":{\"VipPoint\":0,\"dataIAP\":{\"listIAP\":[]}}}");
  // The default name is made once per store.
  EXPECT_EQ(DataPlayerFB::namePlayer(), name);
  // A chosen name takes the place of the default one in the next payload.
  DataPlayerFB::SetNamePlayer("Khang");
  EXPECT_EQ(DataPlayerFB::GetUserBackUp().username, "Khang");
}

TEST_F(DataPlayerFBTest, StarListsCarryTheUnlockedMapsOnly) {
  Data_MapExpStar::SetMapMax(12);
  // The arguments are map, stars and type, and type 2 is hard, so map 3 shows up at index 2 of the
  // hard list.
  game::Data_MapExpStar::SetStarMap(3, 4, 2);
  // Map 13 lies past the unlocked 12, so its 5 stars must neither lengthen the normal list nor
  // appear in it.
  game::Data_MapExpStar::SetStarMap(13, 5, 1);
  UserBackUp p = DataPlayerFB::GetUserBackUp();
  EXPECT_EQ(p.lisStarMapNormal, std::vector<int>(12, 0));
  EXPECT_EQ(p.lisStarMapVeryHard.size(), 12u);
  EXPECT_EQ(p.lisStarMapHard[2], 4);
}

TEST_F(DataPlayerFBTest, ARestoreOfTwelveNormalStarsWritesTheStoreAndSettlesTheRest) {
  auto clock = std::make_shared<engine::ManualClock>(engine::DateTime{2021, 12, 31, 15, 20, 5});
  // An afternoon on the last day of the year makes the next midnight change day, month and year at
  // once.
  engine::Clock::Set(clock);
  game::Tex::SetLanguage(1);
  Settings::SetInt("SomeQuestCounter", 7);
  Data_MoneyGame::SetZulon(5);
  // No balance is -1, so the value tells whether the listener was called at all.
  int heardZulon = -1;
  Data_MoneyGame::WhenChangeZulonChooseMap.Set([&](int v) { heardZulon = v; });

  ASSERT_TRUE(DataPlayerFB::RestoreBackUp(TwelveMapPayload(), true));

  EXPECT_EQ(game::Tex::GetIndexLanguageStatic(), 1) << "the language is kept";
  EXPECT_FALSE(Settings::HasKey("SomeQuestCounter")) << "everything else starts again";
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 12345);
  EXPECT_EQ(heardZulon, 12345);
  EXPECT_EQ(game::Data_MapExpStar::GetExp(), 678);
  // 12 maps restored; map 12 has normal stars and needs no star total, so map 13 opens.
  EXPECT_EQ(game::Data_MapExpStar::GetMapMax(), 13);
  EXPECT_EQ(game::Data_MapExpStar::GetStarMap(12, 1), 5);
  EXPECT_EQ(game::Data_MapExpStar::GetStarMap(7, 2), 2);
  // Counts the stars of all three types: 60 normal, 24 hard and 0 very hard.
  EXPECT_EQ(game::Data_MapExpStar::GetTotalStar(), 84);
  EXPECT_EQ(game::Sub_DataCannon::GetLevelCannon(1), 4);
  EXPECT_EQ(game::Sub_DataCannon::GetLevelCannon(6), -1);
  EXPECT_EQ(game::Sub_DataCannon::GetLevelCannon(10), 1);
  const game::Data_Hero2 hero2;
  EXPECT_TRUE(hero2.GetIsBuyThisHero());
  EXPECT_EQ(hero2.GetLevelHero(), 6);
  EXPECT_EQ(hero2.GetExpCurrent(), 20);
  EXPECT_EQ(hero2.GetLevelDamageHero(), 2);
  EXPECT_EQ(hero2.GetNumberToUpDate(), 2);
  EXPECT_EQ(hero2.GetLevelDamageSkill1(), 1);
  EXPECT_FALSE(game::Data_Hero3().GetIsBuyThisHero());
  EXPECT_EQ(game::Data_Item::GetNumberItem(8), 28);
  EXPECT_EQ(game::VipManager::vipPoint(), 900);
  // Purchases are kept as one JSON text under a single key, in the order of the payload.
  EXPECT_EQ(Settings::GetString("DataIAP"), "{\"listIAP\":[\"pack_zulon_1\",\"starter\"]}");
  EXPECT_NE(Settings::GetString("NameUserPlayer", "none"), "Người chơi") << "the name is not written back";

  // A restored player counts as one who has already played, so neither the first-install state nor
  // the map tutorial comes back.
  EXPECT_FALSE(game::LoadSceneStart::IsFirstInstallApp());
  EXPECT_FALSE(game::Tutorial_ChooseMap::IsTutorialChooseMap());
  EXPECT_EQ(game::Data_CircleWhell::GetNumberTickit(), 0);
  // The daily gift is due at the next midnight, across the year end.
  game::IntityTime due = game::TimeInGame::GetIntityTimeStatic("IdTimeTargetDailyGift");
  EXPECT_EQ(due, game::IntityTime(2022, 1, 1, 0, 0, 0));
  // 84 stars reach the first two star gifts only.
  EXPECT_TRUE(game::Data_GiftStar::GetGiftStarReceived(0));
  EXPECT_TRUE(game::Data_GiftStar::GetGiftStarReceived(1));
  EXPECT_FALSE(game::Data_GiftStar::GetGiftStarReceived(2));
}

TEST_F(DataPlayerFBTest, ABrokenPayloadChangesNothingAndIsReported) {
  // Each case copies this sound payload and spoils one thing, so a refusal can only come from that
  // one fault.
  engine::JsonValue good = *engine::Json::Parse(TwelveMapPayload());
  auto without = [&](const char* member) {
    engine::JsonValue v = good;
    v.erase(member);
    return engine::Json::Dump(v);
  };
  auto with = [&](const char* member, engine::JsonValue value) {
    engine::JsonValue v = good;
    v[member] = std::move(value);
    return engine::Json::Dump(v);
  };
  engine::JsonValue heroNoLevel = good["lisDataHero"];
  heroNoLevel[1].erase("levelHero");
  engine::JsonValue backupNoIap = good["dataBackup"];
  backupNoIap.erase("dataIAP");
  const std::string full = TwelveMapPayload();
  struct Case {
    const char* what;
    std::string json;
  };
  // One bad element inside a list is enough to refuse the whole payload. The value 4294967296 is
  // 2^32 and would turn into 0 if it were cut to 32 bits, so the range has to be checked before
  // the number is narrowed. The 5000 entries stand against 20 registered maps.
  const Case cases[] = {
      {"not JSON", "{\"username\":"},
      {"empty text", ""},
      {"a list", "[1,2,3]"},
      {"cut short", full.substr(0, full.size() / 2)},
      {"no zulon", without("zulon")},
      {"no normal stars", without("lisStarMapNormal")},
      {"an empty normal list", with("lisStarMapNormal", engine::JsonValue::array())},
      {"no heroes", without("lisDataHero")},
      {"no tower levels", without("lisLevelCannon")},
      {"no dataBackup", without("dataBackup")},
      {"zulon as text", with("zulon", "12345")},
      {"a star as text", with("lisStarMapHard", engine::JsonValue::parse("[1,\"2\"]"))},
      {"a star past the integer range", with("lisStarMapHard", engine::JsonValue::parse("[1,4294967296]"))},
      {"a hero without its level", with("lisDataHero", heroNoLevel)},
      {"a hero numbered 0",
       with("lisDataHero", engine::JsonValue::parse("[{\"indexHero\":0,\"isUsed\":1,\"levelHero\":1,\"expCurrent\":0,"
                                                    "\"levelDamage\":0,\"numberToUp\":1,\"levelDamageSkill1\":0,"
                                                    "\"levelDamageSkill2\":0}]"))},
      {"an item record that is a number", with("lisDataItem", engine::JsonValue::parse("[3]"))},
      {"no product record", with("dataBackup", backupNoIap)},
      {"far too many maps", with("lisStarMapNormal", engine::JsonValue(std::vector<int>(5000, 1)))},
  };
  for (const Case& c : cases) {
    // The marks are set anew for each case, so a change let through by one case cannot hide or
    // cause a failure in the next.
    Settings::SetInt("SomeQuestCounter", 7);
    Data_MoneyGame::SetZulon(55);
    Data_MapExpStar::SetMapMax(4);
    game::Data_CircleWhell::SetNumberTickit(3);
    EXPECT_FALSE(DataPlayerFB::RestoreBackUp(c.json, true)) << c.what;
    EXPECT_EQ(Settings::GetInt("SomeQuestCounter"), 7) << c.what;
    EXPECT_EQ(Data_MoneyGame::GetZulon(), 55) << c.what;
    EXPECT_EQ(Data_MapExpStar::GetMapMax(), 4) << c.what;
    EXPECT_EQ(game::Data_CircleWhell::GetNumberTickit(), 3) << c.what;
    // A successful restore turns this false, so a value still true shows that the settling steps
    // did not run either.
    EXPECT_TRUE(game::LoadSceneStart::IsFirstInstallApp()) << c.what;
  }
}

TEST_F(DataPlayerFBTest, ReadsThePayloadAsWrittenElsewhere) {
  // Spaces, another member order, ownership as true/false and an unknown member.
  const char* json = R"({ "zulon": 10, "username": "A", "exp": 2, "extra": {"x": 1},
    "lisStarMapNormal": [3, 1], "lisStarMapHard": [], "lisStarMapVeryHard": [],
    "lisDataHero": [ {"indexHero": 2, "isUsed": true, "levelHero": 4, "expCurrent": 0, "levelDamage": 0,
                      "numberToUp": 4, "levelDamageSkill1": 0, "levelDamageSkill2": 0} ],
    "lisDataItem": [ {"indexItem": 1, "numberItem": 0} ], "lisLevelCannon": [2],
    "dataBackup": {"VipPoint": 5, "dataIAP": {"listIAP": []}} })";
  auto payload = DataPlayerFB::ParseUserBackUp(json);
  ASSERT_TRUE(payload.has_value());
  // The JSON true is read as the number 1, the form the payload uses when it is written.
  EXPECT_EQ(payload->lisDataHero[0].isUsed, 1);
  // Empty hard and very hard lists are accepted here, while an empty normal list is refused, since
  // the normal list gives the number of maps.
  ASSERT_TRUE(DataPlayerFB::RestoreBackUp(json, false));
  // Two maps restored; map 2 has a normal star and needs no star total, so map 3 opens.
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 3);
  // A 0 in the payload is a real value and replaces the default of 6 for item 1.
  EXPECT_EQ(game::Data_Item::GetNumberItem(1), 0);
  EXPECT_EQ(game::Data_Item::GetNumberItem(2), 2) << "what the payload does not carry starts from its default";
  EXPECT_EQ(game::Sub_DataCannon::GetLevelCannon(2), -1);
  // Hero 1 is absent from the payload but is owned by default, so the player is never left without
  // a hero.
  EXPECT_TRUE(game::Data_Hero1().GetIsBuyThisHero());
  EXPECT_EQ(game::Data_Hero2().GetLevelHero(), 4);
}

TEST_F(DataPlayerFBTest, BoughtProductsAreRecordedOnceInOrder) {
  // The second "starter" adds nothing, and the product keeps the place of its first purchase.
  game::DataBackup::SaveIAP("starter");
  game::DataBackup::SaveIAP("pack2");
  game::DataBackup::SaveIAP("starter");
  EXPECT_EQ(Settings::GetString("DataIAP"), "{\"listIAP\":[\"starter\",\"pack2\"]}");
  Settings::SetString("DataIAP", "{broken");
  game::DataBackup backup;
  backup.LoadData();
  EXPECT_TRUE(backup.dataIAP.listIAP.empty()) << "a damaged record reads as no purchases";
}

TEST_F(DataPlayerFBTest, ProfileFigures) {
  Data_MapExpStar::SetMapMax(9);
  // The unlocked map is the same number for type 1 and type 3.
  EXPECT_EQ(DataPlayerFB::GetStringMapMax(1), "9");
  EXPECT_EQ(DataPlayerFB::GetStringMapMax(3), "9");
  EXPECT_EQ(DataPlayerFB::GetNumberHero(), "1");
  game::Data_Hero3().SetHeroIsBuyed();
  // Hero 6 counts as well, although the payload carries heroes 1 to 5 only: the default hero plus
  // two bought ones makes 3.
  game::Data_Hero6().SetHeroIsBuyed();
  EXPECT_EQ(DataPlayerFB::GetNumberHero(), "3");
}

}  // namespace
