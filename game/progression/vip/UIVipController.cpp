/*
 * Fills the VIP panel from VipManager's points and level table when it is enabled, and shows one
 * level's benefits at a time. OnEnable works out the level reached and the next one, then hands
 * the level to ShowLevel, which Next and Previous also call with k one up or down. PVIManager is
 * separate: it keeps its own stored points and a tier index.
 */
#include "game/progression/vip/UIVipController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/storage/Settings.h"
#include "game/online/Advertisements.h"
#include "game/progression/VipManager.h"

namespace game {

std::string TranslateTerm(const std::string& term) {
  if (auto t = engine::Localization::GetTranslation(term)) return *t;
  return term;
}

namespace {

void SetText(const engine::Handle<TextInObj>& label, const std::string& text) {
  if (TextInObj* t = label.Get()) t->SetTex(text);
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  // The search goes on after the inserted text, so a replacement that contains the mark is not
  // replaced again. The mark must not be empty, as it would match without end.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace

void UIVipController::OnEnable() {
  VipManager* vip = VipManager::Ins.Get();
  if (Advertisements* ads = Advertisements::Ins.Get()) ads->ShowBanner();
  // The code further down dereferences GetMaxVip and GetVipNearest directly, so it needs a table
  // with rows.
  if (!vip || vip->data.lstVipInfo.empty()) {
    SetText(texCurrent, "VIP 0");
    SetText(texNext, "");
    SetText(texProgress, "");
    SetText(texDescription, "");
    return;
  }
  const int p = VipManager::vipPoint();
  const auto row = vip->GetVip(p);
  int next = 1;
  if (row) {
    // At the top level next stays there: with a maximum of 10, level 10 gives 10, not 11.
    next = std::min(row->index + 1, vip->GetMaxVip()->index);
    SetText(texCurrent, "VIP " + std::to_string(row->index));
    SetText(texNext, "VIP " + std::to_string(next));
    ShowLevel(row->index);
  } else {
    SetText(texCurrent, "VIP 0");
    SetText(texNext, "VIP " + std::to_string(1));
    ShowLevel(1);
  }
  const VipInfo target = *vip->GetVipNearest(p);
  SetText(texProgress, std::to_string(p) + "/" + std::to_string(target.vipPoint));
  // With 30 points of 120 the bar fills to 0.25; a target of 0 counts as full and avoids the
  // division.
  const float fill =
      target.vipPoint > 0 ? std::clamp(static_cast<float>(p) / static_cast<float>(target.vipPoint), 0.0f, 1.0f) : 1.0f;
  if (engine::GameObject* bar = objBar.Get()) {
    engine::Vector3 s = bar->transform->LocalScale();
    bar->transform->SetLocalScale({fullWidth * fill, s.y, s.z});
  }
  if (p < target.vipPoint) {
    std::string text = TranslateTerm("Collect @1 VIP point to reach VIP @2");
    text = ReplaceAll(text, "@1", std::to_string(target.vipPoint - p));
    text = ReplaceAll(text, "@2", std::to_string(next));
    SetText(texDescription, text);
  } else {
    SetText(texDescription, TranslateTerm("Reach to Max Vip"));
  }
}

void UIVipController::OnDisable() {
  if (Advertisements* ads = Advertisements::Ins.Get()) ads->HideBanner();
}

void UIVipController::ShowLevel(int level) {
  VipManager* vip = VipManager::Ins.Get();
  if (!vip || vip->data.lstVipInfo.empty()) return;
  const int n = static_cast<int>(vip->data.lstVipInfo.size());
  // Clamping makes a step past either end show the same level again and keeps k - 1 a valid index.
  k = std::clamp(level, 1, n);
  SetText(texTitle, "Vip " + std::to_string(k));
  if (engine::SpriteRenderer* sr = srLevel.Get(); sr && static_cast<size_t>(k) <= arrSprLevel.size())
    sr->SetSprite(arrSprLevel[static_cast<size_t>(k - 1)]);
  // All lines go off first, so a level with fewer benefits shows none left over from another.
  for (const auto& h : lisTexBenefit)
    if (TextInObj* t = h.Get()) t->gameObject->SetActive(false);
  const VipInfo& row = vip->data.lstVipInfo[static_cast<size_t>(k - 1)];
  size_t line = 0;
  for (const BenefitInfo& b : row.benefits2) {
    if (line >= lisTexBenefit.size()) break;
    TextInObj* t = lisTexBenefit[line++].Get();
    if (!t) continue;
    t->gameObject->SetActive(true);
    t->SetTex("- " + ReplaceAll(TranslateTerm(vip->data.FindBenefit(b.type)), "@", std::to_string(b.value)) + ".");
  }
  if (engine::GameObject* b = btnPrevious.Get()) b->SetActive(k != 1);
  if (engine::GameObject* b = btnNext.Get()) b->SetActive(k < n);
}

void UIVipController::Next() { ShowLevel(k + 1); }
void UIVipController::Previous() { ShowLevel(k - 1); }

// --- the dormant ladder ---

engine::Handle<PVIManager> PVIManager::Ins;

void PVIManager::Awake() {
  if (!engine::Engine::KeepFirstInstance(Ins, this)) return;
}

void PVIManager::Start() { Check(0); }

void PVIManager::Check(int points) {
  // Adding in 64 bits avoids overflow: 2147483600 plus 100 is stored as 2147483647.
  const long long sum = static_cast<long long>(engine::Settings::GetInt(kKeyPviPoint, 0)) + points;
  pviPoint = static_cast<int>(std::clamp(sum, -2147483648LL, 2147483647LL));
  engine::Settings::SetInt(kKeyPviPoint, pviPoint);
  // With tiers at 100 and 200, a sum of 250 moves idPVI from 0 to 1, and it takes another call,
  // even Check(0), to reach 2.
  if (data.idPVI >= 0 && static_cast<size_t>(data.idPVI) < data.lstInfo.size() &&
      pviPoint >= data.lstInfo[static_cast<size_t>(data.idPVI)].pviPoint)
    ++data.idPVI;
}

}  // namespace game
