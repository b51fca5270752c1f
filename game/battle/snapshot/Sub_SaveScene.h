#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/snapshot/IntityWaveSave.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

class Control_SaveScene;
class ClickLoadGameInDefeat;

// The snapshot's access point and the continue board: a battle played before offers its
// saved waves 5 s after entry from the play button; one without a snapshot offers a
// rewarded video for 300 money, once.
class Sub_SaveScene : public engine::Behaviour {
 public:
  static constexpr float kDelayOffer = 5.0f;
  static constexpr int kMoneyVideo = 300;

  static engine::Handle<Sub_SaveScene> instan;
  // Set by the pre-battle board's play button, cleared when the battle scene starts.
  static bool isPlayFromBtnPlayChooseMap;

  engine::Handle<Control_SaveScene> controlScript;
  engine::Handle<MoveObjToPos> moveScript;
  engine::Handle<TextInObj> texNameBoard;
  // The game-over board around the wave choice: shown again when the board closes after
  // the battle has ended, by its button or the back key.
  engine::Handle<ClickLoadGameInDefeat> clickLoadGameInDefeat;
  bool isRunShowVideoAddMoney = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnBoard();
  void OffBoard();
  void ShowVideoAddMoney();

  // Nothing happens in a scene without a snapshot keeper or board.
  static void AddCannon(engine::GameObject* obj);
  static void AddItem(engine::GameObject* obj);
  static std::optional<IntityWaveSave> GetIntityWave(int wave);
  static void OnBoardSaveScene();
  static void OffBoardSaveScene();
};

}  // namespace game
