/*
 * Draws won stars in two ways: at once by changing sprites, or one after another in a routine that
 * activates each star's first child. Both clamp the count to the stars there are, and the whole
 * row is shown or hidden through the parent of the first star.
 */
#include "game/campaign/buttons/DisplayNumberStar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

constexpr float kDelayFirstStar = 0.5f;
constexpr float kDelayEachStar = 0.1f;

}  // namespace

void DisplayNumberStar::DisplayStarNow(int n) {
  const int count = std::clamp(n, 0, static_cast<int>(arrSrStar.size()));
  for (int i = 0; i < count; ++i)
    if (engine::SpriteRenderer* sr = arrSrStar[static_cast<size_t>(i)].Get()) sr->SetSprite(sprStar);
}

void DisplayNumberStar::DisplayStarStepByStep(int n, std::function<void()> done) {
  StartRoutine(StepByStep(n, std::move(done)));
}

// With n = 3 the stars light at about 0.6, 0.7 and 0.8 s; with n = 0 done still runs, after 0.5 s.
engine::Routine DisplayNumberStar::StepByStep(int n, std::function<void()> done) {
  co_await engine::WaitForSeconds(kDelayFirstStar);
  const int count = std::clamp(n, 0, static_cast<int>(arrSrStar.size()));
  for (int i = 0; i < count; ++i) {
    co_await engine::WaitForSeconds(kDelayEachStar);
    if (engine::SpriteRenderer* sr = arrSrStar[static_cast<size_t>(i)].Get())
      if (sr->transform->ChildCount() > 0) sr->transform->GetChild(0)->gameObject->SetActive(true);
  }
  if (done) done();
}

void DisplayNumberStar::SetRowShown(bool on) {
  if (arrSrStar.empty()) return;
  engine::SpriteRenderer* first = arrSrStar.front().Get();
  if (!first) return;
  if (engine::Transform* row = first->transform->Parent()) row->gameObject->SetActive(on);
}

void DisplayNumberStar::SetOnStar() { SetRowShown(true); }

void DisplayNumberStar::SetOffStar() { SetRowShown(false); }

}  // namespace game
