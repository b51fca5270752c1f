/*
 * Mirrors the state of the house-ad network onto scene objects. LateUpdate asks HouseAds what is
 * showing and switches the board, labels and banners to match, while taps and the board closer are
 * passed to the ad itself. The board therefore goes away only when a later LateUpdate finds no
 * full-screen ad. The one piece of state kept here is isShown, which also records that the popup
 * is registered and must be released.
 */
#include "game/online/BoardTestVideo.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/online/Advertisements.h"
#include "game/online/ads/HouseAds.h"

namespace game {

engine::Handle<BoardTestVideo> BoardTestVideo::instan;

namespace {
// The view the screen was laid out for: 10 world units high.
constexpr float kBuiltHalfHeight = 5.0f;

// Returns the first showing banner at that position, or null when there is none.
std::shared_ptr<HouseAds::Ad> BannerAt(BannerPosition position) {
  for (auto& ad : HouseAds::ShowingBanners())
    if (ad->position == position) return ad;
  return nullptr;
}

// A label is laid out again only when its words change, not on every frame an ad shows.
void Write(const engine::Handle<TextInObj>& label, const std::string& text) {
  if (TextInObj* t = label.Get(); t && t->GetTex() != text) t->SetTex(text);
}
}  // namespace

void BoardTestVideo::Awake() {
  // Only the kept instance registers the closer. The closer looks up instan instead of capturing
  // this, so it does nothing once OnDestroy has reset the handle.
  if (!engine::Engine::KeepFirstInstance(instan, this)) return;
  BackAndroid::SetBoardCloser(TypePobup::TestVideo, this, [] {
    if (BoardTestVideo* b = instan.Get()) b->CloseAd();
  });
}

void BoardTestVideo::OnDestroy() {
  // A duplicate being destroyed must not end the ad or clear the handle of the kept instance.
  if (instan.Get() != this) return;
  // The ad goes with its screen: a video not yet run out is not watched.
  if (auto ad = HouseAds::ShowingFullScreen()) ad->ScreenGone();
  // Pairs with the registration in Show(true), in case the screen goes while an ad is still up.
  if (isShown) ControlClickPobup::OffPobup(TypePobup::TestVideo);
  instan.Reset();
}

void BoardTestVideo::FollowView() {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return;
  const engine::Vector3 at = cam->transform->Position();
  transform->SetPosition({at.x, at.y, transform->Position().z});
  // A view of half height 7.5 gives 7.5 / 5 = 1.5, so the layout fills the same share of the
  // screen; a size of zero or less falls back to 1.
  const float scale = cam->OrthographicSize() > 0 ? cam->OrthographicSize() / kBuiltHalfHeight : 1.0f;
  transform->SetLocalScale({scale, scale, 1});
}

void BoardTestVideo::LateUpdate() {
  FollowView();
  auto ad = HouseAds::ShowingFullScreen();
  // Show runs only on a change, so the popup is registered once and not on every frame. If one ad
  // directly replaces another, isShown stays true and just the labels change.
  if (ad && !isShown) Show(true);
  if (!ad && isShown) Show(false);
  if (ad) {
    const bool video = ad->kind == HouseAds::Kind::Rewarded;
    Write(texKind, video ? "AD  ·  rewarded video" : "AD");
    Write(texGame, ad->ShownGame().name);
    // Rounded up, so 4.2 s left reads 5 and 0 appears only when no time is left.
    const int left = static_cast<int>(std::ceil(ad->SecondsLeft()));
    Write(texCountdown, (video ? "reward in " : "closes in ") + std::to_string(left) + " s");
    if (engine::GameObject* c = objClose.Get(); c && c->ActiveSelf() != ad->CanClose()) c->SetActive(ad->CanClose());
  }
  auto bottom = BannerAt(BannerPosition::Bot);
  auto top = BannerAt(BannerPosition::Top);
  if (engine::GameObject* b = objBanner.Get(); b && b->ActiveSelf() != (bottom != nullptr))
    b->SetActive(bottom != nullptr);
  if (engine::GameObject* b = objBannerTop.Get(); b && b->ActiveSelf() != (top != nullptr))
    b->SetActive(top != nullptr);
  // Written only while a banner exists; a hidden label keeps its old words.
  if (bottom) Write(texBanner, "AD  " + bottom->ShownGame().name);
  if (top) Write(texBannerTop, "AD  " + top->ShownGame().name);
  const Advertisements* ads = Advertisements::Ins.Get();
  const bool test = ads && ads->isTest;
  if (engine::GameObject* s = objTestMode.Get(); s && s->ActiveSelf() != test) s->SetActive(test);
}

void BoardTestVideo::CloseAd() {
  if (auto ad = HouseAds::ShowingFullScreen()) ad->Close();
}

void BoardTestVideo::ClickAd() {
  if (auto ad = HouseAds::ShowingFullScreen()) ad->Click();
}

void BoardTestVideo::ClickBanner() {
  if (auto ad = BannerAt(BannerPosition::Bot)) ad->Click();
}

void BoardTestVideo::ClickBannerTop() {
  if (auto ad = BannerAt(BannerPosition::Top)) ad->Click();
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
