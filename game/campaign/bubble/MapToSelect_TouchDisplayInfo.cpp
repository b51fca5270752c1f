/*
 * Shows a text bubble beside a campaign map button. Update measures how long the pointer is held
 * on a button and opens the bubble at timeTouchDisplayInfo; OnOffBoardInfoStatic opens or closes
 * it for callers elsewhere. Opening sets indexClick to 0, and Update closes the bubble at the
 * second release counted after that, so the release that ends the long press leaves it up. The
 * text comes from the stars stored for the map and the one before it.
 */
#include "game/campaign/bubble/MapToSelect_TouchDisplayInfo.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/campaign/buttons/MapToSelect.h"
#include "game/campaign/opening/ConditionOpenNewMap.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/presentation/text/Tex.h"

namespace game::SeleceMap {

using engine::Input;

engine::Handle<MapToSelect_TouchDisplayInfo> MapToSelect_TouchDisplayInfo::instan;

namespace {

// A button below this local height shows the bubble above it, others below.
constexpr float kLowButton = -1.0f;
constexpr float kBubbleScale = 0.5f;

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
  return out;
}

}  // namespace

void MapToSelect_TouchDisplayInfo::Awake() {
  if (!instan) instan = this;
}

void MapToSelect_TouchDisplayInfo::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

engine::GameObject* MapToSelect_TouchDisplayInfo::ButtonUnderPointer() const {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return nullptr;
  const engine::Vector2 p = Input::MousePosition();
  for (const engine::RaycastHit2D& hit :
       engine::Physics2D::GetRayIntersectionAll(cam->ScreenPointToRay({p.x, p.y, 0.0f})))
    if (engine::Collider2D* c = hit.collider.Get(); c && c->gameObject->GetComponent<MapToSelect>())
      return c->gameObject;
  return nullptr;
}

void MapToSelect_TouchDisplayInfo::Update() {
  // While a popup is up nothing is measured and releases are not counted, so an open bubble stays.
  if (ControlClickPobup::GetPobupDisplaying() != TypePobup::None) return;
  // Cleared on the press, not on the first release, so a tap call arriving after a long press
  // still finds the full time and is turned away.
  if (Input::GetMouseButtonDown(0)) timeTouch = 0.0f;
  if (Input::GetMouseButton(0)) {
    if (engine::GameObject* button = ButtonUnderPointer()) {
      // Only frames with a button under the pointer add time, so sliding off pauses the count
      // rather than clearing it.
      timeTouch += engine::Time::DeltaTime();
      if (timeTouch >= timeTouchDisplayInfo && !isDisplayBoardInfo) {
        OnOffBoardInfo(true, button->transform, button->GetComponent<MapToSelect>()->mapIndex(), false);
        isDisplayBoardInfo = true;
        isTouchOn = true;
      }
    }
  }
  if (Input::GetMouseButtonUp(0)) {
    ++indexClick;
    if (indexClick < 2) return;
    timeTouch = 0.0f;
    indexClick = 0;
    isDisplayBoardInfo = false;
    if (engine::Transform* bubble = traBoardInforMapSelect.Get()) bubble->gameObject->SetActive(false);
    isTouchOn = false;
  }
}

void MapToSelect_TouchDisplayInfo::OnOffBoardInfoStatic(bool isOn, engine::Transform* button, int map,
                                                        bool isFromClassMapToSelect) {
  if (MapToSelect_TouchDisplayInfo* b = instan.Get()) b->OnOffBoardInfo(isOn, button, map, isFromClassMapToSelect);
}

void MapToSelect_TouchDisplayInfo::OnOffBoardInfo(bool isOn, engine::Transform* button, int map,
                                                  bool isFromClassMapToSelect) {
  // The long press has opened it already.
  if (isOn && isFromClassMapToSelect && timeTouch >= timeTouchDisplayInfo) return;
  indexClick = 0;
  engine::Transform* bubble = traBoardInforMapSelect.Get();
  if (!bubble) return;
  bubble->gameObject->SetActive(isOn);
  if (!isOn || !button) return;
  if (RunTex* text = texInfo.Get()) text->RunNewText(GetTexForMapSelect(map), false, nullptr);
  bubble->SetParent(button, false);
  // With the default posPlus, a button at local height -2 gets the bubble 1.6 above it and one at
  // 0 gets it 1.6 below.
  const bool low = button->LocalPosition().y < kLowButton;
  bubble->SetLocalPosition({posPlus.x, low ? posPlus.y : -posPlus.y, posPlus.z});
  bubble->SetLocalScale({kBubbleScale, kBubbleScale, kBubbleScale});
}

std::string MapToSelect_TouchDisplayInfo::GetTexForMapSelect(int map) {
  bool missing = false;
  std::string text = TexForMap(map, &missing);
  if (missing)
    if (FlickSprite* star = flickStar.Get()) star->Flick();
  return text;
}

// Names the first goal not yet met, easiest difficulty first. With 5 stars on difficulty 1 and 3
// on difficulty 2 the text asks for five stars on Hard; with 5 on all three it congratulates.
std::string MapToSelect_TouchDisplayInfo::TexForMap(int n, bool* starsMissing) {
  if (starsMissing) *starsMissing = false;
  const int m = Data_MapExpStar::GetMapMax();
  auto stars = [](int map, int d) { return Data_MapExpStar::GetStarMap(map, d); };
  const std::string name = std::to_string(n);
  auto need5 = [&](const std::string& level) { return Join({Tex::YouNeedWin5Star(), name, Tex::level(), level}); };
  if (stars(n, 1) >= 5) {
    if (stars(n, 2) < 5) return need5(Tex::Hard());
    if (stars(n, 3) >= 5) return Tex::Congratulations();
    return need5(Tex::VeryHard());
  }
  if (stars(n, 1) >= 1) return need5(Tex::Normal());
  // Map 1 has no map before it to name.
  if (n == m || n <= 1) return need5(Tex::Normal());
  // The map before comes first: for map 4 with no stars on map 3, the text names map 3.
  if (stars(n - 1, 1) == 0) return Join({Tex::YouNeedWin(), std::to_string(n - 1)});
  const int k = ConditionOpenNewMap::GetNumberStarToNextMap();
  if (k > 0) {
    // Set only on this path, which is what lets GetTexForMapSelect blink the star for missing
    // stars and for nothing else.
    if (starsMissing) *starsMissing = true;
    return Join({Tex::YouNeed(), std::to_string(k), Tex::StarToUnlockMap(), name});
  }
  return Tex::ComingSoon();
}

}  // namespace game::SeleceMap
