#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The first-install button of the first battle: restores an earlier player's cloud backup
// before any progress exists on this install, then starts the game again from the title.
class PlayerOld : public engine::Behaviour {
 public:
  // The last started button.
  static engine::Handle<PlayerOld> instan;
  // The backend player id at the last tap of the run.
  static inline std::string idUserFBase;

  engine::Handle<TextInObj> texStatus;
  engine::Handle<TextInObj> texNameBtn;
  engine::Handle<engine::SpriteRenderer> srBgBtn;
  engine::Color colorNormal = engine::Color::White();
  engine::Color colorClick{0.7f, 0.7f, 0.7f, 1};
  engine::RoutineHandle corEfxClick;

  static constexpr float kClickSeconds = 0.1f;

  void Start() override;
  void OnDestroy() override;
  // Hides the button with its parent object.
  void OffThis();
  // The pointer released on the button.
  void OnClickUp();
  // Runs the restore of a backup text; false (nothing changed) for a text that is not a
  // whole backup.
  bool RestoreFromText(const std::string& text);

 private:
  void RestoreRequest();
  void LoadBackUp();
  void ShowStatus(const std::string& text);
  engine::Routine EfxClick();
};

}  // namespace game
