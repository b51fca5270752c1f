/*
 * Shows one of two sprites and switches the collider according to a TypeBtn. The overloads all
 * reduce to SetSpriteThis(TypeBtn) and SetBoxThis(TypeBtn), the int ones by way of ByParity. Those
 * two reach their component through Renderer and Box; when it is missing, that half is skipped
 * with a warning and the other half still works.
 */
#include "game/presentation/buttons/ChangeSpriteBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

engine::SpriteRenderer* ChangeSpriteBtn::Renderer() {
  if (!srThis) srThis = GetComponent<engine::SpriteRenderer>();
  if (!srThis) engine::Log::Warning("ChangeSpriteBtn " + Name() + ": no sprite renderer, look not changed");
  return srThis.Get();
}

engine::BoxCollider2D* ChangeSpriteBtn::Box() {
  if (!box2DThis) box2DThis = GetComponent<engine::BoxCollider2D>();
  if (!box2DThis) engine::Log::Warning("ChangeSpriteBtn " + Name() + ": no box collider, not switched");
  return box2DThis.Get();
}

void ChangeSpriteBtn::SetSpriteThis(TypeBtn typeBtn) {
  if (engine::SpriteRenderer* sr = Renderer())
    sr->SetSprite(typeBtn == TypeBtn::CanClick ? sprBtnThis.sprCanClick : sprBtnThis.sprCanNotClick);
}

void ChangeSpriteBtn::SetBoxThis(TypeBtn typeBtn) {
  if (engine::BoxCollider2D* box = Box()) box->SetEnabled(typeBtn == TypeBtn::CanClick);
}

void ChangeSpriteBtn::SetSpriteAndBoxThis(TypeBtn typeBtn) { SetSpriteAndBoxThis(typeBtn, typeBtn); }

void ChangeSpriteBtn::SetSpriteAndBoxThis(TypeBtn typeSpr, TypeBtn typeBox) {
  SetSpriteThis(typeSpr);
  SetBoxThis(typeBox);
}

// Counter 0 or 2 gives CanClick, 1 or 3 gives CanNotClick; a negative odd count also gives
// CanNotClick, since its remainder is -1 and not 0.
void ChangeSpriteBtn::SetSpriteThis(int indexClick) { SetSpriteThis(ByParity(indexClick)); }
void ChangeSpriteBtn::SetBoxThis(int indexClick) { SetBoxThis(ByParity(indexClick)); }
void ChangeSpriteBtn::SetSpriteAndBoxThis(int indexClick) { SetSpriteAndBoxThis(ByParity(indexClick)); }
void ChangeSpriteBtn::SetSpriteAndBoxThis(int indexClickSpr, int indexClickBox) {
  SetSpriteAndBoxThis(ByParity(indexClickSpr), ByParity(indexClickBox));
}

// The earlier run is stopped first, otherwise its end would switch the sprite back before the new
// 0.1 s is over.
void ChangeSpriteBtn::SetSpriteThisOffOnAuto() {
  StopRoutine(corOffOnSpriteAuto);
  corOffOnSpriteAuto = StartRoutine(OffOnAuto(true, false));
}

void ChangeSpriteBtn::SetBoxThisOffOnAuto() {
  StopRoutine(corOffOnBoxAuto);
  corOffOnBoxAuto = StartRoutine(OffOnAuto(false, true));
}

void ChangeSpriteBtn::SetSpriteAndBoxOffOnAuto() {
  StopRoutine(corSpriteBoxOffOnAuto);
  corSpriteBoxOffOnAuto = StartRoutine(OffOnAuto(true, true));
}

// Ends in CanClick whatever the state was before the call.
engine::Routine ChangeSpriteBtn::OffOnAuto(bool sprite, bool box) {
  if (sprite) SetSpriteThis(TypeBtn::CanNotClick);
  if (box) SetBoxThis(TypeBtn::CanNotClick);
  co_await engine::WaitForSeconds(0.1f);
  if (sprite) SetSpriteThis(TypeBtn::CanClick);
  if (box) SetBoxThis(TypeBtn::CanClick);
}

}  // namespace game
