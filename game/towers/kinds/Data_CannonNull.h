#pragma once

#include "game/towers/kinds/Data_Cannon_Parent.h"

namespace game {

// Any kind index that names no tower: a fixed record, nothing stored, level always -1.
class Data_CannonNull : public Data_Cannon_Parent {
 public:
  void UpLevelForever() override;
  void SetLevelCannon(int level) override;
  int GetLevelCannon() override;
  std::string KeyLevelCannon() const override;
  int DefaultLevelCannon() const override;

 protected:
  const CannonKindTable& Table() const override;
};

}  // namespace game
