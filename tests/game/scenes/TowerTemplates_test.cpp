/*
 * Builds towers from their registered templates, checks them part by part and lets some of them
 * act against enemies. The fixture registers the templates; a test then instantiates a tower by
 * its kind's path and reaches the parts through its components, chiefly the data component, which
 * holds one body and one turning part per level. Tests of looks read sprites or a rendered
 * picture, while tests of behaviour bring the tower into play first and step frames. The asset
 * root and the sprite cache are shared state, so the test that swaps them puts them back.
 */
#include "game/scenes/TowerTemplates.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <typeinfo>

#include "TowerWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GameClips.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"
#include "game/scenes/SceneKit.h"
#include "game/towers/attacks/Cannon_AttackLaze_Parent.h"
#include "game/towers/attacks/Cannon_Attack_Base.h"
#include "game/towers/boost/Cannon_Hellfire_Base.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/health/Cannon_Attacked_Base.h"
#include "game/towers/turning/Cannon_Ranger_Base.h"
#include "game/towers/turning/Cannon_RotateToTarget_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"
#include "game/towers/unit/GetTypeTerrainThis.h"
#include "game/towers/unit/GunRecoil.h"
#include "game/towers/upgrade/Cannon_LevelUP_Base.h"

using engine::GameObject;
using engine::Vector3;
using namespace game::Cannon;
namespace TowerTemplates = game::TowerTemplates;

namespace {

class TowerTemplatesTest : public TowerWorld {
 protected:
  void SetUp() override {
    TowerWorld::SetUp();
    // Has to run before a test instantiates by path, and again after the asset root changes, as
    // the test without pictures does.
    TowerTemplates::RegisterTowerTemplates();
  }
  // A tower placed and in play, as the control will bring it in.
  GameObject* Place(int kind, Vector3 pos) {
    // The kind must be a registered one: PathOf gives an empty path for others, such as 11, and
    // the components are used here without a null check.
    GameObject* tower = engine::Engine::Instantiate(TowerTemplates::PathOf(kind), pos);
    auto* data = tower->GetComponent<Cannon_Data_InObj>();
    data->SetDamageWhenStart();
    tower->GetComponent<Cannon_Ranger_Base>()->Appear();
    data->SetHeartStart(nullptr);
    return tower;
  }
};

TEST_F(TowerTemplatesTest, EveryKindIsBuiltWithItsParts) {
  // The eleven are kinds 1 to 10 and 106. A new kind needs this count changed and an entry in the
  // attack table further down.
  ASSERT_EQ(TowerTemplates::Kinds().size(), 11u);
  for (int kind : TowerTemplates::Kinds()) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(engine::Engine::HasTemplate(TowerTemplates::PathOf(kind)));
    GameObject* tower = engine::Engine::Instantiate(TowerTemplates::PathOf(kind), Vector3(0, 0, 0));
    EXPECT_EQ(tower->Layer(), game::Static_Function::GetNameToLayer(game::TypeLayer::Cannon));
    auto* data = tower->GetComponent<Cannon_Data_InObj>();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->indexCannonToGetData, kind);
    EXPECT_EQ(data->objRotate.size(), 5u);
    // Asserted, not just expected, because index 1 is read below and a shorter list would be read
    // past its end.
    ASSERT_EQ(data->objUpLevel.size(), 5u);
    EXPECT_TRUE(data->GetObjLevelCannon()->ActiveSelf());
    EXPECT_FALSE(data->objUpLevel[1]->ActiveSelf()) << "only the current level's body shows";
    auto* control = tower->GetComponent<Cannon_Control_Base>();
    EXPECT_TRUE(control->cannonRotateToTarget && control->cannonRanger && control->cannonHellFire);
    // Compared with a condition, so the flag is checked both ways: true for 106 and false for the
    // ten other kinds.
    EXPECT_EQ(control->isCannonItem, kind == 106);
    EXPECT_EQ(tower->GetComponent<Cannon_Hellfire_Base>()->isItem6, kind == 106);
    EXPECT_FALSE(tower->GetComponent<Cannon_Ranger_Base>()->objRanger->ActiveSelf());
    bool hasBar = false;
    for (engine::Transform* c : tower->transform->Children()) hasBar |= c->gameObject->Name() == "BarHeart";
    EXPECT_TRUE(hasBar);
    EXPECT_EQ(tower->GetComponent<Cannon_RotateToTarget_Base>()->arrShadowScript[0].Get() != nullptr, true);
    EXPECT_TRUE(tower->GetComponent<game::InformationEfxToCall>());
  }
}

// The sprite of a named child's renderer, or null.
std::shared_ptr<const engine::Sprite> SpriteOf(GameObject* parent, const std::string& name) {
  // Null stands for three cases alike: no such child, a child without a renderer, and a renderer
  // without a sprite. A comparison with a loaded sprite fails on each of them.
  engine::Transform* child = parent->transform->Find(name);
  if (!child) return nullptr;
  auto* sr = child->gameObject->GetComponent<engine::SpriteRenderer>();
  return sr ? sr->GetSprite() : nullptr;
}

TEST_F(TowerTemplatesTest, EveryLevelShowsItsDrawnBodyAndTurningPart) {
  for (int kind : TowerTemplates::Kinds()) {
    GameObject* tower = engine::Engine::Instantiate(TowerTemplates::PathOf(kind), Vector3(0, 0, 0));
    auto* data = tower->GetComponent<Cannon_Data_InObj>();
    ASSERT_EQ(data->objUpLevel.size(), 5u);
    for (int level = 0; level < 5; ++level) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " level " << level);
      GameObject* body = data->objUpLevel[static_cast<size_t>(level)].Get();
      GameObject* turret = data->objRotate[static_cast<size_t>(level)].Get();
      ASSERT_TRUE(body && turret);
      auto base = engine::Sprite::Load(game::GameArt::Tower(kind, level, game::GameArt::TowerLayer::Base));
      auto top = engine::Sprite::Load(game::GameArt::Tower(kind, level, game::GameArt::TowerLayer::Turret));
      // Asserted before the comparisons, so that two sprites without a picture cannot match each
      // other and hide a missing file.
      ASSERT_TRUE(base->HasPicture() && top->HasPicture());
      // This compares shared pointers: the renderer must hold the very object that Load returns
      // for this path, not an equal copy.
      EXPECT_EQ(SpriteOf(body, "Base"), base);
      EXPECT_EQ(SpriteOf(turret, "Picture"), top);
      EXPECT_FALSE(body->transform->Find("Pip0")) << "the picture shows its level itself";
      EXPECT_FALSE(turret->transform->Find("Barrel"));
      // The shadow is the turning part's own outline, dark and see-through.
      engine::Transform* dark = body->transform->Find("ShadowTurret")->Find("Dark");
      ASSERT_TRUE(dark);
      auto* darkRenderer = dark->gameObject->GetComponent<engine::SpriteRenderer>();
      EXPECT_EQ(darkRenderer->GetSprite(), top);
      EXPECT_LT(darkRenderer->GetColor().r, 0.01f);
      EXPECT_LT(darkRenderer->GetColor().a, 1.0f);
    }
    // Coming into play and being destroyed have their sounds.
    const auto& appear = tower->GetComponent<game::Sub_Cannon>()->arrClipAppear;
    const auto& die = tower->GetComponent<Cannon_Attacked_Base>()->arrClipDie;
    ASSERT_EQ(appear.size(), 1u);
    ASSERT_EQ(die.size(), 1u);
    EXPECT_EQ(appear[0]->ResourcePath(), game::GameClips::Path("Tower/Appear"));
    EXPECT_EQ(die[0]->ResourcePath(), game::GameClips::Path("Tower/Die"));
    EXPECT_TRUE(engine::Assets::Exists(appear[0]->ResourcePath(), engine::AssetType::Audio));
    EXPECT_TRUE(engine::Assets::Exists(die[0]->ResourcePath(), engine::AssetType::Audio));
  }
}

// Every kind at every level as the battle draws it, turned a little so the turning part
// and its shadow show; written next to the test program for a look by eye.
TEST_F(TowerTemplatesTest, TheTemplatesDrawEveryKindAtEveryLevel) {
  namespace fs = std::filesystem;
  engine::Screen::SetSize(1280, 720);
  auto* camObj = GameObject::Create("Main Camera");
  camObj->transform->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  // This is half the view's height in world units, so 10 units fill 720 pixels, or 72 pixels a
  // unit. The pixel arithmetic at the end of the test relies on it and on the camera sitting at x
  // 0, y 0.
  cam->SetOrthographicSize(5.0f);
  // In bytes these are 91.8, 127.5 and 68.85, rounded to the 92, 128 and 69 that the pixel check
  // uses, so the two must change together.
  const engine::Color background{0.36f, 0.5f, 0.27f, 1};
  cam->SetBackgroundColor(background);
  const auto& kinds = TowerTemplates::Kinds();
  std::vector<Vector3> centres;
  for (size_t k = 0; k < kinds.size(); ++k) {
    for (int level = 0; level < 5; ++level) {
      // Kinds run across and levels run down. Kind index 0 to 10 gives x from -8 to 8 and level 0
      // to 4 gives y from 3.6 to -3.6, inside the view's half extents of about 8.9 and 5.
      const Vector3 at(-8.0f + 1.6f * static_cast<float>(k), 3.6f - 1.8f * static_cast<float>(level), 0);
      GameObject* tower = engine::Engine::Instantiate(TowerTemplates::PathOf(kinds[k]), at);
      auto* data = tower->GetComponent<Cannon_Data_InObj>();
      // The level is set first, then the shown body is brought in line with it. The turn comes
      // last, so that it goes to the part GetObjRotate returns at this level.
      data->SetLevelCannon(level);
      tower->GetComponent<Cannon_LevelUP_Base>()->OnObjWithLevelCannon();
      data->GetObjRotate()->transform->SetLocalEulerAngles({0, 0, -30.0f});
      centres.push_back(at);
    }
  }
  // The picture is made from the last frame's draw list, so a frame has to run after the last
  // tower is set up.
  Frame();
  const fs::path out = fs::current_path() / "tower_screenshots";
  fs::create_directories(out);
  const std::string file = (out / "tower_templates.png").string();
  ASSERT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720, file));
  // The picture is read back from disk, so writing and decoding the PNG are tested along with the
  // drawing.
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto shot = engine::Texture::Decode(bytes);
  ASSERT_TRUE(shot);
  // Each tower covers its own place: its centre pixel is not the grass.
  const uint8_t grass[3] = {92, 128, 69};
  for (const Vector3& c : centres) {
    // Pixel rows count down from the top while y grows upwards, hence the minus for y. The first
    // tower at (-8, 3.6) falls on x = 640 - 576 = 64 and y = 360 - 259.2 = 100.8, cut to 100. With
    // four bytes a pixel its index is (100 * 1280 + 64) * 4 = 512256.
    const int x = static_cast<int>(640.0f + c.x * 72.0f);
    const int y = static_cast<int>(360.0f - c.y * 72.0f);
    const size_t i = (static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)) * 4;
    const auto& px = shot->Pixels();
    int off = 0;
    for (int ch = 0; ch < 3; ++ch) off += std::abs(static_cast<int>(px[i + static_cast<size_t>(ch)]) - grass[ch]);
    // The differences of the three channels are summed, so a shift of 8 in each gives 24 and still
    // counts as grass.
    EXPECT_GT(off, 24) << "tower at " << c.x << ", " << c.y;
  }
  engine::Screen::Reset();
}

TEST_F(TowerTemplatesTest, WithoutItsPicturesATowerIsTheLabelledShape) {
  // An assets folder with the template values and no pictures.
  namespace fs = std::filesystem;
  const std::string previousRoot = engine::Assets::Root();
  const fs::path root = fs::temp_directory_path() / "td-tower-templates-no-art";
  // Clears what an interrupted earlier run may have left, since copy_file fails when its target
  // already exists.
  fs::remove_all(root);
  fs::create_directories(root / "towers");
  // The file is looked up under the current root, so the copy has to be made before the root is
  // swapped.
  fs::copy_file(*engine::Assets::FilePath("towers/TowerTemplates", engine::AssetType::Json),
                root / "towers" / "TowerTemplates.json");
  engine::Assets::SetRoot(root.string());
  // Sprites cached by earlier tests could otherwise stand in for the missing pictures. The
  // templates are then registered again, because the fixture registered them while the real folder
  // was the root.
  engine::Sprite::ClearCache();
  TowerTemplates::RegisterTowerTemplates();
  GameObject* tower = engine::Engine::Instantiate(TowerTemplates::PathOf(4), Vector3(0, 0, 0));
  // Restored before the first assertion, because a failing ASSERT returns at once and would leave
  // later tests with the bare folder. The second cache clear drops what was loaded while the
  // pictures were missing.
  engine::Assets::SetRoot(previousRoot);
  engine::Sprite::ClearCache();
  fs::remove_all(root);

  auto* data = tower->GetComponent<Cannon_Data_InObj>();
  // Levels count from 0, so index 2 is the third level and its last pip is Pip2.
  GameObject* body = data->objUpLevel[2].Get();
  GameObject* turret = data->objRotate[2].Get();
  ASSERT_TRUE(body && turret);
  EXPECT_EQ(SpriteOf(body, "Base"), game::SceneKit::PlainSprite());
  EXPECT_TRUE(body->transform->Find("Pip2")) << "one pip per level";
  EXPECT_EQ(SpriteOf(turret, "Disc"), game::SceneKit::PlainSprite());
  EXPECT_TRUE(SpriteOf(turret, "Barrel"));
  EXPECT_FALSE(turret->transform->Find("Picture"));
  EXPECT_FLOAT_EQ(TowerTemplates::LookOf(4).speedRotate, 180.0f) << "the values were still read";
}

TEST_F(TowerTemplatesTest, TheValuesComeFromTheTemplateFile) {
  EXPECT_FLOAT_EQ(TowerTemplates::LookOf(4).speedRotate, 180.0f);
  EXPECT_TRUE(TowerTemplates::LookOf(8).isNotRotate);
  EXPECT_TRUE(TowerTemplates::LookOf(1).hasSpecialTerrain);
  GameObject* gun = engine::Engine::Instantiate(TowerTemplates::PathOf(1), Vector3(0, 0, 0));
  ASSERT_TRUE(gun->GetComponent<game::GetTypeTerrainThis>());
  EXPECT_TRUE(gun->GetComponent<game::GetTypeTerrainThis>()->typeTerrainThis.isFly);
  GameObject* slow = engine::Engine::Instantiate(TowerTemplates::PathOf(2), Vector3(0, 0, 0));
  EXPECT_FALSE(slow->GetComponent<game::GetTypeTerrainThis>());
  // The list has one value per level, so level index 2 gets 18.
  EXPECT_EQ(gun->GetComponent<Cannon_Hellfire_Base>()->timeLoadHellFire, (std::vector<int>{20, 20, 18, 16, 14}));
  EXPECT_TRUE(TowerTemplates::PathOf(11).empty());
}

TEST_F(TowerTemplatesTest, EveryKindCarriesItsOneAttackWithTheValuesOfTheFile) {
  // The names are searched for in the type's own name, so they must match the classes letter for
  // letter, down to the three n's in the entry of kind 6. A kind missing from this table makes
  // at() throw, which fails the test.
  const std::map<int, std::string> attacks = {
      {1, "Cannon_MachineGun_Attack"},       {2, "Cannon_Slow_Attack"},     {3, "Cannon_Laze_Attack"},
      {4, "Cannon_Rocket_Attack"},           {5, "Cannon_BurnFire_Attack"}, {6, "Cannnon_Lightning_Attack"},
      {7, "Cannon_GunLightingAttack"},       {8, "Cannon_AddHeart_Attack"}, {9, "Cannon_MultipleLaze_Attack"},
      {10, "Cannon_MachineLighting_Attack"}, {106, "Cannon_Item6_Attack"}};
  for (int kind : TowerTemplates::Kinds()) {
    SCOPED_TRACE(kind);
    GameObject* tower = engine::Engine::Instantiate(TowerTemplates::PathOf(kind), Vector3(0, 0, 0));
    Cannon_Attack_Base* attack = tower->GetComponent<Cannon_Control_Base>()->cannonAttack.Get();
    ASSERT_TRUE(attack);
    // Dereferencing the pointer gives the type of the actual attack, not of the base class. The
    // text of name() depends on the compiler and may carry extra characters, as in
    // 18Cannon_Slow_Attack, so the check looks for the class name inside it.
    const std::string name = typeid(*attack).name();
    EXPECT_NE(name.find(attacks.at(kind)), std::string::npos) << name;
    EXPECT_EQ(attack->typeAttack, TowerTemplates::LookOf(kind).attack.typeAttack);
  }
  EXPECT_EQ(TowerTemplates::LookOf(2).attack.typeAttack, TypeCannonAttack::OnlyRotateScaleBullet);
  EXPECT_EQ(TowerTemplates::LookOf(9).attack.extraBeams, (std::vector<int>{1, 1, 2, 2, 3}));
  EXPECT_EQ(TowerTemplates::LookOf(10).attack.poolSize, 5);
  EXPECT_FLOAT_EQ(TowerTemplates::LookOf(4).attack.rocketFlyMax, 8.0f);
  EXPECT_FLOAT_EQ(TowerTemplates::LookOf(10).attack.ballLifeMax, 20.0f);
}

// A beam held on its target loops a clip made to loop, never the kind's one-shot shot.
TEST_F(TowerTemplatesTest, HeldBeamsLoopAClipMadeToLoop) {
  for (int kind : {2, 3, 5, 6, 9}) {
    SCOPED_TRACE(kind);
    GameObject* tower = engine::Engine::Instantiate(TowerTemplates::PathOf(kind), Vector3(0, 0, 0));
    auto* beam =
        dynamic_cast<Cannon_AttackLaze_Parent*>(tower->GetComponent<Cannon_Control_Base>()->cannonAttack.Get());
    // The cast gives null for an attack not derived from the beam class, so this also pins that
    // the five kinds listed are beams.
    ASSERT_TRUE(beam);
    ASSERT_EQ(beam->arr_AudioClipGunLoop.size(), 1u);
    ASSERT_TRUE(beam->arr_AudioClipGunLoop[0]);
    const std::string path = beam->arr_AudioClipGunLoop[0]->ResourcePath();
    EXPECT_EQ(path, game::GameClips::TowerGunLoop(kind));
    EXPECT_NE(path, game::GameClips::TowerGun(kind));
    EXPECT_TRUE(engine::Assets::Exists(path, engine::AssetType::Audio)) << path;
  }
}

TEST_F(TowerTemplatesTest, APlacedTowerTracksAWalkingTargetAndShowsItsRange) {
  GameObject* tower = Place(4, Vector3(0, 0, 0));  // range 3, turning at 180 degrees a second
  auto* data = tower->GetComponent<Cannon_Data_InObj>();
  tower->GetComponent<Cannon_Control_Base>()->ChangColorRanger(game::TypeColorRanger::white);
  GameObject* circle = tower->GetComponent<Cannon_Ranger_Base>()->objRanger.Get();
  EXPECT_TRUE(circle->ActiveSelf());
  EXPECT_FLOAT_EQ(circle->transform->LocalScale().x, 3.0f);

  // Enemies walk left to right above the tower; it chooses, turns to and follows them.
  PlainTarget* first = MakeEnemy(Vector3(-4.5f, 1.0f, 0), game::TypeLayer::Enemy, "First");
  PlainTarget* second = MakeEnemy(Vector3(-7.0f, 1.5f, 0), game::TypeLayer::Enemy, "Second");
  // Large enough that the targets should outlast the tower's shots, leaving it to the test to end
  // the first one by setting its heart to 0.
  first->heart = second->heart = 1e9f;
  auto heading = [&](const PlainTarget* t) {
    Vector3 p = t->transform->Position();
    // At angle 0 the turning part points up, and angles grow counterclockwise, hence atan2(-x, y)
    // in place of the usual atan2(y, x). A target at (-1, 1) gives 45 degrees, one at (1, 1) gives
    // -45.
    float expected = std::atan2(-p.x, p.y) * 57.29578f;
    float h = data->GetObjRotate()->transform->EulerAngles().z;
    // Folds the difference into 0 to 180 degrees, so that angles on both sides of the wrap compare
    // as near. With h = 359 and expected = 1, 358 + 540 = 898 leaves 178 after fmod, and 178 - 180
    // gives 2 degrees, not 358.
    return std::abs(std::fmod(h - expected + 540.0f, 360.0f) - 180.0f);
  };
  bool tracked = false;
  for (int frame = 0; frame < 200; ++frame) {
    // Over 200 frames x grows to 4.975. First goes from -4.5 to 0.475 and Second from -7 to
    // -2.025, which ends about 2.5 units from the tower, so both are within the range of 3 when
    // the walk stops.
    float x = 0.025f * static_cast<float>(frame);
    first->transform->SetPosition(Vector3(-4.5f + x, 1.0f, 0));
    second->transform->SetPosition(Vector3(-7.0f + x, 1.5f, 0));
    Frame();
    // One good frame is enough, but only after frame 100, when First is already about 2.2 units
    // away. The target is compared first, so the heading counts only while the tower has chosen
    // First.
    if (frame > 100 && data->GetObjTarget() == first->gameObject) tracked |= heading(first) < 8.5f;
  }
  EXPECT_TRUE(tracked);
  EXPECT_EQ(data->GetObjTarget(), first->gameObject);
  // Killed: the tower chooses the next one, and holds it once it faces it (until then the
  // turning clears the target each frame and the choice makes it again).
  first->heart = 0;
  // Second now stands still at (-2.025, 1.5), a heading of about 53 degrees, while First was at
  // about -25. The frames must cover the new choice and a turn of some 79 degrees.
  Frames(60);
  EXPECT_EQ(data->GetObjTarget(), second->gameObject);
  EXPECT_LT(heading(second), 8.5f);
}

// The kinds whose attack holds "isGun" while it fires kick their barrel back and forth, and
// stand still again once their target is gone.
TEST_F(TowerTemplatesTest, AFiringTowerKicksItsBarrelAndRestsAfter) {
  for (int kind : {1, 10}) {
    SCOPED_TRACE(kind);
    GameObject* tower = Place(kind, Vector3(0, 0, 0));
    auto* data = tower->GetComponent<Cannon_Data_InObj>();
    auto* recoil = data->GetObjRotate()->GetComponent<game::Cannon::GunRecoil>();
    ASSERT_NE(recoil, nullptr);
    ASSERT_NE(recoil->animator.Get(), nullptr);
    // Taken before an enemy exists, so it is the undisturbed position that both the kick and the
    // return are measured against.
    const Vector3 rest = recoil->picture->LocalPosition();
    PlainTarget* enemy = MakeEnemy(Vector3(0.3f, 1.2f, 0), game::TypeLayer::Enemy, "Target");
    enemy->heart = 1e9f;
    float most = 0.0f;
    bool firing = false;
    for (int frame = 0; frame < 200; ++frame) {
      Frame();
      firing |= recoil->animator->IsInState(game::Cannon::GunRecoil::kStateGun);
      // Keeps the largest downward shift along the picture's own y axis. Local coordinates leave
      // out the turning of the parent, so aiming at the enemy is not mistaken for a kick.
      most = std::max(most, rest.y - recoil->picture->LocalPosition().y);
    }
    EXPECT_TRUE(firing) << "the animation ran";
    EXPECT_GT(most, 0.01f) << "the barrel kicked back";
    enemy->heart = 0;
    engine::Engine::Destroy(enemy->gameObject);
    // Gives the attack time to notice the loss and the animation time to end before the rest
    // position is compared.
    Frames(100);
    EXPECT_TRUE(recoil->animator->IsInState(game::Cannon::GunRecoil::kStateIdle));
    EXPECT_FLOAT_EQ(recoil->picture->LocalPosition().y, rest.y) << "at rest where it was drawn";
    // The next kind is placed at the same spot, so this tower has to be gone before its turn
    // comes.
    engine::Engine::Destroy(tower);
    Frame();
  }
}

}  // namespace
