#include "game/scenes/Scenes.h"

#include "engine/core/Engine.h"

namespace game {

void RegisterScenes() {
  using engine::Engine;
  // The start-up scene hands over to the title scene; later work fills each scene.
  Engine::RegisterScene(kStartupScene, [] { engine::GameObject::Create("Startup"); });
  Engine::RegisterScene("StartGame", [] { engine::GameObject::Create("StartGame"); });
  Engine::RegisterScene("ChooseMap", [] { engine::GameObject::Create("ChooseMap"); });
  Engine::RegisterScene("PlayGame", [] { engine::GameObject::Create("PlayGame"); });
}

}  // namespace game
