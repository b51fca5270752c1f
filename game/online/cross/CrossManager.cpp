/*
 * Fetches a sheet of promoted games from the game server and hands their icons out to the item
 * views. Start launches the download, and a repeating check later moves the list into a pool and
 * sets IsMoregameLoaded, which the items wait for. GetGame draws a game for an item and takes its
 * icon from the cache or downloads it. A package in listMoreGameAdded is claimed by an item, so no
 * second item gets that picture until RemoveItem gives it back.
 */
#include "game/online/cross/CrossManager.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/web/Web.h"
#include "game/online/ads/HouseAds.h"
#include "game/online/web/ServerAddress.h"

namespace game {

engine::Handle<CrossManager> CrossManager::Ins;

namespace {

// Keeps empty pieces, so column numbers hold: "a,,b" gives "a", "" and "b". Empty text gives one
// empty piece, so the result has at least one element.
std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(at, start);
    out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative char values.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Characters such as '/', '&' and '%' are refused, so a package name cannot add a path or a
// parameter to the store link it ends.
bool PlainPackage(const std::string& p) {
  return !p.empty() && p.size() <= 128 &&
         std::all_of(p.begin(), p.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; });
}

// An empty prefix matches nothing here, where a bare compare would accept every string.
bool StartsWith(const std::string& s, const std::string& prefix) {
  return !prefix.empty() && s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// ---- MyExtension

// The list's own dice: the battle's seeded random numbers are left alone, so a battle
// replays the same whatever the icons did.
static std::mt19937& Dice() {
  static std::mt19937 dice(std::random_device{}());
  return dice;
}

// Walks from the end and swaps each place with a random one at or before it, which gives every
// order the same chance. Lists of no or one element skip the loop, so i - 1 cannot wrap below
// zero.
void MyExtension::Shuffle(std::vector<MoregameInfor>& list) {
  std::mt19937 random(Dice()());
  for (size_t i = list.size(); i > 1; --i) {
    std::uniform_int_distribution<size_t> pick(0, i - 1);
    std::swap(list[i - 1], list[pick(random)]);
  }
}

// Without installedQuery only this game counts as installed, which keeps it out of its own
// promotion list.
bool MyExtension::IsAppInstalled(const std::string& package) {
  if (installedQuery) return installedQuery(package);
  return package == engine::Application::PackageId();
}

// ---- CrossManager

std::string CrossManager::AppLink() {
  const std::string base = ServerAddress::Known();
  return base.empty() ? std::string() : base + "/store/details?id=";
}

// A link that starts with AppLink is cut to what follows "id="; other text comes back unchanged,
// so a bare package name may be passed in as well.
std::string CrossManager::GetPackage(const std::string& link) {
  const std::string app = AppLink();
  return StartsWith(link, app) ? link.substr(app.size()) : link;
}

void CrossManager::Awake() {
  // A second instance leaves here, before the resets, so it cannot wipe the loading state of the
  // one that was kept.
  if (!engine::Engine::KeepFirstInstance(Ins, this)) return;
  IsLoadingGoogleSheet = false;
  IsLoadingFullGoogleSheet = false;
  IsMoregameLoaded = false;
  IsFullMoregameLoaded = false;
}

void CrossManager::OnDestroy() {
  // The test keeps a duplicate's destruction from clearing the handle of the kept instance.
  if (Ins.Get() == this) Ins.Reset();
}

void CrossManager::Start() {
  if (Ins.Get() != this) return;
  StartRoutine(Begin());
  // The pool is taken once, with whatever the list holds at that check.
  InvokeRepeating("TakeList", 4.0f, 5.0f, [this] {
    // The flag says that Begin has got past its download call, not that the sheet has arrived. The
    // first check comes after 4 seconds, then one every 5 until the flag is seen.
    if (!IsLoadingGoogleSheet) return;
    TakeIntoPool();
    IsMoregameLoaded = true;
    CancelInvoke("TakeList");
  });
}

engine::Routine CrossManager::Begin() {
  co_await engine::NextFrame{};
  DownloadSmall();
  IsLoadingGoogleSheet = true;
}

// The columns are name, store link, icon link, an on/off word and an optional full link. Works on
// its arguments alone and touches no member list, so the caller decides when the result replaces
// the old one.
std::vector<MoregameInfor> CrossManager::ParseSmallSheet(const std::string& text, const std::string& base) {
  std::string clean = text;
  std::erase(clean, '\r');
  std::vector<MoregameInfor> out;
  const std::string app = base + "/store/details?id=";
  int dropped = 0;
  const std::vector<std::string> lines = Split(clean, '\n');
  for (size_t row = 0; row < lines.size(); ++row) {
    std::vector<std::string> cells = Split(lines[row], ',');
    // A blank line or an empty name ends the sheet, and rows below it are not read. This test also
    // covers the heading, which the next line skips.
    if (cells.empty() || cells[0].empty()) break;
    if (row == 0) continue;
    if (cells.size() < 4) continue;
    MoregameInfor g;
    g.GameName = cells[0];
    g.GameLink = cells[1];
    g.IconLink = cells[2];
    // "pic/a" becomes "pic/a.png", while "pic/a.png?v=2" stays as it is because the search looks
    // anywhere in the link.
    if (g.IconLink.find(".png") == std::string::npos) g.IconLink += ".png";
    // Rows that are switched off leave before the link checks, so they do not add to the dropped
    // count.
    if (Lower(cells[3]) != "true") continue;
    if (cells.size() > 4) g.FullLink = cells[4];
    // Only the game server's own store pages and pictures are used.
    if (!StartsWith(g.GameLink, app) || !PlainPackage(g.GameLink.substr(app.size())) ||
        !StartsWith(g.IconLink, base + "/")) {
      ++dropped;
      continue;
    }
    if (out.size() >= kMaxGames) break;
    out.push_back(std::move(g));
  }
  if (dropped > 0)
    engine::Log::Warning("Cross-promotion: " + std::to_string(dropped) +
                         " rows with links off the game server are dropped");
  return out;
}

void CrossManager::DownloadSmall() {
  const std::string base = ServerAddress::ForStartUp();
  // No server: no list (the download fails quietly).
  if (base.empty()) return;
  moregameInfors.Moregames.clear();
  const std::string url = base + "/sheets/export?key=" + engine::Web::EscapeUrl(AndroidSheetId) +
                          "&usp=sharing&output=csv&id=KEY&gid=" + engine::Web::EscapeUrl(GridIdSmall);
  engine::WebOptions options;
  options.timeoutSeconds = 10.0f;
  // One byte above the limit, so that a body that is too long can still reach the size test below
  // and be told from one of exactly kMaxSheetBytes.
  options.maxResponseBytes = kMaxSheetBytes + 1;
  // `base` is captured so the rows are checked against the address the sheet was asked from.
  engine::Web::Get(url, options, engine::ObjectRef(this), [this, base](const engine::WebRequest& request) {
    if (!request.Succeeded()) {
      engine::Log::Warning("Cross-promotion: the sheet did not come (" + request.Error() +
                           "); the list stays as it was");
      return;
    }
    if (request.Data().size() > kMaxSheetBytes) {
      engine::Log::Warning("Cross-promotion: the sheet is over the size limit and is refused");
      return;
    }
    // Taken whole once read: a download cut short never reaches here.
    moregameInfors.Moregames = ParseSmallSheet(std::string(request.Text()), base);
  });
}

void CrossManager::TakeIntoPool() {
  // Installed games go first, so both the icon pool and the house ads below are built without
  // them.
  std::erase_if(moregameInfors.Moregames,
                [](const MoregameInfor& g) { return MyExtension::IsAppInstalled(GetPackage(g.GameLink)); });
  for (const MoregameInfor& g : moregameInfors.Moregames) _moregameCanUse.push_back(g);
  MyExtension::Shuffle(_moregameCanUse);
  // The house ads show the same games.
  std::vector<HouseAds::Game> games;
  for (const MoregameInfor& g : moregameInfors.Moregames)
    games.push_back({g.GameName, g.GameLink, GetPackage(g.GameLink)});
  HouseAds::SetGames(std::move(games));
}

// Each drawn game moves from the pool to the end of the used list. Once the pool is empty, the
// oldest used game returns alone and is drawn: with draws B, A, C from three games, the fourth
// call gives B again, then A.
void CrossManager::GetGame(MoregameItemUi& item) {
  if (_moregameCanUse.empty() && !_moregameUsed.empty()) {
    _moregameCanUse.push_back(_moregameUsed.front());
    _moregameUsed.erase(_moregameUsed.begin());
  }
  if (!_moregameCanUse.empty()) {
    // Both ends of the distribution are included, hence size - 1, which needs the non-empty test
    // above.
    const size_t i = std::uniform_int_distribution<size_t>(0, _moregameCanUse.size() - 1)(Dice());
    item.Infor = _moregameCanUse[std::min(i, _moregameCanUse.size() - 1)];
    _moregameCanUse.erase(_moregameCanUse.begin() +
                          static_cast<std::ptrdiff_t>(std::min(i, _moregameCanUse.size() - 1)));
    _moregameUsed.push_back(item.Infor);
  }
  // With both lists empty the item keeps the Infor it had. If that has no links, this returns
  // before IsLoading is set, so a later Load can try again.
  if (item.Infor.GameLink.empty() || item.Infor.IconLink.empty()) return;
  item.IsLoading = true;
  const std::string package = GetPackage(item.Infor.GameLink);
  auto cached = MoregameLoaded.find(package);
  if (cached == MoregameLoaded.end()) {
    DownloadIcon(item);
  } else if (std::find(listMoreGameAdded.begin(), listMoreGameAdded.end(), package) == listMoreGameAdded.end()) {
    item.ApplyMoregameInfor(cached->second);
    listMoreGameAdded.push_back(package);
  }
}

void CrossManager::DownloadIcon(MoregameItemUi& item) {
  engine::WebOptions options;
  options.timeoutSeconds = 10.0f;
  options.maxResponseBytes = 512u << 10;
  // The item may be destroyed while the download runs, so the answer goes through a handle and is
  // dropped when the item is gone.
  engine::Handle<MoregameItemUi> target(&item);
  const std::string package = GetPackage(item.Infor.GameLink);
  engine::Web::Get(item.Infor.IconLink, options, engine::ObjectRef(this),
                   [this, target, package](const engine::WebRequest& request) {
                     MoregameItemUi* it = target.Get();
                     if (!it) return;
                     std::shared_ptr<engine::Texture> texture =
                         request.Succeeded() ? engine::Texture::Decode(request.Data()) : nullptr;
                     // Asked when the answer comes, not when the request leaves: two items may
                     // have requested the same package, and the first answer claims it. The later
                     // one only clears its IsLoading.
                     const bool onItem = std::find(listMoreGameAdded.begin(), listMoreGameAdded.end(), package) !=
                                         listMoreGameAdded.end();
                     if (texture && !MoregameLoaded.count(package) && !onItem) {
                       // One world unit wide, unless the item keeps the picture's own size.
                       const float ppu = it->UseNativeSize ? engine::Sprite::kPixelsPerUnit
                                                           : static_cast<float>(std::max(1, texture->Width()));
                       // The pivot is the centre. A 256 by 128 picture at 256 pixels per unit is 1
                       // unit wide and 0.5 high.
                       auto sprite = engine::Sprite::Create(texture, 0, 0, static_cast<float>(texture->Width()),
                                                            static_cast<float>(texture->Height()), {0.5f, 0.5f}, ppu);
                       listMoreGameAdded.push_back(package);
                       MoregameLoaded[package] = sprite;
                       it->ApplyMoregameInfor(sprite);
                     } else {
                       it->IsLoading = false;
                     }
                   });
}

void CrossManager::OnClick(MoregameItemUi& item) {
  if (item.Infor.GameLink.empty()) return;
  engine::Device::OpenUrl(AppLink() + GetPackage(item.Infor.GameLink));
}

void CrossManager::RemoveItem(const std::string& package, const std::shared_ptr<const engine::Sprite>&) {
  // Gives up the claim only; the sprite stays in MoregameLoaded, so the next item to draw this
  // game needs no download.
  std::erase(listMoreGameAdded, package);
}

// ---- MoregameItemUi

void MoregameItemUi::Start() {
  _isInited = true;
  Load();
}

void MoregameItemUi::OnEnable() {
  if (engine::SpriteRenderer* view = IconView.Get()) view->gameObject->SetActive(false);
  // Leaves the first load to Start when the item is enabled before it has started; later enables
  // load again.
  if (_isInited) Load();
}

void MoregameItemUi::Load() {
  if (!CrossManager::Ins || IsLoading) return;
  if (CrossManager::IsMoregameLoaded) {
    Fetch();
  } else {
    StartRoutine("WaitAndFetch", WaitAndFetch());
  }
}

engine::Routine MoregameItemUi::WaitAndFetch() {
  co_await engine::WaitUntil([] { return CrossManager::IsMoregameLoaded; });
  Fetch();
}

void MoregameItemUi::Fetch() {
  CrossManager* cross = CrossManager::Ins.Get();
  if (!cross) return;
  if (isAutoRandom) {
    // Stops the timer of an earlier Fetch, so enabling the item again does not leave two running.
    CancelInvoke("Random");
    InvokeRepeating("Random", 0.0f, timeRepeat, [this] {
      if (CrossManager* c = CrossManager::Ins.Get()) {
        // The picture this item showed may go to another item now.
        if (!Infor.GameLink.empty()) c->RemoveItem(CrossManager::GetPackage(Infor.GameLink), nullptr);
        // The claim has just been given up, so OnDestroy must not release it a second time when
        // another item may hold it.
        showsPicture_ = false;
        IsLoading = false;
        c->GetGame(*this);
      }
    });
  } else {
    cross->GetGame(*this);
  }
}

void MoregameItemUi::ApplyMoregameInfor(const std::shared_ptr<const engine::Sprite>& picture) {
  // Cleared before the view test, so an item without a view is not left marked as loading.
  IsLoading = false;
  engine::SpriteRenderer* view = IconView.Get();
  if (!view) return;
  view->SetSprite(picture);
  view->gameObject->SetActive(true);
  showsPicture_ = picture != nullptr;
}

void MoregameItemUi::OnClick() {
  if (CrossManager* c = CrossManager::Ins.Get()) c->OnClick(*this);
}

void MoregameItemUi::OnClickClose() { gameObject->SetActive(false); }

void MoregameItemUi::OnDestroy() {
  // The view may be destroyed first, so the flag, not the view, says a picture was shown.
  if (!Infor.GameLink.empty() && showsPicture_)
    if (CrossManager* c = CrossManager::Ins.Get()) c->RemoveItem(CrossManager::GetPackage(Infor.GameLink), nullptr);
  showsPicture_ = false;
}

}  // namespace game
