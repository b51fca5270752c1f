/*
 * Keeps a strip of enemy kinds with their counts, using one existing entry per kind. An enemy id
 * is split into group and kind to find its entry, and ids without one are ignored. lisInfoEnemyOn
 * holds the entries shown, in strip order; AddShown adds to it and WhenEnemyLeave removes an entry
 * whose count has run out. Layout places them from positions stored in Awake, so Awake has to come
 * first.
 */
#include "game/battle/enemyinfo/ControlInfoEnemy.h"

#include <algorithm>
#include <string>

#include "engine/render/Screen.h"
#include "game/battle/enemyinfo/Sub_InfoDetailEnemy.h"

namespace game::InfoEnemyDisplayWhenPlay {

// The id is cut after two digits: 113 gives group 1, kind 3, and 1112 gives group 1, kind 12. The
// length test leaves stoi at least one character.
EnemyKindOf KindOf(int idEnemy) {
  const std::string text = std::to_string(idEnemy);
  if (text.size() < 3) return {};
  const std::string group = text.substr(0, 2);
  const int kind = std::stoi(text.substr(2));
  if (group == "11") return {1, kind};
  if (group == "22") return {2, kind};
  if (group == "33") return {3, kind};
  return {};
}

// A 1024 x 768 screen gives 9216 / 12288 = 0.75. The height is tested first, so a height of 0
// never reaches the division.
float NarrowFactor() {
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  if (h <= 0 || w / h >= 1.7777778f) return 1.0f;
  return (w * 9.0f) / (h * 16.0f);
}

void InforEnemy::SetNumber(int n) {
  numberEnemy = n;
  if (TextInObj* t = texNumberEnemy.Get()) t->SetTex(std::to_string(n));
}

void ControlInfoEnemy::Awake() {
  disX *= NarrowFactor();
  posThisDefault = transform->Position();
  if (engine::Transform* a = traPosAnchor.Get()) posAnchorDefault = a->Position();
  objBtn = objBtnNormal;
}

InforEnemy* ControlInfoEnemy::Find(int idEnemy) const {
  return EntryOf(lisInforLand, lisInforSea, lisInforFly, idEnemy);
}

void ControlInfoEnemy::ShowEnemyInWave(const std::vector<ParameterSortEnemy>& lisEnemyInWave) {
  if (engine::GameObject* b = objBtn.Get()) b->SetActive(true);
  std::erase_if(lisInfoEnemyOn, [](const auto& h) { return !h.Get(); });
  // Entries still on the strip stay there with their counts; the full reset happens only when none
  // is left.
  if (lisInfoEnemyOn.empty()) {
    for (const auto* list : {&lisInforLand, &lisInforSea, &lisInforFly})
      for (const auto& h : *list)
        if (InforEnemy* e = h.Get()) {
          e->gameObject->SetActive(false);
          e->transform->SetParent(nullptr);
        }
  }
  for (const ParameterSortEnemy& group : lisEnemyInWave) {
    InforEnemy* entry = Find(group.enemyID);
    if (!entry) continue;
    entry->SetNumber(group.numberEnemy);
    AddShown(entry);
  }
}

void ControlInfoEnemy::AddShown(InforEnemy* entry) {
  // A kind already shown keeps its place; a second handle to it would take up another slot in
  // Layout.
  if (std::any_of(lisInfoEnemyOn.begin(), lisInfoEnemyOn.end(), [entry](const auto& h) { return h.Get() == entry; }))
    return;
  entry->transform->SetParent(transform);
  entry->gameObject->SetActive(true);
  lisInfoEnemyOn.emplace_back(entry);
  Layout();
}

void ControlInfoEnemy::AddEnemyWhenPlay(int idEnemy) {
  InforEnemy* entry = Find(idEnemy);
  if (!entry) return;
  AddShown(entry);
  entry->SetNumber(entry->numberEnemy + 1);
}

void ControlInfoEnemy::WhenEnemyLeave(int idEnemy) {
  InforEnemy* entry = Find(idEnemy);
  if (!entry) return;
  entry->SetNumber(entry->numberEnemy - 1);
  if (entry->numberEnemy > 0) return;
  // Removed before Layout runs, so the entries behind it move up and close the gap.
  std::erase_if(lisInfoEnemyOn, [entry](const auto& h) { return !h.Get() || h.Get() == entry; });
  entry->gameObject->SetActive(false);
  if (lisInfoEnemyOn.empty())
    if (engine::GameObject* b = objBtn.Get()) b->SetActive(false);
  Layout();
}

void ControlInfoEnemy::Layout() {
  const int n = static_cast<int>(lisInfoEnemyOn.size());
  if (engine::Transform* a = traPosAnchor.Get()) {
    // Starts from the stored place, so repeated calls do not add up. With disX 1 and 13 entries
    // the anchor stands 2 to the left.
    engine::Vector3 p = posAnchorDefault;
    if (n > kEntriesBeforeShift) p.x -= disX * static_cast<float>(n - kEntriesBeforeShift);
    a->SetPosition(p);
  }
  for (int i = 0; i < n; ++i)
    if (InforEnemy* e = lisInfoEnemyOn[static_cast<size_t>(i)].Get())
      e->transform->SetPosition({posThisDefault.x + disX * static_cast<float>(i), posThisDefault.y, posThisDefault.z});
}

void ControlInfoEnemy::ChooseShowInforDetail() { Sub_InfoDetailEnemy::ShowInforEnemyStatic(lisInfoEnemyOn); }

}  // namespace game::InfoEnemyDisplayWhenPlay
