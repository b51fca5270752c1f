/*
 * Fills two labels once at start, in the language stored then; unset labels are skipped.
 */
#include "game/presentation/text/TexSceneBegin.h"

#include "game/presentation/text/Tex.h"

namespace game {

void TexSceneBegin::Start() {
  if (TextInObj* t = texStartGame.Get()) t->SetTex(Tex::STARTGAME());
  if (TextInObj* t = texSeting.Get()) t->SetTex(Tex::Setting());
}

}  // namespace game
