#include "game/online/home/UIHome.h"

namespace game {

engine::Handle<UIHome> UIHome::Ins;

void UIHome::Awake() {
  if (!Ins) Ins = this;
}

void UIHome::OnDestroy() {
  if (Ins.Get() == this) Ins.Reset();
}

}  // namespace game
