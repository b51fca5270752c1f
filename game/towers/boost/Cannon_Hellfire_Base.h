#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/towers/unit/Cannon_GetDataCommond.h"

namespace game::Cannon {

// The hellfire boost: from level 1 on, a charged tower may multiply its damage by its
// kind's factor and quarter its interval for a while, then recharges. Both phases run
// in 100 steps of game time.
class Cannon_Hellfire_Base : public Cannon_GetDataCommond {
 public:
  void Awake() override;
  void Start() override;

  // Starts a boost unless a boost or recharge runs.
  void HellFire();
  void AutoHellfire();
  // After every attack step: offer the boost when charged, and fire it when automatic.
  void CheckHellfire();
  void OnOffEfxHellFireToClick(bool isOn);
  void ResetHellfire();

  bool isItem6 = false;
  float timeHoleXDamage = 8.0f;
  // Recharge seconds per in-battle level.
  std::vector<int> timeLoadHellFire;
  engine::Handle<engine::GameObject> objHellFireToClick;
  engine::Handle<engine::GameObject> objHellFireing;
  engine::Handle<engine::GameObject> objEfxHellFire;
  engine::RoutineHandle cor_IEHellFire;
  bool isRunIE_HellFireXDamage = false;

  static constexpr float kChargedPercent = 99.9f;
  static constexpr float kItem6ExtraSecondsMax = 8.0f;

 private:
  engine::Routine IEHellFire();
  bool IsCharged() const;
  static void SetOn(const engine::Handle<engine::GameObject>& obj, bool isOn);
};

}  // namespace game::Cannon
