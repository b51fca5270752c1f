#pragma once

#include <map>

#include "engine/core/Component.h"
#include "game/presentation/motion/OwnedCall.h"

namespace game {

enum class CondisionAnchor { none = 0, allRateScreen = 1, small169 = 2, bigger169 = 3 };

// Fits an object to the screen by the aspect ratio to 16:9 under per-step conditions,
// when created or on request, with a callback at the end.
class AnchorPointsNew : public engine::Behaviour {
 public:
  CondisionAnchor condiScale = CondisionAnchor::none;
  CondisionAnchor condiScaleX = CondisionAnchor::none;
  CondisionAnchor condiChangePos = CondisionAnchor::none;
  // Each object instance is fitted once per run.
  bool isOneFixAnchorWhenClickIcon = false;
  bool isRunAwakeStart = true;
  float disCameraView = 0.0f;
  float widthDefault = 16.0f;
  float heightDefault = 9.0f;
  // Instance id of an object to its fitting mark, for the whole run.
  static std::map<int, int> dicSavePos;
  int indexRunAnchorThis = 0;
  float scale = 1.0f;
  float rateScreen = 1.7777778f;

  void Awake() override;
  void Anchor(OwnedCall<> callBack = nullptr);

 private:
  bool Holds(CondisionAnchor condition) const;
};

}  // namespace game
