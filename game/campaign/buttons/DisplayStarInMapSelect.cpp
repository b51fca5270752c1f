/*
 * Runs the three difficulty boxes of a map button: their stars, locks, colliders and change of
 * size. ScaleBigger grows the group and, only when the growth ends, enables the open boxes and
 * marks the suggested one; ScaleFlowDefault disables them at once and then shrinks it. Both share
 * corScale, so a new scaling stops the running one. While scaling, the group is detached from its
 * button, and parentThis remembers where it belongs.
 */
#include "game/campaign/buttons/DisplayStarInMapSelect.h"

#include <cmath>

#include "game/foundation/store/Data_MapExpStar.h"
#include "game/presentation/text/Tex.h"

namespace game::SeleceMap {

namespace {

constexpr float kScaleStep = 0.08f;

}  // namespace

void DisplayStarInMapSelect::Awake() {
  // Taken while still attached: a scaling stopped midway leaves the group without a parent, and
  // the next one uses this handle to reattach it.
  parentThis = transform->Parent();
  // SetOnOffBox looks colliders up by box number, so position i matches box i only while each row
  // has its BoxCollider2D.
  lisBox.clear();
  for (const auto& h : arrDisplayNumberStar)
    if (DisplayNumberStar* row = h.Get())
      if (auto* box = row->gameObject->GetComponent<engine::BoxCollider2D>()) lisBox.emplace_back(box);
  SetOnOffBox(false, -1);
  if (TextInObj* t = texNormal.Get()) t->SetTex(Tex::Normal());
  if (TextInObj* t = texHard.Get()) t->SetTex(Tex::Hard());
  if (TextInObj* t = texVeryHard.Get()) t->SetTex(Tex::VeryHard());
}

void DisplayStarInMapSelect::Start() {
  if (Data_MapExpStar::GetMapMax() == 1) DisplayStar(1);
  // A scaling that was started before this point is left to finish.
  if (gameObject->ActiveInHierarchy() && !corScale.IsSet()) StartScale(scaleSmall, nullptr);
}

bool DisplayStarInMapSelect::IsUnlock(int map, int difficulty) {
  return Data_MapExpStar::GetStarMap(map, difficulty) > 0;
}

int DisplayStarInMapSelect::SuggestedBox(int map) {
  if (Data_MapExpStar::GetStarMap(map, 1) < 5) return 0;
  if (Data_MapExpStar::GetStarMap(map, 2) < 5) return 1;
  return 2;
}

void DisplayStarInMapSelect::DisplayStar(int map) {
  auto row = [this](int i) { return arrDisplayNumberStar[static_cast<size_t>(i)].Get(); };
  auto lock = [this](int i, bool on) {
    if (engine::GameObject* l = arrObjLock[static_cast<size_t>(i)].Get()) l->SetActive(on);
  };
  if (DisplayNumberStar* normal = row(0)) normal->DisplayStarNow(Data_MapExpStar::GetStarMap(map, 1));
  for (int d = 1; d <= 2; ++d) {
    DisplayNumberStar* r = row(d);
    // d is the index of the row and also the number of the difficulty before it: at d = 1 the Hard
    // row opens on a star in Normal, uses lock 0 and shows the stars of difficulty 2.
    const bool open = IsUnlock(map, d);
    lock(d - 1, !open);
    if (!r) continue;
    if (open) {
      r->SetOnStar();
      r->DisplayStarNow(Data_MapExpStar::GetStarMap(map, d + 1));
    } else {
      r->SetOffStar();
    }
  }
}

void DisplayStarInMapSelect::DisplayStarStepByStep(int map, std::function<void()> done) {
  const int current = Data_MapExpStar::typeLevelPlay();
  DisplayStar(map);
  for (int d = 1; d <= 3; ++d) {
    DisplayNumberStar* r = arrDisplayNumberStar[static_cast<size_t>(d - 1)].Get();
    if (!r) continue;
    if (d == current) {
      r->DisplayStarStepByStep(Data_MapExpStar::GetStarMap(map, d), done);
      // Cleared once handed over, so it is not called twice; if no row matches the current
      // difficulty, it is called at the end instead.
      done = nullptr;
    }
  }
  if (done) done();
}

void DisplayStarInMapSelect::ScaleBigger(int map) {
  StopRoutine(corScale);
  corScale = engine::RoutineHandle();
  if (!gameObject->ActiveInHierarchy()) return;
  const engine::Handle<DisplayStarInMapSelect> self(this);
  StartScale(scaleBigger, [self, map] {
    DisplayStarInMapSelect* group = self.Get();
    if (!group) return;
    group->SetOnOffBox(true, 0);
    if (Data_MapExpStar::GetStarMap(map, 1) > 0) group->SetOnOffBox(true, 1);
    if (Data_MapExpStar::GetStarMap(map, 2) > 0) group->SetOnOffBox(true, 2);
    group->SetSpriteBGBtn(map);
  });
}

void DisplayStarInMapSelect::ScaleFlowDefault() {
  SetOnOffBox(false, -1);
  StopRoutine(corScale);
  corScale = engine::RoutineHandle();
  if (gameObject->ActiveInHierarchy()) StartScale(scaleSmall, nullptr);
}

void DisplayStarInMapSelect::StartScale(float target, std::function<void()> done) {
  StopRoutine(corScale);
  corScale = StartRoutine(ScaleTo(target, std::move(done)));
}

engine::Routine DisplayStarInMapSelect::ScaleTo(float target, std::function<void()> done) {
  engine::Transform* parent = parentThis.Get();
  // Apart from its button while it scales, so the button's own look does not scale it.
  transform->SetParent(nullptr, true);
  // Moves by 0.08 a frame and then sets the exact target: from 0.5 to 1 it takes six steps to
  // 0.98, where the gap is below one step. Stopping that close keeps the size from swinging around
  // the target.
  while (std::fabs(transform->LocalScale().x - target) > kScaleStep) {
    const float s = transform->LocalScale().x + (transform->LocalScale().x < target ? kScaleStep : -kScaleStep);
    transform->SetLocalScale({s, s, 0.0f});
    // Detached, the group no longer follows its button, so the position is copied each frame; the
    // handle is read again since the button may be gone after a wait.
    if ((parent = parentThis.Get())) transform->SetPosition(parent->Position());
    co_await engine::NextFrame();
  }
  transform->SetLocalScale({target, target, 0.0f});
  if ((parent = parentThis.Get())) {
    transform->SetPosition(parent->Position());
    transform->SetParent(parent, true);
  }
  if (done) done();
}

void DisplayStarInMapSelect::SetOnOffBox(bool on, int box) {
  auto one = [this, on](int i) {
    if (i < static_cast<int>(lisBox.size()))
      if (engine::BoxCollider2D* c = lisBox[static_cast<size_t>(i)].Get()) c->SetEnabled(on);
    if (engine::SpriteRenderer* sr = arrSr[static_cast<size_t>(i)].Get()) {
      sr->SetColor(on ? color1 : color2);
      if (!on && arrSprBG[0]) sr->SetSprite(arrSprBG[0]);
    }
  };
  // A box from 0 to 2 changes alone; another value, such as -1, means all three.
  if (box >= 0 && box < 3) {
    one(box);
    return;
  }
  for (int i = 0; i < 3; ++i) one(i);
  if (!on)
    if (engine::Transform* hand = tra_TutoClick.Get()) hand->gameObject->SetActive(false);
}

void DisplayStarInMapSelect::SetSpriteBGBtn(int map) {
  const int box = SuggestedBox(map);
  engine::SpriteRenderer* sr = arrSr[static_cast<size_t>(box)].Get();
  if (!sr) return;
  if (arrSprBG[1]) sr->SetSprite(arrSprBG[1]);
  if (engine::Transform* hand = tra_TutoClick.Get()) {
    hand->SetParent(nullptr, true);
    hand->SetRotation(engine::Quaternion::Identity());
    hand->gameObject->SetActive(true);
    engine::Transform* boxTransform = sr->transform;
    if (DisplayNumberStar* row = arrDisplayNumberStar[static_cast<size_t>(box)].Get()) boxTransform = row->transform;
    hand->SetParent(boxTransform, false);
    hand->SetLocalScale({1, 1, 1});
    hand->SetLocalPosition({0, 0, 0});
  }
}

}  // namespace game::SeleceMap
