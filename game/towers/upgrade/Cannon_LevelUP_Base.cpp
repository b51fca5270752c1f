/*
 * Runs a tower's upgrade as a routine spread over frames: an accepted payment starts it, persend
 * carries its progress, and the level rises once persend reaches 100. UpNow never touches the
 * routine; it raises persend, and the count loop ends at its next check. The isUpLeveling flag in
 * the runtime state bars a second start until the new level and its body are in place.
 * ResetLevelUp can cut in at any wait.
 */
#include "game/towers/upgrade/Cannon_LevelUP_Base.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

namespace {

void ShowOnly(const std::vector<engine::Handle<engine::GameObject>>& bodies, int level) {
  for (const auto& body : bodies) {
    if (body) body->SetActive(false);
  }
  // A level outside the list, or an empty slot in it, leaves the tower with no body shown.
  if (level >= 0 && level < static_cast<int>(bodies.size()) && bodies[static_cast<size_t>(level)]) {
    bodies[static_cast<size_t>(level)]->SetActive(true);
  }
}

}  // namespace

void Cannon_LevelUP_Base::Awake() {
  // Taken before an upgrade scales the frame down to 0, because this is the size the frame grows
  // back to.
  if (engine::GameObject* frame = Frame()) scaleHeartDefault = frame->transform->LocalScale().x;
  Cannon_GetDataCommond::Awake();
  Sub_Efx::CallEfx(TypeEfx::efxUpLevelCannon, transform->Position(), fixSizeEfxUpLevel);
  if (dataCannon) dataCannon->SetObjLevelCannon(arr_objLevelCannon);
}

// A label without a parent serves as its own frame. Without a label the result is null, which
// callers check for.
engine::GameObject* Cannon_LevelUP_Base::Frame() const {
  TextInObj* label = textPercentUpLevel.Get();
  if (!label) return nullptr;
  engine::Transform* parent = label->transform->Parent();
  return parent ? parent->gameObject : label->gameObject;
}

void Cannon_LevelUP_Base::SetFrameScale(float s) {
  if (engine::GameObject* frame = Frame()) frame->transform->SetLocalScale(engine::Vector3(s, s, 0.0f));
}

float Cannon_LevelUP_Base::FrameScale() const {
  engine::GameObject* frame = Frame();
  // Reporting full scale when there is no frame ends the growing loop in IETimeDelayUp at once; a
  // 0 here would keep it waiting forever.
  return frame ? frame->transform->LocalScale().x : scaleHeartDefault;
}

void Cannon_LevelUP_Base::SetLabel(const std::string& text) {
  if (TextInObj* label = textPercentUpLevel.Get()) label->SetTex(text);
}

float Cannon_LevelUP_Base::StepSeconds() const {
  const int level = dataCannon ? dataCannon->GetLevelCannon() : 0;
  if (level < 0 || level >= static_cast<int>(timeUpLevel.size())) {
    engine::Log::Warning("Cannon_LevelUP_Base: no upgrade time for level " + std::to_string(level) + " on " + Name() +
                         ", finished at once");
    return 0.0f;
  }
  // An upgrade of 5 seconds gives steps of 0.05 seconds; a negative time counts as 0.
  return std::max(0.0f, timeUpLevel[static_cast<size_t>(level)]) / static_cast<float>(kSteps);
}

void Cannon_LevelUP_Base::UpLevelCannon() {
  Cannon_Data_InObj* data = dataCannon.Get();
  if (!data || data->GetIsUpLeveling()) return;
  const int price = data->GetMoneyUpLevel();
  if (!Sub_GamePlay::IsCompareMoneyBigger(price)) return;
  if (data->CheckLevelMax(-1)) return;
  // The callback holds a handle and checks it, so an answer that arrives after the component is
  // gone starts nothing.
  engine::Handle<Cannon_LevelUP_Base> self(this);
  Sub_GamePlay::AddMoneyControlStatic(-price, [self](bool isPaid) {
    Cannon_LevelUP_Base* up = self.Get();
    if (isPaid && up && up->dataCannon) up->StartUpLevel();
  });
}

void Cannon_LevelUP_Base::RestartUpLevelUnpaid() {
  Cannon_Data_InObj* data = dataCannon.Get();
  if (!data || data->GetIsUpLeveling() || data->CheckLevelMax(-1)) return;
  StartUpLevel();
}

void Cannon_LevelUP_Base::StartUpLevel() {
  dataCannon->SetIsUpLeveling(true);
  // Every upgrade counts from 0, whatever the last one ended on.
  persend = 0;
  // The previous routine may still be shrinking its label, since it clears isUpLeveling before
  // that tail. Left running, it would scale and hide the frame of the new upgrade.
  StopRoutine(cor_IETimeDelayUp);
  cor_IETimeDelayUp = StartRoutine(IETimeDelayUp());
}

void Cannon_LevelUP_Base::UpNow() {
  Cannon_Data_InObj* data = dataCannon.Get();
  // At 100 the count is already complete, so no payment is taken for the remainder.
  if (!data || !data->GetIsUpLeveling() || persend >= kSteps) return;
  engine::Handle<Cannon_LevelUP_Base> self(this);
  Sub_GamePlay::AddMoneyControlStatic(-data->GetMoneyUpNow(), [self](bool isPaid) {
    Cannon_LevelUP_Base* up = self.Get();
    if (isPaid && up) up->persend = kSteps;
  });
}

engine::Routine Cannon_LevelUP_Base::IETimeDelayUp() {
  if (Cannon_Control_Base* control = GetComponent<Cannon_Control_Base>()) control->StopAttack();
  // Read before the level rises, because times are listed by the starting level; the pause after
  // the finish uses the same value.
  const float step = StepSeconds();
  SetLabel("");
  SetFrameScale(0.0f);
  if (engine::GameObject* frame = Frame()) frame->SetActive(true);
  for (float s = kGrowPerFrame; FrameScale() < scaleHeartDefault; s += kGrowPerFrame) {
    // The cap stops the last step from overshooting: for a full scale of 1, the 17th step would be
    // 1.02 and is cut to 1, which ends the loop.
    SetFrameScale(std::min(s, scaleHeartDefault));
    co_await engine::NextFrame();
  }
  SetFrameScale(scaleHeartDefault);
  while (persend < kSteps) {
    ++persend;
    dataCannon->timeUpLevel = static_cast<float>(persend) / static_cast<float>(kSteps);
    SetLabel(std::to_string(persend) + "%");
    if (engine::GameObject* frame = Frame()) frame->SetActive(true);
    co_await engine::WaitForSeconds(step);
  }
  // Finished early by up now, the label still shows the upgrade as done.
  SetLabel(std::to_string(kSteps) + "%");
  dataCannon->timeUpLevel = 0.0f;
  // The level must rise before OnObjWithLevelCannon below, which picks the body from the current
  // level.
  dataCannon->UpLevelCannon();
  Sub_Sound::PlaySoundSingleStatic(arrClipUpFinish);
  if (Cannon_Control_Base* control = GetComponent<Cannon_Control_Base>()) control->UplevelFinish();
  OnObjWithLevelCannon();
  Sub_Efx::CallEfx(TypeEfx::efxUpLevelCannon, transform->Position(), fixSizeEfxUpLevel);
  // Cleared only after the new body is shown; from here on another upgrade may start while the
  // label is still fading out.
  dataCannon->SetIsUpLeveling(false);
  co_await engine::WaitForSeconds(step * 2.0f);
  for (float s = FrameScale() - kShrinkPerFrame; s > 0.0f; s -= kShrinkPerFrame) {
    SetFrameScale(s);
    co_await engine::NextFrame();
  }
  SetLabel("");
  SetFrameScale(0.0f);
  if (engine::GameObject* frame = Frame()) frame->SetActive(false);
}

void Cannon_LevelUP_Base::OnObjWithLevelCannon() {
  ShowOnly(arr_objLevelCannon, dataCannon ? dataCannon->GetLevelCannon() : 0);
}

void Cannon_LevelUP_Base::ResetLevelUp() {
  // Stopped first, so the routine cannot raise the level or show another body after the reset.
  StopRoutine(cor_IETimeDelayUp);
  // Body 0 is named directly instead of read from the runtime state, so the result does not depend
  // on whether the level has been reset yet.
  ShowOnly(arr_objLevelCannon, 0);
  persend = 0;
  if (engine::GameObject* frame = Frame()) frame->SetActive(false);
  SetLabel("");
  if (!dataCannon) return;
  dataCannon->SetIsUpLeveling(false);
  dataCannon->timeUpLevel = 0.0f;
}

}  // namespace game::Cannon
