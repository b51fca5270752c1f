#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/online/tournament/UITournament.h"

namespace game {

// The home hub. Only its tournament board is here so far.
class UIHome : public engine::Behaviour {
 public:
  // The first hub; a later one leaves it unchanged.
  static engine::Handle<UIHome> Ins;
  engine::Handle<UITournament> UiTournament;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
