#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Developer tool: holds a payload in its compressed form and as JSON, turns one into the
// other, and restores the JSON one into the store.
class DecodeData : public engine::Behaviour {
 public:
  std::string dataEncode;
  std::string dataDecode;

  // dataDecode = the decompressed dataEncode; false (nothing changed) when it does not read.
  bool DecodeDataPlayer();
  // dataEncode = the compressed dataDecode.
  void EncodeDataPlayer();
  // Restores dataDecode without keeping the language; the store is left alone when the
  // payload is unreadable or incomplete.
  bool RestoreDataDecode();
};

}  // namespace game
