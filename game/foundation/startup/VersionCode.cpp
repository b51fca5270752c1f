/*
 * Writes the version into the object's TextMesh on Start; without that component nothing happens.
 */
#include "game/foundation/startup/VersionCode.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"

namespace game {

void VersionCode::Start() {
  if (auto* text = GetComponent<engine::TextMesh>()) text->SetText("Version " + engine::Application::Version());
}

}  // namespace game
