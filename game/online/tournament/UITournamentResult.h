#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The result panel that ends a tournament battle in place of the game-over board: posts
// the battle's score and shows it with the player's best of the season.
class UITournamentResult : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> txtScore;
  engine::Handle<TextInObj> txtHighScore;
  // Laid out, not written.
  engine::Handle<TextInObj> txtWave;
  engine::Handle<TextInObj> txtEnemyKill;
  // The battle's score, taken from the HUD when the panel is switched on.
  int scoreTournament = 0;

  void OnEnable() override;
  void OnClickOK() {}
};

}  // namespace game
