#include "game/online/home/UIHome.h"

#include "game/presentation/buttons/CheckClickPobup.h"

namespace game {

engine::Handle<UIHome> UIHome::Ins;

void UIHome::Awake() {
  if (!Ins) Ins = this;
  if (Ins.Get() != this) return;
  engine::Handle<UIHome> self(this);
  CheckClickPobup::SetHomeCanClick(this, [self] {
    const UIHome* home = self.Get();
    return !home || home->IsCanClick();
  });
}

void UIHome::Start() {
  if (engine::GameObject* btn = btnStarterpack.Get()) {
    const UIStarterPack* pack = UiStarterPack.Get();
    btn->SetActive(pack && !pack->IsBought());
  }
}

void UIHome::OnDestroy() {
  if (Ins.Get() == this) Ins.Reset();
}

bool UIHome::IsCanClick() const {
  auto open = [](const auto& h) { return h && h->gameObject->ActiveInHierarchy(); };
  return !open(UiTournament) && !open(UiStarterPack) && !open(UiVipController);
}

void UIHome::OnClickUIVip() {
  if (UIVipController* vip = UiVipController.Get()) vip->Show();
}

void UIHome::OnClickUISTarterPack() {
  if (UIStarterPack* pack = UiStarterPack.Get()) pack->Show();
}

}  // namespace game
