/*
 * Builds the objects shared by the game's scenes in code: camera, popups, buttons, sliders,
 * loading door, sound players and ad screen. Small makers (Child, Box, Label, Button) are stacked
 * into whole boards, whose buttons are then wired to the component that runs the board.
 * SceneBasics is the entry for a scene: it calls BuildPersistentServices first and then makes the
 * scene's own camera, click dispatcher, sounds, fade and music. Creation order matters throughout,
 * since the click dispatcher prefers the collider made first, while drawing order comes from the
 * kOrder constants. Flat sprites, the door's animation controller and the service instances are
 * shared across calls.
 */
#include "game/scenes/SceneKit.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/sound/AudioSource.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Slider.h"
#include "game/battle/Sub_BoardSetting.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/Btn_TabToPlay.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sceneflow/DarkNight.h"
#include "game/foundation/sceneflow/DoorLoading.h"
#include "game/foundation/sceneflow/Sub_BoardExitGame.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/sceneflow/Sub_Setting.h"
#include "game/foundation/sceneflow/WhenReLoadScene.h"
#include "game/foundation/sound/GetAudioClip.h"
#include "game/foundation/sound/PlaySoundBackGround.h"
#include "game/foundation/sound/SoundController.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/startup/CameraUI.h"
#include "game/online/Advertisements.h"
#include "game/online/BoardTestVideo.h"
#include "game/online/cross/CrossManager.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GameClips.h"
#include "game/presentation/buttons/CheckClickPobup.h"
#include "game/presentation/motion/RotateThisObj.h"
#include "game/presentation/screen/AnchorPoints.h"
#include "game/presentation/screen/RateScreen.h"
#include "game/presentation/text/FontControl.h"
#include "game/presentation/text/LanguageControl.h"
#include "game/presentation/text/Tex.h"

namespace game::SceneKit {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The three button colours below also serve as keys: ButtonFace compares a button's colour with
// them to choose its picture. ShopColours::kBlue, kRed and kGreen hold the same numbers, so shop
// buttons in those colours get the drawn faces too. Changing a number on one side alone would
// separate them.
const Color kPanel{0.13f, 0.16f, 0.24f, 1.0f};
const Color kPanelEdge{0.85f, 0.65f, 0.2f, 1.0f};
const Color kButton{0.2f, 0.45f, 0.75f, 1.0f};
const Color kButtonRed{0.7f, 0.25f, 0.2f, 1.0f};
const Color kButtonGreen{0.25f, 0.6f, 0.3f, 1.0f};
const Color kTrack{0.08f, 0.08f, 0.1f, 1.0f};

// Four pixels at four pixels per unit make a sprite exactly one world unit wide and high, with its
// pivot in the middle. Box relies on this: the scale it sets is then the size in world units.
std::shared_ptr<const engine::Sprite> MakeFlat(const Color& c) {
  auto tex = std::make_shared<engine::Texture>(4, 4);
  auto& px = tex->MutablePixels();
  // Clamps before the cast, because converting a float outside the byte's range is undefined in
  // C++. The added 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 0.2 gives 51.
  auto byte = [](float v) { return static_cast<uint8_t>(v <= 0.0f ? 0 : (v >= 1.0f ? 255 : v * 255.0f + 0.5f)); };
  // Steps one RGBA pixel at a time; the i + 3 bound keeps all four writes inside the buffer, even
  // if its size were no multiple of four.
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    px[i] = byte(c.r);
    px[i + 1] = byte(c.g);
    px[i + 2] = byte(c.b);
    px[i + 3] = byte(c.a);
  }
  tex->Apply();
  return engine::Sprite::Create(tex, 0, 0, 4, 4, {0.5f, 0.5f}, 4.0f);
}

// The drawn face of a button in one of the shared button colours, stretched over the
// button; null for other colours or a missing picture.
std::shared_ptr<const engine::Sprite> ButtonFace(const Color& colour) {
  std::string path;
  // An exact match is needed: a colour that differs slightly in one component gets no picture and
  // leaves the button as a flat rectangle.
  if (colour == kButton) path = GameArt::Button(GameArt::ButtonState::Normal);
  if (colour == kButtonGreen) path = GameArt::ButtonOk();
  if (colour == kButtonRed) path = GameArt::ButtonCancel();
  // Catches two cases at once: a colour that is none of the three, and a shared colour for which
  // GameArt gives an empty path.
  if (path.empty()) return nullptr;
  auto picture = engine::Sprite::Load(path);
  return picture->HasPicture() ? picture : nullptr;
}

// The door animations: the close and the two opens report their ends; the sounds start
// with them.
std::shared_ptr<engine::AnimatorController> DoorController() {
  // Made once, on the first call, and shared by the doors built later, so a change made to it
  // through one door would show in the others. The event names are plain strings, so the compiler
  // can't tell when one no longer matches its handler.
  static std::shared_ptr<engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->defaultState = "Door_Closed";
    c->AddState("Door_Closed", 1.0f, true);
    c->AddState(Sub_DoorLoading::kStateClose, 0.5f);
    c->AddEvent(Sub_DoorLoading::kStateClose, 0.0f, "TurnOnSoundDoorClose");
    // The close and open states carry one event at time 0 for the sound and one at the end for the
    // report. A new door state needs its own end event, or nothing announces that it has finished.
    c->AddEvent(Sub_DoorLoading::kStateClose, engine::AnimationEventDef::kAtEnd, "WhenCloseFinish");
    c->AddState(Sub_DoorLoading::kStateOpen, 0.5f);
    c->AddEvent(Sub_DoorLoading::kStateOpen, 0.0f, "TurnOnSoundDoorOpen");
    c->AddEvent(Sub_DoorLoading::kStateOpen, engine::AnimationEventDef::kAtEnd, "WhenOpenFinish");
    c->AddState(Sub_DoorLoading::kStateOpenStartGame, 0.8f);
    c->AddEvent(Sub_DoorLoading::kStateOpenStartGame, 0.0f, "TurnOnSoundDoorOpen");
    c->AddEvent(Sub_DoorLoading::kStateOpenStartGame, engine::AnimationEventDef::kAtEnd, "WhenOpenFinish");
    c->Validate();
    return c;
  }();
  return controller;
}

// Drags a slider laid out on the board in world space: a press on its track, and the
// pointer while held, set the value from the pointer's position along the track. Only a
// press made while its board is the top popup starts a drag, so a tap meant for a board
// above it never moves it.
class WorldSliderDrag : public engine::Behaviour {
 public:
  engine::Handle<engine::Slider> slider;
  // SliderRow leaves this default, which fits both boards that use it. A slider on a board of
  // another popup kind has to set it, or its presses are ignored.
  TypePobup board = TypePobup::BoardSetting;
  // Half of the 5.0 wide track that SliderRow draws. The two must change together, or the handle
  // drifts away from the pointer.
  float halfWidth = 2.5f;
  // Taller than the drawn track, whose half height is 0.15, and than the handle's 0.3, so a press
  // slightly above or below still catches.
  float halfHeight = 0.4f;

  void Update() override {
    engine::Slider* s = slider.Get();
    engine::Camera* cam = engine::Camera::Main();
    // Without a slider or a main camera the frame is skipped and the drag state stays as it was.
    if (!s || !cam) return;
    Vector2 pointer = engine::Input::MousePosition();
    // The pointer is taken into the row's own space, where x = 0 is the middle of the track, so
    // the checks below don't depend on where the board or the row stands.
    Vector3 local = transform->InverseTransformPoint(cam->ScreenToWorldPoint(Vector3(pointer.x, pointer.y, 0)));
    // Where a drag may begin is decided on the frame of the press alone. A press elsewhere sets
    // the flag to false, and sliding onto the track afterwards doesn't start a drag.
    if (engine::Input::GetMouseButtonDown(0)) {
      // A little slack at the ends so the handle can be caught at 0 and 1.
      dragging_ = ControlClickPobup::GetPobupDisplaying() == board && std::abs(local.x) <= halfWidth + 0.3f &&
                  std::abs(local.y) <= halfHeight;
    } else if (!engine::Input::GetMouseButton(0) || ControlClickPobup::GetPobupDisplaying() != board) {
      // Reached when the button is up or another popup has come on top. Once the flag is cleared,
      // going back to this board with the button still held doesn't resume the drag; a new press
      // is needed.
      dragging_ = false;
    }
    // The flag above is kept up to date even for a slider that isn't interactable; just the change
    // of value is held back.
    if (!dragging_ || !s->interactable) return;
    // Turns x from -2.5..2.5 into 0..1. For x = 1.0 this is (1.0 + 2.5) / 5.0 = 0.7; a pointer
    // dragged past an end, say x = -2.8, is clamped to 0.
    float t = engine::Mathf::Clamp01((local.x + halfWidth) / (2.0f * halfWidth));
    // Stretches the fraction over the slider's range, so 0.7 on a range of 0 to 10 would set 7.
    s->SetValue(s->MinValue() + (s->MaxValue() - s->MinValue()) * t);
  }

 private:
  bool dragging_ = false;
};

// A slider row: the label, the track, the fill and a handle that follow the value.
engine::Slider* SliderRow(GameObject* parent, const std::string& name, float y, const std::string& text) {
  // The label hangs on the board, not on the row. The row's middle is at x = 1.0, so its track
  // runs from -1.5 to 3.5 on the board, to the right of the label centred at -3.6.
  Label(parent, name + "Label", {-3.6f, y, 0}, 0.45f, text, kOrderBoardTop);
  GameObject* row = Child(parent, name);
  row->transform->SetLocalPosition({1.0f, y, 0});
  Box(row, "Track", {0, 0, 0}, {5.0f, 0.3f}, kTrack, kOrderBoardTop);
  // Fill and handle start at the track's left end, the picture of value 0, and move when the
  // slider reports a change.
  engine::SpriteRenderer* fill = Box(row, "Fill", {-2.5f, 0, 0}, {0.0f, 0.3f}, kButtonGreen, kOrderBoardTop + 1);
  engine::SpriteRenderer* handle = Box(row, "Handle", {-2.5f, 0, 0}, {0.45f, 0.6f}, Color::White(), kOrderBoardTop + 2);
  auto* slider = row->AddComponent<engine::Slider>();
  // The drag component sits on the row itself, because it measures the pointer in its own
  // transform's space and expects the track to be centred there.
  row->AddComponent<WorldSliderDrag>()->slider = slider;
  // Both listeners use the value directly as a fraction of the 5.0 wide track, so they draw
  // correctly for a slider range of 0 to 1. At 0.7 the handle stands at -2.5 + 3.5 = 1.0.
  slider->onValueChanged.Add(handle->gameObject, [](GameObject& g, float v) {
    g.transform->SetLocalPosition({-2.5f + 5.0f * v, 0, 0});
  });
  // The sprite's pivot is in its middle, so growing the fill to the right means moving it by half
  // its width as well. At 0.7 it is 3.5 wide and centred at -0.75, reaching from -2.5 to 1.0,
  // where the handle stands.
  slider->onValueChanged.Add(fill->gameObject, [](GameObject& g, float v) {
    g.transform->SetLocalPosition({-2.5f + 2.5f * v, 0, 0});
    g.transform->SetLocalScale({5.0f * v, 0.3f, 1});
  });
  return slider;
}

// The edge is a larger rectangle behind the panel, showing 0.08 units on each side. The pair takes
// up `order` and `order + 1`, so the board's contents must be drawn from `order + 2` upwards.
void Panel(GameObject* board, Vector2 size, int order = kOrderBoard) {
  Box(board, "Edge", {0, 0, 0}, {size.x + 0.16f, size.y + 0.16f}, kPanelEdge, order);
  Box(board, "Panel", {0, 0, 0}, size, kPanel, order + 1);
}

// A collider over the whole board, without a button: a tap on the board that misses its
// buttons is swallowed there. The dispatcher takes the first collider created under the
// pointer, so a board's blocker is made after its own buttons, and boards that open over
// others are built before them.
void Blocker(GameObject* board, Vector2 size) {
  GameObject* blocker = Child(board, "Blocker");
  // The same 0.16 as in Panel, so the visible border swallows taps as well: a board of 8.0 x 3.8
  // gets a collider of 8.16 x 3.96.
  blocker->AddComponent<engine::BoxCollider2D>()->SetSize({size.x + 0.16f, size.y + 0.16f});
}

}  // namespace

// When the lookup finds no path, the name itself is handed to the loader, so a clip that isn't in
// the list still comes back under its own name.
engine::AudioClipPtr Clip(const std::string& name) {
  const std::string path = GameClips::ByName(name);
  return engine::AudioClip::Load(path.empty() ? name : path);
}

// One sprite for all users, made on the first call. Box gives it size and colour through the
// transform and the renderer, which leaves the shared picture untouched.
std::shared_ptr<const engine::Sprite> PlainSprite() {
  static std::shared_ptr<const engine::Sprite> white = MakeFlat(Color::White());
  return white;
}

// The first request for a colour creates an empty entry, which is then filled; later requests
// return the same sprite. Entries are never dropped, so this suits a small set of fixed colours,
// not one that changes each frame.
std::shared_ptr<const engine::Sprite> ColourSprite(const Color& colour) {
  static std::map<std::tuple<float, float, float, float>, std::shared_ptr<const engine::Sprite>> cache;
  auto& s = cache[{colour.r, colour.g, colour.b, colour.a}];
  if (!s) s = MakeFlat(colour);
  return s;
}

// A null parent leaves the object at the top of the scene. Passing false for `active` gives a
// hidden object on which the caller can still add components and children, as the boards here do.
GameObject* Child(GameObject* parent, const std::string& name, bool active) {
  GameObject* obj = GameObject::Create(name);
  if (parent) obj->transform->SetParent(parent->transform, false);
  obj->SetActive(active);
  return obj;
}

// The size is set as the object's scale, so whatever is parented to the box is stretched with it.
// Labels and other boxes are therefore added beside a box under an unscaled parent, not under the
// box.
engine::SpriteRenderer* Box(GameObject* parent, const std::string& name, Vector3 localPos, Vector2 size,
                            const Color& colour, int order) {
  GameObject* obj = Child(parent, name);
  obj->transform->SetLocalPosition(localPos);
  obj->transform->SetLocalScale({size.x, size.y, 1});
  auto* sr = obj->AddComponent<engine::SpriteRenderer>();
  sr->SetSprite(PlainSprite());
  sr->SetColor(colour);
  sr->SetSortingOrder(order);
  return sr;
}

// The text mesh is added and set up before the TextInObj that writes to it, and the text goes in
// last. The size-fitting mode is set to none, so characterSize is the size the caller chose.
TextInObj* Label(GameObject* parent, const std::string& name, Vector3 localPos, float characterSize,
                 const std::string& text, int order, const Color& colour) {
  GameObject* obj = Child(parent, name);
  obj->transform->SetLocalPosition(localPos);
  auto* mesh = obj->AddComponent<engine::TextMesh>();
  mesh->SetFontSize(10);
  mesh->SetCharacterSize(characterSize);
  mesh->SetAnchor(engine::TextAnchor::MiddleCenter);
  mesh->SetColor(colour);
  mesh->SetSortingOrder(order);
  auto* label = obj->AddComponent<TextInObj>();
  label->typeFixSizeTex = TextInObj::TypeFixSize::none;
  label->SetTex(text);
  return label;
}

// The button object keeps scale 1 and carries the collider, while the stretched face is a child,
// so neither the collider nor the label is distorted. It uses `order` for the face and `order + 1`
// for the text. No action is attached here; the caller adds one to myEvent.
Event_Button* Button(GameObject* parent, const std::string& name, Vector3 localPos, Vector2 size, const Color& colour,
                     const std::string& text, TypePobup accepts, int order) {
  GameObject* obj = Child(parent, name);
  obj->transform->SetLocalPosition(localPos);
  obj->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  engine::SpriteRenderer* face = Box(obj, "Face", {0, 0, 0}, size, colour, order);
  if (auto drawn = ButtonFace(colour)) {
    // Stretched from the picture's own size to the button's.
    const engine::Vector2 own = drawn->WorldSize();
    // A picture 4 units wide and 1 high on a 2.8 x 0.9 button gets the scale 0.7 x 0.9. The scale
    // that Box set assumed a picture of one unit and has to be replaced.
    face->transform->SetLocalScale({size.x / own.x, size.y / own.y, 1});
    face->SetSprite(drawn);
    // Box tinted the face with the button's colour; white takes the tint off, or the drawn picture
    // would be coloured a second time.
    face->SetColor(Color::White());
  }
  // The label's name is relied on elsewhere: BuildBattleSettingBoard finds it as "Text". Its size
  // follows the button's height, so a 0.9 high button gets 0.378.
  Label(obj, "Text", {0, 0, 0}, size.y * 0.42f, text, order + 1);
  auto* button = obj->AddComponent<Event_Button>();
  button->arrCanTypeClick = {accepts};
  return button;
}

bool NarrowScreen() { return RateScreen::IsSmaller169(); }

// The sign of x picks the side and its value is otherwise dropped on a narrow screen. With a
// margin of 1.5, x = -7 becomes -(8.89 - 1.5) = -7.39; x = 0 counts as the right side.
float NarrowSideX(float x, float margin) {
  if (!NarrowScreen()) return x;
  // KeepToSide keeps this distance to the edge of the narrower view.
  return x < 0.0f ? -(kHalfWidth - margin) : kHalfWidth - margin;
}

// Call it after the object has its place, since the side is read from its position at once. An
// object at x = 0 is tied to the right edge.
void KeepToSide(GameObject* obj) {
  // Awake runs once the scene is built, with the screen of that moment; the distance to
  // the near edge stays as authored.
  auto* anchor = obj->AddComponent<AnchorPoints>();
  anchor->typeAnchor = TypeAnchor::PointAnchor;
  // World position, not local, so an object under a moved parent is judged by where it really
  // stands. The settings button at 8.89 - 1.6 = 7.29 is tied to the edge at 8.89.
  anchor->disCameraView = obj->transform->Position().x < 0.0f ? -kHalfWidth : kHalfWidth;
}

// Uses the orders from `order - 1` to `order + 1`, so contents belong at `order + 2` or above. The
// backdrop is 40 x 30, well beyond the 17.78 x 10 view, so its ends don't show on wider screens.
// Nothing here has a collider: taps on the dimmed area aren't stopped by this frame.
GameObject* ShopBoardFrame(GameObject* board, Vector2 size, int order, const Color& edge) {
  Box(board, "Edge", {0, 0, 0.2f}, {40, 30}, {0, 0, 0, 0.45f}, order - 1);
  Box(board, "Border", {0, 0, 0.1f}, {size.x + 0.16f, size.y + 0.16f}, edge, order);
  Box(board, "Panel", {0, 0, 0.09f}, size, ShopColours::kPanel, order + 1);
  return board;
}

// Takes just the on-screen place; the callers here put the board at its off-screen place before
// calling. With thisObjOff as the finish type, the board's object is the one meant to go off when
// the move ends.
MoveObjToPos* BoardSlide(GameObject* board, Vector3 onScreen) {
  auto* move = board->AddComponent<MoveObjToPos>();
  move->typeMoveObj.typeMoveFinish = TypeMoveFnish::thisObjOff;
  move->posTarget = onScreen;
  move->speedMove = 0.3f;
  return move;
}

engine::Camera* SceneBasics(const std::string& scene, const Color& background, bool withFade) {
  // Has to come first. The ad screen's colliders must be older than those the scene makes
  // afterwards, or the scene's buttons would win the taps meant for a full-screen ad.
  BuildPersistentServices();

  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  // Things meant to be seen must stay in front of z = -10. The nearest ones built here are the
  // test strip at about -9 and the ad board at -8.5.
  camObj->transform->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  // The orthographic size is half the view's height, so 5.0 shows 10 world units from top to
  // bottom at any aspect ratio; just the width varies.
  cam->SetOrthographicSize(kHalfHeight);
  cam->SetBackgroundColor(background);
  // The scenes draw their boards and buttons with the one camera, so it is also the
  // interface camera.
  camObj->AddComponent<CameraUI>()->cam = cam;

  GameObject* clicks = GameObject::Create("CheckClickPobup");
  clicks->AddComponent<CheckClickPobup>()->arrCameraCheck = {cam};

  auto* sounds = GameObject::Create("GetAudioClip")->AddComponent<GetAudioClip>();
  sounds->click = Clip("Click");
  sounds->clickNotOk = Clip("ClickNotOk");

  if (withFade) {
    GameObject* fadeObj = GameObject::Create("DarkNight");
    // Nearer than the boards at -2 and -3 but behind the door at -8, which agrees with the sorting
    // orders: 900 for the fade and 1000 for the door.
    fadeObj->transform->SetPosition({0, 0, -7});
    // One unit larger than the 16:9 view in each direction, so no edge of the fade shows at the
    // border.
    fadeObj->transform->SetLocalScale({2 * kHalfWidth + 1, 2 * kHalfHeight + 1, 1});
    auto* sr = fadeObj->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(PlainSprite());
    // Starts fully transparent, and the collider below starts disabled, so an idle fade neither
    // darkens the scene nor takes its taps.
    sr->SetColor({0, 0, 0, 0});
    sr->SetSortingOrder(kOrderFade);
    fadeObj->AddComponent<engine::BoxCollider2D>()->SetEnabled(false);
    auto* fade = fadeObj->AddComponent<DarkNight>();
    fade->sr = sr;
  }

  GameObject::Create("WhenReLoadScene")->AddComponent<WhenReLoadScene>();

  auto* music = GameObject::Create("PlaySoundBackGround")->AddComponent<PlaySoundBackGround>();
  music->timeDelayWhenStart = 0.5f;
  // The scene's name selects the list of clips here and is used for nothing else, so a wrong name
  // affects just the music.
  music->arrClipBG = GameClips::Load(GameClips::SceneMusic(scene));
  music->isClipRandom = true;
  return cam;
}

// Makes three players under one root, each with its own audio sources: 1 for the track, 4 for
// loops and 12 for single sounds. The controller is linked to all three before the root is
// switched on.
void BuildSoundService() {
  // Made switched off and switched on once wired, so Awake sees every value, also when
  // built outside a scene builder.
  GameObject* root = GameObject::Create("Sub_Sound");
  root->SetActive(false);
  auto* controller = root->AddComponent<SoundController>();
  auto* sound = root->AddComponent<Sub_Sound>();
  sound->soundControlScript = controller;

  // The sources are put on the player's own object and also listed in the player. An engine source
  // added without the push_back would exist but be unknown to its player.
  auto addSources = [](GameObject* obj, SoundParent* player, int count, bool loop) {
    for (int i = 0; i < count; ++i) {
      auto* source = obj->AddComponent<engine::AudioSource>();
      source->SetLoop(loop);
      player->arrAudioSource.push_back(source);
    }
  };
  GameObject* trackObj = Child(root, "SoundTrack");
  auto* track = trackObj->AddComponent<SoundTrack>();
  addSources(trackObj, track, 1, false);
  GameObject* loopObj = Child(root, "SoundLoop");
  auto* loops = loopObj->AddComponent<SoundLoop>();
  addSources(loopObj, loops, 4, true);
  GameObject* singleObj = Child(root, "SoundSingle");
  auto* single = singleObj->AddComponent<SoundSingle>();
  addSources(singleObj, single, 12, false);
  controller->soundTrackScript = track;
  controller->soundLoopScripts = loops;
  controller->soundSingleScript = single;
  root->SetActive(true);
}

// Assembles the loading door: two leaves, the word plate and a spinner under a hidden "Door"
// object, with the controlling component on the root. The root stays off until the links at the
// end are set, so its components don't wake up half wired.
void BuildDoor() {
  GameObject* root = GameObject::Create("DoorLoading");
  root->SetActive(false);
  root->transform->SetPosition({0, 0, -8});
  auto* access = root->AddComponent<Sub_DoorLoading>();

  // Shown by the first door of the run; a later copy never shows its own.
  GameObject* door = Child(root, "Door", false);
  const Color steel{0.27f, 0.3f, 0.36f, 1.0f};
  const Color stripe{0.9f, 0.7f, 0.15f, 1.0f};
  // Box is used here for its object and renderer alone; the renderer is switched off below and the
  // visible parts become children. The leaves' middles are at -4.445 and 4.445, a quarter of the
  // view's width from the centre.
  engine::SpriteRenderer* left = Box(door, "DoorLeft", {-kHalfWidth * 0.5f, 0, 0}, {1, 1}, steel, kOrderDoor);
  engine::SpriteRenderer* right = Box(door, "DoorRight", {kHalfWidth * 0.5f, 0, 0}, {1, 1}, steel, kOrderDoor);
  // The leaves are moved as wholes; their faces are children so the leaf keeps scale 1.
  for (auto* leaf : {left, right}) {
    leaf->gameObject->transform->SetLocalScale({1, 1, 1});
    leaf->SetEnabled(false);
    // Puts the dark strip on the side where the leaves meet. For the left leaf it is centred at
    // 4.295 locally, which covers world x from -0.3 to 0; the right leaf mirrors it.
    const float edge = leaf == left ? kHalfWidth * 0.5f - 0.15f : -kHalfWidth * 0.5f + 0.15f;
    // The extra 0.02 makes the closed faces overlap slightly. The left one runs from -8.9 to 0.01
    // and the right one from -0.01 to 8.9, so no line of the scene shows through.
    Box(leaf->gameObject, "Face", {0, 0, 0}, {kHalfWidth + 0.02f, 2 * kHalfHeight + 0.2f}, steel, kOrderDoor);
    Box(leaf->gameObject, "Stripe", {0, 2.6f, 0}, {kHalfWidth, 0.35f}, stripe, kOrderDoor + 1);
    Box(leaf->gameObject, "Stripe2", {0, -2.6f, 0}, {kHalfWidth, 0.35f}, stripe, kOrderDoor + 1);
    Box(leaf->gameObject, "Edge", {edge, 0, 0}, {0.3f, 2 * kHalfHeight + 0.2f}, {0.15f, 0.16f, 0.2f, 1},
        kOrderDoor + 1);
  }
  Box(door, "WordPlate", {0, 0, 0}, {6.0f, 1.4f}, {0.1f, 0.1f, 0.13f, 1}, kOrderDoor + 2);
  TextInObj* word = Label(door, "TexDoor", {0, 0, 0}, 0.8f, Tex::Loading(), kOrderDoor + 3, stripe);
  GameObject* indicator = Child(door, "RunLoading", false);
  indicator->transform->SetLocalPosition({0, -1.6f, 0});
  Box(indicator, "Spinner", {0, 0, 0}, {0.6f, 0.6f}, Color::White(), kOrderDoor + 3);
  auto* spin = indicator->AddComponent<RotateThisObj>();
  spin->isUnTimeScale = true;
  spin->isStopWhenTimeScaleSmall1f = false;
  spin->speedRotate = 6.0f;

  auto* ani = door->AddComponent<engine::Animator>();
  // The animator shares its object with the receiver, the sound and the panel components added
  // next; the names in DoorController's events are meant for handlers there. Moving one of them to
  // another object would part it from the animator.
  ani->SetController(DoorController());
  auto* receiver = door->AddComponent<DoorLoadScene::DoorLoading>();
  receiver->texDoor = word;
  receiver->strTexDoor = Tex::Loading();
  auto* doorSound = door->AddComponent<DoorLoadScene::DoorLoading_Sound>();
  doorSound->clipClose = Clip("DoorClose");
  doorSound->clipOpen = Clip("DoorOpen");
  auto* panels = door->AddComponent<DoorLoadScene::DoorPanels>();
  panels->leafLeft = left->gameObject->transform;
  panels->leafRight = right->gameObject->transform;
  // A leaf is as wide as half the view, so moving it by this distance takes its inner side from
  // the middle to the view's edge. A smaller value would leave part of an open door on the screen.
  panels->travel = kHalfWidth;

  access->aniDoor = ani;
  access->doorLoadingScript = receiver;
  access->objRunLoading = indicator;
  root->SetActive(true);
}

// The house-ad network's screen, over every scene: the full-screen ad, the banners and the
// test-mode strip. It is made first, so its taps come before any scene's.
static void BuildHouseAdScreen() {
  // Over the loading door too: an interstitial may come while a scene loads.
  constexpr int kA = kOrderDoor + 20;
  const Color kAdMark{0.98f, 0.82f, 0.2f, 1};
  GameObject* root = GameObject::Create("BoardTestVideo");
  // The board starts hidden while the root stays active; the component goes on the root, so hiding
  // the board doesn't switch the component off with it.
  GameObject* board = Child(root, "Board", false);
  board->transform->SetLocalPosition({0, 0, -8.5f});
  Box(board, "Screen", {0, 0, 0.2f}, {2 * kHalfWidth + 2, 2 * kHalfHeight + 2}, {0.03f, 0.04f, 0.08f, 0.97f}, kA);
  Box(board, "Mark", {-kHalfWidth + 0.9f, kHalfHeight - 0.45f, 0.1f}, {1.4f, 0.55f}, kAdMark, kA + 1);
  Label(board, "MarkText", {-kHalfWidth + 0.9f, kHalfHeight - 0.45f, 0}, 0.3f, "AD", kA + 2, {0.1f, 0.1f, 0.1f, 1});
  auto* ui = root->AddComponent<BoardTestVideo>();
  ui->objBoard = board;
  ui->texKind = Label(board, "Kind", {0, 3.7f, 0}, 0.32f, "AD", kA + 2, kAdMark);
  Label(board, "Note", {0, 3.15f, 0}, 0.26f, "an ad for another game of the studio", kA + 2, {0.7f, 0.75f, 0.85f, 1});
  Event_Button* game = Button(board, "BtnGame", {0, 0.6f, -0.1f}, {9.0f, 4.0f}, {0.16f, 0.3f, 0.5f, 1}, "",
                              TypePobup::TestVideo, kA + 1);
  // The button is made with an empty text and gets two labels of its own, one order higher than
  // that text. texGame starts empty and is linked for the component to fill.
  ui->texGame = Label(game->gameObject, "Game", {0, 0.6f, -0.05f}, 0.6f, "", kA + 3);
  Label(game->gameObject, "Store", {0, -0.9f, -0.05f}, 0.3f, "tap to see it in the store", kA + 3,
        {0.85f, 0.9f, 1.0f, 1});
  game->myEvent.Add(ui, &BoardTestVideo::ClickAd);
  ui->texCountdown = Label(board, "Countdown", {0, -2.15f, 0}, 0.34f, "", kA + 2, {0.9f, 0.9f, 0.9f, 1});
  Event_Button* close = Button(board, "BtnClose", {kHalfWidth - 1.3f, kHalfHeight - 0.5f, -0.1f}, {2.2f, 0.75f},
                               {0.55f, 0.2f, 0.2f, 1}, "Close", TypePobup::TestVideo, kA + 2);
  close->myEvent.Add(ui, &BoardTestVideo::CloseAd);
  ui->objClose = close->gameObject;
  // Made after the ad's two buttons, so they still win under the pointer, while taps elsewhere on
  // the screen end here and don't reach the scene behind.
  Child(board, "Blocker")->AddComponent<engine::BoxCollider2D>()->SetSize({2 * kHalfWidth + 2, 2 * kHalfHeight + 2});

  // Each row names a strip, its height and the members of BoardTestVideo that belong to it. The
  // pointers to members let one loop build both banners and store the results in the right fields.
  const struct {
    const char* name;
    float y;
    engine::Handle<GameObject> BoardTestVideo::*obj;
    engine::Handle<TextInObj> BoardTestVideo::*tex;
    void (BoardTestVideo::*tap)();
  } banners[] = {{"Banner", -kHalfHeight + 0.4f, &BoardTestVideo::objBanner, &BoardTestVideo::texBanner,
                  &BoardTestVideo::ClickBanner},
                 {"BannerTop", kHalfHeight - 0.4f, &BoardTestVideo::objBannerTop, &BoardTestVideo::texBannerTop,
                  &BoardTestVideo::ClickBannerTop}};
  for (const auto& b : banners) {
    GameObject* strip = Child(root, b.name, false);
    strip->transform->SetLocalPosition({0, b.y, -7.5f});
    // Order 195 puts a banner over the scene and over the settings and exit panels at 100 and 101,
    // but under those boards' titles and buttons at 200.
    Event_Button* tap = Button(strip, "BtnBanner", {0, 0, 0}, {8.0f, 0.7f}, {0.95f, 0.9f, 0.6f, 1}, "", TypePobup::None,
                               kOrderBoardTop - 5);
    ui->*(b.tex) = Label(strip, "Text", {0.3f, 0, -0.05f}, 0.26f, "", kOrderBoardTop - 4, {0.15f, 0.15f, 0.15f, 1});
    Box(strip, "Mark", {-3.55f, 0, -0.05f}, {0.7f, 0.45f}, kAdMark, kOrderBoardTop - 4);
    tap->myEvent.Add(ui, b.tap);
    ui->*(b.obj) = strip;
  }

  GameObject* test = Child(root, "TestMode", false);
  test->transform->SetLocalPosition({0, kHalfHeight - 0.16f, -9});
  // Order 1060 lies above the ad screen's 1020 to 1023, so the strip stays visible over a
  // full-screen ad. It has no collider and covers just the top 0.32 units of the view.
  Box(test, "Strip", {0, 0, 0}, {2 * kHalfWidth + 2, 0.32f}, {0.85f, 0.15f, 0.55f, 0.85f}, kOrderDoor + 60);
  Label(test, "Text", {0, 0, -0.05f}, 0.22f, "TEST MODE", kOrderDoor + 61);
  ui->objTestMode = test;
}

// Items stand 1.5 units apart and are 1.3 wide, leaving gaps of 0.2. With three items from x = 2
// their middles are at 2, 3.5 and 5. A count of 0 or less leaves an empty root.
void BuildMoreGames(engine::Vector3 at, int count) {
  GameObject* root = Child(nullptr, "MoreGames");
  root->transform->SetPosition(at);
  for (int i = 0; i < count; ++i) {
    Event_Button* button = Button(root, "MoregameItem" + std::to_string(i + 1), {1.5f * static_cast<float>(i), 0, 0},
                                  {1.3f, 1.3f}, {0.2f, 0.25f, 0.35f, 1}, "", TypePobup::None, kOrderScene + 6);
    auto* item = button->gameObject->AddComponent<MoregameItemUi>();
    // The icon begins hidden and without a sprite; the item component gets its renderer to fill in
    // later.
    GameObject* icon = Child(button->gameObject, "IconView", false);
    icon->transform->SetLocalPosition({0, 0, -0.05f});
    icon->transform->SetLocalScale({1.15f, 1.15f, 1});
    auto* view = icon->AddComponent<engine::SpriteRenderer>();
    view->SetSortingOrder(kOrderScene + 7);
    item->IconView = view;
    item->isAutoRandom = true;
    item->timeRepeat = 10.0f;
    button->myEvent.Add(item, &MoregameItemUi::OnClick);
  }
}

// Runs for each scene that goes through SceneBasics. The ad screen, the cross manager and the
// advertisements are skipped if an instance exists. The door, the sound service, the back-key
// handler and the font control are made anew each time and depend on the later copy removing
// itself.
void BuildPersistentServices() {
  // The house ads' screen first: its taps come before the loading door's.
  if (!BoardTestVideo::instan) BuildHouseAdScreen();
  if (!CrossManager::Ins) GameObject::Create("CrossManager")->AddComponent<CrossManager>();
  BuildDoor();
  BuildSoundService();
  GameObject::Create("BackAndroid")->AddComponent<BackAndroid>();
  // The house network fills every ad with a labelled test ad when "TestVideoFill" is 1, and
  // otherwise with the studio's other games once their list has come.
  if (!Advertisements::Ins)
    GameObject::Create("Advertisements")->AddComponent<Advertisements>()->isVideoReady =
        engine::Settings::GetInt("TestVideoFill", 0) == 1;
  GameObject::Create("FontControl")->AddComponent<FontControl>();
}

// Builds two boards and the button that opens the first. Controls are tied to components in both
// directions: buttons call the component, and the component holds the sliders, the slide motion
// and the opening button.
void BuildSettingBoard() {
  GameObject* root = GameObject::Create("BoardSetting");
  auto* setting = root->AddComponent<Sub_Setting>();

  // The settings board covers the title whole, also in the wider bold letters of some
  // languages. The language board opens over it, so it is built first (see Blocker), and
  // covers it exactly.
  const Vector2 size{10.6f, 6.4f};
  GameObject* langRoot = Child(root, "Language");
  auto* language = langRoot->AddComponent<LanguageControl>();
  GameObject* langBoard = Child(langRoot, "Board", false);
  // Waits 12 units below the centre, while the settings board waits 12 above. With a half height
  // of 3.28 including the edge, the nearest side is 8.72 away, beyond the view's 5.
  langBoard->transform->SetPosition({0, -12, -3});
  // Ten orders above the settings board's contents, which use 200 to 202. The panel takes 210 and
  // 211, the title 212, the highlight 213 and the buttons 214 and 215.
  Panel(langBoard, size, kOrderBoardTop + 10);
  language->texNameBoard =
      Label(langBoard, "Title", {0, 2.6f, 0}, 0.6f, Tex::LANGUAGE(), kOrderBoardTop + 12, kPanelEdge);
  GameObject* row = Child(langBoard, "Buttons");
  // A name's place in this list is the number passed to SetLanguage, so reordering the names would
  // make the buttons choose other languages. A fourth name also needs a new loop bound and
  // spacing.
  const char* names[] = {"English", "Tiếng Việt", "Русский"};
  for (int i = 0; i < 3; ++i) {
    Event_Button* b = Button(row, std::string("BtnLanguage") + std::to_string(i), {-3.1f + 3.1f * i, 0.5f, 0},
                             {2.8f, 0.9f}, kButton, names[i], TypePobup::Language, kOrderBoardTop + 14);
    // The number is captured by value; a reference to the loop variable would be dangling by the
    // time the button is tapped.
    b->myEvent.Add(language, [i](LanguageControl& lc) { lc.SetLanguage(i); });
  }
  // The row has just the language buttons as children, in the order of their numbers. The
  // highlight and the Ok button hang on the board, so they don't disturb that order.
  language->tra_ParentBtn = row->transform;
  // At 3.0 x 1.1 the highlight shows as a rim of 0.1 around a 2.8 x 0.9 button. Its order is one
  // below the buttons', so it never hides their faces or texts.
  language->tra_bgBtn =
      Box(langBoard, "Highlight", {0, 0, 0}, {3.0f, 1.1f}, kPanelEdge, kOrderBoardTop + 13)->gameObject->transform;
  language->posBg = {0, 0, 0};
  Event_Button* ok = Button(langBoard, "BtnOk", {0, -1.9f, 0}, {3.6f, 0.9f}, kButtonGreen, Tex::Ok(),
                            TypePobup::Language, kOrderBoardTop + 14);
  ok->myEvent.Add(language, &LanguageControl::OkSetLanguage);
  Blocker(langBoard, size);
  language->moveObjToPos = BoardSlide(langBoard, {0, 0, -3});

  GameObject* board = Child(root, "Board", false);
  board->transform->SetPosition({0, 12, -2});
  Panel(board, size);
  Label(board, "Title", {0, 2.6f, 0}, 0.6f, Tex::Setting(), kOrderBoardTop, kPanelEdge);
  setting->sliderSoundTrack = SliderRow(board, "SliderMusic", 1.2f, "♫");
  setting->sliderSoundNornal = SliderRow(board, "SliderSound", -0.1f, "♪");
  // Both sliders report to this one component, each through its own method, in addition to the
  // listeners that SliderRow added for the drawing.
  auto* volumes = board->AddComponent<AdiustVolumSound>();
  setting->sliderSoundTrack->onValueChanged.Add(volumes, &AdiustVolumSound::SetVolumSoundTrack);
  setting->sliderSoundNornal->onValueChanged.Add(volumes, &AdiustVolumSound::SetVolumSoundNormal);
  Event_Button* lang = Button(board, "BtnLanguage", {-2.0f, -1.9f, 0}, {3.6f, 0.9f}, kButton, Tex::LANGUAGE(),
                              TypePobup::BoardSetting, kOrderBoardTop);
  Event_Button* close = Button(board, "BtnClose", {2.0f, -1.9f, 0}, {3.6f, 0.9f}, kButtonRed, Tex::Ok(),
                               TypePobup::BoardSetting, kOrderBoardTop);
  Blocker(board, size);
  setting->moveBoardSetting = BoardSlide(board, {0, 0, -2});
  close->myEvent.Add(setting, &Sub_Setting::OffMoveSetting);
  // Needs the language component made above. The button accepts taps for the settings popup,
  // whereas the buttons on the language board accept the language popup, so the two sets don't
  // answer at the same time.
  lang->myEvent.Add(language, &LanguageControl::Appear);
  setting->languageControl = language;

  // The button that opens the board, at the top right.
  Event_Button* open = Button(nullptr, "BtnSetting", {kHalfWidth - 1.6f, kHalfHeight - 0.7f, -1}, {2.4f, 0.8f}, kButton,
                              Tex::Setting(), TypePobup::None, kOrderScene + 5);
  // Comes after the button has its place at x = 7.29, from which the right side is chosen.
  KeepToSide(open->gameObject);
  open->myEvent.Add(setting, &Sub_Setting::OnSetting);
  setting->evenButton = open;
}

// Follows the pattern of the other boards: hidden board off screen, panel, buttons, blocker after
// them, then the actions and the slide.
void BuildExitBoard() {
  GameObject* root = GameObject::Create("BoardExitGame");
  auto* exit = root->AddComponent<Sub_BoardExitGame>();
  GameObject* board = Child(root, "Board", false);
  board->transform->SetPosition({0, 12, -2});
  // Below the title, which stays readable above it.
  const Vector2 size{8.0f, 3.8f};
  Panel(board, size);
  exit->texNameBoard = Label(board, "Title", {0, 0.8f, 0}, 0.7f, Tex::ExitGame(), kOrderBoardTop, kPanelEdge);
  // Leaving is red and staying is green, so through ButtonFace the Yes button gets the cancel
  // picture and the No button the ok picture.
  Event_Button* yes = Button(board, "BtnYes", {-1.8f, -0.8f, 0}, {2.8f, 0.9f}, kButtonRed, Tex::Yes(),
                             TypePobup::ExitGame, kOrderBoardTop);
  Event_Button* no = Button(board, "BtnNo", {1.8f, -0.8f, 0}, {2.8f, 0.9f}, kButtonGreen, Tex::No(),
                            TypePobup::ExitGame, kOrderBoardTop);
  Blocker(board, size);
  yes->myEvent.Add(exit, &Sub_BoardExitGame::ExitGame);
  no->myEvent.Add(exit, &Sub_BoardExitGame::OffBoard);
  // Resting at y = -0.9, the board reaches up to -0.9 + 1.9 + 0.08 = 1.08, which leaves the upper
  // part of the view free.
  exit->boardMove = BoardSlide(board, {0, -0.9f, -2});
}

// Unlike BuildSettingBoard, this makes no button to open the board; the component is returned so
// that the caller can connect one.
Sub_BoardSetting* BuildBattleSettingBoard() {
  GameObject* root = GameObject::Create("BoardSettingPlay");
  auto* setting = root->AddComponent<Sub_BoardSetting>();
  GameObject* board = Child(root, "Board", false);
  board->transform->SetPosition({0, 12, -2});
  const Vector2 size{9.5f, 6.8f};
  Panel(board, size);
  Label(board, "Title", {0, 2.75f, 0}, 0.6f, Tex::Setting(), kOrderBoardTop, kPanelEdge);
  setting->sliderSoundTrack = SliderRow(board, "SliderMusic", 1.45f, "♫");
  setting->sliderSoundNormal = SliderRow(board, "SliderSound", 0.25f, "♪");
  auto* volumes = board->AddComponent<AdiustVolumSound>();
  setting->sliderSoundTrack->onValueChanged.Add(volumes, &AdiustVolumSound::SetVolumSoundTrack);
  setting->sliderSoundNormal->onValueChanged.Add(volumes, &AdiustVolumSound::SetVolumSoundNormal);

  // The buttons are grouped under two parents, so a whole set can be shown or hidden at once. The
  // campaign set starts visible and the tournament set hidden, and both are handed to the
  // component below.
  GameObject* campaign = Child(board, "BtnsCampaign");
  Event_Button* resume = Button(campaign, "BtnResume", {-2.2f, -1.1f, 0}, {3.8f, 0.9f}, kButtonGreen, Tex::Continue(),
                                TypePobup::BoardSetting, kOrderBoardTop);
  Event_Button* toMap = Button(campaign, "BtnBackToMap", {2.2f, -1.1f, 0}, {3.8f, 0.9f}, kButton, Tex::BackToMap(),
                               TypePobup::BoardSetting, kOrderBoardTop);
  Event_Button* again = Button(campaign, "BtnPlayAgain", {0, -2.4f, 0}, {3.8f, 0.9f}, kButtonRed, Tex::PlayAgain(),
                               TypePobup::BoardSetting, kOrderBoardTop);
  GameObject* tournament = Child(board, "BtnsTournament", false);
  // The tournament offers just the way back into play, and its button calls the same OffBoard as
  // the campaign's.
  Event_Button* resumeT = Button(tournament, "BtnResume", {0, -1.1f, 0}, {3.8f, 0.9f}, kButtonGreen, Tex::Continue(),
                                 TypePobup::BoardSetting, kOrderBoardTop);
  resume->myEvent.Add(setting, &Sub_BoardSetting::OffBoard);
  resumeT->myEvent.Add(setting, &Sub_BoardSetting::OffBoard);
  auto* continueBtn = toMap->gameObject->AddComponent<BtnContinue>();
  continueBtn->typeDisplayTex = TypeTexContinue::BackToMap;
  // Depends on Button naming its label "Text". The result of Find is used at once, so renaming
  // that child would break this line and the similar one for the play-again button.
  continueBtn->texBtn = toMap->gameObject->transform->Find("Text")->gameObject->GetComponent<TextInObj>();
  toMap->myEvent.Add(continueBtn, &BtnContinue::Continue);
  auto* againBtn = again->gameObject->AddComponent<BtnPlayAgain>();
  againBtn->texBtn = again->gameObject->transform->Find("Text")->gameObject->GetComponent<TextInObj>();
  again->myEvent.Add(againBtn, &BtnPlayAgain::PlayAgain);
  setting->objBtnCampaign = campaign;
  setting->objBtnTournament = tournament;
  // Placed after the buttons of both groups, the hidden tournament one included, so whichever set
  // is shown takes its taps before the blocker.
  Blocker(board, size);
  setting->moveBoard = BoardSlide(board, {0, 0, -2});
  return setting;
}

}  // namespace game::SceneKit
