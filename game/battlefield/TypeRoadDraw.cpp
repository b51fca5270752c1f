#include "game/battlefield/TypeRoadDraw.h"

namespace game {

namespace {
constexpr unsigned kLandFamily = 0x2AA1u;  // land, landDropSoldier1..5
constexpr unsigned kSeaFamily = 0x1552u;   // sea, seaDropSoldier1..5
constexpr unsigned kSkyFamily = 0x000Cu;   // sky, flyDropSoldier

bool InFamily(TypeRoadDraw typeRoadDraw, unsigned family) {
  int v = static_cast<int>(typeRoadDraw);
  // Shifting by a negative or too large count is undefined, so out-of-range kinds stop here.
  if (v < 0 || v > 13) return false;
  return (family & (1u << v)) != 0;
}
}  // namespace

bool IsRoadLandFamily(TypeRoadDraw typeRoadDraw) { return InFamily(typeRoadDraw, kLandFamily); }
bool IsRoadSeaFamily(TypeRoadDraw typeRoadDraw) { return InFamily(typeRoadDraw, kSeaFamily); }
bool IsRoadSkyFamily(TypeRoadDraw typeRoadDraw) { return InFamily(typeRoadDraw, kSkyFamily); }

}  // namespace game
