/*
 * Fills and lays out the row of reward cards. Each added card is cloned from the template,
 * recorded in lisObjDisplay and followed by a fresh Layout, because the spacing depends on how
 * many cards there are. A reset hides the current cards and forgets them, so later additions start
 * a new row.
 */
#include "game/progression/rewards/UIShowItemCard.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

void UIShowItemCard::AddToLisItemDisplay(int idItem, int number) {
  engine::GameObject* card = engine::Engine::InstantiateUnder(objTemplate, gameObject->transform, false);
  if (!card) {
    engine::Log::Warning("Item card template \"" + objTemplate + "\" is missing; no card shown");
    return;
  }
  if (auto* sr = card->GetComponent<engine::SpriteRenderer>()) {
    // An id outside the sprite list leaves the template's own picture on the card.
    if (idItem >= 1 && static_cast<size_t>(idItem) <= arrSprItem.size())
      sr->SetSprite(arrSprItem[static_cast<size_t>(idItem - 1)]);
  }
  card->SetActive(true);
  if (!card->transform->Children().empty())
    if (auto* label = card->transform->Children().front()->gameObject->GetComponent<TextInObj>())
      label->SetTex(std::to_string(number));
  lisObjDisplay.emplace_back(card);
  Layout();
}

void UIShowItemCard::ResetLisDisplay() {
  for (auto& h : lisObjDisplay)
    if (engine::GameObject* o = h.Get()) o->SetActive(false);
  lisObjDisplay.clear();
}

void UIShowItemCard::Layout() {
  const engine::Transform* left = traPosLeft.Get();
  const engine::Transform* right = traPosRight.Get();
  const size_t n = lisObjDisplay.size();
  if (!left || !right || n == 0) return;
  const engine::Vector3 l = left->Position();
  const engine::Vector3 r = right->Position();
  const engine::Vector3 c{(l.x + r.x) / 2, (l.y + r.y) / 2, (l.z + r.z) / 2};
  // Anchors 6 apart with three cards give a half step of 1, unless sizeObjGift is smaller.
  const float a = std::min(std::fabs(l.x - r.x) / (2.0f * static_cast<float>(n)), sizeObjGift);
  for (size_t i = 0; i < n; ++i) {
    engine::GameObject* card = lisObjDisplay[i].Get();
    if (!card) continue;
    card->transform->SetParent(gameObject->transform);
    const int k = static_cast<int>(i);
    float offset;
    // With a = 1, three cards sit at 0, -2, +2; four sit at +1, -1, +3, -3, so an even row has no
    // card on the centre.
    if (n % 2 == 1) {
      offset = 2 * a * static_cast<float>(k % 2 == 0 ? k / 2 : -(k + 1) / 2);
    } else {
      offset = k % 2 == 0 ? 2 * a * static_cast<float>(k / 2) + a : 2 * a * static_cast<float>(-(k - 1) / 2) - a;
    }
    card->transform->SetPosition({c.x + offset, c.y, c.z});
  }
}

}  // namespace game
