#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/text/TextInObj.h"
#include "game/towers/unit/Cannon_GetDataCommond.h"

namespace game::Cannon {

// The timed in-battle upgrade: paid at once, then a percent label over the tower counts
// to 100 in game time while the tower does not fight, and the tower rises a level.
class Cannon_LevelUP_Base : public Cannon_GetDataCommond {
 public:
  // Takes the label frame's full scale, shows the level-up effect and hands the bodies to
  // the runtime state.
  void Awake() override;

  // Starts a paid upgrade; refused (nothing paid) while one runs, at the maximum level or
  // when the money is short.
  void UpLevelCannon();
  // Starts again, free of charge, an upgrade that was already paid (a continued battle's
  // saved upgrade); refused at the maximum level or while one runs.
  void RestartUpLevelUnpaid();
  // Pays the rest of the running upgrade; only an accepted payment finishes it, at its
  // next step (or once the label has grown when ordered before the count).
  void UpNow();
  // Every body off, then the current level's on.
  void OnObjWithLevelCannon();
  // Ends any upgrade at once; the tower shows body 0 again and the label is gone.
  void ResetLevelUp();

  float fixSizeEfxUpLevel = 1.0f;
  // Seconds of an upgrade, by the level it starts from.
  std::vector<float> timeUpLevel;
  // Its parent is the label's frame, which is scaled and switched on and off.
  engine::Handle<TextInObj> textPercentUpLevel;
  std::vector<engine::Handle<engine::GameObject>> arr_objLevelCannon;
  Sub_Sound::Clips arrClipUpFinish;
  float scaleHeartDefault = 1.0f;
  engine::RoutineHandle cor_IETimeDelayUp;
  int persend = 0;

  static constexpr int kSteps = 100;
  static constexpr float kGrowPerFrame = 3.0f * 0.02f;
  static constexpr float kShrinkPerFrame = 0.06f;

 private:
  void StartUpLevel();
  engine::Routine IETimeDelayUp();
  float StepSeconds() const;
  engine::GameObject* Frame() const;
  void SetFrameScale(float s);
  float FrameScale() const;
  void SetLabel(const std::string& text);
};

}  // namespace game::Cannon
