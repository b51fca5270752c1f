#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "game/towers/unit/Cannon_GetDataCommond.h"

namespace game::Cannon {

class Cannon_Control_Base;

// Moving a standing tower to another build spot. Only its part in the tower's coming
// into play and removal is here so far; the drag itself comes with the relocation.
class Cannon_ChangePosition_Base : public Cannon_GetDataCommond {
 public:
  // Remembers where the tower stands and its body's scale; the component stays disabled
  // until a relocation starts.
  void Appear();
  // Ends any relocation with the tower where it stands.
  void ResetChangePos();

  float speedAutoMovePosOld = 0.2f;
  float scaleToPut = 1.0f;
  engine::Handle<engine::GameObject> objPictureChangPos;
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
};

}  // namespace game::Cannon
