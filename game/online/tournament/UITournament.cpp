#include "game/online/tournament/UITournament.h"

#include "engine/storage/Settings.h"

namespace game {

int UITournament::currentTicket() { return engine::Settings::GetInt(kKeyTicket, 0); }

void UITournament::SetCurrentTicket(int tickets) { engine::Settings::SetInt(kKeyTicket, tickets); }

}  // namespace game
