/*
 * Gives texBtn's object the GetZulon texture when the button starts.
 */
#include "game/presentation/Btn_GetZulon.h"

#include "game/presentation/Tex.h"

namespace game {

void Btn_GetZulon::Start() {
  if (TextInObj* t = texBtn.Get()) t->SetTex(Tex::GetZulon());
}

}  // namespace game
