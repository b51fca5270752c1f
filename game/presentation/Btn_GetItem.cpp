/*
 * Gives texBtn's object the get-item texture when the button starts.
 */
#include "game/presentation/Btn_GetItem.h"

#include "game/presentation/Tex.h"

namespace game {

void Btn_GetItem::Start() {
  if (TextInObj* t = texBtn.Get()) t->SetTex(Tex::GetItem());
}

}  // namespace game
