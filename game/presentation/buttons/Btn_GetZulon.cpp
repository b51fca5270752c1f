/*
 * Sets the label from Tex::GetZulon at start, if texBtn resolves.
 */
#include "game/presentation/buttons/Btn_GetZulon.h"

#include "game/presentation/text/Tex.h"

namespace game {

void Btn_GetZulon::Start() {
  if (TextInObj* t = texBtn.Get()) t->SetTex(Tex::GetZulon());
}

}  // namespace game
