#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The pre-battle loadout board of the map screen: opens for a map after a delay, closes,
// and hides and shows again under a lock id.
class Sub_UISelectBeginPlay : public engine::Behaviour {
 public:
  // Editor data.
  engine::Handle<engine::Transform> btnHero;
  engine::Handle<engine::GameObject> objUISelect;
  engine::Handle<engine::Transform> posUp, posDown;
  engine::Handle<engine::GameObject> objBG;
  engine::Handle<TextInObj> texNameBoardItem, texNameBoardCannon;
  std::vector<engine::Handle<MoveObjToPos>> lisMoveObjToPosScript;
  engine::RoutineHandle corDelayOn;

  // Run each time the board has appeared for a map; cleared when a scene unloads.
  static engine::Event<> deleWhenAppear;
  static int indexMapChoose;
  static bool isOffUISelect;
  static bool isOffTemporary;
  static bool isLockOnOff;
  static std::string idOff;
  static engine::Handle<Sub_UISelectBeginPlay> instan;

  void Awake() override;
  void OnDestroy() override;

  // Pushes the board's popup kind at once and opens the board for the map after the delay.
  static void OnSelectBeginPlayStatic(int _indexMapChoosed, float _timeDelayOn);
  static void OffUISelect();
  // Hides the open board under a lock id; a second hide while hidden is ignored.
  static void OffBoardSelectCannonItemStatic(const std::string& _id);
  // Shows it again only for the id that hid it.
  static void OnBoardSelectCannonItemStatic(const std::string& _id);

  void OnSelectDelay(int _indexMapChoosed, float _timeDelayOn);
  void OnSelectBeginPlay(int _indexMapChoosed);
  void OffSelectBeginPlay();
  // Slides every piece; the callback runs at each arrival once the count has reached the
  // number of pieces.
  void MoveLisObj(std::function<void()> _callBack);

  // Statics as at program start (tests).
  static void ResetForNewRun();

 private:
  engine::Routine DelayOn(int map, float delay);
};

}  // namespace game
