/*
 * Shows offers from the product catalogue and starts their purchase. The starter-pack panel copies
 * its product's rewards when it wakes and turns them into text whenever it is enabled; the offer
 * item fills its fields and labels once at start. Both hand the product id to InAppPurchase, which
 * makes the grant itself, so the callbacks here only play effects and update the screen.
 */
#include "game/progression/offers/UIStarterPack.h"

#include <algorithm>

#include "game/foundation/backup/UserBackUp.h"
#include "game/online/Advertisements.h"
#include "game/online/home/UIHome.h"
#include "game/presentation/effects/reward/Sub_EfxZulonExp.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/offers/DataProducts.h"
#include "game/progression/offers/InAppPurchase.h"

namespace game {

namespace {
void SetText(const engine::Handle<TextInObj>& label, const std::string& text) {
  if (TextInObj* t = label.Get()) t->SetTex(text);
}
}  // namespace

void UIStarterPack::Awake() {
  // idPackage has to be set before this runs. An unknown id leaves the rewards as they were, empty
  // by default.
  if (const ProductInfo* p = DataProducts::Find(idPackage)) {
    vipPointReceive = p->vipPoint;
    rewards = p->rewards;
  }
}

void UIStarterPack::OnEnable() {
  if (Advertisements* ads = Advertisements::Ins.Get()) ads->ShowBanner();
  const ProductInfo* p = DataProducts::Find(idPackage);
  SetText(texPrice, p ? p->price : "");
  std::string lines;
  // Builds one line per reward: a Zulon reward of 500 starts with "500 ", an item reward of 3 with
  // "3 x ". The separator is added only when a line already stands before it.
  for (const RewardInfo& r : rewards) {
    std::string line;
    switch (r.TypeReward) {
      case Achievement::TypeReward::Zulon:
        line = std::to_string(r.value) + " " + Tex::Zulons();
        break;
      case Achievement::TypeReward::Exp:
        line = std::to_string(r.value) + " " + Tex::Exps();
        break;
      case Achievement::TypeReward::Item:
        line = std::to_string(r.value) + " x " + Tex::GetNameItem(r.id);
        break;
      case Achievement::TypeReward::RemoveAds:
        line = "No more ads";
        break;
    }
    lines += (lines.empty() ? "" : "\n") + line;
  }
  if (vipPointReceive > 0) lines += "\n+" + std::to_string(vipPointReceive) + " VIP";
  SetText(texLines, lines);
}

void UIStarterPack::OnDisable() {
  if (Advertisements* ads = Advertisements::Ins.Get()) ads->HideBanner();
}

bool UIStarterPack::IsBought() const {
  // The purchase list is loaded anew at each call, so a pack bought since the panel opened is
  // found.
  DataBackup backup;
  backup.LoadIAP();
  const auto& list = backup.dataIAP.listIAP;
  return std::find(list.begin(), list.end(), idPackage) != list.end();
}

void UIStarterPack::BuyThis() {
  if (IsBought()) return;
  engine::Handle<UIStarterPack> self(this);
  InAppPurchase::Buy(idPackage, [self](bool granted) {
    UIStarterPack* pack = self.Get();
    // The answer may come after the panel is gone, hence the handle. Nothing is lost by returning
    // here, since the grant does not depend on the panel.
    if (!granted || !pack) return;
    if (UIHome* home = UIHome::Ins.Get())
      if (engine::GameObject* btn = home->btnStarterpack.Get()) btn->SetActive(false);
    const bool zulon = std::any_of(pack->rewards.begin(), pack->rewards.end(), [](const RewardInfo& r) {
      return r.TypeReward == Achievement::TypeReward::Zulon && r.value > 0;
    });
    if (zulon) Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, pack->transform);
    pack->Hide();
  });
}

void ItemStarterPack::Start() {
  if (const ProductInfo* p = DataProducts::Find(productId)) {
    isAddRemoveAds = p->removeAds;
    zulonReceive = p->zulon;
    expReceive = p->exp;
    vipPointReceive = p->vipPoint;
    idHero = p->idHero;
    vipPoint = p->vipPointDirect;
    SetText(texPrice, p->price);
    SetText(texContent, p->title);
  }
  // Written outside the lookup, so an unknown product still gets a number, 0 by default. The value
  // is vipPointDirect, not the vipPoint kept in vipPointReceive.
  SetText(txtVipPoint, std::to_string(vipPoint));
}

void ItemStarterPack::BuyThis() {
  engine::Handle<ItemStarterPack> self(this);
  InAppPurchase::Buy(productId, [self](bool granted) {
    ItemStarterPack* item = self.Get();
    if (!granted || !item) return;
    if (item->zulonReceive > 0) Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, item->transform);
    if (item->expReceive > 0) Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Exp, item->transform);
  });
}

}  // namespace game
