#pragma once

#include <memory>

#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/walkers/RoadWindow.h"

namespace game {

// Sea and flying walkers draw a road inside the wave's window and always start at a lane's
// first point; from rate x the waves on they spread over every road of the kind.
class Enemy_SeaFly_Move : public Enemy_Move_Parent {
 public:
  void StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<IntityPath> intityPath, bool isAppearFromFly) override;
  void NewWaveResetRoadIndex();

 protected:
  virtual RoadWindow& Window() = 0;
  virtual float RateWaveToAppearAllRoad() const = 0;
};

class Enemy_Sea_Move : public Enemy_SeaFly_Move {
 public:
  static RoadWindow window;
  static void ResetForBattle() { window = {}; }

 protected:
  RoadWindow& Window() override { return window; }
  float RateWaveToAppearAllRoad() const override { return 0.5f; }
};

class Enemy_Fly_Move : public Enemy_SeaFly_Move {
 public:
  static RoadWindow window;
  static void ResetForBattle() { window = {}; }

 protected:
  RoadWindow& Window() override { return window; }
  float RateWaveToAppearAllRoad() const override { return 0.25f; }
};

}  // namespace game
