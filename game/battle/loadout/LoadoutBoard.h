#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/sound/AudioClip.h"
#include "game/battle/loadout/InterfaceClickDown.h"

namespace game {

// The two selection borders of the loadout board.
class BodeBtnSelectBegin : public engine::Behaviour {
 public:
  enum class typeBorderSelectBegin { Cannon = 0, Item = 1 };

  engine::Handle<engine::Transform> tra_BorderCannon, tra_BorderItem;
  static engine::Handle<BodeBtnSelectBegin> instan;

  void Awake() override;
  void OnDestroy() override;
  // The border of that kind becomes a child of the button at local (0, 0, 0.5).
  static void SetPosBorder(engine::Transform* _traPos, typeBorderSelectBegin _typeBtn);
  static void SetPos(engine::Transform* _traPos, engine::Transform* _traSet);
};

}  // namespace game

namespace game::SeleceObjBeginGame {

// The board's close button.
class BtnOffUISelect : public engine::Behaviour, public InterfaceClickDown {
 public:
  engine::AudioClipPtr clipOffBoard;
  engine::Handle<engine::Animator> aniEfxTargetMap;
  static engine::Handle<BtnOffUISelect> instan;

  void Start() override;
  void OnDestroy() override;
  void ChooseThis(bool _isClickInBtnOnToPlay) override;
};

// The board's tap dispatcher: a press and a release less than 0.5 apart tap the object
// under the release point, a 3D collider before a 2D one.
class CheckClick : public engine::Behaviour {
 public:
  engine::Handle<engine::Camera> cameraCheck;
  engine::RaycastHit hit;
  engine::Vector3 posMoseDown;

  void Update() override;

  static constexpr float kDragDistance = 0.5f;
};

}  // namespace game::SeleceObjBeginGame
