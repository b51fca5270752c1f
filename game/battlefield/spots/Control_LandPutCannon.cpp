/*
 * Hides both sets when the map wakes and picks one by difficulty; from then on the show, hide and
 * can-put calls go to that set alone, and without it they do nothing or answer none.
 */
#include "game/battlefield/spots/Control_LandPutCannon.h"

#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

engine::Handle<Control_LandPutCannon> Control_LandPutCannon::instan;

void Control_LandPutCannon::Awake() {
  if (!instan) instan = this;
  landUse = Data_MapExpStar::typeLevelPlay() == 3 ? landNormal : landAll;
  if (LandToPutCannon* s = landAll.Get()) s->gameObject->SetActive(false);
  if (LandToPutCannon* s = landNormal.Get()) s->gameObject->SetActive(false);
}

void Control_LandPutCannon::OnOffThis(bool isOn) {
  if (LandToPutCannon* s = landUse.Get()) s->OnOffThis(isOn);
}

std::optional<ObjCanPut> Control_LandPutCannon::GetObjCanPutCannon(engine::GameObject* obj) {
  LandToPutCannon* s = landUse.Get();
  return s ? s->GetObjCanPutCannon(obj) : std::nullopt;
}

}  // namespace game
