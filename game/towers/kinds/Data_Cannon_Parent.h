#pragma once

#include <memory>
#include <string>

#include "game/towers/kinds/CannonKindTable.h"
#include "game/towers/kinds/IntityCannon.h"

namespace game {

// The definition of a tower kind: its stored permanent level and its figures by level.
// Every lookup builds a new record.
class Data_Cannon_Parent {
 public:
  // The highest permanent level the loadout board offers.
  static constexpr int LevelCannonMax = 4;

  virtual ~Data_Cannon_Parent() = default;

  // One level up with no cap (the board stops at LevelCannonMax); a kind not owned stores 0.
  virtual void UpLevelForever();
  // Stores the level unchanged.
  virtual void SetLevelCannon(int level);
  virtual int GetLevelCannon();
  // -1 asks for the stored level.
  virtual IntityCannon GetIntityCannon(int level);

  // The stored key, empty for the null kind, and the level a fresh install reads.
  virtual std::string KeyLevelCannon() const;
  virtual int DefaultLevelCannon() const;

 protected:
  virtual const CannonKindTable& Table() const = 0;
};

}  // namespace game
