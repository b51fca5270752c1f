/*
 * Sets the label from Tex::Tips at start, if texBtn resolves.
 */
#include "game/presentation/buttons/Btn_Tips.h"

#include "game/presentation/text/Tex.h"

namespace game {

void Btn_Tips::Start() {
  if (TextInObj* t = texBtn.Get()) t->SetTex(Tex::Tips());
}

}  // namespace game
