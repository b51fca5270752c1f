#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The avatar chooser: one button per avatar under traParentIcon (a button's index is its
// place among them and its sprite's place in lisSpr), a marker on the chosen one.
class LisIconHero : public engine::Behaviour {
 public:
  static engine::Handle<LisIconHero> instan;
  int numberX = 4;
  float disX = 1.0f, disY = -1.0f;
  engine::Handle<TextInObj> texNameBoard;
  engine::Handle<MoveObjToPos> boardMoveScript;
  engine::Handle<engine::Transform> traParentIcon;
  engine::Handle<engine::Transform> traPosIconChoosed;
  std::vector<std::shared_ptr<const engine::Sprite>> lisSpr;
  std::function<void()> callBackWhenChangeIcon;

  static constexpr const char* kKeyIndexIcon = "IndexIcon";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnBoardChooseIcon(std::function<void()> callBack);
  void OffBoard();
  void ChooseIcon(int index);
  // The stored avatar; while none is stored, a new random one on every read.
  int GetIndexIcon() const;
  std::shared_ptr<const engine::Sprite> GetIcon() const;
  // What authoring does: child i at column i mod numberX, row i div numberX.
  void LayOut();

 private:
  void MoveMarker(int index);
  bool isOffing_ = false;
};

// One avatar button of the chooser.
class BtnIconHero : public engine::Behaviour {
 public:
  engine::Handle<LisIconHero> lisIconScript;
  void ChooseIcon();
};

}  // namespace game
