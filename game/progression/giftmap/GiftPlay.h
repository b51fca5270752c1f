#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/time/CountTime.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/RunTex.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

class Sub_BoardGiftPlay;

// The map screen's gift-map button: free at once, or counting down the 9-hour lock of the
// current difficulty; hidden near the end of the campaign.
class GiftPlay : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> objNotice;
  engine::Handle<TextInObj> texTime;
  engine::Handle<TextInObj> nameGift;
  engine::Handle<engine::BoxCollider2D> boxBtn;
  engine::Handle<Sub_BoardGiftPlay> subBoard;
  engine::Handle<CountTime> countTimeScript;

  void Start() override;
  void ChooseThis();

  // The gift-map timer of the current difficulty: now plus 9 hours.
  static void SetTimeTargetNextGift();
  static std::string IdTime();
  // Whether the button shows for this progress: the highest open map is short of the last
  // maps by more than the draw's range and two.
  static bool IsOffered();

  static constexpr const char* kIdGiftTime = "idGiftTime8h";
  static constexpr int kHoursToNextGift = 9;

 private:
  void ShowFree();
};

// The gift-map offer board: Yes draws one of the next maps and opens its pre-battle board.
class Sub_BoardGiftPlay : public engine::Behaviour {
 public:
  static engine::Handle<Sub_BoardGiftPlay> instan;
  // How many maps after the highest open map the gift map is drawn from.
  static constexpr int rangerMapGift = 8;
  engine::Handle<RunTex> texContent;
  engine::Handle<TextInObj> texYes;
  engine::Handle<TextInObj> texNo;
  engine::Handle<TextInObj> texNameBoard;
  engine::Handle<MoveObjToPos> boardMove;
  bool isOffing = false;

  void Awake() override;
  void OnDestroy() override;

  void OnBoard();
  void OkPlayMapGift();
  void OffBoard();
  // A map from the next `rangerMapGift` after the highest open one.
  static int DrawMapGift();
};

}  // namespace game
