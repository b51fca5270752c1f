/*
 * Registers itself as the shared holder only while the handle is empty.
 */
#include "game/foundation/sound/GetAudioClip.h"

namespace game {

engine::Handle<GetAudioClip> GetAudioClip::instan;

void GetAudioClip::Awake() {
  if (!instan) instan = this;
}

}  // namespace game
