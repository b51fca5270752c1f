#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/presentation/screen/UIBase.h"
#include "game/presentation/text/TextInObj.h"
#include "game/progression/offers/Achievement.h"

namespace game {

// The starter-pack panel of the hub: Zulon, Exp, items, no ads and VIP points, once.
class UIStarterPack : public UIBase {
 public:
  // The pack's product; its lines come from the catalogue.
  std::string idPackage = "starter_pack";
  int vipPointReceive = 0;
  std::vector<RewardInfo> rewards;
  engine::Handle<TextInObj> texPrice;
  engine::Handle<TextInObj> texLines;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool IsBought() const;
  void BuyThis();
};

// An offer item: no ads, Zulon, Exp, VIP points and a hero, bought through the store.
class ItemStarterPack : public engine::Behaviour {
 public:
  std::string productId;
  bool isAddRemoveAds = false;
  int zulonReceive = 0;
  int expReceive = 0;
  int vipPointReceive = 0;
  int idHero = 0;
  int vipPoint = 0;
  engine::Handle<TextInObj> txtVipPoint;
  engine::Handle<TextInObj> texPrice;
  engine::Handle<TextInObj> texContent;

  void Start() override;
  void BuyThis();
};

}  // namespace game
