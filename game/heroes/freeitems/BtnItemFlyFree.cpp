/*
 * Counts timed steps up to 100 and then lights the button and enables its collider. The count is
 * not cleared on reaching 100; PutOkWhenItemAppear restarts it when the plane comes into play.
 */
#include "game/heroes/freeitems/BtnItemFlyFree.h"

#include <string>

namespace game {

engine::Handle<BtnItemFlyFree> BtnItemFlyFree::instan;

void BtnItemFlyFree::Awake() {
  if (!instan) instan = this;
}

void BtnItemFlyFree::Start() {
  if (!instan) instan = this;
  if (engine::SpriteRenderer* sr = srColor.Get()) sr->SetColor(colorDark);
  InvokeRepeating("StepRecharge", 1.0f, speedTime, [this] { StepRecharge(); });
}

void BtnItemFlyFree::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void BtnItemFlyFree::ReadyLook() {
  if (TextInObj* t = texTime.Get()) t->SetTex("");
  if (engine::Collider2D* b = boxThis.Get()) b->SetEnabled(true);
  if (engine::SpriteRenderer* sr = srColor.Get()) sr->SetColor(colorNormal);
  isReady_ = true;
}

void BtnItemFlyFree::StepRecharge() {
  // From 0, a hundred steps show 0% to 99%, and the next one finds 100 and makes the button ready.
  // Later steps just repeat the ready look.
  if (indexTime >= 100) {
    ReadyLook();
    return;
  }
  if (TextInObj* t = texTime.Get()) t->SetTex(std::to_string(indexTime) + "%");
  ++indexTime;
}

void BtnItemFlyFree::SetNumberItem(int n) {
  indexTime = n;
  if (n > 98) ReadyLook();
}

void BtnItemFlyFree::PutOkWhenItemAppear() {
  indexTime = 0;
  isReady_ = false;
  if (engine::Collider2D* b = boxThis.Get()) b->SetEnabled(false);
  if (engine::SpriteRenderer* sr = srColor.Get()) sr->SetColor(colorDark);
}

}  // namespace game
