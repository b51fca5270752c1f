#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/online/home/UILoading.h"
#include "game/online/home/UILogin.h"
#include "game/online/home/UIRateUs.h"
#include "game/online/tournament/UITournament.h"
#include "game/presentation/screen/UIBase.h"
#include "game/progression/offers/UIStarterPack.h"
#include "game/progression/vip/UIVipController.h"

namespace game {

// The home hub of the map screen: the boards its buttons open, the login board for those
// that need the backend login, and whether the map screen under them takes taps.
class UIHome : public UIBase {
 public:
  // The first hub; a later one leaves it unchanged.
  static engine::Handle<UIHome> Ins;
  // The gift-code, mail and feedback boards: any board that opens by Show; empty until
  // a layout has one.
  engine::Handle<UIBase> UiGiftCode;
  engine::Handle<UITournament> UiTournament;
  engine::Handle<UIBase> UiMail;
  engine::Handle<UIStarterPack> UiStarterPack;
  engine::Handle<UIVipController> UiVipController;
  engine::Handle<UILogin> uiLogin;
  engine::Handle<UILoading> uiLoading;
  engine::Handle<UIBase> uiSend;
  engine::Handle<UIRateUs> uiRateUs;
  engine::Handle<engine::GameObject> btnStarterpack;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // False while one of the hub's eight boards (the rate board is not one) is up: the map
  // screen then takes no tap but those on that board.
  bool IsCanClick() const;
  // Open their board when logged in to the backend, else the first hub's login board.
  void OnClickShowGIftCode();
  void OnClickShowTournament();
  void OnClickMail();
  // Open at once.
  void OnClickUIVip();
  void OnClickUISTarterPack();
  void OnClickSendForm();

  // The first hub's login board, when there is one.
  static void ShowLogin();
};

}  // namespace game
