/*
 * Plants two known values in a fresh store, then takes the input through decoding, a size check, a
 * compression round trip and the restore. Input refused at decoding ends the run early and must
 * leave no decoded text behind. Input refused only at the restore must leave the store exactly as
 * it was dumped beforehand.
 */
#include "FuzzWorld.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Settings.h"
#include "game/foundation/backup/DecodeData.h"
#include "game/foundation/backup/StringCompressor.h"
#include "game/foundation/store/Data_MoneyGame.h"

// The backup as the cloud keeps it (Base64 of a length and a gzip stream), decoded,
// decompressed, parsed, checked and restored into a scratch store.
int BackupTextFuzz(const uint8_t* data, size_t size) {
  fuzz::World world;
  engine::Settings::SetInt(game::Data_MoneyGame::kKeyZulon, 1234);
  engine::Settings::SetString("NameUserPlayer", "Kept");
  // Dumped after both values are written, so a refused restore that erased or altered either one
  // shows up as a difference.
  const std::string before = engine::Settings::DumpForTesting();
  engine::GameObject* obj = engine::GameObject::Create("DecodeData");
  game::DecodeData* decode = obj->AddComponent<game::DecodeData>();
  decode->dataEncode = fuzz::Text(data, size);
  if (!decode->DecodeDataPlayer()) {
    fuzz::Check(decode->dataDecode.empty(), "backup text: a refused form left a text");
    return 0;
  }
  const std::string text = decode->dataDecode;
  fuzz::Check(text.size() <= CompressString::StringCompressor::kMaxTextBytes,
              "backup text: longer than the form allows");
  auto again =
      CompressString::StringCompressor::DecompressString(CompressString::StringCompressor::CompressString(text));
  // The result is tested before it is dereferenced, since decompression can come back without a
  // text.
  fuzz::Check(again && *again == text, "backup text: the text does not compress back to itself");
  if (!decode->RestoreDataDecode())
    fuzz::Check(engine::Settings::DumpForTesting() == before, "backup text: a refused payload changed the store");
  return 0;
}
