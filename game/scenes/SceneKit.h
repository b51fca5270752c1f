#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sound/AudioClip.h"
#include "game/foundation/sceneflow/TypePobup.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"

namespace game {
class Sub_BoardSetting;
}

// What an editor would hold for the scenes: placeholder shapes in plain colours, labels in
// the DejaVu font, buttons and boards, laid out for a 16:9 view of 17.8 x 10 world units.
namespace game::SceneKit {

// Half the view, in world units.
inline constexpr float kHalfWidth = 8.89f;
inline constexpr float kHalfHeight = 5.0f;

// Sorting orders, back to front.
inline constexpr int kOrderBackground = 0;
inline constexpr int kOrderScene = 10;
inline constexpr int kOrderBoard = 100;
inline constexpr int kOrderBoardTop = 200;
inline constexpr int kOrderFade = 900;
inline constexpr int kOrderDoor = 1000;

// A clip of the game's sounds by its own name ("Click", "Music_PlayGame_1"); a name of no
// clip gives a silent clip of that name, after one log line.
engine::AudioClipPtr Clip(const std::string& name);

// A white picture of one world unit; the renderer's colour tints it.
std::shared_ptr<const engine::Sprite> PlainSprite();
// A flat picture of one colour (backgrounds to choose from).
std::shared_ptr<const engine::Sprite> ColourSprite(const engine::Color& colour);

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, bool active = true);
// A coloured rectangle of the size at a local position.
engine::SpriteRenderer* Box(engine::GameObject* parent, const std::string& name, engine::Vector3 localPos,
                            engine::Vector2 size, const engine::Color& colour, int order);
TextInObj* Label(engine::GameObject* parent, const std::string& name, engine::Vector3 localPos, float characterSize,
                 const std::string& text, int order, const engine::Color& colour = engine::Color::White());
// A button of the popup kind it accepts, with its face and label.
Event_Button* Button(engine::GameObject* parent, const std::string& name, engine::Vector3 localPos,
                     engine::Vector2 size, const engine::Color& colour, const std::string& text, TypePobup accepts,
                     int order);
// Keeps an object authored near the left or right edge of the 16:9 view as near that edge
// on a wider or narrower screen.
void KeepToSide(engine::GameObject* obj);
// Whether the screen is narrower than 16:9 (a 4:3 tablet): the battle's HUD closes up there.
bool NarrowScreen();
// The x to author, before KeepToSide, for a side column of the battle (the free items, the
// hero's buttons) whose middle stands `margin` from the view's edge on a narrow screen, so
// the bar between the columns keeps its room; `x` as authored on a wider screen.
float NarrowSideX(float x, float margin);
// A board object that rests at its off-screen place and slides to its on-screen place.
MoveObjToPos* BoardSlide(engine::GameObject* board, engine::Vector3 onScreen);

// The shop's and the offers' boards: one palette, one frame.
namespace ShopColours {
inline constexpr engine::Color kPanel{0.12f, 0.15f, 0.22f, 1};
inline constexpr engine::Color kEdge{0.85f, 0.65f, 0.2f, 1};
inline constexpr engine::Color kCard{0.19f, 0.24f, 0.35f, 1};
inline constexpr engine::Color kGold{0.95f, 0.78f, 0.25f, 1};
inline constexpr engine::Color kGreen{0.25f, 0.6f, 0.3f, 1};
inline constexpr engine::Color kBlue{0.2f, 0.45f, 0.75f, 1};
inline constexpr engine::Color kRed{0.7f, 0.25f, 0.2f, 1};
inline constexpr engine::Color kDim{0.75f, 0.8f, 0.9f, 1};
}  // namespace ShopColours
// A board's border in `edge` and its panel, over the whole screen behind it dimmed.
engine::GameObject* ShopBoardFrame(engine::GameObject* board, engine::Vector2 size, int order,
                                   const engine::Color& edge = ShopColours::kEdge);

// Per scene: the camera, the click dispatcher, the shared click sounds, the fade overlay,
// the static-hook cleaner and the scene music.
engine::Camera* SceneBasics(const std::string& scene, const engine::Color& background, bool withFade);

// Icons of the studio's other games in a row from `at`; a tap opens a game's store page.
void BuildMoreGames(engine::Vector3 at, int count);

// The persistent services; a later copy of each removes itself.
void BuildPersistentServices();
void BuildDoor();
void BuildSoundService();

// The settings board of "StartGame" and "ChooseMap", with its language board.
void BuildSettingBoard();
void BuildExitBoard();
Sub_BoardSetting* BuildBattleSettingBoard();

}  // namespace game::SceneKit
