#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The platform achievements. Ids are deployment settings; nothing is reported to a game
// service here.
class Sub_Achivement : public engine::Behaviour {
 public:
  static engine::Handle<Sub_Achivement> instan;

  // The first instance stays across scene loads; a later one destroys itself.
  void Awake() override;
  // Ignored on campaign map 1 at normal difficulty.
  static void UnlockAchivement(int index);
  // Whether an index has an achievement id.
  static bool HasAchivementId(int index);
};

}  // namespace game
