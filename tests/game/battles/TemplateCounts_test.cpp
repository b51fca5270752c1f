/*
 * Loads a battle, then builds one instance of each enemy role, tower kind and hero from its
 * template path, walks its transform tree and prints the object and component totals. The path
 * lists come from the template classes, so a newly listed enemy or tower is counted without a
 * change here, while the heroes are a fixed range of 1 to 6.
 */
#include <iostream>
#include <string>
#include <vector>

#include "ShippedBattle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/HeroTemplates.h"
#include "game/scenes/TowerTemplates.h"

namespace {

struct Counts {
  int objects = 0;
  int components = 0;
};

// Counts the object itself, then adds each child's subtree. A root with 3 components and two leaf
// children with 1 and 2 gives 3 objects and 6 components. The pointer must not be null.
Counts CountTree(const engine::GameObject* obj) {
  Counts c{1, static_cast<int>(obj->Components().size())};
  for (const engine::Transform* child : obj->transform->Children()) {
    const Counts below = CountTree(child->gameObject);
    c.objects += below.objects;
    c.components += below.components;
  }
  return c;
}

class TemplateCountsTest : public ShippedBattle {};

// What one of each kind costs the battle in objects and components, as a battle makes it:
// printed for the benchmark notes, and each kind is built whole.
TEST_F(TemplateCountsTest, PrintsObjectsAndComponentsPerKind) {
  std::string fault;
  ASSERT_TRUE(Driver().Load(OwnedSetup(1, 1, 3), &fault)) << fault;
  std::vector<std::pair<std::string, std::string>> kinds;
  for (const auto& role : game::EnemyTemplates::Roles())
    kinds.emplace_back("enemy " + std::to_string(role.id), game::EnemyTemplates::PathOf(role.id));
  for (int kind : game::TowerTemplates::Kinds())
    kinds.emplace_back("tower " + std::to_string(kind), game::TowerTemplates::PathOf(kind));
  for (int hero = 1; hero <= 6; ++hero)
    kinds.emplace_back("hero " + std::to_string(hero), game::HeroTemplates::PathOf(hero));
  for (const auto& [label, path] : kinds) {
    engine::GameObject* obj = engine::Engine::Instantiate(path, engine::Vector3(0, -40, 0));
    // A template that fails to build ends the whole test, since the count below dereferences the
    // object.
    ASSERT_NE(obj, nullptr) << label << " (" << path << ")";
    const Counts c = CountTree(obj);
    std::cout << label << " " << path << ": " << c.objects << " objects, " << c.components << " components\n";
    EXPECT_GE(c.components, c.objects) << label;  // a transform each at least
    engine::Engine::Destroy(obj);
  }
}

}  // namespace
