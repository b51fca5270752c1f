/*
 * Gives texBtn's object the encyclopedia texture when the button starts.
 */
#include "game/presentation/Btn_Encyclopedia.h"

#include "game/presentation/Tex.h"

namespace game {

void Btn_Encyclopedia::Start() {
  if (TextInObj* t = texBtn.Get()) t->SetTex(Tex::Encyclopedia());
}

}  // namespace game
