/*
 * Maps a kind index to its definition object and forwards the level calls to it. Each call makes
 * an object and drops it afterwards; Data_Cannon_Parent keeps the level in the settings store, so
 * a later object can read what an earlier one wrote.
 */
#include "game/towers/kinds/Sub_DataCannon.h"

#include "game/towers/kinds/Data_CannonKinds.h"
#include "game/towers/kinds/Data_CannonNull.h"

namespace game {

std::unique_ptr<Data_Cannon_Parent> Sub_DataCannon::GetDataCannon(int indexCannon) {
  switch (indexCannon) {
    case 1:
      return std::make_unique<Data_Cannon1>();
    case 2:
      return std::make_unique<Data_Cannon2>();
    case 3:
      return std::make_unique<Data_Cannon3>();
    case 4:
      return std::make_unique<Data_Cannon4>();
    case 5:
      return std::make_unique<Data_Cannon5>();
    case 6:
      return std::make_unique<Data_Cannon6>();
    case 7:
      return std::make_unique<Data_Cannon7>();
    case 8:
      return std::make_unique<Data_Cannon8>();
    case 9:
      return std::make_unique<Data_Cannon9>();
    case 10:
      return std::make_unique<Data_Cannon10>();
    case kIndexItem6:
      return std::make_unique<Data_CannonItem6>();
    // Unknown indices such as 0, -1 or 11 get a real object too, which lets the forwarders below
    // call through the result without a null check.
    default:
      return std::make_unique<Data_CannonNull>();
  }
}

int Sub_DataCannon::GetLevelCannon(int indexCannon) { return GetDataCannon(indexCannon)->GetLevelCannon(); }

void Sub_DataCannon::SetLevelCannon(int indexCannon, int level) { GetDataCannon(indexCannon)->SetLevelCannon(level); }

void Sub_DataCannon::UpgradeCannon(int indexCannon) { GetDataCannon(indexCannon)->UpLevelForever(); }

// The key comes back as a string by value, so it outlives the temporary definition object.
std::string Sub_DataCannon::KeyLevelCannon(int indexCannon) { return GetDataCannon(indexCannon)->KeyLevelCannon(); }

int Sub_DataCannon::DefaultLevelCannon(int indexCannon) { return GetDataCannon(indexCannon)->DefaultLevelCannon(); }

}  // namespace game
