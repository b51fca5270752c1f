/*
 * Counts timed steps into bomb charges and switches the button between a dark, untouchable look
 * and a lit one. StepRecharge adds charges, PutOk takes them away, and both looks follow
 * numberLoadFinish.
 */
#include "game/heroes/freeitems/BtnItemBoomFree.h"

namespace game {

void BtnItemBoomFree::Start() {
  DarkLook();
  InvokeRepeating("StepRecharge", 1.0f, speedTime, [this] { StepRecharge(); });
}

void BtnItemBoomFree::DarkLook() {
  if (engine::Collider2D* b = boxThis.Get()) b->SetEnabled(false);
  if (engine::SpriteRenderer* sr = srColor.Get()) sr->SetColor(colorDark);
}

void BtnItemBoomFree::ChargedLook() {
  if (TextInObj* t = texNumber.Get()) t->SetTex(std::to_string(numberLoadFinish));
  if (engine::Collider2D* b = boxThis.Get()) b->SetEnabled(true);
  if (engine::SpriteRenderer* sr = srColor.Get()) sr->SetColor(colorNormal);
  indexTime = 0;
  if (numberLoadFinish >= numberMax)
    if (TextInObj* t = texTime.Get()) t->SetTex("");
}

void BtnItemBoomFree::StepRecharge() {
  // A full button stops counting with indexTime at 0, so the next charge after a placing needs all
  // 100 steps, about 48 seconds at the default speedTime.
  if (numberLoadFinish >= numberMax) return;
  ++indexTime;
  if (TextInObj* t = texTime.Get()) t->SetTex(std::to_string(indexTime) + "%");
  if (indexTime >= 100) {
    ++numberLoadFinish;
    ChargedLook();
  }
}

void BtnItemBoomFree::PutOk() {
  --numberLoadFinish;
  if (TextInObj* t = texNumber.Get()) t->SetTex(std::to_string(numberLoadFinish));
  // Going from 3 charges to 2 keeps the button lit; only using the last one darkens it.
  if (numberLoadFinish <= 0) DarkLook();
}

void BtnItemBoomFree::SetNumberItem(int n) {
  numberLoadFinish = n;
  if (n > 0) ChargedLook();
}

}  // namespace game
