/*
 * Multiplies the 16:9 size by the screen's ratio once, so 5 becomes 3.75 at 4:3; without a camera
 * it logs and leaves.
 */
#include "game/presentation/screen/SizeCamFlowRateScreen.h"

#include "engine/core/Log.h"
#include "game/presentation/screen/RateScreen.h"

namespace game {

void SizeCamFlowRateScreen::Start() {
  if (!cam) {
    engine::Log::Warning("SizeCamFlowRateScreen " + Name() + ": no camera to size");
    return;
  }
  cam->SetOrthographicSize(sizeCamDefault * RateScreen::Rate(widthDefault, heightDefault));
}

}  // namespace game
