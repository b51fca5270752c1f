/*
 * Places an entry arrow on the view and runs its countdown. SetPosTarget stores the entry point,
 * turns the object on and starts the ring; Update then switches the tap hint and, while a target
 * is set, has PlaceOnView rebuild the inset rectangle and move, turn and scale the arrow.
 * IsPosInRectangle and GetPosToSetPosition read the corners pos1 to pos4, so these must be set
 * first. The camera and the corner marker come from the holder on the parent, and the marker is
 * shared by the arrows of the pool.
 */
#include "game/battlefield/entryarrows/DirectionEnemy.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/Settings.h"
#include "game/battlefield/entryarrows/DirectionEnemyControl.h"
#include "game/battlefield/entryarrows/TimeToOffThis.h"
#include "game/enemies/waves/Sub_DirectionEnemyMove.h"
#include "game/foundation/geometry/GetAnglePlugin.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/presentation/guide/Sub_Talk.h"
#include "game/presentation/guide/Tutorial_PlayGame.h"
#include "game/presentation/text/Tex.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

// How far an arrow stands from an entry point that is on the screen.
constexpr float kDisNearTarget = 0.3f;
// The probe step from the view centre that picks the side of the inset rectangle.
constexpr float kDisProbe = 0.1f;

}  // namespace

float DirectionEnemy::disWithP1() { return engine::Settings::GetFloat(kKeyDisWithP1, 1.0f); }

void DirectionEnemy::Awake() {
  isPlayInEdictor = true;
  mapCurrent = Data_MapExpStar::GetMapCurrent();
  if (engine::Transform* parent = transform->Parent())
    directionEnemyControlScript = parent->GetComponent<DirectionEnemyControl>();
  if (DirectionEnemyControl* holder = directionEnemyControlScript.Get()) {
    cameZoomMove = holder->cameZoomMove;
    posBoudaryDirection = holder->posBoudaryDirection;
  } else {
    engine::Log::Warning("Entry arrow \"" + Name() + "\" has no DirectionEnemyControl on its parent");
  }
  if (TextInObj* label = texTabToCallEnemy.Get()) label->SetTex(Tex::TapToCallEnemy());
}

void DirectionEnemy::Update() {
  ShowTapHint(IsGateShownOpen());
  if (!(posTarget == pNull)) {
    DirectionEnemyControl* holder = directionEnemyControlScript.Get();
    // A handle that was still empty when Awake copied it is fetched again here, so the arrow can
    // start working once the holder has its camera and marker.
    if (!cameZoomMove && holder) cameZoomMove = holder->cameZoomMove;
    if (!posBoudaryDirection && holder) posBoudaryDirection = holder->posBoudaryDirection;
    engine::Camera* camera = cameZoomMove.Get();
    engine::Transform* marker = posBoudaryDirection.Get();
    if (camera && marker) PlaceOnView(*camera, *marker);
  }
  // The label and the terrain icon stay upright however the arrow turns.
  if (TextInObj* label = texTabToCallEnemy.Get()) {
    if (engine::Transform* parent = label->transform->Parent()) parent->SetRotation(engine::Quaternion::Identity());
  }
  if (engine::SpriteRenderer* icon = srTerrain.Get()) icon->transform->SetRotation(engine::Quaternion::Identity());
}

// Without a gate object the answer is closed, unless map 1 is still in its story or tutorial.
bool DirectionEnemy::IsGateShownOpen() const {
  if (mapCurrent == 1 && (!Sub_Talk::isFinishTalk || Tutorial_PlayGame::IsTutorialPlayGame())) return true;
  const Sub_DirectionEnemyMove* gate = Sub_DirectionEnemyMove::instan.Get();
  return gate && gate->isOkNextWaveAppearEnemy;
}

void DirectionEnemy::ShowTapHint(bool isGateOpen) {
  engine::GameObject* hint = objEfxClick.Get();
  engine::GameObject* label = texTabToCallEnemy ? texTabToCallEnemy->gameObject : nullptr;
  if (isGateOpen) {
    if (hint) hint->SetActive(false);
    if (label) label->SetActive(true);
    return;
  }
  if (hint) {
    // The hint hangs under the terrain icon, which Update keeps upright. The parent check avoids
    // attaching it again on later frames, and the resets below centre it on the icon.
    if (engine::SpriteRenderer* icon = srTerrain.Get(); icon && hint->transform->Parent() != icon->transform)
      hint->transform->SetParent(icon->transform, false);
    hint->transform->SetLocalPosition(Vector3::Zero());
    hint->transform->SetLocalScale(Vector3::One());
    hint->SetActive(true);
  }
  if (label) label->SetActive(false);
}

float DirectionEnemy::ZoomRatio(const engine::Camera& camera) const {
  // The reference is 0 when the holder found no camera; ratio 1 then avoids a division by zero.
  const float reference = DirectionEnemyControl::orthorDefault;
  return reference > 0.0f ? camera.OrthographicSize() / reference : 1.0f;
}

// Example: a camera at (0, 0) with size 6 and aspect 4/3 has its lower left corner at (-8, -6), 10
// units from the centre. An inset of 1 moves that corner to (-7.2, -5.4), so the rectangle runs
// from there to (7.2, 5.4).
void DirectionEnemy::PlaceOnView(engine::Camera& camera, engine::Transform& marker) {
  const Vector3 markerAt = marker.Position();
  // The marker sits at the inset corner, so a pan or zoom shifts it; a marker that has not moved
  // saves reading the stored setting again. posWCameraOld starts at pNull, which makes the first
  // placement compute the distance.
  if (!(markerAt == posWCameraOld)) {
    posWCameraOld = markerAt;
    disToSetPosWithCamera = disWithP1() * ZoomRatio(camera);
  }
  const float size = camera.OrthographicSize();
  const Vector3 cameraAt = camera.transform->Position();
  const Vector2 centre{cameraAt.x, cameraAt.y};
  const Vector2 corner{cameraAt.x - size * camera.Aspect(), cameraAt.y - size};
  const Vector2 inset = Vector2::MoveTowards(corner, centre, disToSetPosWithCamera);
  marker.SetPosition({inset.x, inset.y, cameraAt.z});

  // pos3 is pos1 mirrored through the centre, and the other two corners borrow one coordinate from
  // each. Going pos1, pos2, pos3, pos4 walks round the rectangle, an order GetPosToSetPosition
  // relies on.
  pos1 = inset;
  pos3 = centre + (centre - pos1);
  pos2 = {pos1.x, pos3.y};
  pos4 = {pos3.x, pos1.y};

  const Vector2 target{posTarget.x, posTarget.y};
  // MoveTowards stops at its goal, so a target closer than 0.3 to the centre puts the arrow on the
  // centre and not beyond it.
  posToSetPosition = IsPosInRectangle(target) ? Vector3(Vector2::MoveTowards(target, centre, kDisNearTarget))
                                              : GetPosToSetPosition(target, centre);
  const Vector3 own = transform->Position();
  transform->SetPosition({posToSetPosition.x, posToSetPosition.y, own.z});
  transform->SetEulerAngles({0.0f, 0.0f, GetAnglePlugin::AngleFromObjToPos(gameObject, posTarget)});
  // The same size on the screen at every zoom. Depth keeps scale 1, so children can still
  // be placed in world space.
  const float ratio = ZoomRatio(camera);
  transform->SetLocalScale({ratio, ratio, 1.0f});
}

void DirectionEnemy::SetPosTarget(Vector3 posTarget_, float timeSetOff,
                                  std::shared_ptr<const engine::Sprite> sprTerrain) {
  posTarget = posTarget_;
  if (engine::SpriteRenderer* icon = srTerrain.Get()) icon->SetSprite(std::move(sprTerrain));
  // Arrows wait switched off in the pool. The position is not set here: the next Update places the
  // arrow from posTarget.
  gameObject->SetActive(true);
  if (TextInObj* label = texTabToCallEnemy.Get()) label->gameObject->SetActive(true);
  if (TimeToOffThis* ring = timeOffScript.Get()) {
    // The callback holds a handle and not a raw pointer, because the arrow may be gone by the time
    // the countdown ends.
    const engine::Handle<DirectionEnemy> self = this;
    ring->RunTime(timeSetOff, true, [self] {
      if (DirectionEnemy* arrow = self.Get()) arrow->WhenCountdownEnds();
    });
  }
}

void DirectionEnemy::WhenCountdownEnds() {
  // While the battle is paused or slowed the gate is left alone, but the sound below still plays.
  if (engine::Time::TimeScale() > 0.99f) {
    if (Sub_DirectionEnemyMove* gate = Sub_DirectionEnemyMove::instan.Get()) gate->OnOffDirecMoveWhenPause(false);
  }
  if (!clipAppearEnemy.empty()) Sub_Sound::PlaySoundSingleStatic(clipAppearEnemy);
}

bool DirectionEnemy::IsPosInRectangle(Vector2 point) const {
  return IsPointInTriangle(point, pos1, pos2, pos3) || IsPointInTriangle(point, pos1, pos4, pos3);
}

// Lines from the centre to the corners cut the rectangle into left, top, right and bottom
// triangles. The one holding a point 0.1 from the centre toward the target names the side the
// arrow belongs on. With the rectangle from (-7.2, -5.4) to (7.2, 5.4) and a target at (14.4,
// 5.4), the probe falls in the right triangle, and the line at x = 7.2 gives (7.2, 2.7).
Vector3 DirectionEnemy::GetPosToSetPosition(Vector2 pThis, Vector2 pCamera) const {
  const Vector2 probe = Vector2::MoveTowards(pCamera, pThis, kDisProbe);
  if (IsPointInTriangle(probe, pCamera, pos1, pos2)) return GetPosInLineAB(TypeXY::X, pos1.x, pCamera, pThis);
  if (IsPointInTriangle(probe, pCamera, pos2, pos3)) return GetPosInLineAB(TypeXY::Y, pos2.y, pCamera, pThis);
  if (IsPointInTriangle(probe, pCamera, pos3, pos4)) return GetPosInLineAB(TypeXY::X, pos3.x, pCamera, pThis);
  if (IsPointInTriangle(probe, pCamera, pos4, pos1)) return GetPosInLineAB(TypeXY::Y, pos4.y, pCamera, pThis);
  return pNull;
}

// Twice the signed area of the triangle p1, p2, p3: positive when they run counter-clockwise, 0
// when they lie on one line. For (1, 0), (0, 1), (0, 0) it is 1.
float DirectionEnemy::sign(Vector2 p1, Vector2 p2, Vector2 p3) {
  return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

bool DirectionEnemy::IsPointInTriangle(Vector2 pt, Vector2 v1, Vector2 v2, Vector2 v3) {
  const bool b1 = sign(pt, v1, v2) < 0.0f;
  const bool b2 = sign(pt, v2, v3) < 0.0f;
  const bool b3 = sign(pt, v3, v1) < 0.0f;
  // An inside point lies on the same side of the three edges, so comparing the signs with each
  // other works for corners listed in either direction.
  return b1 == b2 && b2 == b3;
}

Vector2 DirectionEnemy::GetPosInLineAB(TypeXY typeXY, float f, Vector2 a, Vector2 b) {
  if (a.x != b.x) {
    const float m = (a.y - b.y) / (a.x - b.x);
    const float offset = a.y - m * a.x;
    if (typeXY == TypeXY::X) return {f, m * f + offset};
    // A level line has no single point at a given y, and dividing by its slope would be a division
    // by zero.
    if (m == 0.0f) return Vector2::Zero();
    return {(f - offset) / m, f};
  }
  // A vertical line has no slope: a given y still fixes one point on it, a given x does not.
  return typeXY == TypeXY::Y ? Vector2{a.x, f} : Vector2::Zero();
}

Vector2 DirectionEnemy::PosOutAB(Vector2 a, Vector2 b, float g) {
  const Vector2 ab = b - a;
  const float length = ab.Magnitude();
  if (length == 0.0f) return Vector2::Zero();
  return a + ab * ((length + g) / length);
}

}  // namespace game
