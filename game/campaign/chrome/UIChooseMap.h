#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sound/AudioClip.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The map screen's top bar: Zulon, Exp and stars counted up or down with sounds, the labels
// of the screen's buttons, and the map art of the difficulty. Its start counts the visit
// and opens the scene door.
class UIChooseMap : public engine::Behaviour {
 public:
  static engine::Handle<UIChooseMap> instan;

  std::vector<engine::AudioClipPtr> arrClipZulonPlus, arrClipZulonMinus, arrClipExpPlus, arrClipExpMinus;
  engine::Handle<TextInObj> texZulon, texExp, texStar;
  engine::Handle<TextInObj> texBtnDailyQuest, texBtnDailyGift, texBtnBuyItem, texBtnSetting, texBtnPlayDaily,
      texBtnBackUp, texBtnDailyRank, texBtnFeedBack;
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprMap;
  std::vector<engine::Handle<engine::SpriteRenderer>> arrSrMap;
  int speedRuntex = 20;
  engine::RoutineHandle corRunZulon, corRunExp, corRunStar;

  void Awake() override;
  void OnDestroy() override;

  void SetDisplayText();
  void DisplayZulon(int value, bool isRunTex);
  void DisplayExp(int value, bool isRunTex);
  void DisplayStar(int value, bool isRunTex);
  void DisplayZulon(int value) { DisplayZulon(value, true); }
  void DisplayExp(int value) { DisplayExp(value, true); }
  void DisplayStar(int value) { DisplayStar(value, true); }

  // Seconds of real time between two counter steps.
  static constexpr float kStepSeconds = 0.05f;

 private:
  engine::Routine RunTex(engine::Handle<TextInObj> label, int value, bool isRunTex,
                         std::vector<engine::AudioClipPtr> plus, std::vector<engine::AudioClipPtr> minus);
};

}  // namespace game
