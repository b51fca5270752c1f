#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/text/TextInObj.h"

namespace game::Cannon {

// The colours and level pictures set on the panel's template.
struct Cannon_UI_Data {
  engine::Color colorTargetCanChoose{1, 1, 1, 1};
  engine::Color colorTargetNotChoose{0.55f, 0.55f, 0.55f, 1};
  engine::Color colorTexDamageHellFire{1, 0.45f, 0.15f, 1};
  engine::Color colorTexNormal{1, 1, 1, 1};
  engine::Color colorTexUplevelDark{0.4f, 0.4f, 0.4f, 1};
  // By in-battle level 0..4 and by permanent level.
  std::vector<std::shared_ptr<const engine::Sprite>> spr_LevelNormal;
  std::vector<std::shared_ptr<const engine::Sprite>> spr_LevelPro;
};

// The panel's parts set on its template. A button label carries a box collider: the button
// reacts only while it is enabled.
struct Cannon_UI_ObjComponent {
  engine::Handle<TextInObj> tex_Name, tex_Sell, tex_ChangePosition, tex_FixHeart, tex_UpLevel, tex_Damage, tex_Speed,
      tex_Ranger, tex_DamageUp, tex_SpeedUp, tex_RangerUp, tex_HellFire, tex_XDamage, tex_TargetNeargest,
      tex_TargetNearExitMost, tex_TargetWeakest, tex_TargetStrongest;
  engine::Handle<engine::SpriteRenderer> sr_LevelProCannon, sr_LevelNormal;
  engine::Handle<engine::GameObject> objBtnAutoHellfireOn, objBtnAutoHellfireOff;
  engine::Handle<engine::Transform> tra_TimeHoldHellFire, tra_TimeUplevel, tra_ScaleHeart;
  engine::Handle<engine::GameObject> objLandParent, objFlyParent, objSeaParent;
  // The faces' box colliders.
  engine::Handle<engine::Collider2D> objLandOn, objFlyOn, objSeaOn, objLandOff, objFlyOff, objSeaOff;
  engine::Handle<engine::GameObject> objBtnCancelPos;
};

}  // namespace game::Cannon
