#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/online/home/UIRateUs.h"
#include "game/online/tournament/UITournament.h"
#include "game/progression/offers/UIStarterPack.h"
#include "game/progression/vip/UIVipController.h"

namespace game {

// The home hub of the map screen: the boards its buttons open. Only the boards built so
// far are here: the tournament, VIP and starter-pack boards and the rate board.
class UIHome : public engine::Behaviour {
 public:
  // The first hub; a later one leaves it unchanged.
  static engine::Handle<UIHome> Ins;
  engine::Handle<UITournament> UiTournament;
  engine::Handle<UIStarterPack> UiStarterPack;
  engine::Handle<UIVipController> UiVipController;
  engine::Handle<UIRateUs> uiRateUs;
  engine::Handle<engine::GameObject> btnStarterpack;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // False while one of the hub's boards is open: the map screen then takes no tap but
  // those on that board.
  bool IsCanClick() const;
  void OnClickUIVip();
  void OnClickUISTarterPack();
};

}  // namespace game
