#pragma once

#include <string>
#include <vector>

#include "engine/sound/AudioClip.h"

// Resource paths of the game's sound clips ("Sound/Tower/Gun4"), made by tools/make_sounds.py.
// Templates and scenes load them with engine::AudioClip::Load.
namespace game::GameClips {

// The sound family of an enemy kind; kinds of one family share their clips.
enum class EnemyFamily { Soldier, Vehicle, Tank, Walker, Bomb, BossLand, Boat, BossSea, Plane, Airship, BossFly };

// "Sound/" + the clip's name under the sound folder ("Ui/Click").
std::string Path(const std::string& name);

// The shot of a tower kind (1 to 10, 106); empty for an index of no kind.
std::string TowerGun(int kind);
// The looping beam of the laser kinds; empty for the other kinds.
std::string TowerGunLoop(int kind);

// Soldier for an id of no kind, after one log line.
EnemyFamily FamilyOf(int enemyId);
std::string EnemyAppear(int enemyId);
std::string EnemyDie(int enemyId);

// The music tracks of a scene ("StartGame", "ChooseMap", "PlayGame"); empty for others.
std::vector<std::string> SceneMusic(const std::string& scene);
// Map 1's tracks: the intro played while the first-play story runs, then the battle tracks.
std::vector<std::string> Map1Intro();
std::vector<std::string> Map1Battle();
std::string MusicVictory();
std::string MusicDefeat();

// Every clip path above plus the interface, board and tower panel clips, the slow bomb's
// blast ("Tower/BombExplose"), the enemy weapons ("Enemy/GunMachine", "Enemy/GunRocket",
// "Enemy/RocketBlast", the looping "Enemy/GunLaserLoop", "Enemy/BossAttack"), the battle
// items ("Item/BomberPass" and "Item/BombBlast" for the bombers, "Item/WheelRoll" and
// "Item/WheelStrike", "Item/StormCall" and "Item/StormStrike", the free bomb's
// "Item/BombFuse", "Item/MineBlast", "Item/FreezeBurst", "Item/HellfireArea") and the entry
// arrows ("DirectionEnemy/EnemyComing" as a wave is shown, "DirectionEnemy/CallEnemy" as it
// is called).
const std::vector<std::string>& All();

// The path of a clip by its own name, the last part of its path ("Music_PlayGame_1", "Click"),
// letter case ignored; empty when no clip has the name.
std::string ByName(const std::string& name);

// Loads the clips of the paths, in order.
std::vector<engine::AudioClipPtr> Load(const std::vector<std::string>& paths);

}  // namespace game::GameClips
