/*
 * Fills the enemy detail board and ties it to the battle's pause. ShowInforEnemyStatic hands the
 * entries to the grid, which switches on the matching cards and moves them to their places, then
 * slides the board in and pauses. OffBoard runs the way back. Pause and UnPause share the key in
 * pauseShowInfo, so both ends must use the same string.
 */
#include "game/battle/enemyinfo/Sub_InfoDetailEnemy.h"

#include "engine/core/Transform.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/enemyinfo/ControlInfoEnemy.h"
#include "game/enemies/kinds/Data_Enemy_Save.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/presentation/text/Tex.h"

namespace game::InfoEnemyDisplayWhenPlay {

int InfoDetailEnemy::HeartOf(int idEnemy) {
  return HeartOf(Data_Enemy_Save::GetIntityEnemy(idEnemy).hp, Data_MapExpStar::RateHeartEnemyDefault());
}

void InfoDetailEnemy::Show(int idEnemy, int number) {
  const EnemyKindOf k = KindOf(idEnemy);
  const std::vector<std::string>& names = k.group == 1   ? Tex::lisNameEnemyLand
                                          : k.group == 2 ? Tex::lisNameEnemySea
                                                         : Tex::lisNameEnemyFly;
  // Kinds count from 1, so kind 1 reads names[0], and with 12 names kind 13 gives an empty name.
  // Group 0 picks the fly list above, but this check blanks its name.
  const std::string name = k.group != 0 && k.kind >= 1 && static_cast<size_t>(k.kind) <= names.size()
                               ? names[static_cast<size_t>(k.kind - 1)]
                               : "";
  if (TextInObj* t = texName.Get()) t->SetTex(name);
  if (TextInObj* t = texNumber.Get()) t->SetTex(std::to_string(number));
  if (TextInObj* t = texHeart.Get()) t->SetTex(std::to_string(HeartOf(idEnemy)));
}

void ControInfoDetailEnemy::Awake() { MakeGrid(); }

void ControInfoDetailEnemy::MakeGrid() {
  // Both Awake and Show come here, since Show may run first. A second pass would scale xPlus and
  // yPlus again and append the places to lisPos twice.
  if (isRunAwake) return;
  isRunAwake = true;
  isPlay = true;
  const float f = NarrowFactor();
  xPlus *= f;
  yPlus *= f;
  const auto& children = transform->Children();
  if (children.empty()) return;
  // The first child's position is the grid's origin, so it must be read before Show moves any
  // card.
  const engine::Vector3 first = children.front()->Position();
  const int columns = std::max(1, numberColum);
  for (size_t i = 0; i < children.size(); ++i) {
    // With 5 columns, child 7 gets column 2 and row 1: two xPlus and one yPlus away from the
    // first.
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    lisPos.push_back(
        {first.x + xPlus * static_cast<float>(column), first.y + yPlus * static_cast<float>(row), first.z});
  }
}

InfoDetailEnemy* ControInfoDetailEnemy::Find(int idEnemy) const {
  return EntryOf(lisDetailLand, lisDetailSea, lisDetailFly, idEnemy);
}

void ControInfoDetailEnemy::Show(const std::vector<engine::Handle<InforEnemy>>& lisInfo) {
  MakeGrid();
  for (const auto* list : {&lisDetailLand, &lisDetailSea, &lisDetailFly})
    for (const auto& h : *list)
      if (InfoDetailEnemy* card = h.Get()) card->gameObject->SetActive(false);
  // Entry i takes place i, so a skipped entry leaves a gap, and entries beyond the number of
  // places are dropped. A kind listed twice has one card, which ends at the later place with the
  // later number.
  for (size_t i = 0; i < lisInfo.size() && i < lisPos.size(); ++i) {
    const InforEnemy* entry = lisInfo[i].Get();
    if (!entry) continue;
    InfoDetailEnemy* card = Find(entry->indexEnemy);
    if (!card) continue;
    card->Show(entry->indexEnemy, entry->numberEnemy);
    card->transform->SetPosition(lisPos[i]);
    card->gameObject->SetActive(true);
  }
}

}  // namespace game::InfoEnemyDisplayWhenPlay

namespace game {

engine::Handle<Sub_InfoDetailEnemy> Sub_InfoDetailEnemy::instan;

void Sub_InfoDetailEnemy::Awake() {
  BackAndroid::SetBoardCloser(TypePobup::InfoDetailEnemyWhenPlay, this, [this] { OffBoard(); });
}

void Sub_InfoDetailEnemy::Start() {
  if (!instan) instan = this;
}

void Sub_InfoDetailEnemy::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_InfoDetailEnemy::ShowInforEnemyStatic(
    const std::vector<engine::Handle<InfoEnemyDisplayWhenPlay::InforEnemy>>& lisInfo) {
  Sub_InfoDetailEnemy* s = instan.Get();
  if (!s) return;
  if (InfoEnemyDisplayWhenPlay::ControInfoDetailEnemy* grid = s->contro.Get()) grid->Show(lisInfo);
  if (MoveObjToPos* move = s->moveBoardScript.Get()) {
    // OffBoard's callback switches the board off, so it must be on again before it can slide in.
    move->gameObject->SetActive(true);
    move->StartMove(false, nullptr, false);
  }
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::InfoDetailEnemyWhenPlay);
  Sub_GamePlay::Pause(s->pauseShowInfo, TypeSound::SoundBackGround);
}

void Sub_InfoDetailEnemy::OffBoard() {
  ControlClickPobup::OffPobup();
  MoveObjToPos* move = moveBoardScript.Get();
  // Without a mover there is no slide to wait for, so the pause is lifted here at once.
  if (!move) {
    Sub_GamePlay::UnPause(pauseShowInfo);
    return;
  }
  // The battle resumes only once the board has slid out.
  move->StartMove(false,
                  MoveObjToPos::CallBack(this,
                                         [this](engine::GameObject& board) {
                                           board.SetActive(false);
                                           Sub_GamePlay::UnPause(pauseShowInfo);
                                         }),
                  false);
}

}  // namespace game
