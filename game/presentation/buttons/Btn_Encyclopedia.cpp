/*
 * Fills the button's label with the encyclopedia text once at start.
 */
#include "game/presentation/buttons/Btn_Encyclopedia.h"

#include "game/presentation/text/Tex.h"

namespace game {

void Btn_Encyclopedia::Start() {
  if (TextInObj* t = texBtn.Get()) t->SetTex(Tex::Encyclopedia());
}

}  // namespace game
