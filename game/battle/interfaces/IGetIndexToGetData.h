#pragma once

namespace game {

// The data index of a placed object: tower kind 1 to 10 or 106, or the item id.
class IGetIndexToGetData {
 public:
  virtual ~IGetIndexToGetData() = default;
  virtual int GetIndexToGetData() = 0;
};

}  // namespace game
