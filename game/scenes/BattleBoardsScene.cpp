/*
 * Builds the battle scene's counter row, enemy strip, enemy detail board, wave-continue board and
 * the three end panels in code, and hands their parts to the components that drive them. Small
 * helpers give the boards a common frame, a tap blocker and a close button. The continue board is
 * made before the end panels because the defeat panel's load button opens it. The end panels hang
 * under roots that the battle flow supplies, and a panel is skipped when its root is absent.
 * Several objects are built inactive and switched on only after their handles are set.
 */
#include "game/scenes/BattleBoardsScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/battle/Sub_InforEnemy.h"
#include "game/battle/enemyinfo/ControlInfoEnemy.h"
#include "game/battle/enemyinfo/Sub_InfoDetailEnemy.h"
#include "game/battle/hud/DisplayInforWhenPlay.h"
#include "game/battle/rewards/DisplayExpHeroEndGame.h"
#include "game/battle/rewards/EndGame_Defeat.h"
#include "game/battle/rewards/UIVictory.h"
#include "game/battle/snapshot/Control_SaveScene.h"
#include "game/battle/snapshot/SaveScene.h"
#include "game/foundation/sceneflow/Btn_TabToPlay.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/online/tournament/UITournamentResult.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/relays/TimeDestroy.h"
#include "game/presentation/screen/RateScreen.h"
#include "game/presentation/text/RunNumber.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/rewards/UIShowItemCard.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TowerTemplates.h"

namespace game::BattleBoardsScene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace game::SceneKit;

const Color kGold{0.95f, 0.78f, 0.25f, 1};
const Color kPanel{0.13f, 0.16f, 0.24f, 1};
const Color kPanelEdge{0.85f, 0.65f, 0.2f, 1};
const Color kButtonBlue{0.2f, 0.45f, 0.75f, 1};
const Color kButtonGreen{0.25f, 0.6f, 0.3f, 1};
const Color kButtonRed{0.7f, 0.25f, 0.2f, 1};
const Color kHeart{0.9f, 0.25f, 0.3f, 1};
const Color kMoney{0.95f, 0.8f, 0.3f, 1};
const Color kZulon{0.45f, 0.85f, 0.95f, 1};
// Indexed by group: 0 land, 1 sea, 2 fly. The ids below, NamesOf and the list choices in the loops
// use the same order, so a change to one has to be made in them all.
const Color kGroup[3] = {{0.55f, 0.45f, 0.3f, 1}, {0.25f, 0.5f, 0.85f, 1}, {0.65f, 0.7f, 0.8f, 1}};
constexpr int kGroupIds[3] = {11, 22, 33};

// The edge is 0.16 larger in both directions, which leaves a rim of 0.08 on each side of the
// panel. The panel takes the next draw order up, so contents need an order of at least two above
// the one passed in, or a nearer place.
void Panel(GameObject* board, Vector2 size, int order = kOrderBoard) {
  Box(board, "Edge", {0, 0, 0}, {size.x + 0.16f, size.y + 0.16f}, kPanelEdge, order);
  Box(board, "Panel", {0, 0, 0}, size, kPanel, order + 1);
}

// Swallows the taps on a board that miss its buttons.
void Blocker(GameObject* board, Vector2 size) {
  // The same 0.16 as in Panel, so a tap on the rim is caught too. Boards add this after their
  // buttons, so that the buttons' colliders come first.
  Child(board, "Blocker")->AddComponent<engine::BoxCollider2D>()->SetSize({size.x + 0.16f, size.y + 0.16f});
}

// The close button at a board's top right corner, acting while the board's popup is on top.
Event_Button* CloseButton(GameObject* board, Vector2 size, TypePobup accepts, int order) {
  // Measured from the panel's corner: on a 13 by 7.6 board the centre is at (6, 3.35), and the
  // 0.75 wide button ends at x 6.375, just inside the panel's 6.5.
  return Button(board, "BtnOff", {size.x / 2 - 0.5f, size.y / 2 - 0.45f, 0}, {0.75f, 0.65f}, kButtonRed, "✕", accepts,
                order);
}

// Uses the SetActive mode, so the object is meant to outlast its time and the handle the HUD keeps
// to it stays usable for the next showing.
void HideAfter(GameObject* obj, float seconds) {
  auto* t = obj->AddComponent<TimeDestroy>();
  t->timeDesTroy = seconds;
  t->stypeDes = StypeDes::SetActive;
}

// Any group other than 0 or 1 gives the flying names. The length of the list decides how many
// strip entries and detail cards are built, so a name added there brings both along.
const std::vector<std::string>& NamesOf(int group) {
  return group == 0 ? Tex::lisNameEnemyLand : group == 1 ? Tex::lisNameEnemySea : Tex::lisNameEnemyFly;
}

// The scene's snapshot keeper, made with the battle flow (not awake yet while building).
SaveScene* Keeper() {
  // Null when there is no such object or it has no SaveScene component. Callers that go through
  // the result have to check it first.
  GameObject* obj = engine::Engine::Find("SaveScene");
  return obj ? obj->GetComponent<SaveScene>() : nullptr;
}

// On a narrow screen the wave label and the enemy strip beside it move left, towards the
// heart and coin counters, so the strip at its widest ends before the Zulon counter.
float RowShift() { return NarrowScreen() ? 5.36f * (1.0f - RateScreen::Rate(16.0f, 9.0f)) : 0.0f; }

// Joins the digits instead of adding: group 0, kind 3 gives "11" and "3", so 113, and group 1,
// kind 12 gives 2212. As each prefix has two digits of its own, ids from different groups can't
// meet. Kinds count from 1.
int IdOf(int group, int kind) { return std::stoi(std::to_string(kGroupIds[group]) + std::to_string(kind)); }

// The root stays inactive until the last line, so the HUD component doesn't start running with
// half of its labels unset. Keep new handles above that call.
void BuildHud() {
  GameObject* root = Child(nullptr, "DisplayInforWhenPlay", false);
  auto* hud = root->AddComponent<DisplayInforWhenPlay>();
  // Under the top buttons, inside the height of every battle board, so an open board
  // covers a text whole or not at all.
  const float row = kHalfHeight - 1.9f;

  // Heart and money hang under one object, so KeepToSide has a single thing to place and the icons
  // keep their distance from their numbers.
  GameObject* left = Child(root, "Left");
  left->transform->SetPosition({-kHalfWidth + 0.8f, row, -1});
  KeepToSide(left);
  GameArt::Wear(Box(left, "HeartIcon", {0, 0, 0}, {0.42f, 0.42f}, kHeart, kOrderScene + 5), GameArt::HudIcon("Heart"));
  hud->tex_Heart = Label(left, "Heart", {0.65f, 0, 0}, 0.42f, "20", kOrderScene + 6);
  GameArt::Wear(Box(left, "MoneyIcon", {1.9f, 0, 0}, {0.42f, 0.42f}, kMoney, kOrderScene + 5),
                GameArt::HudIcon("Money"));
  hud->tex_Money = Label(left, "Money", {2.6f, 0, 0}, 0.42f, "0", kOrderScene + 6, kMoney);

  GameObject* right = Child(root, "Right");
  right->transform->SetPosition({kHalfWidth - 2.0f, row, -1});
  KeepToSide(right);
  GameArt::Wear(Box(right, "ZulonIcon", {0, 0, 0}, {0.42f, 0.42f}, kZulon, kOrderScene + 5), GameArt::HudIcon("Zulon"));
  hud->tex_Zulon =
      Label(right, "Zulon", {0.7f, 0, 0}, 0.42f, std::to_string(Data_MoneyGame::GetZulon()), kOrderScene + 6, kZulon);
  // The top line, between the map name and the shop button (which keeps to the right edge,
  // so on a narrow screen it closes in): the row under it holds the enemy strip.
  const float nameY = kHalfHeight - 0.6f;
  // The cap of 3.7 holds while the scaled half width is at least 8.42; below that the label
  // follows the edge, 4.72 inside it. The tournament score further down reuses this x.
  const float saveX = std::min(3.7f, kHalfWidth * RateScreen::Rate(16.0f, 9.0f) - 4.72f);
  hud->texAutoSave = Label(root, "AutoSave", {saveX, nameY, -1}, 0.26f, Tex::AutoSave(), kOrderScene + 6);
  // The keeper gets the label's object, not its text component. Without a keeper the label is
  // still built but stays unlinked.
  if (SaveScene* keeper = Keeper()) keeper->objTexAutoSave = hud->texAutoSave->gameObject;

  // The map name line of the scene: its number after a caption, the difficulty badge first.
  if (GameObject* name = engine::Engine::Find("MapName")) {
    // The scene's own name object is moved and reused, not built again. If it is missing,
    // tex_NameTypePlay stays unset and no caption is made.
    name->transform->SetPosition({0.75f, nameY, 0});
    hud->tex_NameTypePlay = name->GetComponent<TextInObj>();
    // A side map goes by its own name, without the caption (as on its map-screen board).
    if (!Data_MapExpStar::GetIsMapBranch())
      Label(root, "MapCaption", {-0.2f, nameY, -1}, 0.5f, Tex::MAP(), kOrderScene + 6, kGold);
  }
  engine::SpriteRenderer* badge =
      Box(root, "BadgeLevelMap", {-1.5f, nameY, -1}, {0.45f, 0.45f}, Color::White(), kOrderScene + 5);
  hud->srLevelMap = badge;
  // Order matters: index 0 is the picture for Difficulty1 and index 2 the one for Difficulty3. A
  // coloured tile stands in for a picture that can't be had, so the list has three entries either
  // way.
  hud->arrSprLevelMap = {GameArt::Backdrop(GameArt::HudIcon("Difficulty1"), ColourSprite({0.3f, 0.75f, 0.35f, 1})),
                         GameArt::Backdrop(GameArt::HudIcon("Difficulty2"), ColourSprite({0.95f, 0.6f, 0.2f, 1})),
                         GameArt::Backdrop(GameArt::HudIcon("Difficulty3"), ColourSprite({0.85f, 0.2f, 0.25f, 1}))};

  // Starts inactive and is handed to the HUD as a whole object; its timer of 0.6 s puts it away
  // again. The glow's draw order is below the wave label's, so the text stays readable through it.
  GameObject* flick = Child(root, "FlickTexWave", false);
  Box(flick, "Glow", {-RowShift(), row, -0.5f}, {2.6f, 0.55f}, {1, 0.9f, 0.4f, 0.35f}, kOrderScene + 4);
  HideAfter(flick, 0.6f);
  hud->flickTexWave = flick;
  hud->tex_Wave = Label(root, "Wave", {-RowShift(), row, -1}, 0.4f, "", kOrderScene + 6);
  // Where the auto-save label is, which tournaments leave empty.
  hud->txtScoreTournament = Label(root, "ScoreTournament", {saveX, nameY, -1}, 0.38f, "", kOrderScene + 6, kGold);

  GameObject* banner = Child(root, "LastWave", false);
  banner->transform->SetPosition({0, 1.0f, -1});
  // Above the map-1 ship, which stands over this band as the first wave is announced.
  Box(banner, "Band", {0, 0, 0}, {9.0f, 1.3f}, {0.05f, 0.05f, 0.1f, 0.7f}, kOrderScene + 72);
  hud->texInForEfxWave = Label(banner, "Text", {0, 0, 0}, 0.75f, "", kOrderScene + 73, kGold);
  HideAfter(banner, 2.5f);
  hud->objLastWave = banner;
  hud->clipLastWave = Clip("LastWave");
  hud->clipNextWave = Clip("NextWave");

  // Unlike the flick and the banner, the bubble is created active, so it is there as soon as the
  // root is switched on. Its timer is 4 s.
  GameObject* bubble = Child(root, "PraiseBubble");
  bubble->transform->SetPosition({0, -2.6f, -1});
  Box(bubble, "Edge", {0, 0, 0}, {6.6f, 0.78f}, kPanelEdge, kOrderScene + 14);
  Box(bubble, "Back", {0, 0, 0}, {6.5f, 0.68f}, {0.98f, 0.96f, 0.88f, 1}, kOrderScene + 15);
  hud->tex_Praise = Label(bubble, "Praise", {0, 0, 0}, 0.36f, "", kOrderScene + 16, {0.15f, 0.15f, 0.2f, 1});
  HideAfter(bubble, 4.0f);
  root->SetActive(true);
}

// The enemy kind's drawn picture on its tile, kept in proportion inside the tile; false
// when there is no picture.
bool WearEnemy(engine::SpriteRenderer* tile, int enemyId) {
  // The tile is left untouched until the checks have passed, so a false result means it still
  // shows its plain group colour and the caller may put a number or a count on it.
  const std::string path = GameArt::Enemy(enemyId);
  // The null fallback matters: with a tile sprite there, as used for other pictures, a missing
  // picture could not be told from a drawn one.
  auto drawn = path.empty() ? nullptr : GameArt::Backdrop(path, nullptr);
  if (!tile || !drawn) return false;
  const engine::Vector3 box = tile->transform->LocalScale();
  const engine::Vector2 own = drawn->WorldSize();
  // A picture without width or height would make the divisions below run by zero.
  if (own.x <= 0.0f || own.y <= 0.0f) return false;
  const float fit = std::min(box.x / own.x, box.y / own.y);
  tile->transform->SetLocalScale({own.x * fit, own.y * fit, 1});
  tile->SetSprite(drawn);
  // Clears the group colour given by Box, which would otherwise tint the picture.
  tile->SetColor(Color::White());
  return true;
}

void BuildEnemyStrip() {
  // In the HUD row beside the wave label, growing to the right from beside its button
  // towards the Zulon counter: eight kinds fit, and the field under the row stays clear.
  const float y = kHalfHeight - 1.9f;
  GameObject* stripObj = Child(nullptr, "ControlInfoEnemy", false);
  stripObj->transform->SetPosition({2.03f - RowShift(), y, -1});
  auto* strip = stripObj->AddComponent<InfoEnemyDisplayWhenPlay::ControlInfoEnemy>();
  // The widest part of an entry is its number plate at 0.56, so steps of 0.62 leave a gap of 0.06.
  // From x 2.03 the eighth entry stands at 2.03 + 7 * 0.62 = 6.37, before any shift for a narrow
  // screen.
  strip->disX = 0.62f;
  GameObject* anchor = Child(nullptr, "InfoAnchor");
  // The button is 0.6 wide, so its right side is at 1.73, and the first entry's plate begins at
  // 2.03 - 0.28 = 1.75. Both objects subtract the same RowShift, which keeps them side by side.
  anchor->transform->SetPosition({1.43f - RowShift(), y, -1});
  strip->traPosAnchor = anchor->transform;
  Event_Button* btn =
      Button(anchor, "BtnInforDetail", {0, 0, 0}, {0.6f, 0.55f}, kButtonBlue, "?", TypePobup::None, kOrderScene + 6);
  // Starts hidden and is passed to the strip, which holds the object so that it can show it when
  // there is something to tell.
  btn->gameObject->SetActive(false);
  strip->objBtnNormal = btn->gameObject;
  btn->myEvent.Add(strip, &InfoEnemyDisplayWhenPlay::ControlInfoEnemy::ChooseShowInforDetail);
  for (int g = 0; g < 3; ++g) {
    auto& list = g == 0 ? strip->lisInforLand : g == 1 ? strip->lisInforSea : strip->lisInforFly;
    // Kinds count from 1 but the lists from 0, so the first land entry is lisInforLand[0] with id
    // 111. Entries start inactive and without a place of their own along the strip.
    for (size_t k = 1; k <= NamesOf(g).size(); ++k) {
      const int id = IdOf(g, static_cast<int>(k));
      GameObject* e = Child(stripObj, std::to_string(id), false);
      auto* entry = e->AddComponent<InfoEnemyDisplayWhenPlay::InforEnemy>();
      entry->indexEnemy = id;
      // The kind's own picture; a numbered tile only when the picture is missing.
      if (!WearEnemy(Box(e, "Kind", {0, 0.12f, 0}, {0.52f, 0.46f}, kGroup[g], kOrderScene + 5), id))
        Label(e, "KindNumber", {0, 0.12f, 0}, 0.22f, std::to_string(k), kOrderScene + 6);
      Box(e, "NumberBack", {0, -0.28f, 0}, {0.56f, 0.3f}, {0.05f, 0.05f, 0.1f, 0.8f}, kOrderScene + 5);
      entry->texNumberEnemy = Label(e, "Number", {0, -0.28f, 0}, 0.24f, "0", kOrderScene + 6);
      list.emplace_back(entry);
    }
  }
  // The scene's access point of the strip, or one of its own.
  GameObject* accessObj = engine::Engine::Find("Sub_InforEnemy");
  // Reusing the object that is already in the scene avoids a second access point. An object of
  // that name without the component counts as missing, and a new one is made.
  Sub_InforEnemy* access = accessObj ? accessObj->GetComponent<Sub_InforEnemy>() : nullptr;
  if (!access) access = Child(nullptr, "Sub_InforEnemy")->AddComponent<Sub_InforEnemy>();
  access->controlInforEnemyScript = strip;
  // Last, once the lists, the button and the access point are set, so the strip wakes with its
  // links complete.
  stripObj->SetActive(true);
}

void BuildDetailBoard() {
  GameObject* root = Child(nullptr, "InfoDetailEnemy");
  GameObject* board = Child(root, "Board", false);
  // Waits above the view at y 12, inactive; BoardSlide at the end is given the centre as the place
  // to come to.
  board->transform->SetPosition({0, 12, -3});
  const Vector2 size{13.0f, 7.6f};
  Panel(board, size);
  GameObject* gridObj = Child(board, "Grid");
  auto* grid = gridObj->AddComponent<InfoEnemyDisplayWhenPlay::ControInfoDetailEnemy>();
  grid->xPlus = 2.5f;
  grid->yPlus = -2.2f;
  grid->numberColum = 5;
  // Fifteen slots for five columns make three rows. They all start on the first cell; with steps
  // of 2.5 and -2.2 from (-5, 2.3), the far cell comes to (5, -2.1). Cards of 2.3 by 2.0 then have
  // 0.2 between them.
  for (int i = 0; i < 15; ++i) Child(gridObj, "Pos" + std::to_string(i))->transform->SetLocalPosition({-5.0f, 2.3f, 0});
  for (int g = 0; g < 3; ++g) {
    auto& list = g == 0 ? grid->lisDetailLand : g == 1 ? grid->lisDetailSea : grid->lisDetailFly;
    for (size_t k = 1; k <= NamesOf(g).size(); ++k) {
      // Cards are children of the board, not of the grid, whose children are the slots only. Each
      // is named by its id and starts inactive.
      GameObject* c = Child(board, std::to_string(IdOf(g, static_cast<int>(k))), false);
      auto* card = c->AddComponent<InfoEnemyDisplayWhenPlay::InfoDetailEnemy>();
      Box(c, "Back", {0, 0, 0}, {2.3f, 2.0f}, {0.2f, 0.24f, 0.34f, 1}, kOrderBoardTop);
      const int id = IdOf(g, static_cast<int>(k));
      const bool drawn = WearEnemy(Box(c, "Kind", {-0.2f, 0.25f, 0}, {0.9f, 0.8f}, kGroup[g], kOrderBoardTop + 1), id);
      card->texName = Label(c, "Name", {0, 0.82f, 0}, 0.24f, "", kOrderBoardTop + 2, kGold);
      card->texName->numberMax = 12;
      // The count stands beside the picture, or on the plain tile without one.
      card->texNumber =
          Label(c, "Number", drawn ? Vector3{0.75f, 0.25f, 0} : Vector3{-0.2f, 0.25f, 0}, 0.3f, "", kOrderBoardTop + 2);
      GameArt::Wear(Box(c, "HeartIcon", {-0.7f, -0.55f, 0}, {0.26f, 0.26f}, kHeart, kOrderBoardTop + 1),
                    GameArt::HudIcon("Heart"));
      card->texHeart = Label(c, "Heart", {0.15f, -0.55f, 0}, 0.26f, "", kOrderBoardTop + 2);
      list.emplace_back(card);
    }
  }
  auto* detail = root->AddComponent<Sub_InfoDetailEnemy>();
  detail->contro = grid;
  // Three above the top order, since the cards' texts reach two above it and a card in the top
  // right cell comes close to this corner.
  Event_Button* close = CloseButton(board, size, TypePobup::InfoDetailEnemyWhenPlay, kOrderBoardTop + 3);
  close->myEvent.Add(detail, &Sub_InfoDetailEnemy::OffBoard);
  Blocker(board, size);
  detail->moveBoardScript = BoardSlide(board, {0, 0, -3});
}

// A two-state controller: Open runs for 0.4 s and raises the event at its end, then Shown loops.
// Shown has no event, so the stars are started once per opening and not again on each loop.
std::shared_ptr<engine::AnimatorController> VictoryOpening() {
  auto ctrl = std::make_shared<engine::AnimatorController>();
  ctrl->defaultState = "Open";
  ctrl->AddState("Open", 0.4f);
  ctrl->AddEvent("Open", 0.4f, "StartShowStar");
  ctrl->AddState("Shown", 1.0f, true);
  auto& shown = ctrl->AddTransition("Open", "Shown");
  shown.hasExitTime = true;
  // Counted as a share of the state, so 1.0 is the full 0.4 s. An earlier exit would leave Open
  // before its event is reached and the stars would never start.
  shown.exitTime = 1.0f;
  ctrl->Validate();
  return ctrl;
}

// Makes either a play-again or a continue button. When again is true, backToMap has no effect. The
// caption is built empty and its text component handed to the added script, which knows the
// wording for its kind.
void EndButton(GameObject* parent, const std::string& name, Vector3 at, bool backToMap, bool again) {
  Event_Button* b = Button(parent, name, at, {3.4f, 0.85f}, again ? kButtonRed : kButtonGreen, "", TypePobup::Endgame,
                           kOrderBoardTop + 3);
  // Relies on Button naming its caption child "Text"; under another name there would be nothing to
  // go through here. The defeat panel looks its captions up the same way.
  auto* text = b->gameObject->transform->Find("Text")->gameObject->GetComponent<TextInObj>();
  if (again) {
    auto* btn = b->gameObject->AddComponent<BtnPlayAgain>();
    btn->texBtn = text;
    b->myEvent.Add(btn, &BtnPlayAgain::PlayAgain);
    return;
  }
  auto* btn = b->gameObject->AddComponent<BtnContinue>();
  btn->typeDisplayTex = backToMap ? TypeTexContinue::BackToMap : TypeTexContinue::Continue;
  btn->texBtn = text;
  b->myEvent.Add(btn, &BtnContinue::Continue);
}

// The gift box beside the counters: a video opens it, and its amounts show under it.
void BuildGiftVideoWin(GameObject* board, EndGameVictory::UIVictory* ui) {
  // The box's layers count from here: back, closed gift one above, open gift two above, hint three
  // above. The open picture can therefore appear over the closed one without hiding the hint.
  constexpr int kG = kOrderBoardTop + 4;
  GameObject* boxObj = Child(board, "GiftVideoWin");
  boxObj->transform->SetLocalPosition({4.45f, 1.1f, -0.1f});
  auto* box = boxObj->AddComponent<engine::BoxCollider2D>();
  box->SetSize({1.3f, 1.3f});
  engine::SpriteRenderer* back = Box(boxObj, "Back", {0, 0, 0.02f}, {1.3f, 1.3f}, {0.2f, 0.3f, 0.5f, 1}, kG);
  engine::SpriteRenderer* gift = Box(boxObj, "Gift", {0, 0.05f, 0}, {1, 1}, Color::White(), kG + 1);
  gift->SetSprite(GameArt::Backdrop("Art/Rewards/GiftBox", ColourSprite({0.85f, 0.3f, 0.35f, 1})));
  // Starts from 1 so that the scale below is set from the picture alone. Each axis is divided by
  // its own size: a picture 2.1 wide and 4.2 high gets 0.5 and 0.25, so it fills a 1.05 square
  // whatever its proportions.
  gift->transform->SetLocalScale({1, 1, 1});
  if (gift->GetSprite() && gift->GetSprite()->WorldSize().x > 0)
    gift->transform->SetLocalScale(
        {1.05f / gift->GetSprite()->WorldSize().x, 1.05f / gift->GetSprite()->WorldSize().y, 1});
  TextInObj* hint = Label(boxObj, "Video", {0, -0.52f, -0.05f}, 0.18f, "VIDEO", kG + 3, kGold);
  GameObject* opening = Child(boxObj, "Opening", false);
  engine::SpriteRenderer* open = Box(opening, "Picture", {0, 0, -0.02f}, {1, 1}, Color::White(), kG + 2);
  open->SetSprite(GameArt::Backdrop("Art/Rewards/GiftBoxOpen", ColourSprite({1, 0.8f, 0.4f, 1})));
  if (open->GetSprite() && open->GetSprite()->WorldSize().x > 0)
    open->transform->SetLocalScale(
        {1.2f / open->GetSprite()->WorldSize().x, 1.2f / open->GetSprite()->WorldSize().y, 1});
  opening->AddComponent<engine::Animator>()->SetController(ActionFromAnimation::MakeController());
  // Sits on the same object as the Animator, where the animation's events arrive. The object is
  // inactive, so the opening can't run before it is switched on, and win keeps that object as its
  // handle.
  auto* action = opening->AddComponent<ActionFromAnimation>();
  action->aClip = Clip("GiftOpen");
  auto* win = boxObj->AddComponent<GiftVideoWin>();
  action->giftVideoWin = win;
  win->boxThis = box;
  win->srThis = back;
  win->srAniGift = gift;
  win->animator = opening;
  win->objHint = hint->gameObject;
  // Each amount under its icon, shown once the box has opened.
  const struct {
    const char* name;
    const char* icon;
    float y;
    engine::Handle<TextInObj>* label;
  } amounts[] = {{"AmountZulon", "Zulon", -0.95f, &win->texZulon}, {"AmountExp", "Exp", -1.4f, &win->texExp}};
  for (const auto& a : amounts) {
    // A child of the board, not of the box, with y counted from the box's 1.1: Zulon comes to 0.15
    // and Exp to -0.3. The labels start empty.
    GameObject* parent = Child(board, a.name);
    parent->transform->SetLocalPosition({4.45f, 1.1f + a.y, -0.1f});
    GameArt::Wear(Box(parent, "Icon", {-0.38f, 0, 0}, {0.38f, 0.38f}, kGold, kG + 1), GameArt::HudIcon(a.icon));
    *a.label = Label(parent, "Text", {0.22f, 0, -0.05f}, 0.3f, "", kG + 2, kGold);
  }
  auto* tap = boxObj->AddComponent<Event_Button>();
  tap->arrCanTypeClick = {TypePobup::Endgame};
  tap->myEvent.Add(win, &GiftVideoWin::ShowVideo);
  ui->giftVideoWin = win;
}

void BuildVictory(GameObject* victoryRoot) {
  // Registered under the name that objTemplate gets further down; the two strings have to match.
  // The function captures nothing, so it can still be run for a new card long after this build has
  // returned.
  engine::Engine::RegisterTemplate("Boards/ItemCard", [](GameObject& card) {
    card.transform->SetLocalScale({1, 1, 1});
    auto* sr = card.AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(PlainSprite());
    sr->SetColor({0.35f, 0.4f, 0.55f, 1});
    sr->SetSortingOrder(kOrderBoardTop + 1);
    GameObject* label = GameObject::Create("Number");
    // With false the label keeps its local values under the card, so it follows the card's scale
    // and the place set next is measured from the card's centre.
    label->transform->SetParent(card.transform, false);
    label->transform->SetLocalPosition({0.25f, -0.28f, 0});
    auto* mesh = label->AddComponent<engine::TextMesh>();
    mesh->SetFontSize(10);
    mesh->SetCharacterSize(0.26f);
    mesh->SetAnchor(engine::TextAnchor::MiddleCenter);
    mesh->SetSortingOrder(kOrderBoardTop + 2);
    label->AddComponent<TextInObj>()->typeFixSizeTex = TextInObj::TypeFixSize::none;
  });
  GameObject* holder = Child(victoryRoot, "UIVictory");
  holder->transform->SetPosition({0, 0, -3});
  GameObject* board = Child(holder, "BoardVictory");
  const Vector2 size{11.0f, 8.0f};
  Panel(board, size);
  auto* ui = holder->AddComponent<EndGameVictory::UIVictory>();
  ui->objBoardVictory = board;
  // The opening plays once the board opens and raises StartShowStar on the board.
  auto* opening = holder->AddComponent<engine::Animator>();
  opening->SetController(VictoryOpening());
  // Held back here, or the opening would play as soon as the holder is active and raise its event
  // before the board is ready for the stars.
  opening->SetEnabled(false);
  ui->aniBoard = opening;
  ui->texNameVictory = Label(board, "Title", {0, 3.3f, 0}, 0.7f, "", kOrderBoardTop, kGold);
  for (int i = 1; i <= 5; ++i) {
    GameObject* star = Child(board, "Star" + std::to_string(i), false);
    // Places run -3, -1.5, 0, 1.5, 3. The script's indexStar counts from 1 while arrObjStar counts
    // from 0, so star 3 is arrObjStar[2] in the middle.
    star->transform->SetLocalPosition({-3.0f + 1.5f * static_cast<float>(i - 1), 2.3f, 0});
    if (!GameArt::AddPicture(star, "Shape", GameArt::HudIcon("Star"), {0.9f, 0.9f}, kOrderBoardTop + 2)) {
      Box(star, "Shape", {0, 0, 0}, {0.9f, 0.9f}, kGold, kOrderBoardTop + 1);
      Label(star, "Mark", {0, 0, 0}, 0.45f, "★", kOrderBoardTop + 2, {0.5f, 0.3f, 0.05f, 1});
    }
    star->AddComponent<engine::Animator>()->SetController(EndGameVictory::StarAnimation::MakeController());
    auto* anim = star->AddComponent<EndGameVictory::StarAnimation>();
    anim->indexStar = i;
    anim->uiVictoryScript = ui;
    anim->arrClipStar = {Clip("ZulonPlus")};
    ui->arrObjStar.emplace_back(star);
  }
  // An unearned star shows as a dark star in its slot.
  for (int i = 1; i <= 5; ++i) {
    // Uses the stars' own x and y, but a little further back and in lower draw orders, so an
    // earned star covers its slot. If there is no star picture, the dark tile alone marks the
    // place.
    GameObject* slot = Box(board, "StarSlot" + std::to_string(i), {-3.0f + 1.5f * (i - 1), 2.3f, 0.1f}, {0.95f, 0.95f},
                           {0.25f, 0.28f, 0.38f, 1}, kOrderBoardTop)
                           ->gameObject;
    if (auto* empty = GameArt::AddPicture(slot, "Empty", GameArt::HudIcon("Star"), {0.95f, 0.95f}, kOrderBoardTop + 1))
      empty->SetColor({0.6f, 0.65f, 0.85f, 0.35f});
  }
  GameObject* flick = Child(board, "FlickRate", false);
  Box(flick, "Glow", {0, 2.3f, 0.05f}, {7.6f, 1.25f}, {1, 0.85f, 0.3f, 0.35f}, kOrderBoardTop);
  ui->objFlickRate = flick;

  // The gift: its Exp and Zulon counters right under the heading, then its item cards.
  ui->texGift = Label(board, "Gift", {0, 1.4f, 0}, 0.4f, "", kOrderBoardTop, kGold);
  GameObject* row = Child(board, "Cards");
  auto* cards = row->AddComponent<UIShowItemCard>();
  cards->objTemplate = "Boards/ItemCard";
  cards->sizeObjGift = 0.5f;
  for (int id = 1; id <= 14; ++id)
    cards->arrSprItem.push_back(
        GameArt::Backdrop(GameArt::Item(id), ColourSprite({0.3f + 0.04f * id, 0.55f, 0.85f - 0.04f * id, 1})));
  // Two empty markers at x -4 and 4 give the card display the ends of its row; they belong to the
  // board, so the row's scale of 0.9 below doesn't move them.
  cards->traPosLeft = Child(board, "CardsLeft")->transform;
  cards->traPosLeft->SetLocalPosition({-4.0f, -0.3f, 0});
  cards->traPosRight = Child(board, "CardsRight")->transform;
  cards->traPosRight->SetLocalPosition({4.0f, -0.3f, 0});
  row->transform->SetLocalScale({0.9f, 0.9f, 1});
  ui->uiShowItemCardScript = cards;

  GameArt::Wear(Box(board, "ExpIcon", {-3.6f, 0.75f, 0}, {0.45f, 0.45f}, {0.6f, 0.9f, 0.4f, 1}, kOrderBoardTop + 1),
                GameArt::HudIcon("Exp"));
  Label(board, "ExpName", {-2.75f, 0.75f, 0}, 0.34f, "Exp", kOrderBoardTop + 1);
  TextInObj* exp = Label(board, "Exp", {-1.6f, 0.75f, 0}, 0.38f, "0", kOrderBoardTop + 1);
  // Added to the label's own object, beside the text component whose number it runs.
  ui->runNumberExp = exp->gameObject->AddComponent<RunNumber>();
  GameArt::Wear(Box(board, "ZulonIcon", {1.0f, 0.75f, 0}, {0.45f, 0.45f}, kZulon, kOrderBoardTop + 1),
                GameArt::HudIcon("Zulon"));
  TextInObj* zulon = Label(board, "Zulon", {2.2f, 0.75f, 0}, 0.38f, "0", kOrderBoardTop + 1, kZulon);
  ui->runNumberZulon = zulon->gameObject->AddComponent<RunNumber>();

  BuildGiftVideoWin(board, ui);

  // The hero panel: level and the experience bar towards the next level.
  GameObject* hero = Child(board, "DisplayExpHeroEndGame");
  hero->transform->SetLocalPosition({0, -1.55f, 0});
  auto* panel = hero->AddComponent<DisplayExpHeroEndGame>();
  GameArt::Wear(Box(hero, "Portrait", {-4.2f, 0, 0}, {0.8f, 0.8f}, {0.75f, 0.45f, 0.3f, 1}, kOrderBoardTop + 1),
                GameArt::HudIcon("Hero"));
  Label(hero, "LevelName", {-3.2f, 0.2f, 0}, 0.28f, "Lv", kOrderBoardTop + 1);
  panel->texLevel = Label(hero, "Level", {-3.2f, -0.2f, 0}, 0.36f, "", kOrderBoardTop + 1, kGold);
  GameObject* frame = Child(hero, "BarFrame");
  frame->transform->SetLocalPosition({0.4f, 0, 0});
  Box(frame, "Back", {0, 0, 0}, {5.6f, 0.4f}, {0.08f, 0.08f, 0.12f, 1}, kOrderBoardTop + 1);
  GameObject* bar = Child(frame, "Bar");
  // This is the fill's left end. The fill is 5.5 wide and centred 2.75 to the right, so at x scale
  // 0.5 it covers -2.75 to 0 within the frame. Moving only one of the two numbers would make it
  // grow off its end.
  bar->transform->SetLocalPosition({-2.75f, 0, 0});
  // The fill grows from the bar's left end with its x scale.
  Box(bar, "Fill", {0.5f * 5.5f, 0, 0}, {5.5f, 0.3f}, {0.4f, 0.85f, 0.4f, 1}, kOrderBoardTop + 2);
  // Empty to begin with; x is the share of the bar that is filled.
  bar->transform->SetLocalScale({0, 1, 1});
  panel->traScale = bar->transform;
  panel->texExp = Label(hero, "Exp", {0.4f, -0.45f, 0}, 0.26f, "", kOrderBoardTop + 3);

  EndButton(board, "BtnContinue", {-1.9f, -3.05f, 0}, false, false);
  EndButton(board, "BtnPlayAgain", {1.9f, -3.05f, 0}, false, true);
  Blocker(board, size);
}

// Load and restart are built on the same spot, with the way to the map beside them.
// CheckOnBtnLoadGame gets all three objects, and at most one of the first two may be on at a time,
// or they overlap. The save board may be null; the load button then only closes this panel.
void BuildGameOver(GameObject* gameOverRoot, Sub_SaveScene* saveBoard) {
  GameObject* board = Child(gameOverRoot, "BoardDefeat");
  board->transform->SetPosition({0, 0, -3});
  const Vector2 size{9.0f, 5.6f};
  Panel(board, size);
  auto* defeat = board->AddComponent<EndGame_Defeat>();
  defeat->texDefeat = Label(board, "Defeat", {0, 1.9f, 0}, 0.75f, "", kOrderBoardTop, kHeart);
  Label(board, "Heart", {0, 0.85f, 0}, 0.4f, "♥ 0", kOrderBoardTop);
  auto* check = board->AddComponent<CheckOnBtnLoadGame>();
  Event_Button* load = Button(board, "BtnLoadGame", {-2.1f, -0.6f, 0}, {3.6f, 0.9f}, kButtonGreen, "",
                              TypePobup::Endgame, kOrderBoardTop + 3);
  defeat->texLoadWave = load->gameObject->transform->Find("Text")->gameObject->GetComponent<TextInObj>();
  // Put on the root, not on the board it hides, so it stays active after the board has gone. The
  // save board also keeps a handle to it.
  auto* around = gameOverRoot->AddComponent<ClickLoadGameInDefeat>();
  around->objBoardDefeat = board;
  if (saveBoard) saveBoard->clickLoadGameInDefeat = around;
  // Added before the save board's OnBoard, so the defeat panel is dismissed first and the continue
  // board opens after it.
  load->myEvent.Add(around, &ClickLoadGameInDefeat::OffBoardDefeat);
  if (saveBoard) load->myEvent.Add(saveBoard, &Sub_SaveScene::OnBoard);
  check->objBtnLoadGame = load->gameObject;
  Event_Button* restart = Button(board, "BtnRestart", {-2.1f, -0.6f, 0}, {3.6f, 0.9f}, kButtonRed, "",
                                 TypePobup::Endgame, kOrderBoardTop + 3);
  auto* again = restart->gameObject->AddComponent<BtnPlayAgain>();
  again->texBtn = restart->gameObject->transform->Find("Text")->gameObject->GetComponent<TextInObj>();
  restart->myEvent.Add(again, &BtnPlayAgain::PlayAgain);
  check->objBtnRestart = restart->gameObject;
  Event_Button* toMap = Button(board, "BtnBackToMap", {2.1f, -0.6f, 0}, {3.6f, 0.9f}, kButtonBlue, "",
                               TypePobup::Endgame, kOrderBoardTop + 3);
  auto* cont = toMap->gameObject->AddComponent<BtnContinue>();
  cont->typeDisplayTex = TypeTexContinue::BackToMap;
  cont->texBtn = toMap->gameObject->transform->Find("Text")->gameObject->GetComponent<TextInObj>();
  toMap->myEvent.Add(cont, &BtnContinue::Continue);
  check->objBtnBackToMap = toMap->gameObject;
  Blocker(board, size);
}

// The result panel of a tournament battle: the score, the season's best and the way back.
void BuildTournamentResult(GameObject* root) {
  GameObject* board = Child(root, "BoardResult");
  board->transform->SetPosition({0, 0, -3});
  const Vector2 size{9.0f, 5.6f};
  Panel(board, size);
  Label(board, "Title", {0, 1.95f, 0}, 0.6f, "TOURNAMENT", kOrderBoardTop, kGold);
  auto* result = root->AddComponent<UITournamentResult>();
  result->txtScore = Label(board, "Score", {0, 0.95f, 0}, 0.5f, "", kOrderBoardTop);
  result->txtHighScore = Label(board, "HighScore", {0, 0.2f, 0}, 0.4f, "", kOrderBoardTop, kGold);
  result->txtWave = Label(board, "Wave", {-2.0f, -0.5f, 0}, 0.3f, "", kOrderBoardTop);
  result->txtEnemyKill = Label(board, "EnemyKill", {2.0f, -0.5f, 0}, 0.3f, "", kOrderBoardTop);
  Event_Button* ok =
      Button(board, "BtnOK", {0, -1.6f, 0}, {3.6f, 0.9f}, kButtonBlue, "OK", TypePobup::Endgame, kOrderBoardTop + 3);
  // It gets no texBtn, unlike the other continue buttons, so the caption stays at "OK".
  auto* cont = ok->gameObject->AddComponent<BtnContinue>();
  cont->typeDisplayTex = TypeTexContinue::BackToMap;
  // The result's own handler is added ahead of Continue, so it comes before the step that leaves
  // the battle.
  ok->myEvent.Add(result, &UITournamentResult::OnClickOK);
  ok->myEvent.Add(cont, &BtnContinue::Continue);
  Blocker(board, size);
}

// Returns the access component so that the defeat panel can open this board. Root and control are
// kept inactive while their handles are filled; the inner board remains inactive at y 12 until it
// is called for. Its z of -4 and its draw orders raised by 20 put it over the other boards.
Sub_SaveScene* BuildContinueBoard() {
  GameObject* root = Child(nullptr, "BoardSaveScene", false);
  GameObject* board = Child(root, "Board", false);
  board->transform->SetPosition({0, 12, -4});
  const Vector2 size{12.4f, 7.4f};
  Panel(board, size, kOrderBoard + 20);
  auto* control = Child(root, "Control_SaveScene", false)->AddComponent<Control_SaveScene>();
  auto* saveBoard = root->AddComponent<Sub_SaveScene>();
  saveBoard->texNameBoard = Label(board, "Title", {0, 3.05f, 0}, 0.6f, "", kOrderBoardTop + 20, kGold);
  GameObject* waves = Child(board, "Waves");
  for (int i = 0; i < kWaveButtons; ++i) {
    const int col = i % 4;
    const int line = i / 4;
    GameObject* b = Child(waves, "Btn_ChooseWave" + std::to_string(i + 1), false);
    b->transform->SetLocalPosition(
        {-4.5f + 3.0f * static_cast<float>(col), 1.6f - 1.75f * static_cast<float>(line), 0});
    auto* btn = b->AddComponent<Btn_ChooseWave>();
    btn->controlScript = control;
    Box(b, "Face", {0, 0, 0}, {2.7f, 1.45f}, {0.22f, 0.42f, 0.7f, 1}, kOrderBoardTop + 20);
    btn->texNameWave = Label(b, "Name", {0, 0.3f, 0}, 0.34f, "", kOrderBoardTop + 21);
    btn->texHeartGame = Label(b, "Heart", {0, -0.3f, 0}, 0.3f, "", kOrderBoardTop + 21, kHeart);
    // One draw order above the two texts, so switching it on darkens the whole button. It has no
    // collider of its own; the button's box is handed over separately.
    GameObject* dark = Child(b, "Dark", false);
    Box(dark, "Cover", {0, 0, -0.1f}, {2.7f, 1.45f}, {0, 0, 0, 0.55f}, kOrderBoardTop + 22);
    btn->objDark = dark;
    auto* box = b->AddComponent<engine::BoxCollider2D>();
    box->SetSize({2.7f, 1.45f});
    btn->boxThis = box;
    auto* tap = b->AddComponent<Event_Button>();
    tap->arrCanTypeClick = {TypePobup::BoardSaveScene};
    tap->myEvent.Add(btn, &Btn_ChooseWave::ChooseThis);
    b->SetActive(true);
  }
  control->traParentBtn = waves->transform;
  control->saveSceneScript = Keeper();
  auto* show = Child(nullptr, "ShowWaveToPlayContinue")->AddComponent<ShowWaveToPlayContinue>();
  for (int kind = 1; kind <= 10; ++kind) show->lisPrefabCannon.push_back(TowerTemplates::PathOf(kind));
  // Comes after kinds 1 to 10, so it stands at index 10. Item 6 places this tower on a spot, which
  // is why it is listed with the towers and not with the items below.
  show->lisPrefabCannon.push_back(TowerTemplates::PathOf(106));
  for (int id : {1, 2, 7, 8, 111}) show->lisPrefabItem.push_back("Item/Item" + std::to_string(id));
  show->controlSaveSceneScript = control;
  control->loadToShowScript = show;
  // Links the two both ways, as control already holds the keeper. The battle bar's free bomb is
  // attached through this handle and is passed over while it is empty, so these boards have to be
  // built before the bar.
  if (SaveScene* keeper = Keeper()) keeper->controlScript = control;
  saveBoard->controlScript = control;
  Event_Button* close = CloseButton(board, size, TypePobup::BoardSaveScene, kOrderBoardTop + 23);
  close->myEvent.Add(saveBoard, &Sub_SaveScene::OffBoard);
  Blocker(board, size);
  saveBoard->moveScript = BoardSlide(board, {0, 0, -4});
  // Under an inactive root this only marks the control as on; it comes to life with the next line,
  // when its buttons, keeper and loader are in place.
  control->gameObject->SetActive(true);
  root->SetActive(true);
  return saveBoard;
}

}  // namespace

// The counters, the strip and the detail and continue boards are built even without an end-game
// object. After that each end panel depends on its own root, so a battle may have some of them and
// not others.
void BuildBattleBoards(const BattleFlow& flow) {
  BuildHud();
  BuildEnemyStrip();
  BuildDetailBoard();
  Sub_SaveScene* saveBoard = BuildContinueBoard();
  if (!flow.endGame) return;
  // Assigns a list of one clip, replacing whatever was there instead of adding to it.
  flow.endGame->arrClipWin = {Clip("Win")};
  flow.endGame->arrClipDefeat = {Clip("Defeat")};
  if (GameObject* v = flow.endGame->objVictory.Get()) BuildVictory(v);
  if (GameObject* g = flow.endGame->objGameOver.Get()) BuildGameOver(g, saveBoard);
  if (GameObject* r = flow.endGame->uiResult.Get()) BuildTournamentResult(r);
}

}  // namespace game::BattleBoardsScene
