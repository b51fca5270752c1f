/*
 * Runs a countdown as a routine that asks TimeInGame for the time left, writes it to the label and
 * waits a second. The plain and day forms share that routine but have separate handles, so
 * starting one does not stop the other.
 */
#include "game/foundation/time/CountTime.h"

#include "engine/core/GameObject.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/presentation/text/Tex.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

std::string CountTime::TextCountTime(const IntityTime& r) {
  // Numbers are not padded: 1 hour, 5 minutes and 9 seconds read "1:5:9".
  return std::to_string(r.hour) + ":" + std::to_string(r.minute) + ":" + std::to_string(r.second);
}

std::string CountTime::TextCountTimeDay(const IntityTime& r) {
  long long days = static_cast<long long>(r.date) + 30LL * r.month;
  return Tex::Day() + " " + std::to_string(days) + " - " + TextCountTime(r);
}

void CountTime::StartCountTime(const std::string& id, std::function<void()> onFinish) {
  if (!gameObject->ActiveInHierarchy()) return;
  StopRoutine(countPlain_);
  countPlain_ = StartRoutine(RunCount(id, std::move(onFinish), false));
}

void CountTime::StartCountTimeDay(const std::string& id, std::function<void()> onFinish) {
  if (!gameObject->ActiveInHierarchy()) return;
  StopRoutine(countDay_);
  countDay_ = StartRoutine(RunCount(id, std::move(onFinish), true));
}

void CountTime::SetStrTime(const std::string& text) {
  if (TextInObj* label = texTime.Get()) label->SetTex(text);
}

engine::Routine CountTime::RunCount(std::string id, std::function<void()> onFinish, bool withDays) {
  IntityTime remain = TimeInGame::GetIntityTimeRemainFromNowStatic(id);
  while (TimeInGame::Compare(remain, IntityTime()) != 0) {
    // Read again before display, so the last pass shows zero and waits one more second before
    // onFinish. A time already at zero skips the loop and finishes without touching the label.
    remain = TimeInGame::GetIntityTimeRemainFromNowStatic(id);
    SetStrTime(withDays ? TextCountTimeDay(remain) : TextCountTime(remain));
    co_await engine::WaitForSeconds(1.0f);
  }
  if (onFinish) onFinish();
}

}  // namespace game
