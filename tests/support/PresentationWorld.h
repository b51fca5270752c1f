#pragma once

#include <string>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/render/TextMesh.h"
#include "game/presentation/text/Tex.h"
#include "game/presentation/text/TextInObj.h"

// A fresh world with the shipped localisation data and a way to make labels as a scene would.
class PresentationWorld : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    engine::Localization::Reset();
  }
  void TearDown() override {
    engine::Localization::Reset();
    TestWorld::TearDown();
  }
  static void Store(int languageIndex) { engine::Settings::SetInt(game::Tex::kKeyLanguage, languageIndex); }

  // A label on a mesh text; `setup` sets the scene values before the label is created.
  template <class Setup>
  static game::TextInObj* MakeLabel(float characterSize, int fontSize, Setup setup,
                                    engine::Vector3 localPosition = {0, 0, 1}) {
    auto* obj = engine::GameObject::Create("Label");
    obj->SetActive(false);  // created at its first activation, after the scene values are set
    obj->transform->SetLocalPosition(localPosition);
    auto* mesh = obj->AddComponent<engine::TextMesh>();
    mesh->SetCharacterSize(characterSize);
    mesh->SetFontSize(fontSize);
    auto* label = obj->AddComponent<game::TextInObj>();
    setup(*label);
    obj->SetActive(true);
    return label;
  }
  static game::TextInObj* MakeLabel(float characterSize = 0.2f, int fontSize = 40) {
    return MakeLabel(characterSize, fontSize, [](game::TextInObj&) {});
  }
};
