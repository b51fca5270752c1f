/*
 * Empties callback lists, the enemy list and the delayed positions from OnDestroy. They are
 * statics of other classes, so unloading the scene's objects does not clear them and their entries
 * would carry over.
 */
#include "game/foundation/sceneflow/WhenReLoadScene.h"

#include "game/battle/CheckLisEnemy.h"
#include "game/battle/ChooseObjOnToPlayPutMap.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/campaign/buttons/MapToSelect.h"
#include "game/enemies/Enemy_Move_Parent.h"
#include "game/presentation/text/LanguageControl.h"

namespace game {

void WhenReLoadScene::OnDestroy() {
  ChooseObjOnToPlayPutMap::deleWhenMoveMouse.Clear();
  ChooseObjOnToPlayPutMap::deleWhenCancel.Clear();
  LanguageControl::deleWhenChangeChanguage.Clear();
  Sub_UISelectBeginPlay::deleWhenAppear.Clear();
  CheckLisEnemy::ResetLisEnemyOn();
  SeleceMap::MapToSelect::deleOffSprPlayMapBranch.Clear();
  Enemy_Move_Parent::lisPosDelay.clear();
}

}  // namespace game
