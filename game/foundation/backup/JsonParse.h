#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/codecs/Json.h"

namespace game {

// The game's JSON reading and writing of plain records by public member name. Compact
// text, members in declaration order.
class JsonParse {
 public:
  // No record (and one log line) when the text does not parse or is of another kind.
  template <class T>
  static std::optional<T> FromJson(std::string_view text) {
    return engine::Json::FromText<T>(text);
  }
  template <class T>
  static std::string ToJson(const T& record) {
    return engine::Json::ToText(record);
  }
};

}  // namespace game
