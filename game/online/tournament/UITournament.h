#pragma once

#include <string>

#include "game/presentation/screen/UIBase.h"

namespace game {

// The tournament board of the map screen. Only the tickets, the start flag and the map
// name are here so far.
class UITournament : public UIBase {
 public:
  // Set from the tournament start until a campaign map is picked.
  bool isClickStart = false;
  // The shown name of the tournament's map, for the loadout board's map panel.
  std::string currentMapName;

  // The stored tickets; the setter stores the value unchanged.
  static int currentTicket();
  static void SetCurrentTicket(int tickets);

  static constexpr const char* kKeyTicket = "TicketTournament";
};

}  // namespace game
