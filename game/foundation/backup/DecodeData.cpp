/*
 * Converts a backup payload between two text fields and can restore the JSON one. DecodeDataPlayer
 * must fill dataDecode before RestoreDataDecode can use a compressed payload.
 */
#include "game/foundation/backup/DecodeData.h"

#include "engine/core/Log.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/foundation/backup/JsonParse.h"
#include "game/foundation/backup/StringCompressor.h"
#include "game/foundation/startup/MyDebug.h"

namespace game {

bool DecodeData::DecodeDataPlayer() {
  auto text = CompressString::StringCompressor::DecompressString(dataEncode);
  if (!text) return false;
  dataDecode = std::move(*text);
  return true;
}

void DecodeData::EncodeDataPlayer() { dataEncode = CompressString::StringCompressor::CompressString(dataDecode); }

bool DecodeData::RestoreDataDecode() {
  MyDebug::Log("data=" + dataDecode);
  // Parsed here to stop early and to log the payload as understood; RestoreBackUp takes the text
  // and parses it again.
  auto payload = DataPlayerFB::ParseUserBackUp(dataDecode);
  if (!payload) {
    engine::Log::Error("DecodeData: the payload cannot be restored");
    return false;
  }
  MyDebug::Log("data=" + JsonParse::ToJson(*payload));
  return DataPlayerFB::RestoreBackUp(dataDecode, false);
}

}  // namespace game
