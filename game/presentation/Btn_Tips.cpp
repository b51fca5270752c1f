/*
 * Gives texBtn's object the tips texture when the button starts.
 */
#include "game/presentation/Btn_Tips.h"

#include "game/presentation/Tex.h"

namespace game {

void Btn_Tips::Start() {
  if (TextInObj* t = texBtn.Get()) t->SetTex(Tex::Tips());
}

}  // namespace game
