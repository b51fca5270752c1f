/*
 * Writes the battle's figures and messages into their labels and animates some of them. Start
 * takes the heart baseline from the map data and, in a tournament, listens for enemy deaths to add
 * up the score. The Display methods are then called with new values; heart and wave figures stored
 * on the way later decide which praise DisplayTexPraise draws. Pulses and the Zulon count run as
 * routines, with the old one stopped before a new one starts. Label handles are checked before
 * use, so a HUD without some of the labels still works.
 */
#include "game/battle/hud/DisplayInforWhenPlay.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/battle/hud/HudDice.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/startup/MyDebug.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/utils/EventDispatcher.h"
#include "game/presentation/text/Tex.h"

namespace game::ControlWhenPlay {

engine::Handle<DisplayInforWhenPlay> DisplayInforWhenPlay::instan;
// Static, so these values outlive one HUD; Start sets both hearts and, in a tournament, the score
// afresh.
int DisplayInforWhenPlay::heartOld = 20;
int DisplayInforWhenPlay::heartMax = 20;
int DisplayInforWhenPlay::scoreTournament = 0;
std::function<int(int, int)> DisplayInforWhenPlay::dice;

namespace {

bool IsTournament() { return DataController::Ins && DataController::Ins->modePlay == ModePlay::TOURNAMENT; }

void SetText(const engine::Handle<TextInObj>& tex, const std::string& text) {
  if (TextInObj* t = tex.Get()) t->SetTex(text);
}

const std::string& RandomOf(const std::vector<std::string>& list) {
  static const std::string kNone;
  // An empty list must be caught here: HudDice would answer 0 for it, and reading list[0] would be
  // out of bounds.
  if (list.empty()) return kNone;
  return list[static_cast<size_t>(HudDice(DisplayInforWhenPlay::dice, 0, static_cast<int>(list.size())))];
}

}  // namespace

void DisplayInforWhenPlay::Awake() {
  if (!instan) instan = this;
}

void DisplayInforWhenPlay::Start() {
  SetText(texAutoSave, IsTournament() ? "" : Tex::AutoSave());
  Data_MoneyGame::WhenChangeZulonChooseMap.Set(this, [this](int zulon) { DisplayTexZulon(zulon); });
  heartMax = Sub_DataMapPlay::GetIntityMapPlay().heartMax;
  // All three heart values start equal, so a drop in heartCurrent below heartOld means a loss
  // since the start of the battle.
  heartOld = heartMax;
  heartCurrent = heartOld;
  if (TextInObj* praise = tex_Praise.Get())
    if (engine::Transform* bubble = praise->gameObject->transform->Parent()) bubble->gameObject->SetActive(false);
  TextInObj* score = txtScoreTournament.Get();
  if (IsTournament()) {
    scoreTournament = 0;
    // The listener ends with this HUD, so a later battle counts its kills once.
    listenerScore_ = Kp31::EventDispatcher::Instance()->RegisterListener(
        Kp31::EventID::EnemyDie, this, [this](const std::any& param) {
          // The pointer form of any_cast gives null for another type instead of throwing, so a
          // wrong payload is logged and skipped.
          const int* value = std::any_cast<int>(&param);
          if (!value) {
            engine::Log::Warning("EnemyDie without a whole-number reward; the score is unchanged");
            return;
          }
          AddScore(*value);
        });
    if (score) {
      score->SetTex("Score: 0");
      score->gameObject->SetActive(true);
    }
  } else if (score) {
    score->gameObject->SetActive(false);
  }
}

void DisplayInforWhenPlay::OnDestroy() {
  // The id stays 0 outside tournaments, where nothing was registered. HasInstance is asked first
  // so that teardown does not call on a dispatcher that is gone.
  if (listenerScore_ != 0 && Kp31::EventDispatcher::HasInstance())
    Kp31::EventDispatcher::Instance()->RemoveListener(Kp31::EventID::EnemyDie, listenerScore_);
  if (instan.Get() == this) instan.Reset();
}

void DisplayInforWhenPlay::AddScore(int value) {
  MyDebug::Log("Add Score =" + std::to_string(value));
  scoreTournament += value;
  SetText(txtScoreTournament, "Score: " + std::to_string(scoreTournament));
}

void DisplayInforWhenPlay::DisplayNameTypePlay(const std::string&) {
  const int difficulty = Data_MapExpStar::typeLevelPlay();
  // Difficulties 1 to 3 map to sprites 0 to 2; any other value leaves the badge as it is.
  if (engine::SpriteRenderer* sr = srLevelMap.Get(); sr && difficulty >= 1 && difficulty <= 3)
    sr->SetSprite(arrSprLevelMap[static_cast<size_t>(difficulty - 1)]);
  std::string name;
  // The gift test comes first, so a gift map shows the gift text even when it is also a branch
  // map.
  if (Data_MapExpStar::GetXZulonMapGift8h() != 1) {
    name = Tex::GIFT();
  } else if (Data_MapExpStar::GetIsMapBranch()) {
    name = Data_MapExpStar::nameMapBranch;
  } else {
    name = std::to_string(Data_MapExpStar::GetMapCurrent());
  }
  SetText(tex_NameTypePlay, name);
}

void DisplayInforWhenPlay::DisplayTexWave(int waveIndex, bool isShowTexWave) {
  if (!isShowTexWave) {
    SetText(tex_Wave, "");
    return;
  }
  const bool tournament = IsTournament();
  const bool vietnamese = Tex::GetIndexLanguageStatic() == 1;
  const std::string number = std::to_string(waveIndex);
  std::string ofMax;
  // Wave 3 of 10 reads "3/10" after the wave word; a tournament shows just "3".
  if (!tournament) ofMax.append("/").append(std::to_string(waveMax));
  std::string banner;
  engine::AudioClipPtr clip;
  // The last wave is tested before the ordinary range. Wave 0 of 10 matches neither, so it gets
  // the label but no banner or sound.
  if (waveIndex == waveMax) {
    clip = clipLastWave;
    if (tournament) {
      banner = vietnamese ? Tex::WAVE() : Tex::LAST();
    } else {
      banner = vietnamese ? Tex::WAVE() + " " + Tex::LAST() : Tex::LAST() + " " + Tex::WAVE();
    }
  } else if (waveIndex > 0 && waveIndex < waveMax) {
    banner = Tex::WAVE() + " " + number + ofMax;
    // Map 1 opens with its story: its first banner is silent.
    if (!(waveIndex == 1 && Data_MapExpStar::GetMapCurrent() == 1)) clip = clipNextWave;
  }
  if (!banner.empty()) {
    if (clip) Sub_Sound::PlaySoundSingleStatic(clip, true);
    SetText(texInForEfxWave, banner);
    if (engine::GameObject* o = objLastWave.Get()) o->SetActive(true);
  }
  SetText(tex_Wave, Tex::Wave() + " " + number + ofMax);
  if (engine::GameObject* o = flickTexWave.Get()) o->SetActive(true);
}

void DisplayInforWhenPlay::DisplayTexMoney(int money) {
  TextInObj* t = tex_Money.Get();
  if (!t) return;
  t->SetTex(std::to_string(money));
  // Two pulses on one label would fight over its scale, so the running one ends first.
  StopRoutine(corTexMoney);
  corTexMoney = StartRoutine(Pulse(engine::Handle<engine::Transform>(t->gameObject->transform)));
}

void DisplayInforWhenPlay::DisplayTexHeart(int heart) {
  // Stored before the label check, because DisplayTexPraise needs the count even when there is no
  // heart label.
  heartCurrent = heart;
  TextInObj* t = tex_Heart.Get();
  if (!t) return;
  t->SetTex(std::to_string(std::max(0, heart)));
  StopRoutine(corHeart);
  corHeart = StartRoutine(Pulse(engine::Handle<engine::Transform>(t->gameObject->transform)));
}

// The scale climbs in nine steps of 0.12 to about 2.08, falls by the same step to about 1.12, then
// is set to exactly 1 so that no rounding error stays. The target is a handle looked up at each
// step, so a label destroyed during the pulse is skipped.
engine::Routine DisplayInforWhenPlay::Pulse(engine::Handle<engine::Transform> target) {
  constexpr float kStep = 0.12f;
  float scale = 1.0f;
  auto show = [&target](float s) {
    if (engine::Transform* t = target.Get()) t->SetLocalScale({s, s, t->LocalScale().z});
  };
  while (scale < 2.0f) {
    scale += kStep;
    show(scale);
    co_await engine::NextFrame();
  }
  while (scale > 1.12f) {
    scale -= kStep;
    show(scale);
    co_await engine::NextFrame();
  }
  show(1.0f);
}

int DisplayInforWhenPlay::NumberOf(const TextInObj* tex) {
  if (!tex) return 0;
  const std::string text = tex->GetTex();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12a" or "1,000" counts as 0, not as 12 or 1.
  if (error != std::errc() || end != text.data() + text.size()) {
    engine::Log::Warning("The Zulon label holds no whole number (\"" + text + "\"); counting from 0");
    return 0;
  }
  return value;
}

void DisplayInforWhenPlay::DisplayTexZulon(int zulon) {
  StopRoutine(corRuntexZulon);
  TextInObj* t = tex_Zulon.Get();
  if (!t) return;
  // The count starts from the number on the label, so a change during a count carries on from the
  // figure then shown.
  corRuntexZulon = StartRoutine(RunTexZulon(NumberOf(t), zulon));
}

engine::Routine DisplayInforWhenPlay::RunTexZulon(int start, int target) {
  // Widened before subtracting, since the difference of two ints can overflow an int.
  const long long distance = std::llabs(static_cast<long long>(target) - start);
  // With stepRunTex at 20, going from 0 to 45 gives a step of 2: the label shows 2, 4 and so on to
  // 44, then 45. Distances under 20 move by 1, as a step of 0 would never arrive.
  const long long step = std::max(1LL, distance / std::max(1, stepRunTex));
  long long value = start;
  while (true) {
    TextInObj* t = tex_Zulon.Get();
    if (!t) co_return;
    const long long remaining = static_cast<long long>(target) - value;
    if (std::llabs(remaining) <= step) {
      t->SetTex(std::to_string(target));
      co_return;
    }
    value += remaining > 0 ? step : -step;
    t->SetTex(std::to_string(value));
    co_await engine::NextFrame();
  }
}

void DisplayInforWhenPlay::DisplayTexPraise(int, int waveCurrent) {
  std::string text;
  // The first call draws from the bad list whatever the hearts, and leaves heartOld alone, so an
  // early loss is still noticed by the next call.
  if (isFirst) {
    isFirst = false;
    text = RandomOf(Tex::lisPraiseBad());
  } else if (heartOld - heartCurrent > 0) {
    // Lowering the mark makes each loss count once. Falling from 20 to 18 draws from the bad list
    // now; later calls without a new loss find 18 below 20 and draw from the normal list.
    heartOld = heartCurrent;
    text = RandomOf(Tex::lisPraiseBad());
  } else if (heartOld < heartMax) {
    // Past this point no heart loss has been noted, and progress decides. With waveMax 10, waves 7
    // and up are perfect, waves below 3 bad, and 3 to 6 normal.
    text = RandomOf(Tex::lisPraiseNormal());
  } else if (waveCurrent > (2 * waveMax) / 3) {
    text = RandomOf(Tex::lisPraisePerfect());
  } else if (waveCurrent < waveMax / 3) {
    text = RandomOf(Tex::lisPraiseBad());
  } else {
    text = RandomOf(Tex::lisPraiseNormal());
  }
  TextInObj* t = tex_Praise.Get();
  if (!t) return;
  t->SetTex(text);
  if (engine::Transform* bubble = t->gameObject->transform->Parent()) bubble->gameObject->SetActive(true);
}

}  // namespace game::ControlWhenPlay
