/*
 * Hides a side-map button while its parent map is locked, and on a tap stores the side map as the
 * one to play before the parent moves the shared marker to it. The play mark goes on last, because
 * that parent call can raise the event that hides these marks.
 */
#include "game/campaign/buttons/MapBranch.h"

#include "game/foundation/store/Data_MapExpStar.h"

namespace game::SeleceMap {

void MapBranch::Start() {
  const MapToSelect* parent = mapToSelectScript.Get();
  if (parent && Data_MapExpStar::GetMapMax() < parent->mapIndex()) gameObject->SetActive(false);
  const engine::Handle<MapBranch> self(this);
  MapToSelect::deleOffSprPlayMapBranch.Add(this, [self] {
    if (MapBranch* b = self.Get()) b->OffSprPlay();
  });
}

void MapBranch::ChooseMapBrach() {
  Data_MapExpStar::SetMapBranch(true);
  if (const engine::TextMesh* name = textNameThis.Get()) Data_MapExpStar::nameMapBranch = name->Text();
  if (MapToSelect* parent = mapToSelectScript.Get()) parent->SetPosAniEfxTarget(gameObject);
  if (engine::GameObject* mark = objSprPlay.Get()) mark->SetActive(true);
}

void MapBranch::OffSprPlay() {
  if (engine::GameObject* mark = objSprPlay.Get()) mark->SetActive(false);
}

}  // namespace game::SeleceMap
