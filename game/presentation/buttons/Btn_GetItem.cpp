/*
 * Sets the label from Tex::GetItem at start, if texBtn resolves.
 */
#include "game/presentation/buttons/Btn_GetItem.h"

#include "game/presentation/text/Tex.h"

namespace game {

void Btn_GetItem::Start() {
  if (TextInObj* t = texBtn.Get()) t->SetTex(Tex::GetItem());
}

}  // namespace game
