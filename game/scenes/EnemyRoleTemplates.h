#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace game {
class Enemy_Appear_Parent;
class Enemy_Die_Parent;
class Enemy_Move_Parent;
}  // namespace game

// The enemy weapons, accessories and carrier roles an editor would add to the enemy
// templates, with the values set on them, and the enemy turret's own template.
namespace game::EnemyRoleTemplates {

// The enemy turret: pedestal, turning gun with its beam, health bar and burn flame.
inline const std::string kTurretPath = "Enemy/Turret/EnemyCannon";
// The enemy id whose stats the turret takes.
inline constexpr int kTurretId = 1128;

// Adds the roles of the kind (gun, shield, healer, spawner, carrier, boat) to a built
// enemy of the given body size; kinds without any are left as they are.
void AddRoles(engine::GameObject& root, int id, engine::Vector2 body, int order);

// The kind's appearance, death handler and walker: its own where it has one, else the
// standard appearance, the standard (or bomb) death and the walker of its terrain
// (0 land, 1 sea, else fly).
Enemy_Appear_Parent* AddAppear(engine::GameObject& root, int id);
Enemy_Die_Parent* AddDie(engine::GameObject& root, int id, bool bombDie);
Enemy_Move_Parent* AddMove(engine::GameObject& root, int id, int terrain);

// The burning effect's role on the pooled fire effect.
void AddBurnRole(engine::GameObject& root);

void RegisterTurretTemplate();

// The battle scene's carrier and boat spawners with their carrier and boat kinds.
void BuildCarrierSpawners();

}  // namespace game::EnemyRoleTemplates
