#pragma once

#include <string>

#include "engine/core/GameObject.h"

// The map bosses an editor would place in their maps' battle scenes, and the rocket and
// laser boss among the enemy kinds, with placeholder pictures.
namespace game::BossTemplates {

inline const std::string kBossMap30Path = "Boss/Map30/EnemyBossMap30";
inline const std::string kBossMap54Path = "Boss/Map54/EnemyBoss54";
inline const std::string kBullet54Path = "Boss/Map54/Bullet_Boss54_CheckTarget";
inline const std::string kBullet54Tag = "BulletBoss54";
// The enemy ids of the map-30 boss's body and of the rocket and laser boss's parts.
inline constexpr int kBossMap30Id = 1129;
inline constexpr int kLazerRoketId = 3310;
inline constexpr int kLazerRoketPartId = 338;

// Registers the map bosses and the seeking bullet, and makes kind 3310 the rocket and
// laser boss with its two parts; call after the enemy templates.
void RegisterBossTemplates();
// Places the fixed boss of a map in the scene being built; none for a map without one.
engine::GameObject* PlaceMapBoss(int map);

}  // namespace game::BossTemplates
