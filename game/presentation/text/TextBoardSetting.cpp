/*
 * Fills the settings board's labels from Tex in OnEnable, so reopening the board picks up a
 * language changed meanwhile. Each label is optional, and an unset handle skips only its own text.
 */
#include "game/presentation/text/TextBoardSetting.h"

#include "game/presentation/text/Tex.h"

namespace game {

void TextBoardSetting::OnEnable() {
  if (TextInObj* t = texNameBoard.Get()) t->SetTex(Tex::Setting());
  if (TextInObj* t = texLanguage.Get()) t->SetTex(Tex::Language());
  if (TextInObj* t = texBackup.Get()) t->SetTex(Tex::Backup());
  if (TextInObj* t = texFanpage.Get()) t->SetTex(Tex::Fanpage());
  if (TextInObj* t = texMoreGame.Get()) t->SetTex(Tex::MoreGame());
  if (TextInObj* t = texMail.Get()) t->SetTex(Tex::Mail());
  if (TextInObj* t = texRate.Get()) t->SetTex(Tex::Rate());
}

}  // namespace game
