/*
 * Decides from two stored values, a request counter and a rated flag, whether a call to Show
 * really opens the board.
 */
#include "game/online/home/UIRateUs.h"

#include <algorithm>

#include "engine/storage/Settings.h"

namespace game {

int UIRateUs::countRate() { return engine::Settings::GetInt(kKeyCountRate, 0); }
bool UIRateUs::isRate() { return engine::Settings::GetInt(kKeyIsRate, 0) == 1; }

void UIRateUs::Show() {
  if (isRate()) return;
  const int count = countRate();
  // Opens at counts 0, 7, 14 and so on; the counter advances whether or not the board opened.
  if (count % 7 == 0) UIBase::Show();
  // The cap before adding keeps the sum at 2147483647 at most, so the int cannot overflow.
  engine::Settings::SetInt(kKeyCountRate, std::min(count, 2147483646) + 1);
}

void UIRateUs::OnClickRate() {
  engine::Settings::SetInt(kKeyIsRate, 1);
  // The store page is opened by the web clients once they are built.
  Hide();
}

void UIRateUs::OnClickNo() {
  // A refusal advances the same counter: shown at 0, it stands at 1 after Show and at 2 after
  // this, which brings the next multiple of seven one request closer.
  engine::Settings::SetInt(kKeyCountRate, std::min(countRate(), 2147483646) + 1);
  Hide();
}

void UIRateUs::DeleteCache() {
  engine::Settings::SetInt(kKeyIsRate, 0);
  engine::Settings::SetInt(kKeyCountRate, 0);
}

}  // namespace game
