#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"

namespace game::InfoEnemyDisplayWhenPlay {

class InforEnemy;

// One enemy kind on the detail board: its name, count and health here.
class InfoDetailEnemy : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> texName;
  engine::Handle<TextInObj> texNumber;
  engine::Handle<TextInObj> texHeart;

  void Show(int idEnemy, int number);
  // The kind's health at the current map and difficulty, truncated in single precision.
  static int HeartOf(int idEnemy);
  static int HeartOf(float hp, float rate) { return static_cast<int>(hp * rate); }
};

// The detail board's grid of cards.
class ControInfoDetailEnemy : public engine::Behaviour {
 public:
  float xPlus = 1.0f;
  float yPlus = 1.0f;
  int numberColum = 5;
  std::vector<engine::Handle<InfoDetailEnemy>> lisDetailLand;
  std::vector<engine::Handle<InfoDetailEnemy>> lisDetailSea;
  std::vector<engine::Handle<InfoDetailEnemy>> lisDetailFly;
  bool isPlay = false;
  bool isRunAwake = false;
  std::vector<engine::Vector3> lisPos;

  void Awake() override;
  void MakeGrid();
  InfoDetailEnemy* Find(int idEnemy) const;
  void Show(const std::vector<engine::Handle<InforEnemy>>& lisInfo);
};

}  // namespace game::InfoEnemyDisplayWhenPlay

namespace game {

// The enemy detail board: it pauses the battle while open and resumes it once it has slid
// out.
class Sub_InfoDetailEnemy : public engine::Behaviour {
 public:
  static engine::Handle<Sub_InfoDetailEnemy> instan;
  engine::Handle<InfoEnemyDisplayWhenPlay::ControInfoDetailEnemy> contro;
  engine::Handle<MoveObjToPos> moveBoardScript;
  std::string pauseShowInfo = "PauseShowInfoDetailEnemy";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void ShowInforEnemyStatic(const std::vector<engine::Handle<InfoEnemyDisplayWhenPlay::InforEnemy>>& lisInfo);
  void OffBoard();
};

}  // namespace game
