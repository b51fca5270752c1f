#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The language board: a row of language buttons (child i of tra_ParentBtn is language
// index i), a highlight behind the chosen one and an OK button. A changed choice is
// stored, announced and applied by reloading the scene behind the dark fade.
class LanguageControl : public engine::Behaviour {
 public:
  // The language-change event; screens add their refresh (bound to themselves) and every
  // scene unload clears it.
  static engine::Event<> deleWhenChangeChanguage;

  engine::Handle<MoveObjToPos> moveObjToPos;
  engine::Handle<TextInObj> texNameBoard;
  engine::Handle<engine::Transform> tra_ParentBtn;
  engine::Handle<engine::Transform> tra_bgBtn;
  engine::Vector3 posBg;
  // The pending choice; -1 for none.
  int indexLanguage = -1;

  static constexpr const char* kKeyFirstInstall = "LanguageFirstInstallM3";

  void SetLanguageWhenStart();
  // A language button: the pending choice, nothing stored.
  void SetLanguage(int index);
  // -1 means the stored language.
  void SetColorBtnLanguage(int index);
  void Appear();
  void OffThis();
  void OkSetLanguage();

 private:
  static void RaiseChange();
};

// Picks the language from the device's system language on the first start of an install.
class AutoSetLanguage : public engine::Behaviour {
 public:
  void Awake() override;
};

}  // namespace game
