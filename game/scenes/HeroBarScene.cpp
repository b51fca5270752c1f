#include "game/scenes/HeroBarScene.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/ChooseObjOnToPlayPutMap.h"
#include "game/heroes/buttons/BtnHeroControl.h"
#include "game/heroes/buttons/BtnHeroOnToPlay.h"
#include "game/heroes/data/Sub_DataHero.h"
#include "game/heroes/entry/HeroAppear.h"
#include "game/heroes/movement/ChooseHero.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/scenes/SceneKit.h"

namespace game::HeroBarScene {

using engine::Color;
using engine::GameObject;
using namespace SceneKit;

namespace {

constexpr float kBarY = -4.25f;
constexpr float kButtonX = 7.45f;
constexpr float kSize = 1.25f;

}  // namespace

void BuildHeroBar(ChooseObjOnToPlayPutMap* placing) {
  // The pointer drawn from the finger to the hero while a move is dragged.
  GameObject* pointer = GameObject::Create("HeroCheckPosMouse");
  GameObject* barObj = Child(pointer, "Bar");
  engine::SpriteRenderer* bar = Box(barObj, "Look", {0, 0, 0}, {1.0f, 0.06f}, {1, 1, 1, 0.7f}, kOrderScene + 26);
  auto* check = pointer->AddComponent<HeroCheckPosMouse>();
  check->traScale = barObj->transform;
  check->srBar = bar;

  GameObject* button = GameObject::Create("BtnHeroMove");
  button->transform->SetPosition({kButtonX, kBarY, -1});
  Box(button, "Frame", {0, 0, 0.1f}, {kSize, kSize}, {0.1f, 0.12f, 0.18f, 0.92f}, kOrderScene + 20);
  engine::SpriteRenderer* portrait = GameArt::Wear(
      Box(button, "Portrait", {0, 0.08f, 0}, {kSize * 0.7f, kSize * 0.7f}, {0.8f, 0.3f, 0.3f, 1}, kOrderScene + 21),
      GameArt::HeroPart(Sub_DataHero::GetIndexHeroUse(), "Portrait"));
  TextInObj* level =
      Label(button, "Level", {-0.4f, -0.26f, -0.1f}, 0.26f, "", kOrderScene + 23, {0.98f, 0.85f, 0.3f, 1});
  GameObject* heart = Child(button, "HeartBar");
  heart->transform->SetLocalPosition({-kSize * 0.4f, -0.52f, -0.1f});
  Box(heart, "Fill", {kSize * 0.4f, 0, 0}, {kSize * 0.8f, 0.08f}, {0.2f, 0.85f, 0.25f, 1}, kOrderScene + 23);
  button->AddComponent<engine::BoxCollider2D>()->SetSize({kSize, kSize});
  button->AddComponent<ChooseHero>();
  button->AddComponent<BtnHeroOnToPlay>()->typeBtn = TypeBtnHero::normal;
  auto* tap = button->AddComponent<Event_Button>();
  tap->isOnSound = false;
  tap->typeClick = TypeClick::ClickDown;
  engine::Handle<GameObject> self(button);
  tap->myEvent.Add(placing, [self](ChooseObjOnToPlayPutMap& p) { p.ObjBtnChoosed(self.Get()); });
  KeepToSide(button);
  // The move button's highlight while a hero move is out rides on the button, not on the map.
  if (GameObject* glow = placing ? placing->arr_traEfxObjChoosed[2].Get() : nullptr) {
    glow->transform->SetParent(button->transform, false);
    glow->transform->SetLocalPosition({0, 0, 0.2f});
  }

  // The move button's cover while the hero is away.
  GameObject* cover = Child(button, "LoadHero", false);
  Box(cover, "Look", {0, 0, -0.2f}, {kSize, kSize}, {0, 0, 0, 0.6f}, kOrderScene + 24);
  auto* load = cover->AddComponent<LoadToBtnCanUse>();
  load->texPercentLoad = Label(cover, "Percent", {0, 0, -0.3f}, 0.3f, "", kOrderScene + 25);

  // The hero comes in before the buttons start: they read its full heart.
  auto* call = GameObject::Create("CallHeroAppear")->AddComponent<CallHeroAppear>();
  call->srIconHero = portrait;
  call->texLevel = level;
  auto* control = GameObject::Create("BtnHeroControl")->AddComponent<BtnHeroControl>();
  control->loadBtnNormalScript = load;
  control->traHeartHero = heart->transform;
  control->scaleDefault = 1.0f;
}

}  // namespace game::HeroBarScene
