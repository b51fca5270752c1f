/*
 * Takes a payload through the DecodeData component, from JSON text to its encoded form and back,
 * then restores it and checks that bad input changes nothing.
 */
#include "game/foundation/backup/DecodeData.h"

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Settings.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/backup/JsonParse.h"
#include "game/presentation/text/Tex.h"

namespace {

class DecodeDataTest : public GameWorld {};

TEST_F(DecodeDataTest, TurnsAPayloadIntoItsCompressedFormAndBackAndRestoresIt) {
  RegisterMaps(5);
  game::Data_MoneyGame::SetZulon(321);
  auto* tool = engine::GameObject::Create("DecodeData")->AddComponent<game::DecodeData>();
  tool->dataDecode = game::JsonParse::ToJson(game::DataPlayerFB::GetUserBackUp());
  const std::string json = tool->dataDecode;
  tool->EncodeDataPlayer();
  // Emptied so that the text compared below can only come from dataEncode.
  tool->dataDecode.clear();
  ASSERT_TRUE(tool->DecodeDataPlayer());
  EXPECT_EQ(tool->dataDecode, json);

  // Set to 0 so that 321 can only return through the payload.
  game::Data_MoneyGame::SetZulon(0);
  game::Tex::SetLanguage(2);
  ASSERT_TRUE(tool->RestoreDataDecode());
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 321);
  EXPECT_FALSE(engine::Settings::HasKey(game::Tex::kKeyLanguage)) << "the developer restore keeps no language";

  tool->dataEncode = "broken";
  EXPECT_FALSE(tool->DecodeDataPlayer());
  EXPECT_EQ(tool->dataDecode, json) << "nothing changed";
  // This is valid JSON without the required members, so the restore refuses it and the balance
  // stays at 9.
  tool->dataDecode = "{}";
  game::Data_MoneyGame::SetZulon(9);
  EXPECT_FALSE(tool->RestoreDataDecode());
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 9);
}

}  // namespace
