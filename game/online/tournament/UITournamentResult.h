#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The result panel that ends a tournament battle in place of the game-over board. Only
// the two score lines are here so far; posting the score comes with the backend.
class UITournamentResult : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> txtScore;
  engine::Handle<TextInObj> txtHighScore;
  // The score the panel shows when it is switched on.
  int scoreTournament = 0;

  void OnEnable() override;
  void OnClickOK() {}
};

}  // namespace game
