/*
 * Checks the item table and the stock counts of Data_Item. The fixed values of an item come from
 * its id, while its count lives in the settings store and is merged into the record when that is
 * read. Known ids are 1 to 8 plus 111 and 112, and other ids get a filled-in null record instead
 * of an error.
 */
#include "game/heroes/Data_Item.h"

#include <string>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

using game::Data_Item;

namespace {

class Data_ItemTest : public TestWorld {};

TEST_F(Data_ItemTest, StartingStockAndSignedChangesWithoutBounds) {
  // Ids start at 1 and the array at 0, hence the id - 1 below.
  const int start[] = {6, 2, 1, 1, 1, 1, 1, 1};
  for (int id = 1; id <= 8; ++id) EXPECT_EQ(Data_Item::GetNumberItem(id), start[id - 1]) << id;
  EXPECT_EQ(Data_Item::GetNumberItem(111), 1);

  // The id of every change goes to the debug log, never to the error log.
  std::string lines, errors;
  engine::Log::CaptureDebug(&lines);
  // Collects only messages of kind Error, so the debug lines about the changed id don't count
  // against the check for an empty text.
  int listener = engine::Log::AddListener([&](const std::string& m, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Error) errors += m + "\n";
  });
  Data_Item::SetNumberItem(3, 2);
  // The change is added with no lower bound: 2 - 5 is stored as -3, so a caller that must not go
  // below zero has to check first.
  Data_Item::AddItem(3, -5);
  // The listener and the capture both point at local strings, so they are detached before the test
  // ends.
  engine::Log::RemoveListener(listener);
  engine::Log::CaptureDebug(nullptr);
  EXPECT_EQ(errors, "");
  EXPECT_EQ(engine::Settings::GetInt("NumberItemThis3"), -3);
  EXPECT_NE(lines.find("_indexItem=3"), std::string::npos);
  // Item 1 has no count written yet, so the sum begins at its starting stock: 6 + 4 = 10.
  Data_Item::AddItem(1, 4);
  EXPECT_EQ(Data_Item::GetNumberItem(1), 10);
}

TEST_F(Data_ItemTest, TheWholeTable) {
  struct Row {
    int id;
    const char* name;
    bool land, sea, air;
    game::TypeDamageAttack kind;
    float damage, ranger;
    int moneyBuy;
  };
  using K = game::TypeDamageAttack;
  // Every known item with its expected values, so a change to the balance of the game has to be
  // made here too. The last two have a price of 0.
  const Row rows[] = {
      {1, "LDC-055", true, true, false, K::pk_Heart, 46000, 2, 350},
      {2, "UXO-W", true, true, false, K::pk_Heart, 50000, 2, 500},
      {3, "ICE-AGE", true, true, true, K::pk_slow, 18, 2, 800},
      {4, "BF1", true, true, true, K::pk_Heart, 80000, 6.8f, 1200},
      {5, "HELLFIRE AREA", true, true, true, K::pk_Heart, 168000, 2, 2000},
      {6, "SUPERGUN-F", true, true, true, K::pk_Heart, 100000, 8, 4000},
      {7, "WHELL-R", true, true, true, K::pk_Heart, 1880000, 12, 6000},
      {8, "AB-STORM", true, true, true, K::pk_Heart, 50000, 12, 8000},
      {111, "Item9", true, true, false, K::pk_Heart, 86000, 2, 0},
      {112, "Item1", true, true, true, K::pk_Heart, 100000, 0.8f, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    // A different count for each row, 4 for item 1 and 114 for item 111, shows that the record
    // carries the stored count of its own id and not a fixed one.
    Data_Item::SetNumberItem(r.id, r.id + 3);
    const game::IntityItem item = Data_Item::GetIntityItem(r.id);
    EXPECT_EQ(item.nameItem, r.name);
    EXPECT_EQ(item.typeTerrain.isLand, r.land);
    EXPECT_EQ(item.typeTerrain.isSea, r.sea);
    EXPECT_EQ(item.typeTerrain.isFly, r.air);
    EXPECT_EQ(item.typeDamageAttack, r.kind);
    EXPECT_FLOAT_EQ(item.damage, r.damage);
    EXPECT_FLOAT_EQ(item.ranger, r.ranger);
    EXPECT_EQ(item.moneyBuy, r.moneyBuy);
    EXPECT_EQ(item.numberItem, r.id + 3);
    // "NULL" is the text an unknown id gets, so a known item must have a description of its own.
    EXPECT_NE(item.inforItem, "NULL");
    // What damage sources ask on every contact is the same table.
    EXPECT_FLOAT_EQ(Data_Item::GetDamage(r.id), r.damage);
    EXPECT_EQ(Data_Item::GetTypeDamageAttack(r.id), r.kind);
    EXPECT_EQ(Data_Item::GetTypeTerrain(r.id).isFly, r.air);
  }
}

TEST_F(Data_ItemTest, AnUnknownIdIsANullRecord) {
  // The ids just outside both ranges, 0 and 9 around 1 to 8 and 110 and 113 around 111 and 112,
  // plus a negative one.
  for (int id : {0, 9, 110, 113, -1}) {
    const game::IntityItem none = Data_Item::GetIntityItem(id);
    // The name is the word "NULL" and not a null pointer, so callers have to compare texts to spot
    // an unknown item.
    EXPECT_EQ(none.nameItem, "NULL") << id;
    EXPECT_EQ(none.inforItem, "NULL") << id;
    EXPECT_EQ(none.damage, 0.0f) << id;
    EXPECT_EQ(none.ranger, 0.0f) << id;
    EXPECT_EQ(none.moneyBuy, 0) << id;
    EXPECT_EQ(none.numberItem, 0) << id;
    EXPECT_EQ(none.typeDamageAttack, game::TypeDamageAttack::pk_Heart) << id;
    // All three terrain flags are true in the null record, so they can't be used to tell whether
    // an id exists. With a damage of 0 such an item reaches everything and hurts nothing.
    EXPECT_TRUE(none.typeTerrain.isLand && none.typeTerrain.isSea && none.typeTerrain.isFly) << id;
  }
}

}  // namespace
