/*
 * Starts one of two logins from the board's buttons and tidies up after a success. Both raise the
 * hub's overlay first, then pass the manager a callback that leads to Succeeded, which hides this
 * board and closes the overlay. The callback holds a handle, since the board may be gone when the
 * answer comes.
 */
#include "game/online/home/UILogin.h"

#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/home/UIHome.h"
#include "game/online/home/UILoading.h"

namespace game {

namespace {

void ShowOverlay() {
  if (UIHome* home = UIHome::Ins.Get())
    if (UILoading* loading = home->uiLoading.Get()) loading->Show();
}

}  // namespace

void UILogin::Succeeded() {
  Hide();
  // Close is used and not Hide, so the overlay's pending timer is cancelled as well.
  if (UIHome* home = UIHome::Ins.Get())
    if (UILoading* loading = home->uiLoading.Get()) loading->Close();
}

void UILogin::OnClickLogin() {
  ShowOverlay();
  MyPlayFabManager* manager = MyPlayFabManager::Instance.Get();
  // With no manager nothing will call Succeeded, and the overlay raised above leaves by its own
  // timer.
  if (!manager) return;
  engine::Handle<UILogin> self(this);
  manager->LogOnFacebook(
      nullptr, nullptr,
      [self] {
        if (UILogin* l = self.Get()) l->Succeeded();
      },
      nullptr);
}

void UILogin::OnClickLoginDevice() {
  ShowOverlay();
  MyPlayFabManager* manager = MyPlayFabManager::Instance.Get();
  if (!manager) return;
  engine::Handle<UILogin> self(this);
  manager->LogOnPlayFabDevice(
      [self] {
        if (UILogin* l = self.Get()) l->Succeeded();
      },
      nullptr, false);
}

void IconLogin::Start() {
  if (engine::SpriteRenderer* r = sr.Get()) r->SetSprite(iconGoogle);
}

}  // namespace game
