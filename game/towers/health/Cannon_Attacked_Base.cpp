#include "game/towers/health/Cannon_Attacked_Base.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

void Cannon_Attacked_Base::Appear() {
  if (engine::Transform* bar = traHearPicture.Get()) {
    if (scaleDefault < 0.0f) {
      scaleDefault = bar->LocalScale().x;
    } else {
      bar->SetLocalScale(engine::Vector3(scaleDefault, 1.0f, 0.0f));
    }
  }
  SetOnOffTraHeart(false);
  if (!dataCannon) return;
  engine::Handle<Cannon_Attacked_Base> self(this);
  dataCannon->SetHeartStart([self] {
    if (Cannon_Attacked_Base* attacked = self.Get()) attacked->WhenChangeHear();
  });
  heartOld = dataCannon->GetHeartDefault();
}

void Cannon_Attacked_Base::WhenChangeHear() {
  if (!dataCannon) return;
  const float hc = dataCannon->GetHeart();
  const float max = dataCannon->GetHeartDefault();
  heartCurrent = hc;
  if (hc <= 1.0f) {
    Sub_Sound::PlaySoundSingleStatic(arrClipDie);
    SetBarScaleX(0.0f);
    if (Cannon_Control_Base* control = GetComponent<Cannon_Control_Base>()) control->OffThisCannon();
    return;
  }
  if (max > 0.0f) SetBarScaleX(scaleDefault * hc / max);
  SetOnOffTraHeart(std::fabs(hc - max) >= 0.5f);
  heartOld = hc;
}

void Cannon_Attacked_Base::SetOnOffTraHeart(bool isOn) {
  engine::Transform* bar = traHearPicture.Get();
  if (!bar) return;
  engine::Transform* frame = bar->Parent();
  (frame ? frame : bar)->gameObject->SetActive(isOn);
  bar->gameObject->SetActive(isOn);
}

void Cannon_Attacked_Base::SetBarScaleX(float x) {
  engine::Transform* bar = traHearPicture.Get();
  if (!bar) return;
  engine::Vector3 s = bar->LocalScale();
  bar->SetLocalScale(engine::Vector3(x, s.y, 0.0f));
}

}  // namespace game::Cannon
