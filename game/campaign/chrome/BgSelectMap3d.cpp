/*
 * Tints the map background by difficulty at start, then shifts its texture each frame by how far
 * the followed object stands from a recorded origin. A second behaviour places itself at the
 * current difficulty's button. A difficulty without an entry changes nothing.
 */
#include "game/campaign/chrome/BgSelectMap3d.h"

#include "engine/render/Material.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

void BgSelectMap3d::TakeDefault() {
  if (const engine::Transform* t = traBG.Get()) posBGDefault = t->Position();
  tookDefault_ = true;
}

void BgSelectMap3d::Start() {
  if (!tookDefault_) TakeDefault();
  const size_t tint = static_cast<size_t>(static_cast<long long>(Data_MapExpStar::typeLevelPlay()) - 1);
  if (engine::SpriteRenderer* sr = renderThis.Get())
    if (tint < arrColor.size()) sr->GetMaterial().SetColor(arrColor[tint]);
}

void BgSelectMap3d::Update() {
  engine::SpriteRenderer* sr = renderThis.Get();
  const engine::Transform* t = traBG.Get();
  if (!sr || !t) return;
  // With speed and XDedault both 0.1, a move of 2 in x gives a texture offset of 0.3.
  const engine::Vector3 d = t->Position() - posBGDefault;
  sr->GetMaterial().SetMainTextureOffset({d.x * speed + XDedault, d.y * speed});
}

void SetPosBtnNormalHardVeryHard::Start() {
  const size_t at = static_cast<size_t>(static_cast<long long>(Data_MapExpStar::typeLevelPlay()) - 1);
  if (at >= arrTraLevelBtn.size()) return;
  if (const engine::Transform* button = arrTraLevelBtn[at].Get())
    transform->SetPosition(button->Position() + engine::Vector3{0.0f, 0.0f, -0.1f});
}

}  // namespace game
