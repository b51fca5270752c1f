#include "game/online/BoardTestVideo.h"

#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/online/Advertisements.h"

namespace game {

void BoardTestVideo::Awake() {
  engine::Handle<BoardTestVideo> self(this);
  BackAndroid::SetBoardCloser(TypePobup::TestVideo, this, [self] {
    if (BoardTestVideo* b = self.Get()) b->CloseEarly();
  });
}

void BoardTestVideo::Update() {
  Advertisements* ads = Advertisements::Ins.Get();
  if (engine::GameObject* banner = objBanner.Get()) {
    const bool want = ads && ads->isBannerShown;
    if (banner->ActiveSelf() != want) banner->SetActive(want);
  }
  if (ads && ads->HasVideoOpen() && !isShown) Show(true);
  if (isShown && (!ads || !ads->HasVideoOpen())) Show(false);
}

void BoardTestVideo::OnDestroy() {
  // A video left playing by a scene change counts as closed early.
  if (isShown)
    if (Advertisements* ads = Advertisements::Ins.Get()) ads->FinishVideo(false);
}

void BoardTestVideo::WatchToEnd() { Finish(true); }
void BoardTestVideo::CloseEarly() { Finish(false); }

void BoardTestVideo::Finish(bool watched) {
  if (!isShown) return;
  Show(false);
  if (Advertisements* ads = Advertisements::Ins.Get()) ads->FinishVideo(watched);
}

void BoardTestVideo::Show(bool on) {
  isShown = on;
  if (engine::GameObject* b = objBoard.Get()) b->SetActive(on);
  if (on) {
    ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::TestVideo);
  } else {
    ControlClickPobup::OffPobup(TypePobup::TestVideo);
  }
}

}  // namespace game
