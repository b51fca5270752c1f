/*
 * Builds a complete little battle for placing tests and drives it through simulated pointer input.
 * A press reaches the click router, which fires the Event_Button of a slot; that calls
 * ObjBtnChoosed on the placing, which then moves a ghost and on release creates an object from a
 * test template. Each created object enters itself in a static list, from which PlacedCount tells
 * what was placed. Much of the state involved is static, so SetUp resets it before building
 * anything, and the placing must exist before the slots that bind to it.
 */
#pragma once

#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/codecs/Json.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Btn_X2Speed.h"
#include "game/battle/ChooseObjOnToPlayPutMap.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/input/CheckClickDownBtnWhenPlayGame.h"
#include "game/battle/interfaces/IAppear.h"
#include "game/battle/interfaces/IGetIndexToGetData.h"
#include "game/battle/loadout/ObjButtonOnToPlay.h"
#include "game/battle/loadout/Sub_OnToPlay.h"
#include "game/battle/placing/CreatObjBase.h"
#include "game/battle/placing/ObjPools.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/battlefield/map/MapTemplate.h"
#include "game/battlefield/spots/Control_LandPutCannon.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/buttons/Event_Button.h"

// An object placed from a test template, with its data index.
class PlacedThing : public engine::Behaviour, public game::IGetIndexToGetData, public game::IAppear {
 public:
  int index = 0;
  int appears = 0;
  // Shared by all tests in the run, hence the clear in SetUp. It holds handles rather than
  // pointers, so an entry whose object is gone reads as null.
  static inline std::vector<engine::Handle<PlacedThing>> all;
  // Registers at creation, when the index may still be 0; the template sets it right afterwards
  // and PlacedCount reads it later.
  void Awake() override { all.emplace_back(this); }
  int GetIndexToGetData() override { return index; }
  void Appear(engine::Vector3) override { ++appears; }
};

// A battle view of 17.8 x 10 units, two build spots at (2, 0) and (5, 0), a tower slot
// holding kind 1 and an item slot holding item 1 at the bottom, their ghosts and the
// placing, with the battle's click router pressing the slot buttons.
class PlacingWorld : public GameWorld {
 protected:
  // The two spots lie three units apart, so a ghost near one is well away from the other. The lane
  // at y = 3 keeps clear of both spots and of the drop points used in the tests.
  static constexpr const char* kMap = R"({"nameMap": "Spots",
    "roads": {"lanes": [{"kind": "land", "points": [[-8, 3], [8, 3]]}]},
    "spots": {"normal": [[2, 0], [5, 0]], "veryHard": []},
    "putCannon": []})";

  void SetUp() override {
    GameWorld::SetUp();
    PlacedThing::all.clear();
    engine::Screen::Reset();
    game::Btn_X2Speed::ResetStatics();
    // The singletons, flags and delegates below outlive a single test. A leftover isPuttingObj
    // would look like a choice still open, and a leftover delegate would call into a test that has
    // ended.
    game::Control_LandPutCannon::instan.Reset();
    game::Sub_CreatNewObj::isPuttingObj = false;
    game::ChooseObjOnToPlayPutMap::deleWhenCancel.Clear();
    game::ChooseObjOnToPlayPutMap::deleWhenMoveMouse.Clear();
    engine::Time::SetTimeScale(1.0f);
    for (int index : {1, 4})
      engine::Engine::RegisterTemplate("Test/Tower" + std::to_string(index), [index](engine::GameObject& g) {
        g.AddComponent<PlacedThing>()->index = index;
      });
    engine::Engine::RegisterTemplate("Test/Item1",
                                     [](engine::GameObject& g) { g.AddComponent<PlacedThing>()->index = 1; });

    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform->SetPosition({0, 0, -10});
    cam = camObj->AddComponent<engine::Camera>();
    // Half the height of the view: 5 gives 10 units from bottom to top, which keeps the slots at y
    // = -4 on screen.
    cam->SetOrthographicSize(5.0f);
    auto* router = engine::GameObject::Create("Router")->AddComponent<game::CheckClickDownBtnWhenPlayGame>();
    router->camMain = cam;

    auto value = engine::Json::Parse(kMap);
    auto map = game::MapTemplate::FromJson(value.value_or(engine::JsonValue()), nullptr);
    // The parsed map is copied into the lambda, so the template does not depend on the local
    // variable that held it.
    engine::Engine::RegisterTemplate("test/PlacingMap",
                                     [m = *map](engine::GameObject& root) { game::MapTemplate::Build(m, root); });
    engine::Engine::Instantiate("test/PlacingMap");

    engine::GameObject::Create("ControlGamePlay")->AddComponent<game::ControlGamePlay>();
    engine::GameObject::Create("ObjCannonManager")->AddComponent<game::ObjCannonManager>();
    engine::GameObject::Create("ObjItemManager")->AddComponent<game::ObjItemManager>();

    placing = engine::GameObject::Create("ChooseObjOnToPlayPutMap")->AddComponent<game::ChooseObjOnToPlayPutMap>();
    placing->cameraMain = cam;
    // One camera serves as both the battle and the interface camera, so a world position means the
    // same point for slots and for spots.
    placing->cameraUI = cam;
    engine::GameObject* ranger = engine::GameObject::Create("Ranger");
    placing->srRanger = ranger->AddComponent<engine::SpriteRenderer>();
    ranger->SetActive(false);
    for (int i = 0; i < 5; ++i) {
      engine::GameObject* h = engine::GameObject::Create("Highlight" + std::to_string(i));
      h->SetActive(false);
      placing->arr_traEfxObjChoosed[static_cast<size_t>(i)] = h;
    }
    // The list is indexed by kind minus one: kind 1 sits at 0 and kind 4 at 3, with empty handles
    // keeping the places of kinds 2 and 3.
    placing->lisCannonMoveFlowHand = {Ghost<game::CreatObjBase>("GhostCannon1", "Test/Tower1", 1),
                                      engine::Handle<engine::GameObject>(), engine::Handle<engine::GameObject>(),
                                      Ghost<game::CreatObjBase>("GhostCannon4", "Test/Tower4", 4)};
    placing->lisItemMoveFlowHand = {Ghost<game::CreatObjItem>("GhostItem1", "Test/Item1", 1)};

    engine::GameObject* bar = engine::GameObject::Create("Bar");
    towerSlot = Slot<game::SeleceObjBeginGame::ObjButtonOnToPlayCannon>(bar, game::kNameBtnOnToPlayCannon, {-6, -4, 0});
    // A bar of its own makes the item slot the first child of its parent, as the tower slot is of
    // the other bar.
    itemBar = engine::GameObject::Create("ItemBar");
    itemSlot = Slot<game::SeleceObjBeginGame::ObjButtonOnToPlayItem>(itemBar, game::kNameBtnOnToPlayItem, {6, -4, 0});
    Frames(2);
    // Set after the two frames, so that these values stand over whatever the slots wrote to
    // indexThis while starting.
    towerSlot->GetComponent<game::Sub_OnToPlay>()->indexThis = 1;
    itemSlot->GetComponent<game::Sub_OnToPlay>()->indexThis = 1;
    itemSlot->GetComponent<game::SeleceObjBeginGame::ObjButtonOnToPlayItem>()->SetIndexItem(1);
    // A known amount to start from; tests that need a refused price lower it themselves.
    game::Data_MoneyGame::SetMoney(1000);
  }
  void TearDown() override {
    // Undoes a slowed battle or an open choice before the base class takes the world down, in case
    // a test ended halfway through a drag.
    engine::Time::SetTimeScale(1.0f);
    game::Sub_CreatNewObj::isPuttingObj = false;
    GameWorld::TearDown();
  }

  // Makes the inactive object that follows the finger. The prefab name says what a drop creates,
  // and the index says which kind it is.
  template <class Creator>
  engine::Handle<engine::GameObject> Ghost(const std::string& name, const std::string& prefab, int index) {
    engine::GameObject* g = engine::GameObject::Create(name);
    auto* sr = g->AddComponent<engine::SpriteRenderer>();
    auto* c = g->AddComponent<Creator>();
    c->objPrefab = prefab;
    c->indexPrefab = index;
    c->sr = sr;
    // The branch is dropped at compile time for other creators, which therefore need no indexItem
    // member.
    if constexpr (std::is_same_v<Creator, game::CreatObjItem>) c->indexItem = index;
    g->SetActive(false);
    return engine::Handle<engine::GameObject>(g);
  }

  // The collider gives the press something to hit: 1.2 units square around the given position. The
  // slot gets no text labels, so tests here also cover slots whose label is null.
  template <class SlotT>
  engine::GameObject* Slot(engine::GameObject* bar, const std::string& name, engine::Vector3 at) {
    engine::GameObject* s = engine::GameObject::Create(name);
    s->transform->SetParent(bar->transform, false);
    s->transform->SetPosition(at);
    s->AddComponent<engine::BoxCollider2D>()->SetSize({1.2f, 1.2f});
    s->AddComponent<game::Sub_OnToPlay>();
    s->AddComponent<SlotT>();
    auto* button = s->AddComponent<game::Event_Button>();
    button->isOnSound = false;
    engine::Handle<engine::GameObject> self(s);
    // The callback holds a handle and looks the object up when the button fires. It binds to
    // placing, so that must be set before the first slot is made.
    button->myEvent.Add(placing, [self](game::ChooseObjOnToPlayPutMap& p) { p.ObjBtnChoosed(self.Get()); });
    return s;
  }

  // Turns a world position into the screen point that the pointer script takes; depth is dropped.
  engine::Vector2 Screen(engine::Vector3 world) const {
    const engine::Vector3 p = cam->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // Queues the event and runs a frame so that the battle sees it. Without the frame, a following
  // move or release would land in the same frame as the press.
  void Press(engine::Vector3 at) {
    in.PointerDown(Screen(at));
    Frames(1);
  }
  void MoveTo(engine::Vector3 at, int frames = 1) {
    in.PointerMove(Screen(at));
    Frames(frames);
  }
  void Release(engine::Vector3 at) {
    in.PointerUp(Screen(at));
    Frames(1);
  }
  // Press on the slot, drag through a midpoint to the target and hold a frame there.
  void DragTo(engine::GameObject* slot, engine::Vector3 to) {
    // The finger stays down afterwards, so the caller inspects the drag and then calls Release.
    // From the tower slot at (-6, -4) to (2, 0) the midpoint is (-2, -2), which makes the pointer
    // leave the button before it arrives.
    Press(slot->transform->Position());
    MoveTo({(slot->transform->Position().x + to.x) * 0.5f, (slot->transform->Position().y + to.y) * 0.5f, 0});
    MoveTo(to);
  }
  int PlacedCount(int index) const {
    int n = 0;
    // Skips objects that are gone and those switched off, so only active ones of the given index
    // count. Towers and items share the index space: index 1 matches either.
    for (const auto& h : PlacedThing::all)
      if (const PlacedThing* p = h.Get()) n += p->index == index && p->gameObject->ActiveSelf() ? 1 : 0;
    return n;
  }

  engine::InputScript in;
  engine::Camera* cam = nullptr;
  game::ChooseObjOnToPlayPutMap* placing = nullptr;
  engine::GameObject* towerSlot = nullptr;
  engine::GameObject* itemBar = nullptr;
  engine::GameObject* itemSlot = nullptr;
};
