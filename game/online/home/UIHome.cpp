/*
 * Opens the home screen's boards and tells the map screen whether it may take taps. The first hub
 * to wake registers itself in Ins and hands CheckClickPobup a query that ends in IsCanClick. Gift
 * code, tournament and mail pass through a login check that may open the login board instead; the
 * other buttons open their board directly.
 */
#include "game/online/home/UIHome.h"

#include "game/online/backend/MyPlayFabManager.h"
#include "game/presentation/buttons/CheckClickPobup.h"

namespace game {

engine::Handle<UIHome> UIHome::Ins;

namespace {

template <class T>
void ShowBoard(const engine::Handle<T>& board) {
  if (T* b = board.Get()) b->Show();
}

template <class T>
void ShowWhenLoggedIn(const engine::Handle<T>& board) {
  // Read at the tap: after a login the player taps again.
  if (MyPlayFabManager::IsLoggedOnPlayFab)
    ShowBoard(board);
  else
    UIHome::ShowLogin();
}

}  // namespace

void UIHome::Awake() {
  if (!Ins) Ins = this;
  // A later hub stops here, so it does not replace the tap query of the first.
  if (Ins.Get() != this) return;
  engine::Handle<UIHome> self(this);
  CheckClickPobup::SetHomeCanClick(this, [self] {
    const UIHome* home = self.Get();
    // Once the hub is destroyed the query answers true, so a hub that is gone cannot keep the map
    // locked.
    return !home || home->IsCanClick();
  });
}

void UIHome::Start() {
  if (engine::GameObject* btn = btnStarterpack.Get()) {
    const UIStarterPack* pack = UiStarterPack.Get();
    // The button is hidden when the layout has no starter pack board as well as when the pack is
    // bought.
    btn->SetActive(pack && !pack->IsBought());
  }
}

void UIHome::OnDestroy() {
  // Only the registered hub clears Ins; the end of a later one leaves the first in place.
  if (Ins.Get() == this) Ins.Reset();
}

bool UIHome::IsCanClick() const {
  // A board that is not set counts as closed, and so does one whose parent object is inactive.
  auto open = [](const auto& h) { return h && h->gameObject->ActiveInHierarchy(); };
  return !open(UiGiftCode) && !open(UiTournament) && !open(UiMail) && !open(UiStarterPack) && !open(UiVipController) &&
         !open(uiLogin) && !open(uiLoading) && !open(uiSend);
}

void UIHome::ShowLogin() {
  if (UIHome* home = Ins.Get()) ShowBoard(home->uiLogin);
}

void UIHome::OnClickShowGIftCode() { ShowWhenLoggedIn(UiGiftCode); }
void UIHome::OnClickShowTournament() { ShowWhenLoggedIn(UiTournament); }
void UIHome::OnClickMail() { ShowWhenLoggedIn(UiMail); }
void UIHome::OnClickUIVip() { ShowBoard(UiVipController); }
void UIHome::OnClickUISTarterPack() { ShowBoard(UiStarterPack); }
void UIHome::OnClickSendForm() { ShowBoard(uiSend); }

}  // namespace game
