/*
 * Keeps a tower's hp bar, its low-hp flicker, its hit flash and its removal in step with the hp
 * held in dataCannon. Appear resets the display and hands WhenChangeHear to the runtime state as
 * its hp hook, and from then on that method makes the decisions. Two flags remember whether the
 * flicker is known to be on or off, so repeated hp changes do not restart or stop it again.
 */
#include "game/towers/health/Cannon_Attacked_Base.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

void Cannon_Attacked_Base::Appear() {
  if (engine::Transform* bar = traHearPicture.Get()) {
    // A negative scaleDefault means the full width is not recorded yet. Later appearances write it
    // back, because removal leaves the bar at width 0.
    if (scaleDefault < 0.0f) {
      scaleDefault = bar->LocalScale().x;
    } else {
      bar->SetLocalScale(engine::Vector3(scaleDefault, 1.0f, 0.0f));
    }
    srheart = bar->gameObject->GetComponentInChildren<engine::SpriteRenderer>(true);
  }
  // The flicker ends before the flags are reset, and isSetOnEfxDNed must be false here or the next
  // low-hp change could not start it.
  StopRoutine(corEfxFlick);
  isSetOffAllEfxDNed = true;
  isSetOnEfxDNed = false;
  SetOnOffTraHeart(false);
  if (!dataCannon) return;
  // The hook keeps a handle instead of a bare this, so a call after the component is gone does
  // nothing.
  engine::Handle<Cannon_Attacked_Base> self(this);
  dataCannon->SetHeartStart([self] {
    if (Cannon_Attacked_Base* attacked = self.Get()) attacked->WhenChangeHear();
  });
  SetBarRendererOn(true);
  heartOld = dataCannon->GetHeartDefault();
}

void Cannon_Attacked_Base::WhenChangeHear() {
  if (!dataCannon) return;
  const float hc = dataCannon->GetHeart();
  const float max = dataCannon->GetHeartDefault();
  heartCurrent = hc;
  if (hc <= 1.0f) {
    // A tower already back in the pool is not removed (and pooled) twice.
    if (!gameObject->ActiveSelf()) return;
    Sub_Sound::PlaySoundSingleStatic(arrClipDie);
    SetBarScaleX(0.0f);
    if (Cannon_Control_Base* control = GetComponent<Cannon_Control_Base>()) control->OffThisCannon();
    return;
  }
  SetBarRendererOn(true);
  // With a full width of 2, 50 hp of 200 gives 0.5. The check on max avoids a division by zero.
  if (max > 0.0f) SetBarScaleX(scaleDefault * hc / max);
  // At 220 max hp the flicker starts below 100.
  if (hc < max / kFlickerDivisor) {
    SetOnEfxDN(0);
  } else {
    SetOffAllEfxDarkNight();
  }
  // Within half a point of full hp the bar and its frame are hidden.
  SetOnOffTraHeart(std::fabs(hc - max) >= 0.5f);
  // Comparing with the last hp keeps heals from flashing the tower.
  if (hc > kFlashAboveHp && hc < heartOld) {
    if (OnMaterialHit* flash = onMateHitScript.Get()) flash->OnMaterial();
  }
  heartOld = hc;
}

void Cannon_Attacked_Base::SetOffAllEfxDarkNight() {
  if (isSetOffAllEfxDNed) return;
  isSetOffAllEfxDNed = true;
  isSetOnEfxDNed = false;
  StopRoutine(corEfxFlick);
  // The flicker may have stopped on a dark beat, so the renderer is switched back on.
  SetBarRendererOn(true);
}

void Cannon_Attacked_Base::SetOnEfxDN(int /*unused*/) {
  if (isSetOnEfxDNed) return;
  isSetOnEfxDNed = true;
  isSetOffAllEfxDNed = false;
  StopRoutine(corEfxFlick);
  corEfxFlick = StartRoutine(IEEfxFlick());
}

// On real time, so a paused battle still shows which towers are badly hurt.
engine::Routine Cannon_Attacked_Base::IEEfxFlick() {
  for (bool isOn = false;; isOn = !isOn) {
    SetBarRendererOn(isOn);
    co_await engine::WaitForSecondsRealtime(kFlickerSeconds);
  }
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

void Cannon_Attacked_Base::SetBarRendererOn(bool isOn) {
  if (engine::SpriteRenderer* sr = srheart.Get()) sr->SetEnabled(isOn);
}

}  // namespace game::Cannon
