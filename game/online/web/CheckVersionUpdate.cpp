/*
 * Finds out whether a newer version exists and shows that on the title screen. Start requests the
 * version text, WhenVersionLoaded compares it with the running build, and OnBoard slides the board
 * in when the build is older. The result is kept in statics, which Btn_UpdateVersion polls to show
 * a button that can open the board again.
 */
#include "game/online/web/CheckVersionUpdate.h"

#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/online/cloud/Sub_FireBase.h"
#include "game/online/web/APIUtils.h"
#include "game/presentation/text/Tex.h"

namespace game {

engine::Handle<CheckVersionUpdate> CheckVersionUpdate::instan;

void CheckVersionUpdate::Awake() {
  if (instan && instan.Get() != this) {
    engine::Engine::Destroy(gameObject);
    return;
  }
  instan = this;
}

void CheckVersionUpdate::Start() {
  // A duplicate that Awake has turned away must not send a second request.
  if (instan.Get() != this) return;
  // The answer may come after this component is gone; the handle then yields null and the answer
  // is dropped.
  Sub_FireBase::LoadVersion(this, [self = engine::Handle<CheckVersionUpdate>(this)](const std::string& v) {
    if (CheckVersionUpdate* check = self.Get()) check->WhenVersionLoaded(v);
  });
}

void CheckVersionUpdate::WhenVersionLoaded(const std::string& version) {
  // The player may have left the title before the answer arrives. It is then ignored altogether,
  // so the button's flag is not set by it either.
  if (engine::Engine::ActiveSceneName() != "StartGame") return;
  versionNew = version;
  if (!version.empty() && CompareVersions(engine::Application::Version(), version) < 0) {
    isNewVersion = true;
    OnBoard();
  }
}

// Does nothing while the board is open, so the popup is registered once per opening. A missing
// mover returns before open_ is set, which leaves a later call free to try again.
void CheckVersionUpdate::OnBoard() {
  if (open_) return;
  MoveObjToPos* move = moveBoardScript.Get();
  if (!move) return;
  open_ = true;
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardUpNewVersion);
  if (engine::GameObject* parent = objParentBoard.Get()) parent->SetActive(true);
  move->gameObject->SetActive(true);
  engine::Handle<CheckVersionUpdate> self(this);
  move->StartMove(false,
                  MoveObjToPos::CallBack(this,
                                         [self](engine::GameObject&) {
                                           // The text starts from the move's callback, not
                                           // together with the move, and the component may be gone
                                           // by then.
                                           CheckVersionUpdate* check = self.Get();
                                           if (!check) return;
                                           if (RunTex* tex = check->texContent.Get())
                                             tex->RunNewText(Tex::ContentNewVersion() + "\n" + versionNew, true,
                                                             nullptr);
                                         }),
                  false);
}

void CheckVersionUpdate::OffBoard() {
  if (!open_) return;
  MoveObjToPos* move = moveBoardScript.Get();
  if (!move) return;
  open_ = false;
  engine::Handle<CheckVersionUpdate> self(this);
  move->StartMove(false,
                  MoveObjToPos::CallBack(this,
                                         [self](engine::GameObject& board) {
                                           // The board comes in as the callback's argument, so it
                                           // is hidden even if this component no longer exists.
                                           board.SetActive(false);
                                           CheckVersionUpdate* check = self.Get();
                                           if (!check) return;
                                           if (engine::GameObject* parent = check->objParentBoard.Get())
                                             parent->SetActive(false);
                                           // Pairs with the popup registered in OnBoard.
                                           ControlClickPobup::OffPobup();
                                         }),
                  false);
}

void CheckVersionUpdate::UpdateNow() { APIUtils::RateApp(); }

// "1.12.3" becomes "1123", then 11230000. The places of the dots are lost, so 1.12 and 11.2 both
// give 11200000. A letter makes the whole result 0.
int64_t CheckVersionUpdate::VersionNumber(const std::string& version) {
  // Only the characters ordered after "." stay: every "." goes, the digits stay.
  std::string kept;
  for (char c : version) {
    if (c > '.') kept += c;
  }
  while (kept.size() < 8) kept += '0';
  int64_t n = 0;
  for (char c : kept) {
    if (c < '0' || c > '9') return 0;
    // Tested before multiplying, so that n * 10 + 9 still fits; a longer number stays at the
    // maximum.
    if (n > (std::numeric_limits<int64_t>::max() - 9) / 10) return std::numeric_limits<int64_t>::max();
    n = n * 10 + (c - '0');
  }
  return n;
}

int CheckVersionUpdate::CompareVersions(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  // A part is read as a whole number, capped so that a long run of digits cannot overflow.
  auto part = [](const std::string& s, size_t& at) {
    int64_t n = 0;
    bool number = true;
    size_t start = at;
    while (at < s.size() && s[at] != '.') {
      char c = s[at++];
      if (c < '0' || c > '9') {
        // One foreign character makes the whole part 0, but reading goes on to the dot so that the
        // next part starts in the right place.
        number = false;
      } else if (n < 1'000'000'000'000LL) {
        // Digits are taken only while n is below 10^12, so n stays below 10^13 and later digits
        // are ignored.
        n = n * 10 + (c - '0');
      }
    }
    if (at < s.size()) ++at;
    return number && at > start ? n : 0;
  };
  // Eight parts at most are compared.
  for (int k = 0; k < 8 && (i < a.size() || j < b.size()); ++k) {
    // A text that has run out keeps giving 0: 1.2 equals 1.2.0 and is older than 1.2.1. The first
    // unequal pair decides.
    int64_t x = part(a, i), y = part(b, j);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// Polls from 2 s on, once a second, because the version answer arrives at no fixed time.
void Btn_UpdateVersion::Start() {
  InvokeRepeating("Check", 2.0f, 1.0f, [this] { Check(); });
}

void Btn_UpdateVersion::Check() {
  engine::GameObject* button = objButton.Get();
  if (!button) return;
  if (CheckVersionUpdate::isNewVersion) {
    button->SetActive(true);
    button->transform->SetLocalPosition(tra_PosDefault);
  } else {
    button->SetActive(false);
  }
}

// Opens the board by hand, for instance after it was closed; without a live CheckVersionUpdate
// nothing happens.
void Btn_UpdateVersion::ChooseThis() {
  if (CheckVersionUpdate* check = CheckVersionUpdate::instan.Get()) check->OnBoard();
}

}  // namespace game
