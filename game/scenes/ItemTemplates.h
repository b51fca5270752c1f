#pragma once

#include <string>
#include <vector>

// The battle item templates an editor would hold, registered under "Item/Item1" to
// "Item/Item5", "Item/Item7", "Item/Item8", "Item/Item111" and "Item/Item112" (item 6 is
// the tower "Cannon/CannonItem6"), and the tutorial hand "Item/HandTutorial". The values
// the figures leave open are read from "items/ItemTemplates".
namespace game::ItemTemplates {

// The ids with a template of their own, in order.
const std::vector<int>& Ids();
std::string PathOf(int id);
inline constexpr const char* kPathHand = "Item/HandTutorial";
// The free bomb button's charge limit.
int NumberMaxBoomFree();

// Reads the values and registers every item template; registering again reads them again.
void RegisterItemTemplates();

}  // namespace game::ItemTemplates
