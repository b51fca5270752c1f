#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The tap-to-play button of "StartGame": to the map screen behind "SELECT MAP", or on a first
// install straight into the first battle.
class Btn_TabToPlay : public engine::Behaviour {
 public:
  void TapToPlay();
};

enum class TypeTexContinue { Continue = 0, BackToMap = 1 };

// The continue button of the end-of-battle boards: back to the map screen.
class BtnContinue : public engine::Behaviour {
 public:
  TypeTexContinue typeDisplayTex = TypeTexContinue::Continue;
  engine::Handle<TextInObj> texBtn;

  void Start() override;
  void Continue();
};

// The retry button of the end-of-battle boards: the same battle again; the timed gift
// map asks for a rewarded video first when one is ready.
class BtnPlayAgain : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> objSprVideo;
  engine::Handle<TextInObj> texBtn;

  void Start() override;
  void PlayAgain();
  void LoadScene();
};

// The background of "StartGame": one of its pictures at random, and the door opens over it.
class BG_StartGame : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> srThis;
  std::vector<std::shared_ptr<const engine::Sprite>> lisSpr;

  void Awake() override;
  void Start() override;
};

}  // namespace game
