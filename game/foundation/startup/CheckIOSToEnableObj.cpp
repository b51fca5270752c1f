/*
 * Switches both objects once at start, skipping a handle that is empty.
 */
#include "game/foundation/startup/CheckIOSToEnableObj.h"

namespace game {

void CheckIOSToEnableObj::Start() {
  if (objAndroid) objAndroid->SetActive(true);
  if (objIOS) objIOS->SetActive(false);
}

}  // namespace game
