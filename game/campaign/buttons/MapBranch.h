#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/TextMesh.h"
#include "game/campaign/buttons/MapToSelect.h"

namespace game::SeleceMap {

// A side-map button hanging off its parent map's button; played with the parent's number.
class MapBranch : public engine::Behaviour {
 public:
  engine::Handle<MapToSelect> mapToSelectScript;
  // Shown on the chosen side map.
  engine::Handle<engine::GameObject> objSprPlay;
  engine::Handle<engine::TextMesh> textNameThis;

  void Start() override;
  void ChooseMapBrach();
  void OffSprPlay();
};

}  // namespace game::SeleceMap
