/*
 * Changes x in the saved scale and writes all of it back, so Awake must run first to keep the
 * authored y and z.
 */
#include "game/presentation/screen/SetScaleObj.h"

#include "engine/core/Transform.h"

namespace game {

void SetScaleObj::Awake() { scaleDefault = transform->LocalScale(); }

void SetScaleObj::SetScaleFlowX(float rate) {
  scaleDefault.x = scaleMax * rate;
  transform->SetLocalScale(scaleDefault);
}

}  // namespace game
