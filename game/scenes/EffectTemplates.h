#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "game/presentation/effects/pool/TypeEfx.h"

namespace game {

class CallEfxController;

// The resource path of the kind's effect template: "Efx/" and the kind's name.
std::string EffectTemplatePath(TypeEfx kind);

// Registers one placeholder template per effect kind with the current engine: a shape
// in its own colour that plays briefly each time the effect is shown.
void RegisterEffectTemplates();

// The battle scene's effect holder with every kind's template, the camera shake on the
// given camera (the main camera when null) and the sun point of the shadows. Registers
// the templates first when they are not yet.
CallEfxController* BuildBattleEffects(engine::Camera* camera = nullptr);

}  // namespace game
