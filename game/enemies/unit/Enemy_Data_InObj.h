#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "game/battlefield/TypeTerrain.h"
#include "game/enemies/kinds/IntityEnemy.h"
#include "game/presentation/effects/shadow/Shadow.h"

namespace game {

class IntityPath;

// The runtime state of one enemy: its kind, stats, health, damage, speed and place on its
// lane, read by every role component of the unit.
class Enemy_Data_InObj : public engine::Behaviour {
 public:
  // The enemy id; set on the template, or by the enemy that makes this one.
  int indexEnemyGetData = 0;
  // Run after every AddHeart; the damage handler points it at its health check.
  std::function<void()> CallBackWhenHeartChange;
  float heart = 0;
  float heartDefault = 0;
  float damage = -1;
  int speedMove = 0;
  int speedMoveDefault = 0;
  int indexInLisMoveCurrent = 0;
  int indexInLisMax = 0;
  // Shadow settings of the current look.
  EnemyShadow shadowThis;

  // The stats of the id, fetched on first need and kept for the object's life.
  const IntityEnemy& GetIntityEnemy();
  int GetMoneyWhenDie();
  TypeTerrain GetTypeTerrain();

  float GetHeart() const { return heart; }
  float GetHeartDefault() const { return heartDefault; }
  // Health stays within [0, full]: a result of 1 or less is 0.
  void AddHeart(float aHeart);
  void AddHeartNotCheck(float aHeart) { heart += aHeart; }
  // Full health: the kind's hp times the map's enemy health rate.
  void SetHeartDefault();
  void SetHeartDefault(std::function<void()> callBack);

  // The kind's damage whenever the own damage is not above 0.
  float GetDamage();
  void AddDamage(float aDamage);
  void SetDamageDefault(float d) { damage = d; }

  int GetSpeedMove() const { return speedMove; }
  void SetSpeedMove(int s) { speedMove = s; }
  void AddSpeedMove(int s) { speedMove += s; }
  // Slows never take the speed below 0.
  void AddSpeedMoveToSlow(int s);
  void SetSpeedMoveDefaultWhenAwake();
  void SetSpeedMoveReturnDefault() { speedMove = speedMoveDefault; }
  bool isSpeedMoveWithDefault() const { return speedMove == speedMoveDefault; }
  bool isSpeedMoveNegative() const { return speedMove < 0; }
  float GetSpeedRotate() const { return static_cast<float>(speedMove); }

  int GetIndexInLisMoveAtCurrent() const { return indexInLisMoveCurrent; }
  void SetIndexInLisMoveAtCurrent(int i) { indexInLisMoveCurrent = i; }
  int GetIndexInLisMax() const { return indexInLisMax; }
  void SetIndexInLisMax(int i) { indexInLisMax = i; }
  const std::shared_ptr<IntityPath>& GetIntityPath() const { return intityPath; }
  void SetIntityPath(std::shared_ptr<IntityPath> path) { intityPath = std::move(path); }
  // Points left to the lane's end: its point count less the current index; 50000 while no
  // lane is set.
  int GetDistanIndexFromCurrentToEndPoint() const;

 private:
  std::optional<IntityEnemy> intityDataThis;
  // The lane being walked; none until the first walk starts.
  std::shared_ptr<IntityPath> intityPath;
};

}  // namespace game
