/*
 * Fills the map screen's top bar and counts its numbers toward new values. Store callbacks and
 * language changes end in the Display methods, which stop the running count of their own label
 * before starting a new one, so two counts don't write to the same text. The first fill and a
 * language change write the values at once, while a changed amount is counted up or down.
 */
#include "game/campaign/chrome/UIChooseMap.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/text/LanguageControl.h"
#include "game/presentation/text/Tex.h"

namespace game {

engine::Handle<UIChooseMap> UIChooseMap::instan;

namespace {

void Write(const engine::Handle<TextInObj>& label, const std::string& text) {
  if (TextInObj* t = label.Get()) t->SetTex(text);
}

}  // namespace

void UIChooseMap::Awake() {
  if (!instan) instan = this;
  LoadSceneStart::OkFirstInstallApp();
  // Bound to this screen: a change after it is gone reaches nothing.
  Data_MoneyGame::WhenChangeZulonChooseMap.Set(this, [this](int zulon) { DisplayZulon(zulon); });
  Data_MapExpStar::WhenChangeExp.Set(this, [this](int exp) { DisplayExp(exp); });
  Sub_DoorLoading::OpenDoorStatic(nullptr);
  SetDisplayText();
  LanguageControl::deleWhenChangeChanguage.Add(this, [this] { SetDisplayText(); });
  // The stored difficulty may be any int: widened before the subtraction so none wraps.
  const size_t art = static_cast<size_t>(static_cast<long long>(Data_MapExpStar::typeLevelPlay()) - 1);
  if (art < arrSprMap.size())
    for (const auto& h : arrSrMap)
      if (engine::SpriteRenderer* sr = h.Get()) sr->SetSprite(arrSprMap[art]);
}

void UIChooseMap::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void UIChooseMap::SetDisplayText() {
  DisplayZulon(Data_MoneyGame::GetZulon(), false);
  DisplayExp(Data_MapExpStar::GetExp(), false);
  DisplayStar(Data_MapExpStar::GetTotalStar(), false);
  Write(texBtnDailyGift, Tex::DailyGift());
  Write(texBtnDailyQuest, Tex::NameBoardQuest());
  Write(texBtnBuyItem, Tex::Shop());
  Write(texBtnSetting, Tex::Setting());
  Write(texBtnPlayDaily, Tex::NameBoardDailyPlay());
  Write(texBtnBackUp, Tex::BACKUP());
  Write(texBtnDailyRank, Tex::RANKDAILY());
  Write(texBtnFeedBack, Tex::GROUPMORVANE3());
}

void UIChooseMap::DisplayZulon(int value, bool isRunTex) {
  StopRoutine(corRunZulon);
  corRunZulon = StartRoutine(RunTex(texZulon, value, isRunTex, arrClipZulonPlus, arrClipZulonMinus));
}

void UIChooseMap::DisplayExp(int value, bool isRunTex) {
  // Returns before anything is stopped, so a count that is already running goes on.
  if (engine::Engine::ActiveSceneName() == "PlayGame") return;
  StopRoutine(corRunExp);
  corRunExp = StartRoutine(RunTex(texExp, value, isRunTex, arrClipExpPlus, arrClipExpMinus));
}

void UIChooseMap::DisplayStar(int value, bool isRunTex) {
  StopRoutine(corRunStar);
  // Empty clip lists keep the star count silent.
  corRunStar = StartRoutine(RunTex(texStar, value, isRunTex, {}, {}));
}

engine::Routine UIChooseMap::RunTex(engine::Handle<TextInObj> label, int value, bool isRunTex,
                                    std::vector<engine::AudioClipPtr> plus, std::vector<engine::AudioClipPtr> minus) {
  TextInObj* t = label.Get();
  if (!t) co_return;
  if (!isRunTex) {
    t->SetTex(std::to_string(value));
    co_return;
  }
  // Counting starts from the text on screen, so a count that was cut short carries on from where
  // it stood.
  const std::string shown = t->GetTex();
  long long current = 0;
  // A label that shows no number counts from 0.
  std::from_chars(shown.data(), shown.data() + shown.size(), current);
  const long long target = value;
  // From 100 to 150 with speedRuntex 20 the step is 2: twenty steps reach 140, then the step limit
  // writes 150 directly. From 100 to 105 the division gives 0, raised to 1.
  long long step = std::llabs(target - current) / std::max(1, speedRuntex);
  if (step <= 1) step = 1;
  // Both lists are by-value parameters kept in the coroutine, so this reference stays valid across
  // the waits.
  const std::vector<engine::AudioClipPtr>& clips = target > current ? plus : minus;
  for (int steps = 0;; ++steps) {
    // The label may have been destroyed during the wait, so it is looked up again on each step.
    t = label.Get();
    if (!t) co_return;
    if (current == target || steps >= speedRuntex) {
      t->SetTex(std::to_string(value));
      co_return;
    }
    current += target > current ? std::min(step, target - current) : -std::min(step, current - target);
    t->SetTex(std::to_string(current));
    if (!clips.empty()) Sub_Sound::PlaySoundSingleStatic(clips);
    co_await engine::WaitForSecondsRealtime(kStepSeconds);
  }
}

}  // namespace game
