/*
 * Checks that the marks on towers, enemies and bosses, such as locks, flames and aim dots, show
 * their drawn pictures. Most tests register the templates, instantiate an object by path, find a
 * child and compare the address of its texture with that of the mark's own picture. This relies on
 * loads of one path sharing one texture. Two tests run frames instead, to follow a box that covers
 * the camera's view and a glow that flashes. The last one saves a sheet to look at.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "PictureWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/auras/Load.h"
#include "game/enemies/auras/ScaleAddHeartEnemy.h"
#include "game/enemies/bosses/EnemyBossMap30.h"
#include "game/enemies/bosses/Enemy_BossMap30_Line.h"
#include "game/presentation/art/AlarmFlash.h"
#include "game/presentation/art/CoverView.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/scenes/BossTemplates.h"
#include "game/scenes/EnemyRoleTemplates.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/attacks/Cannon_GunLightingAttack.h"
#include "game/towers/boost/Cannon_Hellfire_Base.h"
#include "game/towers/health/Cannon_Lock.h"
#include "game/towers/relocation/Cannon_ChangePosition_Base.h"

using namespace engine;
using namespace game;
namespace fs = std::filesystem;

namespace {

// Written next to the test program (the build folder) for a look by eye.
const fs::path kOut = fs::current_path() / "art_sheets";

// The marks held to the drawn-and-square check. Others used below, such as SuperGun, ShieldPlate
// and GroundShadow, are compared on their owners but not listed here, so a new mark is checked for
// squareness only once it is added.
const std::vector<std::string> kMarks = {"Padlock",     "MoveArrows",  "Pedestal",    "HellFireGlow", "BurnFlame",
                                         "HealCharge1", "HealCharge2", "HealCharge3", "AimDot",       "AimDotHot"};

class MarkPicturesTest : public PictureWorld {
 protected:
  void SetUp() override {
    PictureWorld::SetUp();
    fs::create_directories(kOut);
  }
  // The result serves to compare addresses. It owns nothing and does not keep the texture alive.
  static const Texture* MarkTexture(const std::string& name) {
    return Sprite::Load(GameArt::Mark(name))->GetTexture().get();
  }
  // The texture the named descendant's box shows; null when it has none.
  static const Texture* Shown(GameObject* root, const std::string& path) {
    // The path may go through several levels, as in "Lock/Padlock". A missing child, a child
    // without a renderer and a renderer without a sprite each end in null, not in a crash.
    Transform* t = root->transform->Find(path);
    auto* sr = t ? t->gameObject->GetComponent<SpriteRenderer>() : nullptr;
    return sr && sr->GetSprite() ? sr->GetSprite()->GetTexture().get() : nullptr;
  }
  // Null when the path leads nowhere, so the result has to be checked or the child known to exist.
  static GameObject* Child(GameObject* root, const std::string& path) {
    Transform* t = root->transform->Find(path);
    return t ? t->gameObject : nullptr;
  }
};

TEST_F(MarkPicturesTest, EveryMarkIsDrawnAndSquare) {
  std::vector<std::string> paths;
  for (const std::string& name : kMarks) paths.push_back(GameArt::Mark(name));
  ExpectDrawnAndSquare(paths);
}

TEST_F(MarkPicturesTest, ATowersLockMoveArrowsPedestalAndHellfireGlowAreDrawn) {
  // Registration comes first, because the paths instantiated below belong to the registered
  // templates.
  TowerTemplates::RegisterTowerTemplates();
  for (int kind : TowerTemplates::Kinds()) {
    GameObject* tower = Engine::Instantiate(TowerTemplates::PathOf(kind));
    ASSERT_NE(tower, nullptr) << kind;
    EXPECT_EQ(Shown(tower, "Lock/Padlock"), MarkTexture("Padlock")) << kind;
    EXPECT_EQ(Shown(tower, "ChangPosPicture/Arrows"), MarkTexture("MoveArrows")) << kind;
    EXPECT_EQ(Shown(tower, "Pedestal/Plate"), MarkTexture("Pedestal")) << kind;
    EXPECT_EQ(Shown(tower, "EfxHellFire/Glow"), MarkTexture("HellFireGlow")) << kind;
    // Towers without this attack skip the block. For the others the list must hold exactly two
    // sprites, the plain gun first and the hot one second, before they are indexed.
    if (auto* gun = tower->GetComponent<Cannon::Cannon_Item6_Attack>()) {
      ASSERT_EQ(gun->sprGun.size(), 2u);
      EXPECT_EQ(gun->sprGun[0]->GetTexture().get(), MarkTexture("SuperGun"));
      EXPECT_EQ(gun->sprGun[1]->GetTexture().get(), MarkTexture("SuperGunHot"));
    }
    // No plain pieces stay behind the drawn ones.
    EXPECT_EQ(tower->transform->Find("Lock/Shackle"), nullptr) << kind;
    EXPECT_EQ(tower->transform->Find("ChangPosPicture/Arrow0"), nullptr) << kind;
  }
}

TEST_F(MarkPicturesTest, TheTurretsFlamesAndTheHealersChargeAndPulseAreDrawn) {
  EnemyTemplates::RegisterEnemyTemplates();
  EnemyRoleTemplates::RegisterTurretTemplate();
  GameObject* turret = Engine::Instantiate(EnemyRoleTemplates::kTurretPath);
  ASSERT_NE(turret, nullptr);
  EXPECT_EQ(Shown(turret, "EfxBurned/Flame"), MarkTexture("BurnFlame"));
  // The flames are laid on a square, as drawn.
  const Vector3 flame = turret->transform->Find("EfxBurned/Flame")->LossyScale();
  const Vector2 size = Sprite::Load(GameArt::Mark("BurnFlame"))->WorldSize();
  // LossyScale includes the parents' scales, so this compares the flame's sides as they appear in
  // the world. Equal scales alone would not do if the picture or a parent were not square.
  EXPECT_NEAR(flame.x * size.x, flame.y * size.y, 1e-4f);

  GameObject* healer = Engine::Instantiate(EnemyTemplates::PathOf(339));
  ASSERT_NE(healer, nullptr);
  auto* load = healer->GetComponentInChildren<Load>(true);
  ASSERT_NE(load, nullptr);
  ASSERT_EQ(load->arrSprLoad.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // The list starts at 0 and the mark names at 1: index 0 holds HealCharge1 and index 2 holds
    // HealCharge3.
    EXPECT_EQ(load->arrSprLoad[i]->GetTexture().get(), MarkTexture("HealCharge" + std::to_string(i + 1))) << i;
  }
  // The first stage shows from the start, before the charge begins.
  EXPECT_EQ(Shown(healer, "Load/Mark"), MarkTexture("HealCharge1"));
  auto* pulse = healer->GetComponentInChildren<ScaleAddHeartEnemy>(true);
  ASSERT_NE(pulse, nullptr);
  // Compares textures and not sprites, since one picture can be cut into several sprites of
  // different widths.
  EXPECT_EQ(pulse->srSprCircle->GetSprite()->GetTexture(), Sprite::Load(GameArt::Shot("RingHeal"))->GetTexture());
}

TEST_F(MarkPicturesTest, EnemiesFlamesTheShieldPlateAndTheSummoningSparksAreDrawn) {
  EnemyTemplates::RegisterEnemyTemplates();
  // A sample and not the full list; FamilyOf counts 111 as a soldier and 221 as a boat.
  for (int id : {111, 117, 221, 331}) {
    GameObject* enemy = Engine::Instantiate(EnemyTemplates::PathOf(id));
    ASSERT_NE(enemy, nullptr) << id;
    EXPECT_EQ(Shown(enemy, "EfxBurned/Flame"), MarkTexture("BurnFlame")) << id;
  }
  GameObject* shielded = Engine::Instantiate(EnemyTemplates::PathOf(1125));
  ASSERT_NE(shielded, nullptr);
  EXPECT_EQ(Shown(shielded, "Shield/Plate"), MarkTexture("ShieldPlate"));
  GameObject* caller = Engine::Instantiate(EnemyTemplates::PathOf(1118));
  ASSERT_NE(caller, nullptr);
  // The sparks sit under three separate children, CallEfx0 to CallEfx2, and each has to show the
  // same picture.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Shown(caller, "CallEfx" + std::to_string(i) + "/Spark"), MarkTexture("CallSpark")) << i;
  }
}

TEST_F(MarkPicturesTest, TheMap30BossesAimDotsAreDrawnInBothStages) {
  EnemyTemplates::RegisterEnemyTemplates();
  EnemyRoleTemplates::RegisterTurretTemplate();
  BossTemplates::RegisterBossTemplates();
  GameObject* boss = Engine::Instantiate(BossTemplates::kBossMap30Path);
  ASSERT_NE(boss, nullptr);
  auto* body = boss->GetComponentInChildren<Enemy::EnemyBossMap30>(true);
  ASSERT_NE(body, nullptr);
  // With no lines the loop below would check nothing and still pass.
  ASSERT_FALSE(body->lisLineControl.empty());
  for (const auto& control : body->lisLineControl) {
    // Get may give null when the control has no line set, so the result is checked before its
    // sprites are read.
    Enemy_BossMap30_Line* line = control->lineScript.Get();
    ASSERT_NE(line, nullptr);
    // Two sprites, one for each stage of aiming: index 0 is the plain dot and index 1 the hot one.
    // The size check keeps the indexing below in range.
    ASSERT_EQ(line->arrSprPoint.size(), 2u);
    EXPECT_EQ(line->arrSprPoint[0]->GetTexture().get(), MarkTexture("AimDot"));
    EXPECT_EQ(line->arrSprPoint[1]->GetTexture().get(), MarkTexture("AimDotHot"));
  }
  // The paths below start at the object that carries the boss component, which need not be the
  // root of the instantiated template.
  GameObject* root = body->gameObject;
  EXPECT_EQ(Shown(root, "Shadow/Mark"), MarkTexture("GroundShadow"));
  EXPECT_EQ(Shown(root, "EfxBurned/Flame"), MarkTexture("BurnFlame"));
}

TEST_F(MarkPicturesTest, TheOtherBossesFlamesPortsAndEmittersAreDrawn) {
  EnemyTemplates::RegisterEnemyTemplates();
  EnemyRoleTemplates::RegisterTurretTemplate();
  BossTemplates::RegisterBossTemplates();
  GameObject* boss54 = Engine::Instantiate(BossTemplates::kBossMap54Path);
  ASSERT_NE(boss54, nullptr);
  // The drawn boss shows its own ports: no plain boxes over them.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(boss54->transform->Find("PosAppearBullet" + std::to_string(i) + "/Port"), nullptr) << i;
  }
  GameObject* rocketLaser = Engine::Instantiate(EnemyTemplates::PathOf(BossTemplates::kLazerRoketId));
  ASSERT_NE(rocketLaser, nullptr);
  int flames = 0, emitters = 0;
  // The same names occur several times under this boss, so a lookup by path would reach just one
  // of them. Walking through the renderers lets the test count them as well as compare their
  // textures.
  for (auto* sr : rocketLaser->GetComponentsInChildren<SpriteRenderer>(true)) {
    const std::string& name = sr->gameObject->Name();
    const Texture* shown = sr->GetSprite() ? sr->GetSprite()->GetTexture().get() : nullptr;
    // The parent's name sets these flames apart from any other renderer called Flame. The parent
    // is read without a null check, so a renderer of that name must not be a root.
    if (name == "Flame" && sr->transform->Parent()->gameObject->Name() == "EfxBurned") {
      ++flames;
      EXPECT_EQ(shown, MarkTexture("BurnFlame"));
    }
    if (name == "Emitter") {
      ++emitters;
      EXPECT_EQ(shown, MarkTexture("AimDotHot"));
    }
  }
  // The counts matter as much as the textures: with no flame or emitter found, the comparisons in
  // the loop would never run.
  EXPECT_EQ(flames, 3) << "the boss and its two parts";
  EXPECT_EQ(emitters, 2);
}

// A box that covers the view lies edge to edge over it as the camera zooms and pans.
TEST_F(MarkPicturesTest, ACoveringBoxFollowsTheCamerasZoomAndPlace) {
  GameObject* holder = GameObject::Create("Alarm");
  // The size given here is only a start; CoverView has to replace it in each case below.
  engine::SpriteRenderer* box = SceneKit::Box(holder, "Edge", {0, 0, 1}, {17.78f, 10}, {1, 0, 0, 0.5f}, 0);
  box->gameObject->AddComponent<GameArt::CoverView>();
  struct Case {
    float size;
    Vector3 at;
  };
  // The orthographic size is half the height of the view: 3 gives a box 6 units high and 6 x 1280
  // / 720 = 10.67 wide. The cases also move the camera, so a box that only scaled would fail.
  for (const Case& c : {Case{5.4f, {0, 0, -10}}, Case{3.0f, {2.5f, -1.0f, -10}}, Case{1.0f, {-4, 2, -10}}}) {
    cam->SetOrthographicSize(c.size);
    cam->transform->SetPosition(c.at);
    // CoverView does its work during the frame, so the box is read after it and not straight after
    // the camera moves.
    Frame();
    const Vector3 p = box->transform->Position();
    const Vector3 s = box->transform->LossyScale();
    EXPECT_NEAR(p.x, c.at.x, 1e-4f) << c.size;
    EXPECT_NEAR(p.y, c.at.y, 1e-4f) << c.size;
    // The box takes the camera's x and y but not its z of -10.
    EXPECT_NEAR(p.z, 1.0f, 1e-4f) << "keeps its depth";
    EXPECT_NEAR(s.y, 2 * c.size, 1e-3f) << c.size;
    EXPECT_NEAR(s.x, 2 * c.size * 1280.0f / 720.0f, 1e-3f) << c.size;
  }
}

// The alarm's glow swells and fades once, then hides until the alarm shows it again.
TEST_F(MarkPicturesTest, TheAlarmGlowFlashesOnceAndHidesUntilCalledAgain) {
  GameObject* shown = GameObject::Create("AlarmShown");
  engine::SpriteRenderer* glow = SceneKit::Box(shown, "AlarmEdge", {0, 0, 1}, {2, 2}, Color::White(), 0);
  auto* flash = shown->AddComponent<GameArt::AlarmFlash>();
  flash->glow = glow;
  flash->seconds = 1.0f;
  // Switching the object off and on starts the flash afresh, now that its glow and length are set.
  shown->SetActive(false);
  shown->SetActive(true);
  EXPECT_NEAR(glow->GetColor().a, 0.3f, 1e-3f) << "red from the first frame";
  float most = 0;
  // Forty frames of 0.02 s reach 0.8 s of a flash that lasts 1 s, so the peak has passed and the
  // object is still active.
  for (int i = 0; i < 40; ++i) {
    Frame(0.02);
    // Keeps the highest alpha seen, since the peak falls between the first and the last frame of
    // the loop.
    most = std::max(most, glow->GetColor().a);
  }
  EXPECT_TRUE(shown->ActiveSelf()) << "still flashing after 0.8 s";
  EXPECT_GT(most, 0.95f) << "at full strength midway";
  EXPECT_LT(glow->GetColor().a, 0.8f) << "fading toward its end";
  // Fifteen more frames bring the time to 1.1 s, past the end. The flash then switches its own
  // object off, and the next alarm only has to switch it on.
  for (int i = 0; i < 15; ++i) Frame(0.02);
  EXPECT_FALSE(shown->ActiveSelf()) << "gone once the flash is over";
  shown->SetActive(true);
  EXPECT_NEAR(glow->GetColor().a, 0.3f, 1e-3f) << "a new alarm flashes again from the start";

  // A faint plain box keeps its own strength as the most.
  glow->SetColor({0.9f, 0.1f, 0.1f, 0.2f});
  auto* plainFlash = GameObject::Create("PlainAlarm")->AddComponent<GameArt::AlarmFlash>();
  plainFlash->glow = glow;
  plainFlash->gameObject->SetActive(false);
  plainFlash->gameObject->SetActive(true);
  for (int i = 0; i < 25; ++i) {
    Frame(0.02);
    // Checked in each frame, so even a short overshoot fails; the small margin is for float
    // rounding.
    EXPECT_LE(glow->GetColor().a, 0.2f + 1e-4f);
  }
}

// A locked tower, a tower being moved, a boosted one, a burning turret and a healer side by
// side, close up.
TEST_F(MarkPicturesTest, APictureOfTheMarksOnTheField) {
  TowerTemplates::RegisterTowerTemplates();
  EnemyTemplates::RegisterEnemyTemplates();
  EnemyRoleTemplates::RegisterTurretTemplate();
  cam->SetOrthographicSize(2.5f);
  // The two arrays go together: entry i gives the place of a tower and the one mark it shows. The
  // towers are of kinds 1, 3 and 5.
  const float xs[] = {-3.2f, -1.1f, 1.0f};
  const char* shows[] = {"Lock", "ChangPosPicture", "EfxHellFire"};
  for (int i = 0; i < 3; ++i) {
    GameObject* tower = Engine::Instantiate(TowerTemplates::PathOf(1 + 2 * i), Vector3{xs[i], 0.9f, 0});
    ASSERT_NE(tower, nullptr);
    // The marks' own components would hide them outside a battle.
    tower->GetComponent<Cannon::Cannon_Lock>()->SetEnabled(false);
    tower->GetComponent<Cannon::Cannon_Hellfire_Base>()->SetEnabled(false);
    tower->GetComponent<Cannon::Cannon_ChangePosition_Base>()->SetEnabled(false);
    // Comes after the components are switched off, so that they cannot hide the mark again during
    // the frame.
    Child(tower, shows[i])->SetActive(true);
  }
  GameObject* turret = Engine::Instantiate(EnemyRoleTemplates::kTurretPath, Vector3{3.1f, 0.9f, 0});
  ASSERT_NE(turret, nullptr);
  // The turret's gun and its flames are switched on by hand, since no battle runs here to do it.
  Child(turret, "Cannon")->SetActive(true);
  Child(turret, "EfxBurned")->SetActive(true);
  GameObject* healer = Engine::Instantiate(EnemyTemplates::PathOf(339), Vector3{-2.0f, -1.3f, 0});
  ASSERT_NE(healer, nullptr);
  ASSERT_NE(Engine::Instantiate(EnemyTemplates::PathOf(1125), Vector3{-0.6f, -1.3f, 0}), nullptr);
  ASSERT_NE(Engine::Instantiate(TowerTemplates::PathOf(106), Vector3{4.0f, -1.3f, 0}), nullptr);
  const float y = -1.3f;
  // Shows the three charge stages next to each other, at x = 0.4, 0.9 and 1.4, instead of waiting
  // for the healer to go through them.
  for (int i = 0; i < 3; ++i) {
    auto* sr =
        SceneKit::Box(nullptr, "Charge", {0.4f + 0.5f * static_cast<float>(i), y, 0}, {0.3f, 0.3f}, Color::White(), 40);
    // Backdrop cuts the picture to one unit wide, so the box's 0.3 is its width in the world. No
    // fallback is given, so a missing mark would leave the box without a sprite.
    sr->SetSprite(GameArt::Backdrop(GameArt::Mark("HealCharge" + std::to_string(i + 1)), nullptr));
  }
  // The plain and the hot aim dot, at x = 2.3 and 2.8.
  for (int i = 0; i < 2; ++i) {
    auto* sr =
        SceneKit::Box(nullptr, "Dot", {2.3f + 0.5f * static_cast<float>(i), y, 0}, {0.26f, 0.26f}, Color::White(), 40);
    sr->SetSprite(GameArt::Backdrop(GameArt::Mark(i == 0 ? "AimDot" : "AimDotHot"), nullptr));
  }
  // The frame fills the draw list that is saved next. Only the saving is tested; how the marks
  // look is left to the eye.
  Frame();
  EXPECT_TRUE(SdlPainter::RenderToPng(Graphics::LastDrawList(), Screen::Width(), Screen::Height(),
                                      (kOut / "marks.png").string()));
}

}  // namespace
