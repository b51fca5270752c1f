#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/sound/Sub_Sound.h"

namespace game {

class DirectionEnemyControl;
class TextInObj;
class TimeToOffThis;

// One entry arrow: it stands on the inset edge of the battle view pointing at its entry
// point (or near the point when that is on the screen), keeps its size on the screen at
// every zoom, shows the tap hint while the wave gate is closed and counts down with its ring.
class DirectionEnemy : public engine::Behaviour {
 public:
  enum class TypeXY { X = 0, Y = 1 };

  // The value meaning no target.
  static constexpr engine::Vector3 pNull{-1000.0f, 1000.0f, 1000.0f};
  static constexpr const char* kKeyDisWithP1 = "DisWithP1";

  // Copied from the holder when the arrow is created.
  engine::Handle<engine::Camera> cameZoomMove;
  engine::Handle<engine::Transform> posBoudaryDirection;
  // The tap hint.
  engine::Handle<engine::GameObject> objEfxClick;
  engine::Handle<engine::SpriteRenderer> srTerrain;
  engine::Handle<TimeToOffThis> timeOffScript;
  // Played when the countdown runs out.
  Sub_Sound::Clips clipAppearEnemy;
  engine::Handle<TextInObj> texTabToCallEnemy;
  engine::Vector3 posTarget = pNull;
  // The inset rectangle: lower left, upper right, upper left, lower right.
  engine::Vector2 pos1, pos3, pos2, pos4;
  engine::Vector3 posWCameraOld = pNull;
  engine::Handle<DirectionEnemyControl> directionEnemyControlScript;
  bool isPlayInEdictor = false;
  int mapCurrent = 1;
  // The inset in world units at the current zoom.
  float disToSetPosWithCamera = 0.0f;
  engine::Vector3 posToSetPosition;

  // The stored inset at the reference zoom (1 when never stored).
  static float disWithP1();

  void Awake() override;
  void Update() override;

  // Points the arrow at a new entry point and restarts its ring, which waits for the first
  // tower and the open gate.
  void SetPosTarget(engine::Vector3 posTarget_, float timeSetOff, std::shared_ptr<const engine::Sprite> sprTerrain);

  // Inside the inset rectangle (either of its two triangles).
  bool IsPosInRectangle(engine::Vector2 point) const;
  // Where the line from the view centre pCamera toward pThis meets the inset rectangle;
  // pNull when it meets none of its sides.
  engine::Vector3 GetPosToSetPosition(engine::Vector2 pThis, engine::Vector2 pCamera) const;

  // Inside by the signs of the three edges; a point on an edge of a triangle whose inside
  // gives negative signs counts as outside.
  static bool IsPointInTriangle(engine::Vector2 pt, engine::Vector2 v1, engine::Vector2 v2, engine::Vector2 v3);
  // The point of line AB at x = f (X) or at y = f (Y); (0, 0) where the line has none.
  static engine::Vector2 GetPosInLineAB(TypeXY typeXY, float f, engine::Vector2 a, engine::Vector2 b);
  // The point on the ray from A through B at distance |AB| + g from A; (0, 0) when A is B.
  static engine::Vector2 PosOutAB(engine::Vector2 a, engine::Vector2 b, float g);
  static float sign(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3);

 private:
  // The wave gate as the tap hint sees it: on map 1 during the story or the tutorial it
  // reads as open.
  bool IsGateShownOpen() const;
  void ShowTapHint(bool isGateOpen);
  // The camera's orthographic size over the holder's reference size.
  float ZoomRatio(const engine::Camera& camera) const;
  void PlaceOnView(engine::Camera& camera, engine::Transform& marker);
  void WhenCountdownEnds();
};

}  // namespace game
