/*
 * Drives the tower's boost as one routine with two phases, boost and then recharge, and publishes
 * its progress through the shared tower data. CheckHellfire offers or fires it, HellFire starts
 * it, and ResetHellfire cuts it short. isRunIE_HellFireXDamage spans both phases and is what
 * prevents a second routine.
 */
#include "game/towers/boost/Cannon_Hellfire_Base.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

void Cannon_Hellfire_Base::SetOn(const engine::Handle<engine::GameObject>& obj, bool isOn) {
  if (obj) obj->SetActive(isOn);
}

void Cannon_Hellfire_Base::Awake() {
  SetOn(objEfxHellFire, false);
  Cannon_GetDataCommond::Awake();
}

void Cannon_Hellfire_Base::Start() {
  if (IsCharged()) SetOn(objHellFireToClick, true);
}

bool Cannon_Hellfire_Base::IsCharged() const {
  return dataCannon && dataCannon->persentHellFire >= kChargedPercent && dataCannon->GetLevelCannon() >= 1;
}

void Cannon_Hellfire_Base::HellFire() {
  if (isRunIE_HellFireXDamage || !dataCannon) return;
  cor_IEHellFire = StartRoutine(IEHellFire());
}

void Cannon_Hellfire_Base::AutoHellfire() {
  if (dataCannon) dataCannon->isAutoHellFire = !dataCannon->isAutoHellFire;
}

void Cannon_Hellfire_Base::CheckHellfire() {
  // The routine empties the charge as it starts, so this test keeps the marker off during the
  // boost and nearly all of the recharge.
  if (!IsCharged()) return;
  OnOffEfxHellFireToClick(true);
  if (dataCannon->isAutoHellFire) HellFire();
}

void Cannon_Hellfire_Base::OnOffEfxHellFireToClick(bool isOn) {
  if (dataCannon) dataCannon->isCanClickHellfire = isOn;
  SetOn(objHellFireToClick, isOn);
}

engine::Routine Cannon_Hellfire_Base::IEHellFire() {
  isRunIE_HellFireXDamage = true;
  OnOffEfxHellFireToClick(false);
  SetOn(objHellFireing, true);
  SetOn(objEfxHellFire, true);
  dataCannon->persentHellFire = 0.0f;
  dataCannon->isHellfiring = true;
  // With the default 8 seconds a step lasts 0.08 seconds, and TimeHoldHellFire counts down from 99
  // to 0 as the percentage left.
  float step = timeHoleXDamage / 100.0f;
  for (int i = 1; i <= 100; ++i) {
    dataCannon->TimeHoldHellFire = static_cast<float>(100 - i);
    co_await engine::WaitForSeconds(step);
  }
  dataCannon->TimeHoldHellFire = 0.0f;
  dataCannon->isHellfiring = false;
  SetOn(objHellFireing, false);
  int level = std::clamp(dataCannon->GetLevelCannon(), 0, static_cast<int>(timeLoadHellFire.size()) - 1);
  float t = timeLoadHellFire.empty() ? 0.0f : static_cast<float>(timeLoadHellFire[static_cast<size_t>(level)]);
  // The extra time is drawn anew for each recharge, so it varies from one to the next.
  if (isItem6) t += engine::Random::Range(0.0f, kItem6ExtraSecondsMax);
  step = t / 100.0f;
  for (int j = 1; j <= 100; ++j) {
    dataCannon->persentHellFire = static_cast<float>(j);
    co_await engine::WaitForSeconds(step);
  }
  OnOffEfxHellFireToClick(true);
  dataCannon->persentHellFire = 100.0f;
  isRunIE_HellFireXDamage = false;
}

void Cannon_Hellfire_Base::ResetHellfire() {
  // A stopped routine never reaches its closing lines, so the flag, the data and the effects are
  // put back by hand here. Leaving the flag set would block every later HellFire. The charge
  // returns to full, ready for the tower's next use.
  StopRoutine(cor_IEHellFire);
  isRunIE_HellFireXDamage = false;
  if (dataCannon) {
    dataCannon->TimeHoldHellFire = 0.0f;
    dataCannon->persentHellFire = 100.0f;
    dataCannon->isAutoHellFire = false;
    dataCannon->isHellfiring = false;
    dataCannon->isCanClickHellfire = false;
  }
  SetOn(objHellFireToClick, false);
  SetOn(objHellFireing, false);
  SetOn(objEfxHellFire, false);
}

}  // namespace game::Cannon
