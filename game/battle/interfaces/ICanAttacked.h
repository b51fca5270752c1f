#pragma once

namespace game {

// Whether a unit may be targeted now.
class ICanAttacked {
 public:
  virtual ~ICanAttacked() = default;
  virtual bool IsCanAttacked() = 0;
};

}  // namespace game
