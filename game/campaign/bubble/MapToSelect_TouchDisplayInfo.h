#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/presentation/effects/sprite/FlickSprite.h"
#include "game/presentation/text/RunTex.h"

namespace game::SeleceMap {

// The bubble beside a map button that says what the map still needs: opened by a long
// press on a button or a tap on a locked map, closed by the second release after.
class MapToSelect_TouchDisplayInfo : public engine::Behaviour {
 public:
  static engine::Handle<MapToSelect_TouchDisplayInfo> instan;

  engine::Vector3 posPlus{0.0f, 1.6f, -0.5f};
  engine::Handle<engine::Transform> traBoardInforMapSelect;
  engine::Handle<RunTex> texInfo;
  engine::Handle<FlickSprite> flickStar;
  float timeTouchDisplayInfo = 0.51f;
  float timeTouch = 0.0f;
  bool isDisplayBoardInfo = false;
  bool isTouchOn = false;
  int indexClick = 0;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void OnOffBoardInfo(bool isOn, engine::Transform* button, int map, bool isFromClassMapToSelect);
  static void OnOffBoardInfoStatic(bool isOn, engine::Transform* button, int map, bool isFromClassMapToSelect);
  // The bubble's text for map n; blinks the star when it names missing stars.
  std::string GetTexForMapSelect(int map);
  // The same text without the blink.
  static std::string TexForMap(int map, bool* starsMissing = nullptr);

 private:
  engine::GameObject* ButtonUnderPointer() const;
};

}  // namespace game::SeleceMap
