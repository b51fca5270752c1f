#include "game/battlefield/walls/WallNotGunOver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void WallNotGunOver::Start() {
  if (srWall) srWall->SetEnabled(false);
}

void WallNotGunOver::OnWall() {
  if (!srWall || srWall->Enabled()) return;
  srWall->SetEnabled(true);
  // Game time, so a flash caught by a pause stays up until play resumes.
  Invoke("OffWallIE", 2.0f * engine::Time::DeltaTime(), [this] { OffWallIE(); });
}

void WallNotGunOver::OffWallIE() {
  if (srWall) srWall->SetEnabled(false);
}

void WallLockCannon::OnThis() { gameObject->SetActive(true); }

}  // namespace game
