#pragma once

#include <string>
#include <vector>

#include "game/battlefield/TypeTerrain.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/presentation/effects/pool/TypeEfx.h"

// The 47 enemy templates an editor would hold: placeholder shapes with the role components
// and the values set on them, registered under "Enemy/Land", "Enemy/Sea" and "Enemy/Fly".
namespace game::EnemyTemplates {

// What an editor sets on one kind's template.
struct EnemyKindRole {
  int id;
  // What the kind is, in a few words (the enemy README lists them).
  const char* role;
  // Body width in world units.
  float size;
  // Explodes when it leaves play, hurting land and sea units within 1.
  bool bombDie;
  // The pooled death effect it names, and its size.
  TypeEfx deathEfx;
  float deathEfxSize;
  // Seconds a burn lasts after the last burning hit.
  float timeBurned;
  // Tower slows are ignored and the freezing kind sets the speed to 1.
  bool notMinusSpeed;
  // Shakes the camera when it leaves play.
  bool isViberate;
};

// The 47 kinds: land, then sea, then fly, each in kind-index order.
const std::vector<EnemyKindRole>& Roles();
// The role of an id, null for an id of no kind.
const EnemyKindRole* RoleOf(int id);

// "Enemy/Land/Kind01_Enemy111" and so on; empty for an id of no kind. Names sort in
// kind-index order within their folder.
std::string PathOf(int id);
// The template paths of the first terrain flag set (land, sea, then fly), in kind-index order.
std::vector<std::string> PathsOf(TypeTerrain terrain);

// The spawner's template lists: every terrain's paths in kind-index order.
LisPrefabEnemy PrefabLists();

// Registers every enemy template; the battle scene's spawner takes its template lists from
// PathsOf. Registering again replaces the builders.
void RegisterEnemyTemplates();

}  // namespace game::EnemyTemplates
