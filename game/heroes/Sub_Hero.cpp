#include "game/heroes/Sub_Hero.h"

namespace game {

engine::Handle<Sub_Hero> Sub_Hero::instan;
bool Sub_Hero::isActionSkillHero = false;

void Sub_Hero::Awake() {
  if (!instan) instan = this;
}

void Sub_Hero::OnDestroy() {
  if (instan.Get() == this) {
    instan.Reset();
    isActionSkillHero = false;
  }
}

}  // namespace game
