#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game::SeleceObjBeginGame {

using LevelMarks = std::vector<engine::Handle<engine::SpriteRenderer>>;

// The level marks of a scene: a row of renderers shows level + 1 marks on.
class DisplayLevelCannon : public engine::Behaviour {
 public:
  static engine::Handle<DisplayLevelCannon> instan;
  // [0] mark off, [1] mark on.
  std::vector<std::shared_ptr<const engine::Sprite>> arr_SprLevel;

  void Awake() override;
  void OnDestroy() override;

  // Nothing when no instance is registered.
  static void ShowLevelStatic(int _level, const LevelMarks& _arr_sr);
  static void SetColorSrLevel(const LevelMarks& _arr_sr, const engine::Color& _color);
  // Right after a permanent upgrade the marks change 1.2 s later, otherwise at once.
  void ShowLevel(int level, const LevelMarks& marks);

  static constexpr float kDelayAfterUpgrade = 1.2f;

 private:
  void Apply(int level, const LevelMarks& marks) const;
  engine::Routine ShowAfter(float delay, int level, LevelMarks marks);
};

}  // namespace game::SeleceObjBeginGame
