/*
 * Builds the panel for a tower: a board that slides in from the right, with level pictures,
 * figures, bars and order buttons. The root carries three components: the display gets handles to
 * the labels, bars and faces it updates, the button component gets the taps, and the control gets
 * the slide that moves the board. The display and button components are added first, because the
 * parts built afterwards are written straight into the one and wired to the other. The rows are
 * laid out from the top with a running y, while the sale, repair and move buttons are measured
 * from the bottom edge.
 */
#include "game/scenes/TowerPanelScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/art/GameClips.h"
#include "game/presentation/text/Tex.h"
#include "game/scenes/SceneKit.h"
#include "game/towers/panel/Cannon_DisplayInformaiton_Common.h"
#include "game/towers/panel/Cannon_UI_Button_Common.h"
#include "game/towers/panel/Cannon_UI_Control_Common.h"

namespace game::TowerPanelScene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace SceneKit;
using Cannon::Cannon_UI_Button_Common;

namespace {

// The board's backing uses this order, bars the next two and labels and buttons +3, so a new part
// needs at least +1 to show over the panel.
constexpr int kOrder = kOrderBoard + 20;
constexpr float kWidth = 4.6f;
// With the centre at -0.55 the board reaches from 3.55 down to -4.65 in the scene.
constexpr float kHeight = 8.2f;
// Below the scene's top row of buttons.
constexpr float kCentreY = -0.55f;
const Color kBoard{0.09f, 0.12f, 0.2f, 0.94f};
const Color kButton{0.2f, 0.45f, 0.75f, 1};
const Color kGold{1, 0.84f, 0.3f, 1};
const Color kDarkOnButton{0.04f, 0.06f, 0.05f, 1};

// Five pips, the first `filled` of them lit: the level pictures of the panel.
std::shared_ptr<const engine::Sprite> PipsSprite(int filled, const Color& lit) {
  // Five cells of 12 by 12 pixels, one for each pip.
  constexpr int w = 60, h = 12;
  auto tex = std::make_shared<engine::Texture>(w, h);
  auto& px = tex->MutablePixels();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Column 30 falls in pip 2, whose centre is 30. A pixel belongs to the disc when its squared
      // distance from the centre is at most 20, a radius of about 4.5, which leaves a gap between
      // neighbours.
      const int pip = x / 12;
      const int cx = pip * 12 + 6;
      const bool inside = (x - cx) * (x - cx) + (y - 6) * (y - 6) <= 20;
      // With filled at 2, pips 0 and 1 are lit and the other three grey; 0 lights none and 5
      // lights all.
      const Color c = pip < filled ? lit : Color{0.3f, 0.3f, 0.35f, 1};
      const size_t i = static_cast<size_t>((y * w + x) * 4);
      px[i] = static_cast<uint8_t>(c.r * 255);
      px[i + 1] = static_cast<uint8_t>(c.g * 255);
      px[i + 2] = static_cast<uint8_t>(c.b * 255);
      // The alpha alone cuts out the disc; the colour is written for the whole cell.
      px[i + 3] = inside ? 255 : 0;
    }
  }
  tex->Apply();
  // The pixels per unit equal the texture's width, so the sprite is 1 unit wide and 0.2 high
  // whatever w is. The scale given to the level pictures further down counts on this.
  return engine::Sprite::Create(tex, 0, 0, w, h, {0.5f, 0.5f}, static_cast<float>(w));
}

// A bar whose fill shrinks toward its left end; gives the fill.
engine::Transform* Bar(GameObject* parent, const std::string& name, Vector3 at, float width, const Color& colour) {
  GameObject* bar = Child(parent, name);
  bar->transform->SetLocalPosition(at);
  Box(bar, "Back", {0, 0, 0}, {width, 0.14f}, {0.05f, 0.05f, 0.08f, 1}, kOrder + 1);
  GameObject* fill = Child(bar, "Fill");
  // The pivot sits at the left end and the bar is moved back by half its width. For the 3.6 wide
  // heart bar the pivot is at -1.8, and an x scale of 0.25 leaves the part from -1.8 to -0.9.
  fill->transform->SetLocalPosition({-width * 0.5f, 0, 0});
  Box(fill, "Bar", {width * 0.5f, 0, 0}, {width, 0.1f}, colour, kOrder + 2);
  // This is the pivot's transform; scaling the child box instead would shrink it toward its
  // middle.
  return fill->transform;
}

// A panel button whose label is what the display writes and colours; its collider makes
// it react.
TextInObj* PanelButton(GameObject* board, const std::string& name, Vector3 at, Vector2 size, const Color& colour,
                       Cannon_UI_Button_Common* handlers, void (Cannon_UI_Button_Common::*handler)()) {
  Event_Button* b = Button(board, name, at, size, colour, "", TypePobup::None, kOrder + 3);
  b->myEvent.Add(handlers, handler);
  // Relies on Button making a child named "Text" even for an empty label; there is no check for a
  // missing one.
  return b->transform->Find("Text")->gameObject->GetComponent<TextInObj>();
}

// Made empty; the display writes the number through the handle that the caller stores.
TextInObj* Figure(GameObject* board, const std::string& name, Vector3 at, const Color& colour = Color::White()) {
  return Label(board, name, at, 0.2f, "", kOrder + 3, colour);
}

// One terrain toggle: its name and an on face and an off face, each a button; gives the
// parent and the two faces' colliders.
GameObject* Toggle(GameObject* board, const std::string& name, const std::string& text, Vector3 at,
                   Cannon_UI_Button_Common* handlers, void (Cannon_UI_Button_Common::*on)(),
                   void (Cannon_UI_Button_Common::*off)(), engine::Handle<engine::Collider2D>& onFace,
                   engine::Handle<engine::Collider2D>& offFace) {
  // The two faces lie on the same spot with the same sort order, so one of them has to be hidden
  // for the toggle to read properly. The parent lets the whole toggle be hidden at once.
  GameObject* parent = Child(board, name);
  parent->transform->SetLocalPosition(at);
  // The on face shows while the filter has the terrain: a tap switches it off.
  Event_Button* faceOn =
      Button(parent, "On", {0, 0, 0}, {1.3f, 0.42f}, {0.2f, 0.62f, 0.3f, 1}, text + " ON", TypePobup::None, kOrder + 3);
  // The handlers are crossed on purpose: the face that reads ON calls the off handler, and the OFF
  // face below calls the on handler.
  faceOn->myEvent.Add(handlers, off);
  Event_Button* faceOff = Button(parent, "Off", {0, 0, 0}, {1.3f, 0.42f}, {0.35f, 0.35f, 0.38f, 1}, text + " OFF",
                                 TypePobup::None, kOrder + 3);
  faceOff->myEvent.Add(handlers, on);
  onFace = faceOn->GetComponent<engine::Collider2D>();
  offFace = faceOff->GetComponent<engine::Collider2D>();
  return parent;
}

Sub_Sound::Clips Clips(const std::string& name) { return {engine::AudioClip::Load(GameClips::Path(name))}; }

}  // namespace

// Gives back the active root with the board under it still inactive and off to the side.
GameObject* BuildTowerPanel() {
  GameObject* root = GameObject::Create("TowerPanel");
  auto* display = root->AddComponent<Cannon::Cannon_DisplayInformaiton_Common>();
  auto* handlers = root->AddComponent<Cannon_UI_Button_Common>();
  handlers->clipSell = Clips("Tower/Sell");
  handlers->clipFixHeart = Clips("Tower/FixHeart");
  handlers->clipMoveCannon = Clips("Tower/MoveCannon");
  handlers->clipUpgrade = Clips("Tower/Upgrade");
  handlers->clipHellFire = Clips("Tower/HellFire");
  handlers->clipAutoHellFire = Clips("Tower/AutoHellFire");
  handlers->clipTargetNearest = Clips("Tower/TargetNearest");
  handlers->clipTargetNearExitMost = Clips("Tower/TargetNearExitMost");
  handlers->clipTargetWeakest = Clips("Tower/TargetWeakest");
  handlers->clipTargetStrongest = Clips("Tower/TargetStrongest");
  handlers->clipTargetLand = Clips("Tower/TargetLand");
  handlers->clipTargetFly = Clips("Tower/TargetFly");
  handlers->clipTargetSea = Clips("Tower/TargetSea");

  // The board rests beyond the right edge of the screen of the moment and slides in beside it.
  const float screenHalf =
      5.0f * static_cast<float>(engine::Screen::Width()) / static_cast<float>(std::max(1, engine::Screen::Height()));
  // The scene's half height is taken as 5, so a 1920 by 1080 screen gives about 8.89 and a 1024 by
  // 768 one about 6.67. The smaller of this and kHalfWidth keeps the board on a narrow screen. The
  // screen is read once, when the panel is built, and a height of 0 is counted as 1 to avoid
  // dividing by zero.
  const float edge = std::min(kHalfWidth, screenHalf);
  GameObject* board = Child(root, "Board", false);
  // The board's left side starts half its width, 2.3, beyond the edge.
  board->transform->SetPosition({edge + kWidth, kCentreY, -2});
  // The place it slides to, with the panel's right side 0.12 inside the edge; the rim takes 0.06
  // of that gap.
  auto* slide = BoardSlide(board, {edge - kWidth * 0.5f - 0.12f, kCentreY, -2});
  Box(board, "Edge", {0, 0, 0.1f}, {kWidth + 0.12f, kHeight + 0.12f}, {0.35f, 0.45f, 0.7f, 1}, kOrder);
  // Shares its sort order with the rim, so only the depth, 0.05 against 0.1, sets it in front.
  Box(board, "Panel", {0, 0, 0.05f}, {kWidth, kHeight}, kBoard, kOrder);
  // Taps on the board's empty parts stop there; its buttons lie in front.
  GameObject* tapStop = Child(board, "TapStop");
  tapStop->transform->SetLocalPosition({0, 0, 0.05f});
  tapStop->AddComponent<engine::BoxCollider2D>()->SetSize({kWidth, kHeight});

  // These are references into the display, so what is stored below reaches it at once without a
  // copy back.
  Cannon::Cannon_UI_ObjComponent& ui = display->cannonUI;
  Cannon::Cannon_UI_Data& data = display->cannonUIData;
  // An order that cannot be given now reads dark on its bright button, not grey on green.
  data.colorTexUplevelDark = kDarkOnButton;
  // The index is the level counted from 0: entry 0 shows one pip and entry 4 all five. The pro
  // pictures in the next line have six entries, and their entry 0 shows no lit pip.
  for (int level = 0; level <= 4; ++level) data.spr_LevelNormal.push_back(PipsSprite(level + 1, kGold));
  for (int level = 0; level <= 5; ++level) data.spr_LevelPro.push_back(PipsSprite(level, {0.45f, 0.75f, 1, 1}));

  const float top = kHeight * 0.5f;
  ui.tex_Name = Label(board, "Name", {0, top - 0.4f, 0}, 0.24f, "", kOrder + 3, kGold);
  Label(board, "LevelCaption", {-1.6f, top - 0.85f, 0}, 0.17f, Tex::level(), kOrder + 3);
  // The level pictures are one unit wide; shown 1.2 wide.
  const struct {
    const char* name;
    float x;
    engine::Handle<engine::SpriteRenderer>* renderer;
  } levels[] = {{"LevelNormal", -0.45f, &ui.sr_LevelNormal}, {"LevelPro", 1.35f, &ui.sr_LevelProCannon}};
  // The renderers get no sprite here; the pictures to choose from are in the lists filled above.
  for (const auto& l : levels) {
    GameObject* obj = Child(board, l.name);
    obj->transform->SetLocalPosition({l.x, top - 0.85f, 0});
    obj->transform->SetLocalScale({1.2f, 1.2f, 1});
    auto* sr = obj->AddComponent<engine::SpriteRenderer>();
    sr->SetSortingOrder(kOrder + 3);
    *l.renderer = sr;
  }
  Label(board, "HpCaption", {-1.9f, top - 1.3f, 0}, 0.17f, Tex::Hp(), kOrder + 3);
  ui.tra_ScaleHeart = Bar(board, "BarHeart", {0.25f, top - 1.3f, 0}, 3.6f, {0.2f, 0.85f, 0.25f, 1});

  // Figures: the current level's, and the next level's in green.
  const Color next{0.45f, 1, 0.5f, 1};
  // Pairs a caption with the two display fields its row fills. The pointers lead into the display,
  // so the table itself may go when this method ends.
  const struct {
    std::string caption;
    engine::Handle<TextInObj>* now;
    engine::Handle<TextInObj>* up;
  } rows[] = {{Tex::Damage(), &ui.tex_Damage, &ui.tex_DamageUp},
              {Tex::SpeedGun(), &ui.tex_Speed, &ui.tex_SpeedUp},
              {Tex::Ranger(), &ui.tex_Ranger, &ui.tex_RangerUp}};
  // From here y runs down the board. The figures stand at 2.25, 1.83 and 1.41, hellfire at 0.84,
  // the upgrade at -0.01, the target modes at -0.86 and -1.36 and the toggles at -1.91. One more
  // figure row moves all that follows down by 0.42.
  float y = top - 1.85f;
  for (const auto& row : rows) {
    Label(board, row.caption + "Caption", {-1.45f, y, 0}, 0.18f, row.caption, kOrder + 3);
    *row.now = Figure(board, row.caption + "Now", {0.1f, y, 0});
    Label(board, row.caption + "Arrow", {0.8f, y, 0}, 0.18f, ">", kOrder + 3, next);
    *row.up = Figure(board, row.caption + "Up", {1.55f, y, 0}, next);
    y -= 0.42f;
  }

  // Hellfire: the button, its bar, the factor and the automatic switch.
  y -= 0.15f;
  ui.tex_HellFire = PanelButton(board, "BtnHellFire", {-1.05f, y, 0}, {2.1f, 0.46f}, {0.7f, 0.25f, 0.12f, 1}, handlers,
                                &Cannon_UI_Button_Common::ChooseHellFire);
  ui.tex_XDamage = Figure(board, "XDamage", {1.2f, y + 0.12f, 0});
  GameObject* autoOn = Button(board, "AutoHellfireOn", {1.2f, y - 0.2f, 0}, {1.5f, 0.3f}, {0.85f, 0.45f, 0.1f, 1},
                              "AUTO ON", TypePobup::None, kOrder + 3)
                           ->gameObject;
  // As with the terrain toggles, a face calls the opposite of what it reads: AUTO ON switches the
  // automatic fire off.
  autoOn->GetComponent<Event_Button>()->myEvent.Add(handlers, &Cannon_UI_Button_Common::NotAutoHellFire);
  GameObject* autoOff = Button(board, "AutoHellfireOff", {1.2f, y - 0.2f, 0}, {1.5f, 0.3f}, {0.35f, 0.35f, 0.38f, 1},
                               "AUTO OFF", TypePobup::None, kOrder + 3)
                            ->gameObject;
  autoOff->GetComponent<Event_Button>()->myEvent.Add(handlers, &Cannon_UI_Button_Common::AutoHellFire);
  // Both faces are built active on the same spot, and the display gets both so that it can show
  // the one that applies.
  ui.objBtnAutoHellfireOn = autoOn;
  ui.objBtnAutoHellfireOff = autoOff;
  ui.tra_TimeHoldHellFire = Bar(board, "BarHellFire", {-1.05f, y - 0.33f, 0}, 2.0f, {1, 0.45f, 0.1f, 1});

  // The upgrade button and its bar.
  y -= 0.85f;
  ui.tex_UpLevel = PanelButton(board, "BtnUpLevel", {0, y, 0}, {4.1f, 0.5f}, {0.2f, 0.6f, 0.3f, 1}, handlers,
                               &Cannon_UI_Button_Common::ChooseUpLevel);
  ui.tra_TimeUplevel = Bar(board, "BarUpLevel", {0, y - 0.36f, 0}, 4.0f, {0.45f, 1, 0.5f, 1});

  // Target modes, two by two.
  y -= 0.85f;
  // Keeps a label together with the handler its button calls, so the two cannot drift apart when
  // the order changes. The near-exit label goes with ChooseTargetFarthest.
  const struct {
    engine::Handle<TextInObj>* label;
    void (Cannon_UI_Button_Common::*handler)();
    Vector3 at;
  } modes[] = {{&ui.tex_TargetNeargest, &Cannon_UI_Button_Common::ChooseTargetNeargest, {-1.08f, y, 0}},
               {&ui.tex_TargetNearExitMost, &Cannon_UI_Button_Common::ChooseTargetFarthest, {1.08f, y, 0}},
               {&ui.tex_TargetWeakest, &Cannon_UI_Button_Common::ChooseTargetWeakest, {-1.08f, y - 0.5f, 0}},
               {&ui.tex_TargetStrongest, &Cannon_UI_Button_Common::ChooseTargetStrongest, {1.08f, y - 0.5f, 0}}};
  // Numbers the buttons in table order, BtnTarget0 to BtnTarget3, so reordering the table renames
  // them.
  int m = 0;
  for (const auto& mode : modes) {
    *mode.label = PanelButton(board, "BtnTarget" + std::to_string(m++), mode.at, {2.1f, 0.42f},
                              {0.18f, 0.22f, 0.32f, 1}, handlers, mode.handler);
  }

  // Terrain toggles.
  y -= 1.05f;
  ui.objLandParent =
      Toggle(board, "ToggleLand", "LAND", {-1.5f, y, 0}, handlers, &Cannon_UI_Button_Common::ChooseTargetLandOn,
             &Cannon_UI_Button_Common::ChooseTargetLandOff, ui.objLandOn, ui.objLandOff);
  ui.objSeaParent = Toggle(board, "ToggleSea", "SEA", {0, y, 0}, handlers, &Cannon_UI_Button_Common::ChooseTargetSeaOn,
                           &Cannon_UI_Button_Common::ChooseTargetSeaOff, ui.objSeaOn, ui.objSeaOff);
  ui.objFlyParent =
      Toggle(board, "ToggleFly", "FLY", {1.5f, y, 0}, handlers, &Cannon_UI_Button_Common::ChooseTargetFlyOn,
             &Cannon_UI_Button_Common::ChooseTargetFlyOff, ui.objFlyOn, ui.objFlyOff);

  // Sale, repair and move.
  const float bottom = -top + 0.45f;
  ui.tex_Sell = PanelButton(board, "BtnSell", {-1.5f, bottom, 0}, {1.45f, 0.55f}, {0.7f, 0.2f, 0.2f, 1}, handlers,
                            &Cannon_UI_Button_Common::ChooseSell);
  ui.tex_FixHeart = PanelButton(board, "BtnFixHeart", {0, bottom, 0}, {1.45f, 0.55f}, {0.2f, 0.6f, 0.3f, 1}, handlers,
                                &Cannon_UI_Button_Common::ChooseFixHeart);
  ui.tex_ChangePosition = PanelButton(board, "BtnMove", {1.5f, bottom, 0}, {1.45f, 0.55f}, kButton, handlers,
                                      &Cannon_UI_Button_Common::ChooseMoveCannon);
  Label(board, "FixHeartCaption", {0, bottom + 0.44f, 0}, 0.16f, Tex::Hp() + " +", kOrder + 3);

  // The relocation cancel button stays on screen while the board is out.
  Event_Button* cancel = Button(root, "BtnCancelPos", {0, -kHalfHeight + 0.8f, -2}, {1.6f, 0.7f},
                                {0.75f, 0.2f, 0.2f, 1}, "X", TypePobup::None, kOrder + 3);
  // Hidden until a move is under way; as a child of the root it does not follow the board's active
  // state.
  cancel->gameObject->SetActive(false);
  ui.objBtnCancelPos = cancel->gameObject;

  auto* control = root->AddComponent<Cannon::Cannon_UI_Control_Common>();
  // The control moves the board through this slide, so the board has to be built before this
  // point.
  control->moveBoardUI = slide;
  return root;
}

}  // namespace game::TowerPanelScene
