/*
 * Runs the language board: a button press sets a pending index, OK stores it through Tex, raises
 * the change event and reloads the scene, and OK without a new choice only closes the board. The
 * stored index is read through Tex and the pending one is kept in indexLanguage; the highlight can
 * show either. SetLanguageWhenStart brings both in line with the stored value, while
 * AutoSetLanguage stores a first index from the device language.
 */
#include "game/presentation/text/LanguageControl.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/storage/Settings.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sceneflow/DarkNight.h"
#include "game/presentation/text/Tex.h"

namespace game {

engine::Event<> LanguageControl::deleWhenChangeChanguage;

void LanguageControl::RaiseChange() {
  if (deleWhenChangeChanguage.Count() > 0) deleWhenChangeChanguage.Invoke();
}

// Storing the same index again is needed, because Tex::SetLanguage is also what switches the
// localisation package.
void LanguageControl::SetLanguageWhenStart() {
  const int stored = Tex::GetIndexLanguageStatic();
  indexLanguage = stored;
  Tex::SetLanguage(stored);
  SetColorBtnLanguage(stored);
  RaiseChange();
}

void LanguageControl::SetLanguage(int index) {
  indexLanguage = index;
  SetColorBtnLanguage(index);
}

void LanguageControl::SetColorBtnLanguage(int index) {
  if (index == -1) index = Tex::GetIndexLanguageStatic();
  engine::Transform* parent = tra_ParentBtn.Get();
  engine::Transform* highlight = tra_bgBtn.Get();
  if (!parent || !highlight) return;
  // With three buttons, index 3 stops here, so GetChild is only asked for 0 to 2.
  if (index < 0 || index >= parent->ChildCount()) {
    engine::Log::Warning("LanguageControl: no language button " + std::to_string(index) + ", highlight kept");
    return;
  }
  highlight->SetParent(parent->GetChild(index), true);
  // posBg is an offset from the button, so it is written after the highlight has its new parent.
  highlight->SetLocalPosition(posBg);
}

void LanguageControl::Appear() {
  if (TextInObj* title = texNameBoard.Get()) title->SetTex(Tex::LANGUAGE());
  MoveObjToPos* move = moveObjToPos.Get();
  if (move) move->gameObject->SetActive(true);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Language);
  if (move) move->StartMove(false, nullptr, false);
  SetColorBtnLanguage(-1);
}

void LanguageControl::OffThis() {
  ControlClickPobup::OffPobup();
  if (MoveObjToPos* move = moveObjToPos.Get())
    move->StartMove(true, MoveObjToPos::CallBack(this, [](engine::GameObject& g) { g.SetActive(false); }), false);
}

void LanguageControl::OkSetLanguage() {
  if (indexLanguage < 0 || indexLanguage == Tex::GetIndexLanguageStatic()) {
    OffThis();
    return;
  }
  Tex::SetLanguage(indexLanguage);
  // This must follow Tex::SetLanguage, since -1 reads the stored index back; listeners that ask
  // Tex also get the new language.
  SetColorBtnLanguage(-1);
  RaiseChange();
  // The reload makes every label read its text anew; the board is left as it is.
  if (DarkNight* overlay = DarkNight::instan.Get()) {
    overlay->LoadSceneCurrent();
  } else {
    engine::Log::Warning("LanguageControl: no dark overlay in this scene, it reloads without the fade");
    engine::Engine::ReloadScene();
  }
}

void AutoSetLanguage::Awake() {
  if (engine::Settings::GetInt(LanguageControl::kKeyFirstInstall, 0) != 0) return;
  int index = 0;
  switch (engine::Device::GetSystemLanguage()) {
    case engine::SystemLanguage::Russian:
      index = 2;
      break;
    case engine::SystemLanguage::Vietnamese:
      index = 1;
      break;
    default:
      break;
  }
  Tex::SetLanguage(index);
  // Once this is 1, later starts leave the stored language alone, even if the device language
  // changes.
  engine::Settings::SetInt(LanguageControl::kKeyFirstInstall, 1);
}

}  // namespace game
