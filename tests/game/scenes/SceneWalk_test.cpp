#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "SceneWorld.h"
#include "game/presentation/guide/Sub_Talk.h"
#include "engine/storage/Settings.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "game/battle/loadout/InterfaceClickDown.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sceneflow/DoorLoading.h"
#include "game/foundation/sceneflow/Sub_BoardExitGame.h"
#include "game/foundation/sceneflow/Sub_Setting.h"
#include "game/foundation/sound/GetAudioClip.h"
#include "game/foundation/sound/PlaySoundBackGround.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/art/GameClips.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/Tex.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"

namespace {

namespace fs = std::filesystem;
using engine::Engine;
using engine::KeyCode;
using engine::Vector2;
using game::ControlClickPobup;
using game::Sub_DoorLoading;
using game::TypePobup;

// Pictures go next to the test program (the build folder), never into the source tree.
const fs::path kOut = fs::current_path() / "flow_screenshots";

class SceneWalkTest : public SceneWorld {
 protected:
  void SetUp() override {
    SceneWorld::SetUp();
    // A player past the first install, who has seen map 1's story: the title leads to the
    // map screen and the story offers its skip button.
    game::LoadSceneStart::OkFirstInstallApp();
    engine::Settings::SetInt(game::LoadSceenWhenFirstPlay::kKeyPlayed, 1);
    fs::create_directories(kOut);
  }
  // From the start-up scene to the map screen, its door open.
  void ToMapScreen() {
    World().LoadSceneImmediately(game::kStartupScene);
    WaitOpen("StartGame");
    Tap(0.0f, -3.9f);
    WaitOpen("ChooseMap");
  }
  // On to the battle through map 1's pre-battle board, until the battle scene is loaded.
  void ToBattle() {
    ToMapScreen();
    TapMapBox(1, 1);
    ChooseTowerAndPlay();
    for (int i = 0; i < 60 && Engine::ActiveSceneName() != "PlayGame"; ++i) Frames(1);
    ASSERT_EQ(Engine::ActiveSceneName(), "PlayGame");
  }
  // On the open pre-battle board: the first tower into the bar, then play.
  void ChooseTowerAndPlay() {
    Frames(60);
    Tap(-7.35f, 3.25f);  // tower 1
    Frames(30);
    Tap(7.3f, 0.1f);  // PLAY
  }
  // A world point as a screen pixel: through the battle camera in a battle (it may have
  // zoomed), else by the fixed 16:9 view (17.78 x 10 units).
  static Vector2 Pixel(float x, float y) {
    if (Engine::ActiveSceneName() == "PlayGame")
      if (engine::Camera* cam = engine::Camera::Main()) {
        const engine::Vector3 s = cam->WorldToScreenPoint({x, y, 0});
        return {s.x, s.y};
      }
    const float ppu = static_cast<float>(engine::Screen::Height()) / 10.0f;
    return {static_cast<float>(engine::Screen::Width()) * 0.5f + x * ppu,
            static_cast<float>(engine::Screen::Height()) * 0.5f + y * ppu};
  }
  void Tap(float x, float y) {
    in.Click(Pixel(x, y));
    Frames(3);
  }
  // A tap on a difficulty box of a map on the map screen.
  void TapMapBox(int map, int difficulty) {
    const engine::Vector3 at = MapBox(map, difficulty);
    Tap(at.x, at.y);
  }
  void Back() {
    in.KeyPress(KeyCode::Escape);
    Frames(2);
  }
  // A later play of map 1: the story's skip button, which ends the first-battle tutorial too.
  void SkipStory() {
    engine::GameObject* story = Engine::Find("LoadSceenWhenFirstPlay");
    engine::Transform* skip = story ? story->transform->Find("BtnSkip") : nullptr;
    ASSERT_TRUE(skip && skip->gameObject->ActiveInHierarchy()) << "the skip button of a later play";
    Tap(skip->Position().x, skip->Position().y);
    Frames(10);
  }
  // Frames until the scene is active and its door fully open.
  void WaitOpen(const std::string& scene) {
    for (int i = 0; i < 600 && !(Engine::ActiveSceneName() == scene && Sub_DoorLoading::IsOpenFinish()); ++i) Frames(1);
    ASSERT_EQ(Engine::ActiveSceneName(), scene);
    ASSERT_TRUE(Sub_DoorLoading::IsOpenFinish());
    Frames(15);
  }
  // Paints the last frame off screen and reads the picture back.
  std::shared_ptr<engine::Texture> Shoot(const std::string& name, bool stepFirst = true) {
    if (stepFirst) Frames(1);
    const std::string file = (kOut / name).string();
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), engine::Screen::Width(),
                                                engine::Screen::Height(), file));
    std::ifstream f(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return engine::Texture::Decode(bytes);
  }
  // The colour of a world point's pixel in a picture (rows from the top).
  static engine::Color At(const engine::Texture& t, float x, float y) {
    Vector2 p = Pixel(x, y);
    const int px = static_cast<int>(p.x), py = t.Height() - 1 - static_cast<int>(p.y);
    const size_t i = (static_cast<size_t>(py) * static_cast<size_t>(t.Width()) + static_cast<size_t>(px)) * 4;
    return {t.Pixels()[i] / 255.0f, t.Pixels()[i + 1] / 255.0f, t.Pixels()[i + 2] / 255.0f, 1};
  }
  static size_t Colours(const engine::Texture& t) {
    std::set<uint32_t> seen;
    const auto& px = t.Pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4 * 7)
      seen.insert(static_cast<uint32_t>(px[i]) << 16 | static_cast<uint32_t>(px[i + 1]) << 8 | px[i + 2]);
    return seen.size();
  }
  // The board panel's dark blue-grey.
  static bool IsPanel(const engine::Color& c) {
    return std::abs(c.r - 0.13f) < 0.04f && std::abs(c.g - 0.16f) < 0.04f && std::abs(c.b - 0.24f) < 0.04f;
  }

  engine::InputScript in;
};

TEST_F(SceneWalkTest, StartGameToTheMapScreenAndBackWithEachScreensBoard) {
  World().LoadSceneImmediately(game::kStartupScene);
  WaitOpen("StartGame");
  auto title = Shoot("1_start_game.png");
  ASSERT_NE(title, nullptr);
  EXPECT_GT(Colours(*title), 4u) << "not a blank frame";

  // The settings board, from its button at the top right.
  Tap(8.89f - 1.3f, 5.0f - 0.7f);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSetting);
  Frames(40);
  auto settings = Shoot("2_start_game_settings.png");
  EXPECT_TRUE(IsPanel(At(*settings, 3.5f, -2.6f))) << "the settings board is on screen";
  // Its language button opens the language board over it.
  Tap(-1.8f, -1.7f);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Language);
  Frames(40);
  Shoot("3_start_game_language.png");
  Tap(0.0f, -1.9f);  // OK with the stored language: the board closes
  Frames(40);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSetting);
  Back();
  Frames(40);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);

  // The back key offers to quit.
  Frames(12);
  Back();
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::ExitGame);
  Frames(40);
  auto exitBoard = Shoot("4_start_game_exit.png");
  EXPECT_TRUE(IsPanel(At(*exitBoard, 3.0f, -2.4f))) << "the exit board is on screen";
  EXPECT_FALSE(IsPanel(At(*exitBoard, 0.0f, 2.4f))) << "the title above it stays in sight";
  Tap(1.8f, -1.7f);  // No
  Frames(40);
  EXPECT_FALSE(game::Sub_BoardExitGame::instan->boardMove->gameObject->ActiveSelf());

  // Tap to play: the door closes with its word and the map screen opens.
  Tap(0.0f, -3.9f);
  for (int i = 0; i < 60 && !Sub_DoorLoading::instan->doorLoadingScript->IsCloseFinish(); ++i) Frames(1);
  auto closed = Shoot("5_door_select_map.png", false);
  const engine::Color leaf = At(*closed, 3.0f, 3.5f);
  EXPECT_NEAR(leaf.r, 0.27f, 0.03f) << "the door's leaves cover the screen";
  EXPECT_NEAR(leaf.b, 0.36f, 0.03f);
  EXPECT_EQ(Sub_DoorLoading::instan->doorLoadingScript->texDoor->GetTex(), "SELECT MAP");
  WaitOpen("ChooseMap");
  auto map = Shoot("6_choose_map.png");
  EXPECT_GT(Colours(*map), 4u);

  // The first map opens its pre-battle board.
  TapMapBox(1, 1);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::UISelectBeginFire);
  Frames(40);
  auto select = Shoot("7_choose_map_board.png");
  EXPECT_TRUE(IsPanel(At(*select, 3.2f, -0.9f))) << "the pre-battle board is on screen";
  Back();  // the back key closes it through its closer
  Frames(40);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);

  // Back through the map screen's back button.
  Tap(-8.89f + 1.0f, 5.0f - 0.7f);
  WaitOpen("StartGame");
  EXPECT_NE(Engine::Find("Btn_TabToPlay"), nullptr);
}

TEST_F(SceneWalkTest, TheBattleIsReachedAndLeftThroughTheDoor) {
  ToBattle();
  if (HasFatalFailure()) return;
  Frames(49);
  EXPECT_TRUE(Sub_DoorLoading::instan->objRunLoading->ActiveSelf()) << "the loading indicator while it waits";
  Shoot("8_door_loading_battle.png");
  WaitOpen("PlayGame");
  SkipStory();
  Shoot("9_play_game.png");
  // The back key opens the battle's settings board and pauses the battle.
  Back();
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSetting);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  Frames(40);
  auto battleSettings = Shoot("10_play_game_settings.png");
  EXPECT_TRUE(IsPanel(At(*battleSettings, 3.5f, -2.6f)));
  // Back To Map leaves through the door at speed 1.
  Tap(2.2f, -1.1f);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  WaitOpen("ChooseMap");
}

}  // namespace

// The scenes play the game's own sound files under the names the code gives them, each
// with the length read from its file.
TEST_F(SceneWalkTest, EachScreenPlaysTheGamesOwnClipsByTheirNames) {
  auto expectOwn = [](const engine::AudioClipPtr& clip, const std::string& name, float minLength, float maxLength) {
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->Name(), name);
    EXPECT_EQ(clip->ResourcePath(), game::GameClips::ByName(name)) << name;
    EXPECT_GT(clip->Length(), minLength) << name;
    EXPECT_LT(clip->Length(), maxLength) << name;
  };
  auto expectMusic = [&](const std::vector<engine::AudioClipPtr>& clips, const std::vector<std::string>& names) {
    ASSERT_EQ(clips.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) expectOwn(clips[i], names[i], 20.0f, 90.0f);
  };
  auto checkScene = [&](const std::string& scene) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(game::GetAudioClip::instan);
    expectOwn(game::GetAudioClip::instan->click, "Click", 0.02f, 3.0f);
    expectOwn(game::GetAudioClip::instan->clickNotOk, "ClickNotOk", 0.02f, 3.0f);
    // Searched among all roots: on map 1 the battle's own player takes over and this one
    // is switched off.
    engine::GameObject* music = nullptr;
    for (engine::GameObject* root : World().Roots()) {
      if (root->Name() == "PlaySoundBackGround") music = root;
    }
    ASSERT_NE(music, nullptr);
    expectMusic(music->GetComponent<game::PlaySoundBackGround>()->arrClipBG,
                {"Music_" + scene + "_1", "Music_" + scene + "_2"});
  };
  World().LoadSceneImmediately(game::kStartupScene);
  WaitOpen("StartGame");
  checkScene("StartGame");
  Tap(0.0f, -3.9f);
  WaitOpen("ChooseMap");
  checkScene("ChooseMap");
  engine::GameObject* door = Sub_DoorLoading::instan->aniDoor->gameObject;
  auto* doorSound = door->GetComponent<game::DoorLoadScene::DoorLoading_Sound>();
  ASSERT_NE(doorSound, nullptr);
  expectOwn(doorSound->clipClose, "DoorClose", 0.02f, 3.0f);
  expectOwn(doorSound->clipOpen, "DoorOpen", 0.02f, 3.0f);

  TapMapBox(1, 1);
  ChooseTowerAndPlay();  // map 1
  WaitOpen("PlayGame");
  checkScene("PlayGame");
  engine::GameObject* map1 = Engine::Find("OnSoundBackGroundMap1");
  ASSERT_NE(map1, nullptr);
  auto* map1Music = map1->GetComponent<game::OnSoundBackGroundMap1>();
  expectMusic(map1Music->arrClipStart, {"Music_Map1_Intro"});
  expectMusic(map1Music->arrClipBG, {"Music_Map1_Battle1", "Music_Map1_Battle2"});
  EXPECT_EQ(WarningsContaining("Music_"), 0) << "no track is missing";
}

// Buttons in the shared colours wear the drawn button faces over their whole tap area;
// the map buttons are drawn flags, the target or locked.
TEST_F(SceneWalkTest, ButtonsWearTheDrawnFaces) {
  auto faceOf = [](const std::string& button) -> engine::SpriteRenderer* {
    engine::GameObject* obj = Engine::Find(button);
    if (!obj || !obj->transform->Find("Face")) return nullptr;
    return obj->transform->Find("Face")->gameObject->GetComponent<engine::SpriteRenderer>();
  };
  World().LoadSceneImmediately(game::kStartupScene);
  WaitOpen("StartGame");
  struct Case {
    const char* button;
    const char* picture;
  };
  for (const Case& c :
       {Case{"Btn_TabToPlay", "Art/Buttons/ButtonOk"}, Case{"BtnSetting", "Art/Buttons/ButtonNormal"}}) {
    SCOPED_TRACE(c.button);
    engine::SpriteRenderer* face = faceOf(c.button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetSprite(), engine::Sprite::Load(c.picture));
    EXPECT_TRUE(face->GetSprite()->HasPicture());
    Vector2 min, max;
    ASSERT_TRUE(face->Bounds(min, max));
    const engine::Bounds2D tap = face->transform->Parent()->gameObject->GetComponent<engine::Collider2D>()->Bounds();
    EXPECT_NEAR(min.x, tap.min.x, 0.01f);
    EXPECT_NEAR(max.x, tap.max.x, 0.01f);
    EXPECT_NEAR(min.y, tap.min.y, 0.01f);
    EXPECT_NEAR(max.y, tap.max.y, 0.01f);
  }
  Tap(0.0f, -3.9f);
  WaitOpen("ChooseMap");
  engine::SpriteRenderer* back = faceOf("BtnBack");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetSprite(), engine::Sprite::Load("Art/Buttons/ButtonCancel"));
  // A fresh store: map 1 is the target, map 2 locked.
  for (const Case& c : {Case{"BtnMap1", "Art/Campaign/FlagTarget"}, Case{"BtnMap2", "Art/Shots/FlagLocked"}}) {
    SCOPED_TRACE(c.button);
    engine::GameObject* button = Engine::Find(c.button);
    ASSERT_NE(button, nullptr);
    auto* state = button->transform->Find("State")->gameObject->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->GetSprite(), nullptr);
    EXPECT_EQ(state->GetSprite()->GetTexture(), engine::Sprite::Load(c.picture)->GetTexture());
    Vector2 min, max;
    ASSERT_TRUE(state->Bounds(min, max));
    EXPECT_NEAR(max.x - min.x, 1.5f, 0.01f);
    EXPECT_NEAR(max.y - min.y, 1.5f, 0.01f);
  }
}

TEST_F(SceneWalkTest, VolumeSlidersFollowThePointerOnTheSettingsBoard) {
  World().LoadSceneImmediately(game::kStartupScene);
  WaitOpen("StartGame");
  Tap(8.89f - 1.3f, 5.0f - 0.7f);
  ASSERT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSetting);
  Frames(40);
  ASSERT_TRUE(game::Sub_Setting::instan);
  engine::Slider* music = game::Sub_Setting::instan->sliderSoundTrack.Get();
  ASSERT_NE(music, nullptr);
  // Press a quarter along the track, then drag to its right end.
  engine::Vector3 quarter = music->transform->TransformPoint({-1.25f, 0, 0});
  engine::Vector3 end = music->transform->TransformPoint({2.5f, 0, 0});
  in.PointerDown(Pixel(quarter.x, quarter.y));
  Frames(2);
  EXPECT_NEAR(music->Value(), 0.25f, 0.03f);
  EXPECT_NEAR(game::Sub_Sound::GetVolumeSoundTrackStatic(), 0.25f, 0.03f) << "the volume follows and is stored";
  in.PointerMove(Pixel(end.x, end.y));
  Frames(2);
  in.PointerUp(Pixel(end.x, end.y));
  Frames(2);
  EXPECT_FLOAT_EQ(music->Value(), 1.0f);
}

namespace {

// What a tap may change: the popup stack, the scene and its door, which boards are out,
// every slider, the stored volumes and language, the time scale.
struct SceneState {
  std::vector<TypePobup> popups;
  std::string scene;
  bool doorOpen = false;
  std::vector<bool> boards;
  std::vector<float> sliders;
  float music = 0, sound = 0;
  int language = 0;
  float timeScale = 1;
  bool operator==(const SceneState&) const = default;
};

class TapThroughTest : public SceneWalkTest {
 protected:
  static std::vector<engine::GameObject*> Boards() {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* root : engine::Engine::Current().Roots()) {
      for (auto* move : root->GetComponentsInChildren<game::MoveObjToPos>(true)) out.push_back(move->gameObject);
    }
    return out;
  }
  static SceneState State() {
    SceneState st;
    st.popups = ControlClickPobup::lisPobDisplaying();
    st.scene = Engine::ActiveSceneName();
    st.doorOpen = Sub_DoorLoading::IsOpenFinish();
    for (engine::GameObject* b : Boards()) st.boards.push_back(b->ActiveSelf());
    for (engine::GameObject* root : engine::Engine::Current().Roots()) {
      for (auto* slider : root->GetComponentsInChildren<engine::Slider>(true)) st.sliders.push_back(slider->Value());
    }
    st.music = game::Sub_Sound::GetVolumeSoundTrackStatic();
    st.sound = game::Sub_Sound::GetVolumeSoundNormalStatic();
    st.language = game::Tex::GetIndexLanguageStatic();
    st.timeScale = engine::Time::TimeScale();
    return st;
  }
  // The open board on top: the one whose kind is the top of the popup stack.
  static engine::GameObject* BoardNamed(const std::string& rootName) {
    engine::GameObject* root = Engine::Find(rootName);
    if (!root) return nullptr;
    for (auto* move : root->GetComponentsInChildren<game::MoveObjToPos>(true)) {
      if (move->gameObject->ActiveInHierarchy()) return move->gameObject;
    }
    return nullptr;
  }
  // Taps a grid over the whole board, away from its own buttons and sliders; after each
  // tap nothing may have changed. Returns how many taps landed.
  int TapAcross(engine::GameObject* board, const std::string& what) {
    engine::Transform* blockerTra = board->transform->Find("Blocker");
    EXPECT_NE(blockerTra, nullptr) << what;
    if (!blockerTra) return 0;
    const engine::Bounds2D area = blockerTra->gameObject->GetComponent<engine::BoxCollider2D>()->Bounds();
    std::vector<engine::Collider2D*> own;
    for (auto* button : board->GetComponentsInChildren<game::Event_Button>(false))
      own.push_back(button->GetComponent<engine::Collider2D>());
    // The loadout board's own controls carry 3D boxes for its dispatcher.
    std::vector<const engine::BoxCollider*> ownBoxes;
    for (auto* box : board->GetComponentsInChildren<engine::BoxCollider>(false))
      if (box->gameObject->GetComponent<game::SeleceObjBeginGame::InterfaceClickDown>()) ownBoxes.push_back(box);
    const SceneState before = State();
    int taps = 0;
    for (float y = area.min.y + 0.15f; y < area.max.y; y += 0.45f) {
      for (float x = area.min.x + 0.15f; x < area.max.x; x += 0.45f) {
        bool onOwnControl = false;
        for (auto* c : own) onOwnControl = onOwnControl || (c && c->OverlapPoint({x, y}));
        for (const auto* box : ownBoxes) {
          const engine::Vector3 p = box->transform->Position();
          const engine::Vector3 half{box->Size().x * box->transform->LossyScale().x * 0.5f,
                                     box->Size().y * box->transform->LossyScale().y * 0.5f, 0};
          onOwnControl = onOwnControl || (std::abs(x - p.x) <= half.x && std::abs(y - p.y) <= half.y);
        }
        for (auto* slider : board->GetComponentsInChildren<engine::Slider>(false)) {
          const engine::Vector3 local = slider->transform->InverseTransformPoint({x, y, 0});
          onOwnControl = onOwnControl || (std::abs(local.x) < 3.0f && std::abs(local.y) < 0.6f);
        }
        if (onOwnControl) continue;
        Tap(x, y);
        ++taps;
        EXPECT_TRUE(State() == before) << what << ": a tap at (" << x << ", " << y << ") changed what lies under it";
        if (!(State() == before)) return taps;
      }
    }
    return taps;
  }
  void OpenSettings() {
    Tap(8.89f - 1.6f, 5.0f - 0.7f);
    Frames(40);
    ASSERT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSetting);
  }
  void OpenLanguage() {
    Tap(-2.0f, -1.9f);
    Frames(40);
    ASSERT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Language);
  }
};

TEST_F(TapThroughTest, NothingUnderTheTitlesBoardsReacts) {
  World().LoadSceneImmediately(game::kStartupScene);
  WaitOpen("StartGame");
  OpenSettings();
  EXPECT_GT(TapAcross(BoardNamed("BoardSetting"), "settings board"), 50);
  OpenLanguage();
  engine::GameObject* language = Engine::Find("BoardSetting")->transform->Find("Language/Board")->gameObject;
  EXPECT_GT(TapAcross(language, "language board"), 50);

  // The language buttons themselves: the choice moves, the settings board under them stays.
  const float music = game::Sub_Sound::GetVolumeSoundTrackStatic();
  const float sound = game::Sub_Sound::GetVolumeSoundNormalStatic();
  std::vector<float> sliders;
  for (auto* slider : Engine::Find("BoardSetting")->GetComponentsInChildren<engine::Slider>(true))
    sliders.push_back(slider->Value());
  for (const char* name : {"Buttons/BtnLanguage1", "Buttons/BtnLanguage2", "Buttons/BtnLanguage0"}) {
    engine::Vector3 p = language->transform->Find(name)->Position();
    in.PointerDown(Pixel(p.x, p.y));
    Frames(2);
    in.PointerMove(Pixel(p.x + 0.3f, p.y));
    Frames(2);
    in.PointerUp(Pixel(p.x + 0.3f, p.y));
    Frames(3);
    EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Language) << name;
  }
  std::vector<float> after;
  for (auto* slider : Engine::Find("BoardSetting")->GetComponentsInChildren<engine::Slider>(true))
    after.push_back(slider->Value());
  EXPECT_EQ(after, sliders) << "no slider of the settings board moved";
  EXPECT_FLOAT_EQ(game::Sub_Sound::GetVolumeSoundTrackStatic(), music);
  EXPECT_FLOAT_EQ(game::Sub_Sound::GetVolumeSoundNormalStatic(), sound);
  Tap(0.0f, -1.9f);  // OK with English again: the board closes
  Frames(40);
  ASSERT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSetting);
  Back();
  Frames(40);

  Frames(12);
  Back();
  Frames(40);
  ASSERT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::ExitGame);
  EXPECT_GT(TapAcross(BoardNamed("BoardExitGame"), "exit board"), 30);
}

TEST_F(TapThroughTest, NothingUnderTheMapScreensBoardsReacts) {
  ToMapScreen();
  OpenSettings();
  EXPECT_GT(TapAcross(BoardNamed("BoardSetting"), "map screen's settings board"), 50);
  OpenLanguage();
  EXPECT_GT(TapAcross(Engine::Find("BoardSetting")->transform->Find("Language/Board")->gameObject,
                      "map screen's language board"),
            50);
  Tap(0.0f, -1.9f);
  Frames(40);
  Back();
  Frames(40);
  ASSERT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  TapMapBox(1, 1);
  Frames(40);
  ASSERT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::UISelectBeginFire);
  EXPECT_GT(TapAcross(BoardNamed("UISelectBeginPlay"), "pre-battle board"), 30);
}

TEST_F(TapThroughTest, NothingUnderTheBattlesSettingsBoardReacts) {
  ToBattle();
  if (HasFatalFailure()) return;
  WaitOpen("PlayGame");
  SkipStory();
  OpenSettings();
  EXPECT_GT(TapAcross(BoardNamed("BoardSettingPlay"), "battle's settings board"), 50);
}

}  // namespace
