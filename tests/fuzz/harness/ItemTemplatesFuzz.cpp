/*
 * Feeds arbitrary text to the item template reader in place of its asset and checks what comes
 * out. The first pass registers the templates, builds an item for each listed id and runs
 * CheckItem over its components, which passes their numbers to Figures. The second pass, taken
 * when PlayAccepted allows it, plays a scripted battle on the same text and checks which items
 * were used. Each pass has its own World and ScratchAssets, scoped so that the first pair is
 * destroyed before the second is made.
 */
#include <algorithm>
#include <initializer_list>

#include "FuzzWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/heroes/items/Item2.h"
#include "game/heroes/items/Item4.h"
#include "game/heroes/items/Item7.h"
#include "game/heroes/items/Item8.h"
#include "game/heroes/items/ItemBoomFree.h"
#include "game/heroes/items/MinusHeartEnemy.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/scenes/ItemTemplates.h"

namespace {

// A figure an item finishes with: a size, speed, scale or time from 0 to 1000.
void Figures(std::initializer_list<float> figures, const char* what) {
  // Both comparisons are false for NaN, so a NaN figure fails the check just as -1 or 1000.5 does,
  // while 0 and 1000 pass.
  for (float f : figures) fuzz::Check(f >= 0.0f && f <= 1000.0f, what);
}

// The figures the templates set on a built item.
void CheckItem(const engine::GameObject& item) {
  // A component type that the item lacks leaves its loop with nothing to do, so this one function
  // serves every kind of item.
  for (auto* c : item.GetComponentsInChildren<engine::CircleCollider2D>(true))
    Figures({c->Radius()}, "item templates: a contact radius");
  for (auto* r : item.GetComponentsInChildren<game::Item2>(true))
    Figures({r->radiusMax, r->disStep, r->timeWaitStep, r->radiusDefault}, "item templates: the ring");
  for (auto* m : item.GetComponentsInChildren<game::MoveObjToPos>(true))
    Figures({m->speedMove}, "item templates: a slide or a falling bomb");
  for (auto* b : item.GetComponentsInChildren<game::Item4>(true))
    Figures({b->speedMove, b->distanceToAttack, b->timeToAppearOneBullet, b->scaleBulletStart, b->scaleBulletEnd,
             b->scaleBulletSpeed},
            "item templates: the bombers");
  for (auto* w : item.GetComponentsInChildren<game::Item7>(true))
    Figures({w->speedMove, w->speedRotate, w->timeWaitForNextGun, w->timeReadyAnimation}, "item templates: the wheel");
  for (auto* g : item.GetComponentsInChildren<game::Item8>(true)) Figures({g->timeLoad}, "item templates: the strike");
  for (auto* a : item.GetComponentsInChildren<game::Item8AnimationCallBack>(true))
    Figures({a->timeVibrate, a->timeFinish}, "item templates: the strike");
  for (auto* f : item.GetComponentsInChildren<game::ItemBoomFree>(true))
    Figures({f->timePrepareAttack, f->timeAttack}, "item templates: the free bomb");
  for (auto* z : item.GetComponentsInChildren<game::MinusHeartEnemy>(true))
    Figures({z->timeAppear}, "item templates: a blast zone");
}

}  // namespace

// The battle item values "items/ItemTemplates", read as the game registers its item
// templates, and every item and the tutorial hand built from them; with play, a battle of
// map 1 in which every item is put down or dropped where the road runs.
int ItemTemplatesFuzz(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  {
    fuzz::World world;
    fuzz::ScratchAssets assets({{"items/ItemTemplates.json", text}}, false);
    game::ItemTemplates::RegisterItemTemplates();
    const int charges = game::ItemTemplates::NumberMaxBoomFree();
    fuzz::Check(charges >= 1 && charges <= 99, "item templates: the free bomb's charges");
    for (int id : game::ItemTemplates::Ids()) {
      engine::GameObject* item = engine::Engine::Instantiate(game::ItemTemplates::PathOf(id));
      fuzz::Check(item != nullptr, "item templates: an item is not built");
      // The null test is repeated so that a missing item is never dereferenced, even if Check
      // returns after a failure.
      if (item) CheckItem(*item);
    }
    engine::Engine::Instantiate(game::ItemTemplates::kPathHand);
    world.Engine().Step(engine::Engine::kFrameSeconds);
  }
  if (fuzz::PlayAccepted()) {
    fuzz::World battle;
    fuzz::ScratchAssets assets({{"items/ItemTemplates.json", text}}, true);
    game::BattleDriver::BattleSetup setup(1, 1, 3);
    for (int kind = 1; kind <= 10; ++kind) setup.towerLevels[kind] = 0;
    setup.itemSlots = {3, 4, 5};
    // Each id looked for below has its own item step in this script: 6, 7 and 8 at time 0, then 1
    // to 5 at times 2 to 6. Removing a step here means removing its id from that list too.
    std::unique_ptr<game::BattleDriver::Battle> played =
        fuzz::PlayBattle(battle, "item templates", setup,
                         "at 0 build 1 on 0\nat 0 item 6 on 4\nat 0 item 7 on 6\nat 0 item 8 on 8\n"
                         "at 1 wave every 6\nat 2 item 1 at -3.5 0\nat 3 item 2 at 0 -3\nat 4 item 3 at 0 0\n"
                         "at 5 item 4 at 3 -1\nat 6 item 5 at 0 0\nat 6 fire 6\nat 7 fire 8\n",
                         12.0);
    // Without a battle there is no record of used items, so the usage check is skipped.
    if (played) {
      const std::vector<int>& used = played->ItemsUsed();
      for (int id : {1, 2, 3, 4, 5, 6, 7, 8})
        fuzz::Check(std::find(used.begin(), used.end(), id) != used.end(), "item templates: an item was not used");
    }
  }
  return 0;
}
