/*
 * Loads arbitrary text as a map template, builds the map under a fresh root object and steps one
 * frame. Text that Load refuses ends the run at once, so the battle is reached only with a
 * template that has loaded.
 */
#include "FuzzWorld.h"
#include "engine/core/GameObject.h"
#include "game/battlefield/map/MapTemplate.h"

// A map template file, read as the game reads "map/MapNormal/Map2", then built.
int MapTemplateFuzz(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  {
    fuzz::World world;
    fuzz::ScratchAssets assets({{"map/MapNormal/Map2.json", text}}, false);
    std::shared_ptr<const game::MapTemplate> map = game::MapTemplate::Load("map/MapNormal/Map2");
    if (!map) return 0;
    engine::GameObject* root = engine::GameObject::Create("Map2");
    game::MapTemplate::Build(*map, *root);
    world.Engine().Step(engine::Engine::kFrameSeconds);
  }
  if (fuzz::PlayAccepted()) {
    fuzz::World battle;
    fuzz::ScratchAssets assets({{"map/MapNormal/Map2.json", text}}, true);
    fuzz::PlayTenSeconds(battle, "map template");
  }
  return 0;
}
