/*
 * Sells Exp, items and Zulon packs, and drives the shop's tabs and badges. AppearShop refreshes
 * the entries before a tab is shown, so labels and stored amounts are current when a click
 * arrives. Exp and item clicks take Zulon through ShopNeed before giving anything, and a refusal
 * flashes the Zulon tab. Zulon packs finish later, in a callback from the video or the store. The
 * badges work on their own, polling whether a video is ready.
 */
#include "game/progression/shop/Shop.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/foundation/startup/Optimal.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/online/Sub_Ads.h"
#include "game/presentation/effects/reward/Sub_EfxZulonExp.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/VipManager.h"
#include "game/progression/offers/DataProducts.h"
#include "game/progression/offers/InAppPurchase.h"
#include "game/progression/shop/ShopNeed.h"

namespace game::Shop {
namespace {

void SetText(const engine::Handle<TextInObj>& label, const std::string& text) {
  if (TextInObj* t = label.Get()) t->SetTex(text);
}

// The entries' shared answer to a failed payment; it does nothing when no board is registered.
// UI_BoardControl has its own member Flash, which is the blinking routine.
void Flash() {
  if (UI_BoardControl* board = UI_BoardControl::instan.Get()) board->DisplayEfxTabZulon();
}

std::string Number(float v) {
  // Whole figures without a fraction, others with one decimal.
  const int whole = static_cast<int>(v);
  if (static_cast<float>(whole) == v) return std::to_string(whole);
  std::string s = std::to_string(static_cast<double>(v));
  // Cuts rather than rounds: 1.75 becomes "1.750000" and then "1.7".
  return s.substr(0, s.find('.') + 2);
}

}  // namespace

// --- Exp pack ---

int UI_ObjExpToBuy::Price() const {
  return VipManager::PriceAfterDiscount(zulonNeedToBuyThis,
                                        VipManager::GetValueBenefitStatic(TypeBenefit::DecreaseBuyExp));
}

void UI_ObjExpToBuy::Refresh() {
  SetText(texPrice, std::to_string(Price()));
  SetText(texExp, std::to_string(expReceive));
}

void UI_ObjExpToBuy::WhenClickBuyThis() {
  // Worked out again at the click, so the charge follows the discount in force now, not the one at
  // the last Refresh.
  const int price = Price();
  // Exp comes only when the store took the price.
  if (!ShopNeed::IsCheckEnoughZulon(price) || !ShopNeed::AddZulon(-price)) {
    Flash();
    return;
  }
  ShopNeed::AddExp(expReceive);
  Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Exp, transform);
}

// --- item ---

void UI_ObjItemToBuy::Refresh() {
  // The click charges this stored price, so Refresh has to run before the entry can be bought
  // from.
  zulonNeedToBuyThis = ShopNeed::PriceItem(idItemReceive);
  SetText(texName, Tex::GetNameItem(idItemReceive));
  SetText(texPrice, std::to_string(zulonNeedToBuyThis));
  SetText(texNumber, std::to_string(ShopNeed::GetNumberItem(idItemReceive)));
  SetText(texDamage, Tex::Damage() + ": " + Number(ShopNeed::DamageItem(idItemReceive)));
  SetText(texRanger, Tex::Ranger() + ": " + Number(ShopNeed::RangerItem(idItemReceive)));
}

void UI_ObjItemToBuy::WhenClickBuyThis() {
  if (!ShopNeed::IsCheckEnoughZulon(zulonNeedToBuyThis) || !ShopNeed::AddZulon(-zulonNeedToBuyThis)) {
    Flash();
    return;
  }
  ShopNeed::AddItem(idItemReceive);
  // A purchase changes only the owned count, so the other labels stay as they are.
  SetText(texNumber, std::to_string(ShopNeed::GetNumberItem(idItemReceive)));
}

// --- Zulon pack ---

void UI_ObjZulonToBuy::Refresh() {
  if (!isVideo) {
    const ProductInfo* p = DataProducts::Find(productId);
    if (!p) {
      engine::Log::Error("The shop's Zulon pack \"" + productId + "\" is not in the catalogue; it sells nothing");
      // Without a catalogue record there is no price or amount to show, so the entry is hidden.
      gameObject->SetActive(false);
      return;
    }
    zulonReceive = p->zulon;
    vipPointReceive = p->vipPoint;
    isAddRemoveAds = p->removeAds;
    SetText(texPrice, p->price);
    // Ten points with ad removal reads "+10 VIP, no ads"; ad removal alone reads "No ads"; neither
    // leaves the label blank.
    std::string vip = vipPointReceive > 0 ? "+" + std::to_string(vipPointReceive) + " VIP" : "";
    if (isAddRemoveAds) vip += vip.empty() ? "No ads" : ", no ads";
    SetText(texVip, vip);
  } else {
    SetText(texPrice, "VIDEO");
    SetText(texVip, "");
  }
  // A video entry skips the catalogue and shows the zulonReceive it was set up with.
  SetText(texZulon, std::to_string(zulonReceive));
}

void UI_ObjZulonToBuy::WhenClickBuyThis() {
  // Both callbacks can outlive the entry, so they reach it through a handle.
  engine::Handle<UI_ObjZulonToBuy> self(this);
  if (isVideo) {
    GiftAppterWatchVideo gift;
    gift.zulon = zulonReceive;
    Sub_Ads::ShowVideoRiward(gift, [self](bool watched) {
      UI_ObjZulonToBuy* entry = self.Get();
      // The Zulon is added here, which takes both a watched video and an entry that still exists.
      if (!watched || !entry) return;
      Data_MoneyGame::AddZulon(entry->zulonReceive);
      Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, entry->transform);
    });
    return;
  }
  InAppPurchase::Buy(productId, [self](bool granted) {
    if (UI_ObjZulonToBuy* entry = self.Get(); entry && granted) entry->WhenGranted();
  });
}

void UI_ObjZulonToBuy::WhenGranted() {
  // Plays the effect only and adds no Zulon. A pack that carries none, such as one that just
  // removes ads, shows no icons.
  if (zulonReceive > 0) Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, transform);
}

// --- the tabs ---

engine::Handle<UI_BoardControl> UI_BoardControl::instan;

void UI_BoardControl::Awake() {
  // The first board to wake keeps the slot, and OnDestroy clears it only for that same board, so a
  // second one going away does not unregister it.
  if (!instan) instan = this;
}

void UI_BoardControl::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void UI_BoardControl::AppearShop(int tab) {
  // The order must match the tab numbers.
  const std::string names[] = {Tex::ZULONS(), Tex::EXP(), Tex::Item()};
  for (size_t i = 0; i < arrTexTab.size() && i < 3; ++i) SetText(arrTexTab[i], names[i]);
  for (const auto& h : lisUIZulonScript)
    if (UI_ObjZulonToBuy* e = h.Get()) e->Refresh();
  for (const auto& h : lisUIExpScript)
    if (UI_ObjExpToBuy* e = h.Get()) e->Refresh();
  for (const auto& h : lisUIItemScript)
    if (UI_ObjItemToBuy* e = h.Get()) e->Refresh();
  OnBoard(tab);
}

void UI_BoardControl::OnBoard(int tab) {
  if (tab < 0 || tab >= static_cast<int>(arrObjBoard.size())) {
    engine::Log::Warning("The shop has no tab " + std::to_string(tab) + "; it opens on the first");
    tab = 0;
  }
  // All boards and buttons go to the unchosen look first, so exactly one tab can stand out
  // whichever was open before.
  for (const auto& h : arrObjBoard)
    if (engine::GameObject* b = h.Get()) b->SetActive(false);
  for (const auto& h : arrSrBtnBoard)
    if (engine::SpriteRenderer* sr = h.Get()) {
      if (!arrSprChoose.empty()) sr->SetSprite(arrSprChoose[0]);
      sr->SetColor({0.55f, 0.55f, 0.55f, 1});
    }
  if (engine::GameObject* b = arrObjBoard.empty() ? nullptr : arrObjBoard[static_cast<size_t>(tab)].Get())
    b->SetActive(true);
  if (static_cast<size_t>(tab) < arrSrBtnBoard.size())
    if (engine::SpriteRenderer* sr = arrSrBtnBoard[static_cast<size_t>(tab)].Get()) {
      if (arrSprChoose.size() > 1) sr->SetSprite(arrSprChoose[1]);
      sr->SetColor(engine::Color::White());
    }
  tabShown = tab;
}

void UI_BoardControl::DisplayEfxTabZulon() {
  // The running flash is stopped first, otherwise two routines would switch the same object on and
  // off against each other.
  StopRoutine(corFlash);
  corFlash = StartRoutine(Flash());
}

// Five blinks of 0.15 s on and 0.05 s off last about one second. The handle is read again after
// each wait, since the object may be gone by then.
engine::Routine UI_BoardControl::Flash() {
  for (int i = 0; i < 5; ++i) {
    if (engine::GameObject* e = efxTabZulon.Get()) e->SetActive(true);
    co_await engine::WaitForSeconds(0.15f);
    if (engine::GameObject* e = efxTabZulon.Get()) e->SetActive(false);
    co_await engine::WaitForSeconds(0.05f);
  }
}

// --- badges ---

void Notice_Shop::Update() {
  if (engine::Time::GameTime() < timeNext) return;
  timeNext = engine::Time::GameTime() + Optimal::timeOptimal;
  Poll();
}

void Notice_Shop::Poll() {
  auto show = [](const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* o = h.Get()) o->SetActive(on);
  };
  // While the board is closed, only badge 0 follows the video. Once it is open, badge 0 goes off,
  // badge 1 takes over, and objVideoRewar shows just while no video is ready.
  const bool ready = Sub_Ads::IsLoadVideo();
  if (!isBoardAppeared) {
    if (!arrObjNotice.empty()) show(arrObjNotice[0], ready);
    return;
  }
  if (!arrObjNotice.empty()) show(arrObjNotice[0], false);
  if (arrObjNotice.size() > 1) show(arrObjNotice[1], ready);
  show(objVideoRewar, !ready);
}

}  // namespace game::Shop
