#include "game/towers/Sub_DataCannon.h"

#include "engine/storage/Settings.h"
#include "game/foundation/startup/MyDebug.h"

namespace game {

namespace {

struct KindKey {
  int index;
  const char* key;
  int defaultLevel;
};

// Kind 1 and the two late kinds come owned; the item-6 tower is always at its top level.
constexpr KindKey kKinds[] = {
    {1, "DataCannonMachinGun", 0},
    {2, "DataCannonSlow", -1},
    {3, "DataCannonLaze", -1},
    {4, "DataCannonRocket", -1},
    {5, "DataCannonBurnFire", -1},
    {6, "DataCannonLightning", -1},
    {7, "DataCannonGunLight", -1},
    {8, "DataCannonAddHeart", -1},
    {9, "DataCannonMultipleLaze", 0},
    {10, "DataCannonMachineLightning", 0},
    {Sub_DataCannon::kIndexItem6, "DataCannonItem6", 4},
};

const KindKey* Find(int indexCannon) {
  for (const KindKey& k : kKinds)
    if (k.index == indexCannon) return &k;
  return nullptr;
}

}  // namespace

std::string Sub_DataCannon::KeyLevelCannon(int indexCannon) {
  const KindKey* k = Find(indexCannon);
  return k ? k->key : "";
}

int Sub_DataCannon::DefaultLevelCannon(int indexCannon) {
  const KindKey* k = Find(indexCannon);
  return k ? k->defaultLevel : -1;
}

int Sub_DataCannon::GetLevelCannon(int indexCannon) {
  const KindKey* k = Find(indexCannon);
  if (!k) return -1;
  return engine::Settings::GetInt(k->key, k->defaultLevel);
}

void Sub_DataCannon::SetLevelCannon(int indexCannon, int level) {
  const KindKey* k = Find(indexCannon);
  if (!k) {
    MyDebug::Log("NULL");
    return;
  }
  engine::Settings::SetInt(k->key, level);
}

void Sub_DataCannon::UpgradeCannon(int indexCannon) {
  const KindKey* k = Find(indexCannon);
  if (!k) {
    MyDebug::Log("NULL");
    return;
  }
  int level = GetLevelCannon(indexCannon);
  // A level held at the top of the integer range stays there instead of wrapping.
  if (level < 2147483647) ++level;
  engine::Settings::SetInt(k->key, level);
}

}  // namespace game
