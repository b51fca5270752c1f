/*
 * Opens and closes the settings board in a StartGame scene built for each test, and checks its
 * sliders, its entries in the list of displayed popups and the timed language update. OnSetting
 * shows the board and adds an entry; OffMoveSetting slides it out, while OffSetting closes it
 * without the slide. A close in progress is marked by isOffing, which must be false again before
 * the next one counts.
 */
#include "game/foundation/sceneflow/Sub_Setting.h"

#include "FlowWorld.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/scenes/SceneKit.h"

namespace {

using engine::Engine;
using game::ControlClickPobup;
using game::Sub_Setting;
using game::TypePobup;

class SubSettingTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    Engine::RegisterScene("StartGame", [] {
      game::SceneKit::SceneBasics("StartGame", engine::Color::Black(), true);
      game::SceneKit::BuildSettingBoard();
    });
    World().LoadSceneImmediately("StartGame");
    Frames(2);
    setting = Sub_Setting::instan.Get();
    ASSERT_NE(setting, nullptr);
  }
  bool Shown() const { return setting->moveBoardSetting->gameObject->ActiveSelf(); }
  // The list can hold the same kind more than once, so entries are counted, not just looked for.
  int Count(TypePobup kind) const {
    const auto& s = ControlClickPobup::lisPobDisplaying();
    return static_cast<int>(std::count(s.begin(), s.end(), kind));
  }

  Sub_Setting* setting = nullptr;
};

TEST_F(SubSettingTest, OpeningShowsTheStoredVolumesAndTheSlidersStoreWhatTheyAreMovedTo) {
  // Stored before the board opens, because OnSetting is what brings the sliders to these values.
  engine::Settings::SetFloat("SaveVolumSingle", 0.3f);
  engine::Settings::SetFloat("SaveVolumetrack", 0.7f);
  setting->OnSetting();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSetting);
  EXPECT_FLOAT_EQ(setting->sliderSoundNornal->Value(), 0.3f);
  EXPECT_FLOAT_EQ(setting->sliderSoundTrack->Value(), 0.7f);
  setting->sliderSoundTrack->SetValue(0.2f);
  setting->sliderSoundNornal->SetValue(0.9f);
  EXPECT_FLOAT_EQ(game::Sub_Sound::GetVolumeSoundTrackStatic(), 0.2f);
  EXPECT_FLOAT_EQ(game::Sub_Sound::GetVolumeSoundNormalStatic(), 0.9f);
  Frames(40);
  EXPECT_NEAR(setting->moveBoardSetting->transform->Position().y, 0.0f, 0.02f) << "slid in";
}

TEST_F(SubSettingTest, ClosingRemovesOneEntryAndIsIgnoredOnAHiddenBoard) {
  setting->OffSetting();
  setting->OffMoveSetting();
  EXPECT_TRUE(ControlClickPobup::lisPobDisplaying().empty()) << "a hidden board pushes or removes nothing";

  setting->OnSetting();
  // Opening a board that is already shown adds a second entry. One effective close then takes it
  // from 2 to 1, however often it is asked for while running.
  setting->OnSetting();
  EXPECT_EQ(Count(TypePobup::BoardSetting), 2);
  setting->OffMoveSetting();
  setting->OffMoveSetting();  // ignored while the close runs
  EXPECT_EQ(Count(TypePobup::BoardSetting), 1);
  Frames(40);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(setting->isOffing);

  // Takes the count from 1 back to 2, so the instant close below must again leave 1.
  setting->OnSetting();
  Frames(40);
  setting->OffSetting();
  EXPECT_EQ(Count(TypePobup::BoardSetting), 1);
  Frames(2);
  EXPECT_FALSE(Shown()) << "closed at once";
  EXPECT_FALSE(setting->isOffing);
  // The instant close also has to put the board back off screen, or the next opening would have no
  // way to slide.
  EXPECT_GT(setting->moveBoardSetting->transform->Position().y, 10.0f) << "at its resting place";
  // The next opening slides in again.
  setting->OnSetting();
  Frames(40);
  EXPECT_NEAR(setting->moveBoardSetting->transform->Position().y, 0.0f, 0.02f);
}

TEST_F(SubSettingTest, TheStoredLanguageIsAppliedAtCreationAndAgainASecondAfterTheStart) {
  int raised = 0;
  engine::GameObject* screen = engine::GameObject::Create("Screen");
  // Added after SetUp, so the language applied at creation is not counted here.
  game::LanguageControl::deleWhenChangeChanguage.Add(screen, [&] { ++raised; });
  // SetUp ran 2 frames, so this makes 47, short of the 49 in a second; five more make 52.
  Frames(45);
  EXPECT_EQ(raised, 0);
  Frames(5);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(setting->languageControl->indexLanguage, 0);
}

}  // namespace
