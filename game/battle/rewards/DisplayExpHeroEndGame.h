#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The hero panel of the victory: the hero's level and its experience towards the next
// level as a text and a bar; it adds the battle's experience for good and then animates
// the bar level by level.
class DisplayExpHeroEndGame : public engine::Behaviour {
 public:
  static constexpr int kLevelTop = 30;
  static constexpr const char* kKeyMapExpHeroOked = "MapExpHeroOked";

  int numberStepRun = 20;
  float timeWaitRun = 0.1f;
  engine::Handle<TextInObj> texExp;
  engine::Handle<TextInObj> texLevel;
  // Its x scale is the filled fraction; its parent is the bar's frame.
  engine::Handle<engine::Transform> traScale;
  static engine::Handle<DisplayExpHeroEndGame> instan;

  void Awake() override;
  void OnDestroy() override;

  // The state before the gain; the two map numbers play no part.
  void DisplayTex(int mapIndex, int mapMax, int expCurrent, int levelHeroCurrent,
                  const std::vector<int>& lisExpFlowLevel);
  // Adds the gain with its level-ups to the hero shown on the hero board, saves it and
  // animates it.
  void CaculateSaveAndDisplayExp(int mapIndex, int mapMax, int expCurrent, int star, int levelHeroCurrent,
                                 const std::vector<int>& lisExpFlowLevel);

  // 120 + 8 x map x stars x difficulty.
  static int Gain(int mapIndex, int star, int difficulty);
  // The victory's hero experience: the state before, then once the board has shown its
  // stars the gain. Nothing without a panel or for a hero above level 30.
  static void StartAfterVictory(int levelMap, int star);

 private:
  engine::Routine AfterVictory(int levelMap, int star);
  engine::Routine RunExp(int expCurrent, int gain, int levelHeroCurrent, std::vector<int> table);
  void Show(int shown, int need);
  void ShowLevel(int level);
};

}  // namespace game
