/*
 * OnOffBtn switches the collider together with the white or gray tint, so look and hit area agree;
 * without a collider it warns and still applies the tint.
 */
#include "game/presentation/buttons/CheckOnOffBtn.h"

#include "engine/core/Log.h"

namespace game {

void CheckOnOffBtn::OnOffBtn(bool isOn) {
  if (boxBtn) {
    boxBtn->SetEnabled(isOn);
  } else {
    engine::Log::Warning("CheckOnOffBtn " + Name() + ": no collider to switch");
  }
  SetColorTextAndSr(isOn ? engine::Color::White() : engine::Color::Gray());
}

void CheckOnOffBtn::SetColorTextAndSr(const engine::Color& color) {
  for (const auto& tex : arrTexNameBtn)
    if (tex) tex->SetColorText(color);
  for (const auto& sr : arrSrBtn)
    if (sr) sr->SetColor(color);
}

}  // namespace game
