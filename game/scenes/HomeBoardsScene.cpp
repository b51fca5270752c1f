/*
 * Assembles the loading overlay, login, rating and profile boards in code, out of coloured boxes,
 * labels and buttons, and ties their buttons to the components that act on them. Each builder
 * makes its objects, hands the component what it shows, binds the clicks and adds a screen-wide
 * collider after the buttons. The hub calls BuildHubBoards, then WireHub to pass the pointers to
 * UIHome. The profile board is not among them: WireProfileButton reaches it through
 * Sub_BoardBackUp::instan. BuildFirstInstallRestore is a separate way in, with its own overlay,
 * login and UIHome. Creation order matters throughout, since what is built earlier meets taps
 * first.
 */
#include "game/scenes/HomeBoardsScene.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/online/PlayerOld.h"
#include "game/online/account/AccountTextField.h"
#include "game/online/home/UIHome.h"
#include "game/online/home/UILoading.h"
#include "game/online/home/UILogin.h"
#include "game/online/home/UIRateUs.h"
#include "game/online/profile/BoardBackUp.h"
#include "game/online/profile/LisIconHero.h"
#include "game/online/profile/Sub_ChangeName.h"
#include "game/presentation/buttons/CheckOnOffBtn.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/text/Tex.h"
#include "game/presentation/text/TextInObj.h"
#include "game/scenes/SceneKit.h"

namespace game::HomeBoardsScene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace SceneKit;

namespace {

// Base of the draw orders. The profile and rating boards start here, the boards over the profile
// at +10, login at +20 and the loading overlay at +40, so a new layer has to fit into one of these
// gaps.
constexpr int kOrder = 640;
const Color kEdge{0.95f, 0.78f, 0.25f, 1};
const Color kFace{0.12f, 0.14f, 0.22f, 0.98f};
const Color kRow{0.19f, 0.22f, 0.32f, 1};
const Color kBlue{0.2f, 0.45f, 0.75f, 1.0f};
const Color kGreen{0.25f, 0.6f, 0.3f, 1.0f};
const Color kRed{0.7f, 0.25f, 0.2f, 1.0f};
const Color kSoft{0.75f, 0.8f, 0.9f, 1};
// Four half extents are twice the full view each way, so a cover still fills the screen when its
// board is somewhat off centre.
const Vector2 kCover{4 * kHalfWidth, 4 * kHalfHeight};

// The boards are modal: their buttons act whatever board is open under them (the login
// board opens over the profile board, and over the battle's tutorial).
std::vector<TypePobup> EveryKind() {
  // The loop includes its end value, so it relies on the kinds being numbered from 0 without gaps
  // and on BoardLeaderboardPlatform being the last. A kind added after that one would leave the
  // modal buttons dead while it is open.
  std::vector<TypePobup> kinds;
  for (int k = 0; k <= static_cast<int>(TypePobup::BoardLeaderboardPlatform); ++k)
    kinds.push_back(static_cast<TypePobup>(k));
  return kinds;
}

// Expects the button to have a child named "Text" that carries a TextInObj. Neither step is
// checked, so use it just on buttons made by Button.
TextInObj* TextOf(Event_Button* b) {
  return b->gameObject->transform->Find("Text")->gameObject->GetComponent<TextInObj>();
}

Event_Button* ModalButton(GameObject* parent, const std::string& name, Vector3 at, Vector2 size, const Color& colour,
                          const std::string& text, int order) {
  // The kind passed to Button is a placeholder: the next line replaces the list of kinds under
  // which the button acts.
  Event_Button* b = Button(parent, name, at, size, colour, text, TypePobup::None, order);
  b->arrCanTypeClick = EveryKind();
  return b;
}

// Dim, edge and panel; the blocker is added last so the buttons are met first.
void Frame(GameObject* board, Vector2 size, int order) {
  // Takes three orders, from order - 1 to order + 1, so a board's content starts at order + 2. The
  // edge is 0.16 larger than the panel and shows as a 0.08 rim on each side: a 9.0 by 5.6 panel
  // gets a 9.16 by 5.76 edge.
  Box(board, "Dim", {0, 0, 0.5f}, kCover, {0, 0, 0, 0.6f}, order - 1);
  Box(board, "Edge", {0, 0, 0}, {size.x + 0.16f, size.y + 0.16f}, kEdge, order);
  Box(board, "Panel", {0, 0, 0}, size, kFace, order + 1);
}

// Catches the taps that miss a board's buttons, so they don't reach what lies behind. It is a
// child of the board and lies at depth 0.4, behind the buttons, which sit at 0 or nearer. Call it
// after the last button is added.
void Blocker(GameObject* board) {
  GameObject* blocker = Child(board, "Blocker");
  blocker->transform->SetLocalPosition({0, 0, 0.4f});
  blocker->AddComponent<engine::BoxCollider2D>()->SetSize(kCover);
}

UILoading* BuildLoading() {
  GameObject* root = Child(nullptr, "UILoading", false);
  root->transform->SetPosition({0, 0, -6});
  Box(root, "Cover", {0, 0, 0}, kCover, {0, 0, 0, 0.65f}, kOrder + 40);
  // A ring of dots, the middle one bright: the look of waiting.
  for (int i = 0; i < 8; ++i) {
    // An eighth of a turn in radians, so eight dots close the circle. Dot 0 is at the right, (0.7,
    // 0), and dot 2, at about 1.5708, is at the top, (0, 0.7).
    const float a = static_cast<float>(i) * 0.785398f;
    // The opacity climbs by 0.09 a dot, from 0.30 at dot 0 to 0.93 at dot 7. With more than eight
    // dots it would pass 1, so the step has to shrink if dots are added.
    Box(root, "Dot" + std::to_string(i), {0.7f * std::cos(a), 0.7f * std::sin(a), -0.1f}, {0.22f, 0.22f},
        {kEdge.r, kEdge.g, kEdge.b, 0.3f + 0.09f * static_cast<float>(i)}, kOrder + 41);
  }
  Label(root, "Text", {0, -1.4f, -0.1f}, 0.4f, "Please wait...", kOrder + 41, kSoft);
  // The overlay has no buttons to let through, so the collider sits on the root itself and no
  // Blocker is needed.
  root->AddComponent<engine::BoxCollider2D>()->SetSize(kCover);
  return root->AddComponent<UILoading>();
}

UILogin* BuildLogin() {
  GameObject* root = Child(nullptr, "UILogin", false);
  root->transform->SetPosition({0, 0, -5});
  // The component stays on the root while all that is drawn or tapped hangs under Content, so the
  // board can be shown and hidden without switching off its own script.
  auto* login = root->AddComponent<UILogin>();
  GameObject* content = Child(root, "Content");
  login->content = content;
  const Vector2 size{9.0f, 5.6f};
  // At +20 the board draws over the profile and over the confirm, name and avatar boards at +10,
  // yet under the loading overlay at +40.
  Frame(content, size, kOrder + 20);
  Label(content, "Title", {0, 2.15f, 0}, 0.55f, "LOG IN", kOrder + 22, kEdge);
  Label(content, "Why", {0, 1.25f, 0}, 0.3f, "Log in to back up your progress,\nredeem codes and join tournaments.",
        kOrder + 22, kSoft);
  Event_Button* account =
      ModalButton(content, "BtnLogin", {0, 0.05f, 0}, {6.0f, 0.95f}, kBlue, Tex::LogInFB(), kOrder + 22);
  // The icon is a child of the account button and moves with it. IconLogin gets the renderer and
  // both candidate sprites here; the white tint leaves a sprite's own colours unchanged.
  GameObject* iconObj = Child(account->gameObject, "IconLogin");
  auto* icon = iconObj->AddComponent<IconLogin>();
  icon->sr = Box(iconObj, "Icon", {-2.3f, 0, -0.1f}, {0.5f, 0.5f}, Color::White(), kOrder + 24);
  icon->iconGoogle = ColourSprite(kGreen);
  icon->iconIOSGame = ColourSprite(kSoft);
  Event_Button* device =
      ModalButton(content, "BtnLoginDevice", {0, -1.15f, 0}, {6.0f, 0.95f}, kGreen, "Play on this device", kOrder + 22);
  // Placed from the panel's corner: 9.0 / 2 - 0.5 = 4.0 across and 5.6 / 2 - 0.45 = 2.35 up. With
  // a half width of 0.375 its right side ends at 4.375, inside the panel's 4.5.
  Event_Button* close = ModalButton(content, "BtnClose", {size.x / 2 - 0.5f, size.y / 2 - 0.45f, -0.1f}, {0.75f, 0.65f},
                                    kRed, "X", kOrder + 24);
  account->myEvent.Add(login, &UILogin::OnClickLogin);
  device->myEvent.Add(login, &UILogin::OnClickLoginDevice);
  close->myEvent.Add(login, &UILogin::OnClickClose);
  Blocker(content);
  return login;
}

UIRateUs* BuildRate() {
  GameObject* root = Child(nullptr, "UIRateUs", false);
  root->transform->SetPosition({0, 0, -5});
  auto* rate = root->AddComponent<UIRateUs>();
  GameObject* content = Child(root, "Content");
  rate->content = content;
  const Vector2 size{8.6f, 5.0f};
  Frame(content, size, kOrder);
  Label(content, "Title", {0, 1.85f, 0}, 0.55f, "ENJOYING THE GAME?", kOrder + 2, kEdge);
  // The stars are plain boxes at x = -2 to 2 with no click of their own; the answer is given by
  // the two buttons below.
  for (int i = 0; i < 5; ++i)
    Box(content, "Star" + std::to_string(i), {-2.0f + 1.0f * static_cast<float>(i), 0.75f, 0}, {0.6f, 0.6f}, kEdge,
        kOrder + 2);
  Label(content, "Ask", {0, -0.3f, 0}, 0.3f, "A rating on the store page helps us a lot.", kOrder + 2, kSoft);
  Event_Button* yes = ModalButton(content, "BtnRate", {-1.9f, -1.6f, 0}, {3.2f, 0.9f}, kGreen, "Rate", kOrder + 2);
  Event_Button* no = ModalButton(content, "BtnNo", {1.9f, -1.6f, 0}, {3.2f, 0.9f}, kRed, "Not now", kOrder + 2);
  yes->myEvent.Add(rate, &UIRateUs::OnClickRate);
  no->myEvent.Add(rate, &UIRateUs::OnClickNo);
  Blocker(content);
  return rate;
}

// The two answers go to different owners: OK runs OkBackUp on the profile, which is why the
// profile is passed in, while Cancel just closes this board.
Sub_BoardOKBackUp* BuildConfirm(BoardProfileAppear* profile) {
  GameObject* root = GameObject::Create("Sub_BoardOKBackUp");
  auto* ok = root->AddComponent<Sub_BoardOKBackUp>();
  GameObject* board = Child(root, "Board", false);
  // The board is parked at y = 12, and BoardSlide below gets its place on screen. Depth -4.5 puts
  // it between the profile at -4 and the login board at -5, so keep the same depth in both calls.
  board->transform->SetPosition({0, 12, -4.5f});
  const Vector2 size{7.6f, 4.4f};
  Frame(board, size, kOrder + 10);
  Label(board, "Title", {0, 1.55f, 0}, 0.5f, Tex::BackUp(), kOrder + 12, kEdge);
  ok->texContent = Label(board, "Content", {0, 0.3f, 0}, 0.36f, "", kOrder + 12);
  Event_Button* yes =
      Button(board, "BtnOk", {-1.7f, -1.3f, 0}, {2.8f, 0.85f}, kGreen, "OK", TypePobup::BackUpConfirm, kOrder + 12);
  Event_Button* no =
      Button(board, "BtnClose", {1.7f, -1.3f, 0}, {2.8f, 0.85f}, kRed, "Cancel", TypePobup::BackUpConfirm, kOrder + 12);
  yes->myEvent.Add(profile, &BoardProfileAppear::OkBackUp);
  no->myEvent.Add(ok, &Sub_BoardOKBackUp::OffBoard);
  Blocker(board);
  ok->boardMove = BoardSlide(board, {0, 0, -4.5f});
  return ok;
}

// Returns the field along with the panel because the rename button in BuildProfile has to fill the
// field before it opens the panel.
std::pair<Sub_ChangeName*, AccountTextField*> BuildNamePanel(BoardProfileAppear* profile) {
  GameObject* root = GameObject::Create("Sub_ChangeName");
  auto* panel = root->AddComponent<Sub_ChangeName>();
  GameObject* board = Child(root, "Board", false);
  board->transform->SetPosition({0, 12, -4.5f});
  const Vector2 size{8.4f, 4.2f};
  Frame(board, size, kOrder + 10);
  Label(board, "Title", {0, 1.45f, 0}, 0.45f, Tex::PlayerName(), kOrder + 12, kEdge);
  GameObject* fieldObj = Child(board, "FieldName");
  fieldObj->transform->SetLocalPosition({0, 0.25f, 0});
  // The field is tapped like a button: this collider gives it a tappable area as large as its
  // face, and the Event_Button added below turns the tap into Focus.
  fieldObj->AddComponent<engine::BoxCollider2D>()->SetSize({6.4f, 0.8f});
  Box(fieldObj, "Edge", {0, 0, 0}, {6.48f, 0.88f}, {0.5f, 0.52f, 0.6f, 1}, kOrder + 12);
  Box(fieldObj, "Face", {0, 0, 0}, {6.4f, 0.8f}, {0.04f, 0.05f, 0.09f, 1}, kOrder + 13);
  auto* field = fieldObj->AddComponent<AccountTextField>();
  field->label = Label(fieldObj, "Text", {0, 0, 0}, 0.34f, "", kOrder + 14);
  field->placeholder = "your name";
  field->maxLength = 20;
  auto* fieldButton = fieldObj->AddComponent<Event_Button>();
  fieldButton->arrCanTypeClick = {TypePobup::BoardBackUp};
  fieldButton->myEvent.Add(field, &AccountTextField::Focus);
  // These buttons answer to BoardBackUp, the same kind as the profile's own, so the kind can't
  // tell the two boards apart. Taps are kept from the profile by this panel being built first and
  // by its blocker.
  Event_Button* ok =
      Button(board, "BtnOk", {-1.7f, -1.25f, 0}, {2.8f, 0.8f}, kGreen, "OK", TypePobup::BoardBackUp, kOrder + 12);
  Event_Button* no =
      Button(board, "BtnClose", {1.7f, -1.25f, 0}, {2.8f, 0.8f}, kRed, "Cancel", TypePobup::BoardBackUp, kOrder + 12);
  // The click handler runs long after this function has returned, so it keeps handles instead of
  // pointers and tests each one before use.
  engine::Handle<AccountTextField> fieldRef(field);
  engine::Handle<BoardProfileAppear> profileRef(profile);
  // An empty field leaves the stored name as it was, but the panel still closes. Otherwise the
  // name is stored before AppearBoard runs, so the profile is brought up with the new name already
  // in place.
  ok->myEvent.Add(panel, [fieldRef, profileRef](Sub_ChangeName& p) {
    if (AccountTextField* f = fieldRef.Get(); f && !f->Text().empty()) {
      DataPlayerFB::SetNamePlayer(f->Text());
      if (BoardProfileAppear* b = profileRef.Get()) b->AppearBoard();
    }
    p.OffBoard();
  });
  no->myEvent.Add(panel, &Sub_ChangeName::OffBoard);
  Blocker(board);
  panel->moveChangeName = BoardSlide(board, {0, 0, -4.5f});
  return {panel, field};
}

// The avatars: plain faces in the game's colours until they are drawn.
std::vector<Color> AvatarColours() {
  // A colour's position is the avatar's index, shared by its button and its sprite in
  // BuildAvatarChooser. Reordering the list changes which face an index stands for.
  return {{0.85f, 0.35f, 0.3f, 1}, {0.3f, 0.6f, 0.85f, 1},  {0.35f, 0.75f, 0.4f, 1}, {0.9f, 0.75f, 0.25f, 1},
          {0.65f, 0.4f, 0.8f, 1},  {0.3f, 0.75f, 0.75f, 1}, {0.9f, 0.55f, 0.25f, 1}, {0.8f, 0.8f, 0.85f, 1}};
}

LisIconHero* BuildAvatarChooser() {
  GameObject* root = GameObject::Create("LisIconHero");
  auto* list = root->AddComponent<LisIconHero>();
  GameObject* board = Child(root, "Board", false);
  board->transform->SetPosition({0, 12, -4.5f});
  // Narrow enough to stay clear of the map screen's difficulty badges.
  const Vector2 size{7.9f, 6.0f};
  Frame(board, size, kOrder + 10);
  list->texNameBoard = Label(board, "Title", {0, 2.45f, 0}, 0.45f, "", kOrder + 12, kEdge);
  // Four columns 1.7 apart starting at the holder's x of -2.55 end at -2.55 + 3 * 1.7 = 2.55,
  // which centres the grid. Eight avatars fill two rows, and the negative disY steps downwards.
  // Change the start together with the count or the spacing.
  list->numberX = 4;
  list->disX = 1.7f;
  list->disY = -1.7f;
  GameObject* icons = Child(board, "Icons");
  icons->transform->SetLocalPosition({-2.55f, 1.05f, 0});
  list->traParentIcon = icons->transform;
  const std::vector<Color> colours = AvatarColours();
  for (size_t i = 0; i < colours.size(); ++i) {
    // Every button is made at the holder's origin and gets its place from LayOut after the loop.
    // The sprite is pushed in the same pass, so button i and lisSpr[i] stay paired.
    Event_Button* b = Button(icons, "BtnIconHero" + std::to_string(i), {0, 0, 0}, {1.4f, 1.4f}, colours[i], "",
                             TypePobup::BoardIconHero, kOrder + 13);
    b->gameObject->AddComponent<BtnIconHero>()->lisIconScript = list;
    b->myEvent.Add(b->gameObject->GetComponent<BtnIconHero>(), &BtnIconHero::ChooseIcon);
    list->lisSpr.push_back(ColourSprite(colours[i]));
  }
  list->LayOut();
  GameObject* marker = Child(board, "Choosed");
  // The ring is 1.62 wide against the button's 1.4, so 0.11 shows on each side. It is drawn one
  // order below the buttons and therefore frames the avatar without covering it.
  Box(marker, "Ring", {0, 0, 0.05f}, {1.62f, 1.62f}, Color::White(), kOrder + 12);
  list->traPosIconChoosed = marker->transform;
  Event_Button* close =
      Button(board, "BtnClose", {0, -2.35f, 0}, {2.8f, 0.8f}, kBlue, "OK", TypePobup::BoardIconHero, kOrder + 12);
  close->myEvent.Add(list, &LisIconHero::OffBoard);
  Blocker(board);
  list->boardMoveScript = BoardSlide(board, {0, 0, -4.5f});
  return list;
}

// The chosen avatar on the profile's avatar button, stretched over the button.
void ShowAvatar(engine::SpriteRenderer& face, std::shared_ptr<const engine::Sprite> icon) {
  // Without an icon the button keeps the face it has.
  if (!icon) return;
  // Has to equal the side of BtnAvatar in BuildProfile, which is 1.0 by 1.0.
  constexpr float kSide = 1.0f;
  const Vector2 own = icon->WorldSize();
  // Each axis is scaled on its own, so the proportions are not kept: a sprite of 0.5 by 2.0 gets
  // the scale 2 by 0.5. A sprite with a zero side leaves the scale alone, which avoids dividing by
  // zero.
  if (own.x > 0 && own.y > 0) face.transform->SetLocalScale({kSide / own.x, kSide / own.y, 1});
  // The icon is moved away here, so its size has to be read before this line.
  face.SetSprite(std::move(icon));
  // The face still carries the button's blue; white stops that from tinting the avatar.
  face.SetColor(Color::White());
}

// One figure row of the profile: a caption and its value.
void FigureRow(GameObject* board, const std::string& name, float y, engine::Handle<TextInObj>& caption,
               engine::Handle<TextInObj>& value) {
  // The plate runs from x = -3.7 to -0.2, the left half of the profile. Both labels start blank
  // and are handed back through the reference parameters, for the profile component to fill.
  Box(board, name + "Row", {-1.95f, y, 0}, {3.5f, 0.62f}, kRow, kOrder + 2);
  caption = Label(board, name + "Caption", {-2.65f, y, -0.05f}, 0.26f, "", kOrder + 3, kSoft);
  value = Label(board, name + "Value", {-0.75f, y, -0.05f}, 0.28f, "", kOrder + 3);
}

void BuildProfile() {
  GameObject* root = GameObject::Create("Sub_BoardBackUp");
  // Sub_BoardBackUp sits on the root and opens and closes the board; BoardProfileAppear sits on
  // the board itself and holds its texts and the backup actions.
  auto* sub = root->AddComponent<Sub_BoardBackUp>();
  GameObject* board = Child(root, "Board", false);
  board->transform->SetPosition({0, 12, -4});
  auto* profile = board->AddComponent<BoardProfileAppear>();
  sub->boardProfile = profile;
  // Clear of the map screen's top and bottom bars, its difficulty badges and, on a 4:3
  // screen, its side columns.
  const Vector2 size{7.9f, 7.9f};
  Frame(board, size, kOrder);
  profile->texProfile = Label(board, "Title", {0, 3.5f, 0}, 0.55f, "", kOrder + 2, kEdge);
  // The boards that open over the profile come first, so their taps are met first.
  Sub_BoardOKBackUp* ok = BuildConfirm(profile);
  profile->boardOkBackUp = ok;
  auto [names, nameField] = BuildNamePanel(profile);
  LisIconHero* chooser = BuildAvatarChooser();

  // Left: who the player is and how far they got.
  Event_Button* avatar =
      Button(board, "BtnAvatar", {-3.05f, 2.6f, 0}, {1.0f, 1.0f}, kBlue, "", TypePobup::BoardBackUp, kOrder + 2);
  profile->texNameBoardPlayer = Label(board, "Name", {-1.3f, 2.85f, 0}, 0.28f, "", kOrder + 2);
  Event_Button* rename =
      Button(board, "BtnName", {-1.3f, 2.25f, 0}, {2.3f, 0.55f}, kBlue, "", TypePobup::BoardBackUp, kOrder + 2);
  profile->texBtnName = TextOf(rename);
  // The six rows step down by 0.75, from 1.3 to -2.45. A row is 0.62 high, so 0.13 stays free
  // between neighbours.
  FigureRow(board, "Normal", 1.3f, profile->texNameMaps, profile->texMap);
  FigureRow(board, "Hard", 0.55f, profile->texNameMaps1, profile->texMap1);
  FigureRow(board, "VeryHard", -0.2f, profile->texNameMaps2, profile->texMap2);
  FigureRow(board, "Heroes", -0.95f, profile->texNameHeros, profile->texNumberHero);
  FigureRow(board, "Zulon", -1.7f, profile->texNameZulons, profile->texNumberZulon);
  FigureRow(board, "Exp", -2.45f, profile->texNameExps, profile->texNumberExp);

  // Right: the cloud backup.
  Box(board, "CloudPanel", {1.95f, -0.1f, 0}, {3.7f, 6.4f}, kRow, kOrder + 2);
  profile->texNameBoardCound = Label(board, "Cloud", {1.95f, 2.75f, -0.05f}, 0.42f, "", kOrder + 3, kEdge);
  profile->texNameConnectAss = Label(board, "ConnectedCaption", {1.95f, 2.05f, -0.05f}, 0.28f, "", kOrder + 3, kSoft);
  profile->texNameConnectAs = Label(board, "Connected", {1.95f, 1.6f, -0.05f}, 0.2f, "", kOrder + 3);
  profile->texNameLastBackups = Label(board, "LastCaption", {1.95f, 1.0f, -0.05f}, 0.28f, "", kOrder + 3, kSoft);
  profile->texDateBackUp = Label(board, "LastDate", {1.95f, 0.55f, -0.05f}, 0.3f, "", kOrder + 3);
  Event_Button* backUp = Button(board, "BtnCloudBackUp", {1.95f, -0.35f, -0.05f}, {3.2f, 0.8f}, kGreen, "",
                                TypePobup::BoardBackUp, kOrder + 3);
  profile->texBtnBackUp = TextOf(backUp);
  Event_Button* restore = Button(board, "BtnCloudRestore", {1.95f, -1.35f, -0.05f}, {3.2f, 0.8f}, kBlue, "",
                                 TypePobup::BoardBackUp, kOrder + 3);
  profile->texBtnRestore = TextOf(restore);
  // The restore button's renderer is handed over so that the profile can change its look; if there
  // is no "Face" child, srBtnRestore stays unset.
  if (engine::Transform* face = restore->transform->Find("Face"))
    profile->srBtnRestore = face->gameObject->GetComponent<engine::SpriteRenderer>();
  profile->texStatus = Label(board, "Status", {1.95f, -2.45f, -0.05f}, 0.28f, "", kOrder + 3, {1.0f, 0.85f, 0.55f, 1});

  Event_Button* close = Button(board, "BtnClose", {size.x / 2 - 0.5f, size.y / 2 - 0.45f, -0.1f}, {0.75f, 0.65f}, kRed,
                               "X", TypePobup::BoardBackUp, kOrder + 4);
  backUp->myEvent.Add(profile, &BoardProfileAppear::BackUp);
  restore->myEvent.Add(profile, &BoardProfileAppear::Restore);
  close->myEvent.Add(sub, &Sub_BoardBackUp::OffBoard);

  engine::Handle<LisIconHero> chooserRef(chooser);
  engine::SpriteRenderer* avatarFace =
      avatar->transform->Find("Face")->gameObject->GetComponent<engine::SpriteRenderer>();
  engine::Handle<engine::SpriteRenderer> avatarRef(avatarFace);
  // The chooser gets a callback that paints its current icon on the avatar button. The callback
  // looks both objects up again through their handles, because either may be gone by the time it
  // runs.
  avatar->myEvent.Add(profile, [chooserRef, avatarRef](BoardProfileAppear&) {
    LisIconHero* l = chooserRef.Get();
    if (!l) return;
    l->OnBoardChooseIcon([chooserRef, avatarRef] {
      LisIconHero* c = chooserRef.Get();
      engine::SpriteRenderer* face = avatarRef.Get();
      if (c && face) ShowAvatar(*face, c->GetIcon());
    });
  });
  engine::Handle<AccountTextField> nameRef(nameField);
  // Setting the text on each opening also drops what was typed and then cancelled the time before.
  rename->myEvent.Add(names, [nameRef](Sub_ChangeName& panel) {
    // The panel opens with the current name in its field.
    if (AccountTextField* f = nameRef.Get()) f->SetText(DataPlayerFB::namePlayer());
    panel.OnBoard();
  });
  // Shows the avatar before the chooser has ever been opened. This works because
  // BuildAvatarChooser has already filled the sprite list.
  ShowAvatar(*avatarFace, chooser->GetIcon());
  Blocker(board);
  sub->boardMove = BoardSlide(board, {0, 0, -4});
}

}  // namespace

// The profile board is built but not returned, as nothing in HubBoards refers to it. The pointers
// are plain ones and pass no ownership to the caller.
HubBoards BuildHubBoards() {
  HubBoards boards;
  // The overlay first: while it is up it takes every tap.
  boards.loading = BuildLoading();
  boards.login = BuildLogin();
  BuildProfile();
  boards.rate = BuildRate();
  return boards;
}

void WireHub(UIHome& home, const HubBoards& boards) {
  home.uiLoading = boards.loading;
  home.uiLogin = boards.login;
  home.uiRateUs = boards.rate;
}

void WireProfileButton() {
  // The map screen's back-up button opens the profile board.
  GameObject* btn = engine::Engine::Find("BtnBackUp");
  // Covers both a missing object and an object without an Event_Button; either way the warning is
  // logged and nothing is wired.
  auto* button = btn ? btn->GetComponent<Event_Button>() : nullptr;
  if (!button) {
    engine::Log::Warning("HomeBoardsScene: no back-up button on the map screen, the profile board has no way in");
    return;
  }
  // Done after the check above, so the button is switched on just when it also gets an action. The
  // component is optional.
  if (auto* onOff = btn->GetComponent<CheckOnOffBtn>()) onOff->OnOffBtn(true);
  // The profile board is looked up at the moment of the click, not now, so this may run before the
  // board is built; a click without a board does nothing.
  button->myEvent.Add(button, [](Event_Button&) {
    if (Sub_BoardBackUp* s = Sub_BoardBackUp::instan.Get()) s->OnBoard();
  });
}

// The overlay again comes before the login board so that it meets taps first. This UIHome is given
// no rating board, so its uiRateUs is left unset.
void BuildFirstInstallRestore() {
  UILoading* loading = BuildLoading();
  UILogin* login = BuildLogin();
  auto* home = GameObject::Create("UIHome")->AddComponent<UIHome>();
  home->uiLoading = loading;
  home->uiLogin = login;

  GameObject* holder = Child(nullptr, "PlayerOldHolder");
  // Between the battle bar's slots, clear of the road's counters.
  holder->transform->SetPosition({0, -kHalfHeight + 0.75f, -2});
  // Made white because PlayerOld owns the background's colour: it gets the renderer and both
  // colours below, and the normal one is applied by hand for the first look.
  Event_Button* button =
      Button(holder, "BtnPlayerOld", {0, 0, 0}, {4.6f, 0.8f}, Color::White(), "", TypePobup::None, kOrderBoardTop + 30);
  // The button acts with no board open and during the tutorial, but not under other boards.
  button->arrCanTypeClick = {TypePobup::None, TypePobup::Tutorial};
  auto* old = button->gameObject->AddComponent<PlayerOld>();
  old->srBgBtn = button->transform->Find("Face")->gameObject->GetComponent<engine::SpriteRenderer>();
  old->colorNormal = {0.25f, 0.4f, 0.7f, 1};
  old->colorClick = {0.15f, 0.25f, 0.45f, 1};
  old->srBgBtn->SetColor(old->colorNormal);
  old->texNameBtn = TextOf(button);
  old->texNameBtn->transform->SetLocalScale({0.8f, 0.8f, 1});
  GameObject* status = Child(holder, "Status", false);
  // The status plate hangs above the button: 0.95 between centres, less the half heights 0.4 and
  // 0.45, leaves a gap of 0.1.
  status->transform->SetLocalPosition({0, 0.95f, 0});
  Box(status, "Back", {0, 0, 0.05f}, {4.6f, 0.9f}, {0, 0, 0, 0.7f}, kOrderBoardTop + 29);
  old->texStatus = Label(status, "Text", {0, 0, 0}, 0.26f, "", kOrderBoardTop + 31, {1.0f, 0.85f, 0.55f, 1});
  button->myEvent.Add(old, &PlayerOld::OnClickUp);
}

}  // namespace game::HomeBoardsScene
