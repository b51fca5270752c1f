#include "game/scenes/Scenes.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Settings.h"
#include "game/battle/Alarm.h"
#include "game/battle/BattleKit.h"
#include "game/battle/Btn_Pause.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/SpaceShipFlight.h"
#include "game/battle/SpaceShipMap1.h"
#include "game/battle/Sub_BoardSetting.h"
#include "game/battle/Sub_InforEnemy.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/battle/hud/Notice_WhenPlay.h"
#include "game/battlefield/entryarrows/EntryArrowTemplates.h"
#include "game/battlefield/map/CallMapToPlay.h"
#include "game/battlefield/map/MapTemplate.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/battlefield/masks/DataMask.h"
#include "game/battlefield/roadarrows/DispayDirectionEnemyMove.h"
#include "game/campaign/chrome/UIChooseMap.h"
#include "game/campaign/opening/CheckOpenNewMapStartGame.h"
#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/enemies/waves/DataEnemySetUp.h"
#include "game/enemies/waves/Sub_DirectionEnemyMove.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/BtnBack.h"
#include "game/foundation/sceneflow/Btn_TabToPlay.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/sound/PlaySoundBackGround.h"
#include "game/foundation/startup/DownloadAssetBundle.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/startup/TargetFrameRate.h"
#include "game/foundation/startup/VSyncCount.h"
#include "game/foundation/startup/VersionCode.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/time/TimeFromToGoogle.h"
#include "game/online/achievements/Sub_Achivement.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/home/UIHome.h"
#include "game/presentation/art/AlarmFlash.h"
#include "game/presentation/art/CoverView.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GameClips.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/text/LanguageControl.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/VipManager.h"
#include "game/progression/offers/CheckPurchasesAtStart.h"
#include "game/progression/shop/Sub_Shop.h"
#include "game/scenes/AccountBoardScene.h"
#include "game/scenes/BattleBarScene.h"
#include "game/scenes/BattleBoardsScene.h"
#include "game/scenes/BossTemplates.h"
#include "game/scenes/BuyItemBoardScene.h"
#include "game/scenes/ChooseMapScene.h"
#include "game/scenes/DailyScene.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/EnemyRoleTemplates.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/GuideScene.h"
#include "game/scenes/HeroBoardScene.h"
#include "game/scenes/HeroTemplates.h"
#include "game/scenes/HomeBoardsScene.h"
#include "game/scenes/ItemTemplates.h"
#include "game/scenes/LoadoutBoardScene.h"
#include "game/scenes/OffersScene.h"
#include "game/scenes/OnlineBoardsScene.h"
#include "game/scenes/MailScene.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TournamentScene.h"
#include "game/scenes/ShopScene.h"
#include "game/scenes/TowerPanelScene.h"
#include "game/scenes/TowerTemplates.h"
#include "game/scenes/WheelScene.h"

namespace game {

using engine::Color;
using engine::Engine;
using engine::GameObject;
using engine::Vector3;
using namespace SceneKit;

namespace {

// The start-up scene: the start-up questions and engine settings, and the persistent
// services, each of which keeps the first copy of the run. The loader hands over to
// "StartGame" one frame after it starts.
void BuildStartup() {
  GameObject* start = GameObject::Create("LoadSceneStart");
  start->AddComponent<TargetFrameRate>();
  start->AddComponent<VSyncCount>();
  start->AddComponent<LoadSceneStart>();

  GameObject* data = GameObject::Create("DataController");
  data->AddComponent<DataController>()->dataItem = TournamentScene::RewardIcons();

  GameObject* loaderObj = GameObject::Create("DownloadAssetBundle");
  GameObject* canvas = Child(loaderObj, "DLC_canvas", true);
  GameObject* panel = Child(canvas, "DownloadingPanel", true);
  GameObject* dialogue = Child(canvas, "InternetConnectDialogue", false);
  auto* loader = loaderObj->AddComponent<DownloadAssetBundle>();
  loader->SetSlotCount(1);
  loader->DLC_canvas = canvas;
  loader->downloadingPanel = panel;
  loader->internetConnectDialogue = dialogue;
  loader->bgDefault = "map/BgDefault";

  GameObject* timeObj = GameObject::Create("TimeFromToGoogle");
  timeObj->AddComponent<TimeFromToGoogle>()->urlTime = engine::Settings::GetString(TimeFromToGoogle::kKeyUrlTime, "");
  GameObject::Create("VipManager")->AddComponent<VipManager>();
  GameObject::Create("CheckPurchasesAtStart")->AddComponent<CheckPurchasesAtStart>();
  GameObject::Create("Sub_Achivement")->AddComponent<Sub_Achivement>();
  // The backend connection; it logs in by itself once a login has succeeded on the install.
  GameObject::Create("MyPlayFabManager")->AddComponent<MyPlayFabManager>();
  BuildAccountSignInBoard();
  OnlineBoardsScene::BuildServices();

  BuildPersistentServices();
  // The first start of an install takes the device's language.
  GameObject::Create("AutoSetLanguage")->AddComponent<AutoSetLanguage>();
}

const Color kGold{0.95f, 0.78f, 0.25f, 1.0f};

// The title: a background picked at random, tap to play, settings and the exit board.
void BuildStartGame() {
  GameObject::Create("StartGame");
  SceneBasics("StartGame", {0.05f, 0.07f, 0.15f, 1}, true);
  GameObject::Create("CheckOpenNewMapStartGame")->AddComponent<CheckOpenNewMapStartGame>();

  engine::SpriteRenderer* bg =
      Box(nullptr, "BG_StartGame", {0, 0, 5}, {2 * kHalfWidth, 2 * kHalfHeight}, Color::White(), kOrderBackground);
  auto* background = bg->gameObject->AddComponent<BG_StartGame>();
  background->srThis = bg;
  background->lisSpr = {GameArt::Backdrop(GameArt::Screen("TitleBg1"), ColourSprite({0.12f, 0.2f, 0.38f, 1})),
                        GameArt::Backdrop(GameArt::Screen("TitleBg2"), ColourSprite({0.3f, 0.14f, 0.3f, 1})),
                        GameArt::Backdrop(GameArt::Screen("TitleBg3"), ColourSprite({0.1f, 0.28f, 0.26f, 1}))};
  Box(nullptr, "Horizon", {0, -2.6f, 4}, {2 * kHalfWidth, 0.12f}, kGold, kOrderBackground + 1);
  for (int i = 0; i < 5; ++i) {
    // A row of placeholder towers on the horizon.
    const float x = -6.0f + 3.0f * static_cast<float>(i);
    const float h = 1.0f + 0.35f * static_cast<float>(i % 3);
    Box(nullptr, "Tower" + std::to_string(i), {x, -2.6f + h * 0.5f, 4}, {0.8f, h}, {0.06f, 0.07f, 0.1f, 1},
        kOrderBackground + 1);
  }
  Label(nullptr, "Title", {0, 2.4f, 0}, 1.2f,
        engine::Application::ProductName().empty() ? std::string("Tower Defence") : engine::Application::ProductName(),
        kOrderScene, kGold);
  // The build's version, small under the play button.
  GameObject* version = Child(nullptr, "VersionCode");
  version->transform->SetLocalPosition({0, -4.75f, 0});
  auto* versionText = version->AddComponent<engine::TextMesh>();
  versionText->SetFontSize(10);
  versionText->SetCharacterSize(0.28f);
  versionText->SetAnchor(engine::TextAnchor::MiddleCenter);
  versionText->SetColor({0.75f, 0.78f, 0.85f, 1});
  versionText->SetSortingOrder(kOrderScene);
  version->AddComponent<VersionCode>();

  // Boards first: a tap on an open board reaches its buttons before anything under it.
  OnlineBoardsScene::BuildTitleBoards();
  BuildSettingBoard();
  BuildExitBoard();

  Event_Button* tap = Button(nullptr, "Btn_TabToPlay", {0, -3.9f, -1}, {5.0f, 1.1f}, {0.25f, 0.6f, 0.3f, 1},
                             Tex::STARTGAME(), TypePobup::None, kOrderScene + 5);
  auto* tapToPlay = tap->gameObject->AddComponent<Btn_TabToPlay>();
  tap->myEvent.Add(tapToPlay, &Btn_TabToPlay::TapToPlay);
  BuildMoreGames({-kHalfWidth + 1.1f, -4.1f, -1}, 2);
  KeepToSide(Engine::Find("MoreGames"));
}

// The campaign map screen: the scrolling world of map buttons, its top bar, back and
// settings, and the loadout board a map's box opens.
void BuildChooseMap() {
  GameObject::Create("ChooseMap");
  SceneBasics("ChooseMap", {0.08f, 0.16f, 0.1f, 1}, true);
  // Boards first: a tap on an open board reaches its buttons before anything under it.
  const HomeBoardsScene::HubBoards hub = HomeBoardsScene::BuildHubBoards();
  BuildSettingBoard();
  ShopScene::BuildTestBoards();
  ShopScene::BuildShop();
  OffersScene::BuildOffers();
  if (GameObject* hubObj = Engine::Find("UIHome"))
    if (auto* home = hubObj->GetComponent<UIHome>()) {
      HomeBoardsScene::WireHub(*home, hub);
      TournamentScene::BuildTournament(*home);
      MailScene::BuildMail(*home);
    }
  LoadoutBoardScene::BuildLoadoutBoard();
  GuideScene::BuildMapGuide();
  HeroBoardScene::BuildHeroBoard();
  WheelScene::BuildWheel();
  DailyScene::BuildBoards();

  Event_Button* back = Button(nullptr, "BtnBack", {-kHalfWidth + 1.2f, kHalfHeight - 0.7f, -3}, {1.6f, 0.8f},
                              {0.7f, 0.25f, 0.2f, 1}, "◀", TypePobup::None, kOrderScene + 45);
  KeepToSide(back->gameObject);
  auto* btnBack = back->gameObject->AddComponent<BtnBack>();
  back->myEvent.Add(btnBack, &BtnBack::ChooseThis);
  ChooseMapScene::BuildTopBar(GameObject::Create("UIChooseMap")->AddComponent<UIChooseMap>());
  HomeBoardsScene::WireProfileButton();
  ShopScene::WireShopButton();
  HeroBoardScene::BuildHeroButton();
  WheelScene::BuildWheelButton();
  DailyScene::BuildButtons();
  ChooseMapScene::BuildCampaignMap();
}

// The pause and speed buttons show their state by a drawn mark over the face, swapped by
// the button's look: 0 running (normal speed), 1 paused (doubled). Without the pictures
// the face keeps its text and no look changes.
void WearLooks(ChangeSpriteBtn& btn, GameObject* button, const std::string& look0, const std::string& look1) {
  auto s0 = GameArt::Backdrop(GameArt::HudIcon(look0), nullptr);
  auto s1 = GameArt::Backdrop(GameArt::HudIcon(look1), nullptr);
  if (!s0 || !s1) return;
  if (engine::Transform* text = button->transform->Find("Text")) text->gameObject->SetActive(false);
  engine::SpriteRenderer* mark = Box(button, "Look", {0, 0, 0}, {0.6f, 0.6f}, Color::White(), kOrderScene + 7);
  mark->SetSprite(s0);
  btn.sprBtnThis = {s0, s1};
  btn.srThis = mark;
}

// The map-1 ship lands beside the road, clear of its build spots, drawn above the field; it
// is heard as it lands and as it takes off.
void DressShip() {
  GameObject* ship = Engine::Find("SpaceShipMap1");
  if (!ship) return;
  ship->transform->SetPosition({0.6f, 1.4f, 0});
  GameObject* flight = Child(ship, "Flight");
  if (!GameArt::AddPicture(flight, "Picture", GameArt::Screen("SpaceShip"), {2.4f, 2.0f}, kOrderScene + 70))
    Box(flight, "Hull", {0, 0, 0}, {2.0f, 1.6f}, {0.6f, 0.65f, 0.72f, 1}, kOrderScene + 70);
  auto* flying = ship->AddComponent<SpaceShipFlight>();
  flying->animator = ship->GetComponent<engine::Animator>();
  flying->picture = flight->transform;
  if (auto* control = ship->GetComponent<SpaceShipMap1>()) {
    control->arrClipAppear = GameClips::Load({GameClips::Path("Battle/ShipLand")});
    control->arrClipEnd = GameClips::Load({GameClips::Path("Battle/ShipTakeOff")});
  }
}

// The in-battle shop button beside the settings button opens the battle's Zulon board; its
// badge tells that a video for money or for a heart is ready.
void BuildShopButton(GameObject* noVideo) {
  Event_Button* shop = Button(nullptr, "BtnShopWhenPlay", {kHalfWidth - 3.35f, kHalfHeight - 0.7f, -1}, {0.9f, 0.8f},
                              {0.2f, 0.45f, 0.75f, 1}, "", TypePobup::None, kOrderScene + 5);
  KeepToSide(shop->gameObject);
  GameArt::Wear(Box(shop->gameObject, "Zulon", {0, 0, -0.05f}, {0.5f, 0.5f}, {0.4f, 0.85f, 0.9f, 1}, kOrderScene + 7),
                GameArt::HudIcon("Zulon"));
  GameObject* noticeObj = Child(shop->gameObject, "Notice_WhenPlay");
  auto* notice = noticeObj->AddComponent<Notice_WhenPlay>();
  shop->myEvent.Add(notice, [](Notice_WhenPlay&) { Sub_BoardGetZulonWhenPlay::OnBoard(); });
  auto badge = [&](const char* name, const char* icon, Color tint) {
    engine::SpriteRenderer* sr =
        Box(noticeObj, name, {0.38f, 0.34f, -0.1f}, {0.34f, 0.34f}, tint, kOrderScene + 8);
    GameArt::Wear(sr, GameArt::HudIcon(icon));
    sr->gameObject->SetActive(false);
    return sr->gameObject;
  };
  notice->objNoticeMoney = badge("NoticeMoney", "Money", {0.98f, 0.8f, 0.2f, 1});
  notice->objNoticeHeart = badge("NoticeHeart", "Heart", {0.9f, 0.2f, 0.25f, 1});
  notice->objDarkVideoInShop = noVideo;
}

// The battle as far as the scene flow needs it: the field, the pause control and the
// battle's settings board; map 1 has its own music.
// The highest map number a side map may hang on.
constexpr int kSideMapNumberMax = 200;

void BuildPlayGame() {
  GameObject::Create("PlayGame");
  engine::Camera* cam = SceneBasics("PlayGame", {0.1f, 0.12f, 0.08f, 1}, true);
  BuildBattleEffects();
  // The map of the battle, with its roads and build spots.
  // Every map number with a side-map template has its side map.
  std::vector<CallMapToPlay::MapBranch> sideMaps;
  for (int n = 1; n <= kSideMapNumberMax; ++n)
    if (engine::Engine::HasTemplate("map/mapnormalbranch/Map" + std::to_string(n))) sideMaps.push_back({n});
  GameObject::Create("CallMapToPlay")->AddComponent<CallMapToPlay>()->lisObjMapBranch = sideMaps;
  // A map with a boss of its own holds it in its battle scene.
  BossTemplates::PlaceMapBoss(Sub_DataMapPlay::GetLevelMapPlay());
  // The wave gate, the road arrows it shows and hides, and the entry arrows (which take the
  // main camera when they are made).
  auto* gate = GameObject::Create("Sub_DirectionEnemyMove")->AddComponent<Sub_DirectionEnemyMove>();
  gate->displayScript =
      GameObject::Create("DispayDirectionEnemyMove")->AddComponent<DirectionEnemyMove::DispayDirectionEnemyMove>();
  Engine::Instantiate(kEntryArrowsTemplate);
  Label(nullptr, "MapName", {0, kHalfHeight - 0.6f, 0}, 0.5f,
        Tex::MAP() + " " + std::to_string(Data_MapExpStar::GetMapCurrent()), kOrderScene, kGold);
  GameObject::Create("CheckLisEnemy")->AddComponent<CheckLisEnemy>();
  // The enemies: class-wide walker state from an earlier battle goes, then the spawner with
  // its templates, the sea spacing table, the alarm and the information strip's counts.
  Enemy_Move_Parent::ResetForBattle();
  GameObject::Create("DataEnemySetUp")->AddComponent<CreatDataMorvane3::DataEnemySetUp>();
  GameObject::Create("CallEnemyAppear")->AddComponent<CallEnemyAppear>()->lisPrefabEnemys =
      EnemyTemplates::PrefabLists();
  EnemyRoleTemplates::BuildCarrierSpawners();
  GameObject* alarmObj = GameObject::Create("Alarm");
  GameObject* alarmShown = Child(alarmObj, "AlarmShown", false);
  engine::SpriteRenderer* alarmEdge = Box(alarmShown, "AlarmEdge", {0, 0, 1}, {2 * kHalfWidth, 2 * kHalfHeight},
                                          {0.9f, 0.1f, 0.1f, 0.18f}, kOrderScene + 1);
  if (auto drawn = GameArt::Backdrop(GameArt::Screen("AlarmEdge"), nullptr)) {
    alarmEdge->SetSprite(drawn);
    alarmEdge->SetColor(Color::White());
  }
  // The battle opens wider than the scene is built and may zoom: the glow follows the view.
  alarmEdge->gameObject->AddComponent<GameArt::CoverView>();
  alarmShown->AddComponent<GameArt::AlarmFlash>()->glow = alarmEdge;
  alarmObj->AddComponent<Alarm>()->objAlarm = alarmShown;
  GameObject::Create("Sub_InforEnemy")->AddComponent<Sub_InforEnemy>();

  // Boards first: a tap on an open board reaches its buttons before anything under it.
  // The first battle offers to restore an earlier player's backup.
  if (Data_MapExpStar::GetMapCurrent() == 1) HomeBoardsScene::BuildFirstInstallRestore();
  ShopScene::BuildTestBoards();
  GameObject* noVideo = ShopScene::BuildShopWhenPlay();
  Sub_BoardSetting* battleSetting = BuildBattleSettingBoard();
  TowerPanelScene::BuildTowerPanel();
  Event_Button* pause = Button(nullptr, "Btn_Pause", {-kHalfWidth + 1.0f, kHalfHeight - 0.7f, -1}, {1.0f, 0.8f},
                               {0.2f, 0.45f, 0.75f, 1}, "II", TypePobup::None, kOrderScene + 5);
  KeepToSide(pause->gameObject);
  auto* pauseBtn = pause->gameObject->AddComponent<Btn_Pause>();
  pause->myEvent.Add(pauseBtn, &Btn_Pause::PauseThis);
  WearLooks(*pauseBtn, pause->gameObject, "Pause", "Resume");

  // The battle's flow: access point, controller, end of battle, pools and the camera.
  const BattleFlow flow = AddBattleFlow(cam, {kHalfWidth, kHalfHeight});
  BattleBoardsScene::BuildBattleBoards(flow);
  BattleBarScene::BuildBattleBar(cam);
  BuyItemBoardScene::BuildBuyItemBoard();
  Event_Button* speed = Button(nullptr, "Btn_X2Speed", {-kHalfWidth + 2.3f, kHalfHeight - 0.7f, -1}, {1.2f, 0.8f},
                               {0.2f, 0.45f, 0.75f, 1}, "x2", TypePobup::None, kOrderScene + 5);
  KeepToSide(speed->gameObject);
  if (flow.speed) {
    speed->myEvent.Add(flow.speed, &Btn_X2Speed::X2Speed);
    WearLooks(*flow.speed, speed->gameObject, "Speed1", "Speed2");
  }

  Event_Button* open = Button(nullptr, "BtnSetting", {kHalfWidth - 1.6f, kHalfHeight - 0.7f, -1}, {2.4f, 0.8f},
                              {0.2f, 0.45f, 0.75f, 1}, Tex::Setting(), TypePobup::None, kOrderScene + 5);
  KeepToSide(open->gameObject);
  open->myEvent.Add(battleSetting, &Sub_BoardSetting::AppearBoard);
  BuildShopButton(noVideo);

  if (Data_MapExpStar::GetMapCurrent() == 1) {
    auto* map1 = GameObject::Create("OnSoundBackGroundMap1")->AddComponent<OnSoundBackGroundMap1>();
    map1->arrClipStart = GameClips::Load(GameClips::Map1Intro());
    map1->arrClipBG = GameClips::Load(GameClips::Map1Battle());
    map1->maxWhenStart = 3.0f;
    map1->maxWhenPlay = 10.0f;
    map1->isClipRandom = true;
    DressShip();
  }
  // Map 1's story and first-battle tutorial, over everything above.
  GuideScene::BuildBattleGuide(cam);
}

}  // namespace

int RegisterMapTemplates() {
  MapTemplate::RegisterFolder("map/MapNormalBranch");
  return MapTemplate::RegisterFolder("map/MapNormal");
}

void RegisterScenes() {
  RegisterMapTemplates();
  MaskTerrain::RegisterMaskTemplates();
  DirectionEnemyMove::RegisterRoadArrowTemplates();
  RegisterEntryArrowTemplates();
  TowerTemplates::RegisterTowerTemplates();
  ItemTemplates::RegisterItemTemplates();
  HeroTemplates::RegisterHeroTemplates();
  EnemyTemplates::RegisterEnemyTemplates();
  BossTemplates::RegisterBossTemplates();
  Engine::RegisterScene(kStartupScene, BuildStartup);
  Engine::RegisterScene("StartGame", BuildStartGame);
  Engine::RegisterScene("ChooseMap", BuildChooseMap);
  Engine::RegisterScene("PlayGame", BuildPlayGame);
}

}  // namespace game
