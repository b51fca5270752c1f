#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

enum class TypeBtn { CanClick = 0, CanNotClick = 1 };

struct SpriteClickBtn {
  std::shared_ptr<const engine::Sprite> sprCanClick;
  std::shared_ptr<const engine::Sprite> sprCanNotClick;
};

// A two-sprite button whose collider is switched with its look; the battle's pause and
// double-speed buttons build on it.
class ChangeSpriteBtn : public engine::Behaviour {
 public:
  SpriteClickBtn sprBtnThis;
  // Looked up on the same object at first use when not set.
  engine::Handle<engine::SpriteRenderer> srThis;
  engine::Handle<engine::BoxCollider2D> box2DThis;
  engine::RoutineHandle corOffOnSpriteAuto, corOffOnBoxAuto, corSpriteBoxOffOnAuto;

  void SetSpriteThis(TypeBtn typeBtn);
  void SetBoxThis(TypeBtn typeBtn);
  void SetSpriteAndBoxThis(TypeBtn typeBtn);
  void SetSpriteAndBoxThis(TypeBtn typeSpr, TypeBtn typeBox);

  // By the parity of a click counter: even can click, odd cannot.
  void SetSpriteThis(int indexClick);
  void SetBoxThis(int indexClick);
  void SetSpriteAndBoxThis(int indexClick);
  void SetSpriteAndBoxThis(int indexClickSpr, int indexClickBox);

  // Can-not-click for 0.1 s of game time, then can click again.
  void SetSpriteThisOffOnAuto();
  void SetBoxThisOffOnAuto();
  void SetSpriteAndBoxOffOnAuto();

 private:
  static TypeBtn ByParity(int indexClick) { return indexClick % 2 == 0 ? TypeBtn::CanClick : TypeBtn::CanNotClick; }
  engine::SpriteRenderer* Renderer();
  engine::BoxCollider2D* Box();
  engine::Routine OffOnAuto(bool sprite, bool box);
};

}  // namespace game
