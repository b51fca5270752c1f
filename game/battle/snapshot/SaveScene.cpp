/*
 * Turns a running battle into one line of text and back. When a wave begins, WhenNewWave has
 * Collect gather the registered towers and items, Write make the text, and Settings store it under
 * a key of difficulty, map and wave. GetIntityWave goes the other way through Read and keeps the
 * result in dicIntityWave. The text nests four separators: ';' between fields, '/' between
 * entries, ':' between the parts of an entry and '_' between coordinates. Write and Read rely on
 * the same field order, so they have to change together.
 */
#include "game/battle/snapshot/SaveScene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/Settings.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/battle/snapshot/Control_SaveScene.h"
#include "game/battlefield/spots/LandToPutCannon.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/Sub_Item.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/relocation/SetPosFixCannon.h"

namespace game {

engine::Handle<SaveScene> SaveScene::instan;

namespace {

// Keeps empty parts: "a;;b" gives three, and an empty text gives one empty part, never an empty
// list. Read depends on this to find the items behind an empty tower field.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// The whole text must be one number in int range: "12a", "+5" and an overflowing value fail. "-1"
// passes, as a tower without a build spot needs.
bool ParseInt(const std::string& text, int& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The end check refuses trailing characters such as "1.5x", and a number too large for a float
// becomes infinite and is refused as well.
bool ParseFloat(const std::string& text, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  // strtof takes "nan" and "inf", which no place or health may hold.
  return end == text.c_str() + text.size() && std::isfinite(out);
}

bool ParseBool(const std::string& text, bool& out) {
  if (text == "True") {
    out = true;
    return true;
  }
  if (text == "False") {
    out = false;
    return true;
  }
  return false;
}

// A failure may leave out partly filled, so callers must drop the value. Minus signs and exponents
// such as "-1e-05" don't clash with the '_' separator.
bool ParsePos(const std::string& text, engine::Vector3& out) {
  const std::vector<std::string> xyz = Split(text, '_');
  return xyz.size() == 3 && ParseFloat(xyz[0], out.x) && ParseFloat(xyz[1], out.y) && ParseFloat(xyz[2], out.z);
}

std::string Pos(const engine::Vector3& p) {
  return SaveScene::Number(p.x) + "_" + SaveScene::Number(p.y) + "_" + SaveScene::Number(p.z);
}

std::string Bool(bool b) { return b ? "True" : "False"; }

bool Live(const engine::Handle<engine::GameObject>& h) {
  const engine::GameObject* o = h.Get();
  return o && o->ActiveInHierarchy();
}

// The build spot the tower's anchor hangs under, as its number in the active set.
int SpotIdOf(const engine::GameObject* tower) {
  const LandToPutCannon* land = Sub_CreatNewObj::GetLandUse();
  const SetPosFixCannon* anchor = tower->GetComponent<SetPosFixCannon>();
  if (!land || !anchor) return -1;
  return land->GetIDLand(anchor->GetObjLandParent());
}

// Ignores null. Entries whose object is gone stay in the list but can't match, since their handle
// gives null and obj is not null here.
void AddOnce(std::vector<engine::Handle<engine::GameObject>>& list, engine::GameObject* obj) {
  if (!obj) return;
  if (std::any_of(list.begin(), list.end(), [obj](const auto& h) { return h.Get() == obj; })) return;
  list.emplace_back(obj);
}

}  // namespace

void SaveScene::Awake() {
  // The first keeper holds the slot while it lives; OnDestroy frees the slot only if it is its
  // own.
  if (!instan) instan = this;
}

bool SaveScene::IsEligible() {
  const bool tournament = DataController::Ins && DataController::Ins->modePlay == ModePlay::TOURNAMENT;
  return !Data_MapExpStar::GetIsMapBranch() && Data_MapExpStar::GetXZulonMapGift8h() == 1 &&
         Data_MapExpStar::GetMapCurrent() != 1 && !tournament;
}

void SaveScene::Start() {
  // Decided once per scene. OnDestroy reads the same flag, so a keeper that never set the wave
  // hook doesn't clear it either.
  isWriting = IsEligible();
  if (!isWriting) {
    if (engine::GameObject* label = objTexAutoSave.Get()) label->SetActive(false);
    return;
  }
  // The hook is static and could be called after this object is gone; the handle turns such a call
  // into nothing.
  engine::Handle<SaveScene> self(this);
  Sub_GamePlay::acWhenNewWave = [self] {
    if (SaveScene* s = self.Get()) s->WhenNewWave();
  };
}

void SaveScene::OnDestroy() {
  if (isWriting) Sub_GamePlay::acWhenNewWave = nullptr;
  if (instan.Get() == this) instan.Reset();
}

void SaveScene::AddCannon(engine::GameObject* obj) { AddOnce(lisObjCannon, obj); }
void SaveScene::AddItem(engine::GameObject* obj) { AddOnce(lisObjItem, obj); }

std::string SaveScene::KeyOf(int difficulty, int map, int wave) {
  return "RWKMX" + std::to_string(difficulty) + "_" + std::to_string(map) + "_" + std::to_string(wave);
}

std::string SaveScene::KeyOf(int wave) {
  return KeyOf(Data_MapExpStar::typeLevelPlay(), Data_MapExpStar::GetMapCurrent(), wave);
}

// Seven digits hide float noise: 0.1f is written as "0.1" and 1234.5678f as "1234.568". The
// longest result, such as "-1.234568e-05", fits easily in the buffer.
std::string SaveScene::Number(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  return buf;
}

// Leaves wave at 0, since the storage key carries it and Read fills it in. Without a controller or
// a hero, the charges or the place keep their zero defaults.
IntityWaveSave SaveScene::Collect() const {
  IntityWaveSave save;
  if (const Control_SaveScene* c = controlScript.Get()) {
    save.numberItemBoomFree = c->GetNumberItemBoomFree();
    save.numberItemFlyFree = c->GetNumberItemFlyFree();
  }
  save.money = Data_MoneyGame::GetMoney();
  save.heartWave = Sub_GamePlay::GetHeartStatic();
  if (const Sub_Hero* hero = Sub_Hero::instan.Get()) save.posHeroAppear = hero->transform->Position();
  for (const auto& h : lisObjCannon) {
    // The lists only grow, so towers that were destroyed or switched off since are filtered out
    // here.
    if (!Live(h)) continue;
    engine::GameObject* obj = h.Get();
    Sub_Cannon* cannon = obj->GetComponent<Sub_Cannon>();
    if (!cannon) continue;
    IntityCannonSave c;
    c.index = cannon->GetIndexToGetData();
    c.posCannon = obj->transform->Position();
    c.level = cannon->GetLevel();
    c.heartCannon = cannon->GetHeart();
    c.isAutoHellfire = cannon->GetIsAutoHellfire();
    c.typeTarget = cannon->GetTypeTarget();
    c.idLandParent = SpotIdOf(obj);
    c.isUpLeving = cannon->GetIsUpLeving();
    save.lisIntityCannon.push_back(c);
  }
  for (const auto& h : lisObjItem) {
    if (!Live(h)) continue;
    engine::GameObject* obj = h.Get();
    Sub_Item* item = obj->GetComponent<Sub_Item>();
    if (!item) continue;
    save.lisIntityItemSave.push_back({item->GetIndexToGetData(), obj->transform->Position()});
  }
  return save;
}

// One tower and no items give, for example, "2;1;350;20;1.5_0_0;3:4_2_0:1:100:True:1:5:False":
// boom and plane charges, money, hearts, hero place, then kind, place, level, health, hellfire,
// target, spot and upgrade flag.
std::string SaveScene::Write(const IntityWaveSave& save) {
  std::string text = std::to_string(save.numberItemBoomFree) + ";" + std::to_string(save.numberItemFlyFree) + ";" +
                     std::to_string(save.money) + ";" + std::to_string(save.heartWave) + ";" + Pos(save.posHeroAppear) +
                     ";";
  for (size_t i = 0; i < save.lisIntityCannon.size(); ++i) {
    const IntityCannonSave& c = save.lisIntityCannon[i];
    if (i) text += "/";
    text += std::to_string(c.index) + ":" + Pos(c.posCannon) + ":" + std::to_string(c.level) + ":" +
            Number(c.heartCannon) + ":" + Bool(c.isAutoHellfire) + ":" + std::to_string(c.typeTarget) + ":" +
            std::to_string(c.idLandParent) + ":" + Bool(c.isUpLeving);
  }
  for (size_t i = 0; i < save.lisIntityItemSave.size(); ++i) {
    const IntityItemSave& item = save.lisIntityItemSave[i];
    // The first item opens its field with ';'. With no towers the text then holds ";;", which
    // keeps the items at field 6, where Read expects them.
    text += i ? "/" : ";";
    text += std::to_string(item.index) + ":" + Pos(item.posItem);
  }
  return text;
}

void SaveScene::WhenNewWave() {
  const int w = Sub_GamePlay::GetWaveCurrent();
  if (w == -1) return;
  // The cached copies are dropped before the new text is stored; otherwise GetIntityWave could go
  // on returning the older snapshot of this wave.
  dicIntityWave.clear();
  IntityWaveSave save = Collect();
  // Items only count once any item was registered in this battle.
  if (lisObjItem.empty()) save.lisIntityItemSave.clear();
  // The current wave counts from 0 here, so the first wave is stored as wave 1, matching the
  // buttons.
  engine::Settings::SetString(KeyOf(w + 1), Write(save));
}

std::optional<IntityWaveSave> SaveScene::Read(const std::string& value, int wave) {
  if (value.empty()) return std::nullopt;
  auto bad = [&value](const char* what) -> std::optional<IntityWaveSave> {
    engine::Log::Warning(std::string("A battle snapshot with ") + what + " reads as none: \"" + value.substr(0, 80) +
                         "\"");
    return std::nullopt;
  };
  const std::vector<std::string> fields = Split(value, ';');
  // Only the five fields up to the hero's place are required. Towers and items may be absent.
  if (fields.size() < 5) return bad("too few fields");
  IntityWaveSave save;
  save.wave = wave;
  // Hearts are checked before the other numbers, so a text with 0 hearts counts as none without a
  // log line, whatever its other numbers hold.
  if (!ParseInt(fields[3], save.heartWave)) return bad("unreadable hearts");
  if (save.heartWave == 0) return std::nullopt;
  if (!ParseInt(fields[0], save.numberItemBoomFree) || !ParseInt(fields[1], save.numberItemFlyFree) ||
      !ParseInt(fields[2], save.money))
    return bad("an unreadable number");
  // The game never stores these below 0; a negative money would even meet the not-set mark.
  if (save.money < 0 || save.numberItemBoomFree < 0 || save.numberItemFlyFree < 0) return bad("a negative count");
  if (!ParsePos(fields[4], save.posHeroAppear)) return bad("an unreadable hero position");
  if (fields.size() > 5) {
    // An entry may stop after its first four parts and then takes its settings from the tower
    // before it; the first falls back to the struct's defaults. After "1:0_0_0:1:50:True:2", the
    // entry "2:3_0_0:1:60" also gets hellfire on and target 2.
    IntityCannonSave carried;
    for (const std::string& entry : Split(fields[5], '/')) {
      const std::vector<std::string> f = Split(entry, ':');
      // Also passes over the single empty entry Split returns for a battle without towers.
      if (f.size() < 4) continue;
      IntityCannonSave c = carried;
      if (!ParseInt(f[0], c.index) || !ParsePos(f[1], c.posCannon) || !ParseInt(f[2], c.level) ||
          !ParseFloat(f[3], c.heartCannon))
        return bad("an unreadable tower");
      // A setting is parsed only when its part is present, but one that is present and unreadable
      // rejects the whole snapshot, not just this tower.
      if ((f.size() > 4 && !ParseBool(f[4], c.isAutoHellfire)) || (f.size() > 5 && !ParseInt(f[5], c.typeTarget)) ||
          (f.size() > 6 && !ParseInt(f[6], c.idLandParent)) || (f.size() > 7 && !ParseBool(f[7], c.isUpLeving)))
        return bad("an unreadable tower setting");
      carried = c;
      save.lisIntityCannon.push_back(c);
    }
  }
  if (fields.size() > 6) {
    // Short entries are an error here, unlike with towers: Write adds this field only when there
    // is an item, so it is never written empty.
    for (const std::string& entry : Split(fields[6], '/')) {
      const std::vector<std::string> f = Split(entry, ':');
      IntityItemSave item;
      if (f.size() < 2 || !ParseInt(f[0], item.index) || !ParsePos(f[1], item.posItem))
        return bad("an unreadable item");
      save.lisIntityItemSave.push_back(item);
    }
  }
  return save;
}

std::optional<IntityWaveSave> SaveScene::GetIntityWave(int wave) {
  // The cache is keyed by wave alone, so it holds only for the current difficulty and map. Misses
  // aren't kept, and a wave without a snapshot is read from Settings again on the next call.
  if (auto it = dicIntityWave.find(wave); it != dicIntityWave.end()) return it->second;
  std::optional<IntityWaveSave> save = Read(engine::Settings::GetString(KeyOf(wave), ""), wave);
  if (save) dicIntityWave[wave] = *save;
  return save;
}

}  // namespace game
