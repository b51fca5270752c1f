#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The result panel that ends a tournament battle in place of the game-over board. Only
// the battle's score, its post and the two score lines are here so far.
class UITournamentResult : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> txtScore;
  engine::Handle<TextInObj> txtHighScore;
  // The battle's score, taken from the HUD when the panel is switched on.
  int scoreTournament = 0;

  void OnEnable() override;
  void OnClickOK() {}
};

}  // namespace game
