/*
 * Sorts road kinds into land, sea and sky families and converts kinds to and from their names. The
 * family tests look up a kind's bit in a mask and the names come from a table indexed by the
 * kind's value, so a change to the enum's numbering must be carried into the masks, the table and
 * the 0 to 13 bounds.
 */
#include "game/battlefield/TypeRoadDraw.h"

namespace game {

namespace {
// Bit n stands for the kind of value n: 0x2AA1 has bits 0, 5, 7, 9, 11 and 13 set. The three masks
// share no bit and together cover 0 to 13, so a valid kind belongs to exactly one family.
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

bool IsRoadSeaDropSoldier(TypeRoadDraw typeRoadDraw) {
  int v = static_cast<int>(typeRoadDraw);
  // Boats hold the even values 4 to 12. Plain sea (1) fails here although it is in the sea family.
  return v >= 4 && v <= 12 && v % 2 == 0;
}

namespace {
constexpr const char* kNames[] = {"land",
                                  "sea",
                                  "sky",
                                  "flyDropSoldier",
                                  "seaDropSoldier1",
                                  "landDropSoldier1",
                                  "seaDropSoldier2",
                                  "landDropSoldier2",
                                  "seaDropSoldier3",
                                  "landDropSoldier3",
                                  "seaDropSoldier4",
                                  "landDropSoldier4",
                                  "seaDropSoldier5",
                                  "landDropSoldier5"};
}  // namespace

const char* TypeRoadDrawName(TypeRoadDraw typeRoadDraw) {
  int v = static_cast<int>(typeRoadDraw);
  return v >= 0 && v <= 13 ? kNames[v] : "";
}

std::optional<TypeRoadDraw> TypeRoadDrawFromName(const std::string& name) {
  for (int v = 0; v <= 13; ++v)
    if (name == kNames[v]) return static_cast<TypeRoadDraw>(v);
  return std::nullopt;
}

}  // namespace game
