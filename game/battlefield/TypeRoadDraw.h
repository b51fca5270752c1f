#pragma once

#include <optional>
#include <string>

namespace game {

// The kind of a road and of each of its lanes. Kinds 4 to 13 come in numbered pairs:
// the water road of a soldier boat and the land road of the soldiers it puts ashore.
enum class TypeRoadDraw : int {
  land = 0,
  sea = 1,
  sky = 2,
  flyDropSoldier = 3,
  seaDropSoldier1 = 4,
  landDropSoldier1 = 5,
  seaDropSoldier2 = 6,
  landDropSoldier2 = 7,
  seaDropSoldier3 = 8,
  landDropSoldier3 = 9,
  seaDropSoldier4 = 10,
  landDropSoldier4 = 11,
  seaDropSoldier5 = 12,
  landDropSoldier5 = 13,
};

// Road families as bit sets over the kind's value; a value outside 0..13 belongs to none.
bool IsRoadLandFamily(TypeRoadDraw typeRoadDraw);
bool IsRoadSeaFamily(TypeRoadDraw typeRoadDraw);
bool IsRoadSkyFamily(TypeRoadDraw typeRoadDraw);
// The five soldier-boat kinds, whose roads have one lane each.
bool IsRoadSeaDropSoldier(TypeRoadDraw typeRoadDraw);

// The value's name as written ("land", "seaDropSoldier2"); "" outside 0..13.
const char* TypeRoadDrawName(TypeRoadDraw typeRoadDraw);
// The kind of a name, or none.
std::optional<TypeRoadDraw> TypeRoadDrawFromName(const std::string& name);

}  // namespace game
