#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "game/towers/unit/Cannon_GetDataCommond.h"

namespace game {
class SetPosFixCannon;
}

namespace game::Cannon {

class Cannon_Control_Base;

// Moving a standing tower, free of charge, to another build spot: after the panel's move
// order the next press drags the tower (snapping onto spots that ask for it, the range
// circle white over a valid spot and red elsewhere); a release over a spot settles it
// there, a release near its place or off any spot sends it back smoothly. A press on
// something else, or the cancel button, ends the move. The component runs only during a
// move.
class Cannon_ChangePosition_Base : public Cannon_GetDataCommond {
 public:
  void Update() override;

  // Remembers where the tower stands and its body's scale; the component stays disabled
  // until a relocation starts.
  void Appear();
  // Starts a relocation: no attack, no range circle, no target.
  void ChangPosition();
  // The tower is selected again, then the relocation ends.
  void ChangePosFinish();
  // Ends any relocation with the tower where it stands.
  void ResetChangePos();
  // The anchor's position when the tower has one, else the position saved.
  engine::Vector3 posOld() const;

  float speedAutoMovePosOld = 0.2f;
  float scaleToPut = 1.0f;
  engine::Handle<engine::GameObject> objPictureChangPos;
  engine::Handle<SetPosFixCannon> setPosFixThis;
  engine::Handle<engine::Transform> traPedestal;
  engine::Vector3 posOldSave;
  engine::Vector3 scaleDefault{1.0f, 1.0f, 1.0f};
  bool isCheckPut = false;
  bool isMoveToPosOld = false;
  bool isCheckClick = false;
  engine::Handle<Cannon_Control_Base> cannonControl;
  // The tower's own collider (its tap target).
  engine::Handle<engine::Collider2D> boxThis;
  float disCheck = 1.0f;
  bool isFixPos = false;
  engine::Handle<engine::GameObject> objCanPutWhenChangePos;
  // The frame of the move order: the press that gave it is not the move's first press.
  int64_t frameChangPosition = -1;

  // A release closer than this to the old place sends the tower back.
  static constexpr float kReleaseNearOld = 0.5f;

 private:
  bool PressOnCancel() const;
  void Press();
  void Drag();
  void Release();
  void Return();
  void SetBodyScale(float x, float y);
  void SetCollider(bool isOn);
  void SetAnchorCopy(bool isOn);
  void SetPosition2D(engine::Vector3 p);
};

}  // namespace game::Cannon
