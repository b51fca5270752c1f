/*
 * Gathers the stored progress into one payload, checks a payload that comes back as JSON, and
 * writes it over the store. RestoreBackUp drives the return path: ParseUserBackUp runs
 * CheckPayload, then the store is wiped and SetUpDataRestore fills it inside one transaction.
 * Reader and writer pairs share the same numbering from 1, so a change to one side needs the
 * other. The followed-player functions are separate and work on lisIdFlow, an in-memory copy of
 * numbered keys.
 */
#include "game/foundation/backup/DataPlayerFB.h"

#include <algorithm>
#include <initializer_list>

#include "engine/codecs/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/storage/Settings.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/Data_CircleWhell.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Data_Hero_Parent.h"
#include "game/heroes/Data_Item.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/Sub_BoardGiftStar.h"
#include "game/progression/Sub_DailyGift.h"
#include "game/towers/kinds/Sub_DataCannon.h"

namespace game {

using engine::JsonValue;
using engine::Settings;

// The default is made and stored even when a chosen name exists, because it is prepared before the
// lookup. Storing it keeps the random number stable: once "User4821" is drawn, later calls find it
// again.
std::string DataPlayerFB::namePlayer() {
  std::string fallback = GetNamePlayerDefault();
  if (fallback.empty()) {
    fallback = "User" + std::to_string(engine::Random::Range(1, 99999999));
    SetNamePlayerDefault(fallback);
  }
  return Settings::GetString(kKeyNameUserPlayer, fallback);
}

void DataPlayerFB::SetNamePlayer(const std::string& name) { Settings::SetString(kKeyNameUserPlayer, name); }
std::string DataPlayerFB::GetNamePlayerDefault() { return Settings::GetString(kKeyNameUserDefault, ""); }
void DataPlayerFB::SetNamePlayerDefault(const std::string& name) { Settings::SetString(kKeyNameUserDefault, name); }

// Map m lands at index m - 1, and the list is as long as the highest map, whatever the difficulty.
// SetUpDataRestore relies on that length.
std::vector<int> DataPlayerFB::GetLisStarMap(int difficulty) {
  std::vector<int> stars;
  int mapMax = Data_MapExpStar::GetMapMax();
  for (int m = 1; m <= mapMax; ++m) stars.push_back(Data_MapExpStar::GetStarMap(m, difficulty));
  return stars;
}

void DataPlayerFB::SetStarMap(const std::vector<int>& stars, int difficulty) {
  for (size_t i = 0; i < stars.size(); ++i) Data_MapExpStar::SetStarMap(static_cast<int>(i) + 1, stars[i], difficulty);
}

// Reads the same seven keys that SetDataHero writes. A restore wipes the store first, so a value
// handled on one side only would be lost; a new member also belongs in the names CheckPayload
// requires.
DataHeroFBase DataPlayerFB::DataHeroFB(int indexHero) {
  using H = Data_Hero_Parent;
  DataHeroFBase hero;
  hero.indexHero = indexHero;
  hero.isUsed = H::GetStored(H::kKeyCanUseHero, indexHero);
  hero.levelHero = H::GetStored(H::kKeyLevelHero, indexHero);
  hero.expCurrent = H::GetStored(H::kKeyExpHerroCurrent, indexHero);
  hero.levelDamage = H::GetStored(H::kKeyLevelDamageHero, indexHero);
  hero.numberToUp = H::GetStored(H::kKeyNumberToUpDateHero, indexHero);
  hero.levelDamageSkill1 = H::GetStored(H::kKeyLevelDamageSkill1, indexHero);
  hero.levelDamageSkill2 = H::GetStored(H::kKeyLevelDamageSkill2, indexHero);
  return hero;
}

void DataPlayerFB::SetDataHero(const DataHeroFBase& hero) {
  using H = Data_Hero_Parent;
  H::SetStored(H::kKeyCanUseHero, hero.indexHero, hero.isUsed);
  H::SetStored(H::kKeyLevelHero, hero.indexHero, hero.levelHero);
  H::SetStored(H::kKeyExpHerroCurrent, hero.indexHero, hero.expCurrent);
  H::SetStored(H::kKeyLevelDamageHero, hero.indexHero, hero.levelDamage);
  H::SetStored(H::kKeyNumberToUpDateHero, hero.indexHero, hero.numberToUp);
  H::SetStored(H::kKeyLevelDamageSkill1, hero.indexHero, hero.levelDamageSkill1);
  H::SetStored(H::kKeyLevelDamageSkill2, hero.indexHero, hero.levelDamageSkill2);
}

DataItemFBase DataPlayerFB::DatItemFB(int indexItem) {
  // The item store's own reading, starting stock included, so a backup made before an
  // item was ever touched restores that stock and not an empty one.
  return DataItemFBase{indexItem, Data_Item::GetNumberItem(indexItem)};
}

UserBackUp DataPlayerFB::GetUserBackUp() {
  UserBackUp payload;
  payload.lisStarMapNormal = GetLisStarMap(1);
  payload.lisStarMapHard = GetLisStarMap(2);
  payload.lisStarMapVeryHard = GetLisStarMap(3);
  for (int i = 1; i <= kNumberHeroBackUp; ++i) payload.lisDataHero.push_back(DataHeroFB(i));
  for (int i = 1; i <= kNumberItemBackUp; ++i) payload.lisDataItem.push_back(DatItemFB(i));
  // Cannon levels carry no number of their own, only their position: cannon 3 is entry 2. Heroes
  // and items store their index in the record instead.
  for (int i = 1; i <= kNumberCannonBackUp; ++i) payload.lisLevelCannon.push_back(Sub_DataCannon::GetLevelCannon(i));
  payload.zulon = Data_MoneyGame::GetZulon();
  payload.exp = Data_MapExpStar::GetExp();
  payload.username = namePlayer();
  payload.dataBackup.LoadData();
  return payload;
}

void DataPlayerFB::SetUpDataRestore(const UserBackUp& payload) {
  Data_MoneyGame::SetZulon(payload.zulon);
  Data_MapExpStar::SetExp(payload.exp);
  // The highest map is not a payload member; it is the length of the normal list. Twelve entries
  // make map 12 the highest, which is why CheckPayload refuses an empty normal list.
  Data_MapExpStar::SetMapMax(static_cast<int>(payload.lisStarMapNormal.size()));
  SetStarMap(payload.lisStarMapNormal, 1);
  SetStarMap(payload.lisStarMapHard, 2);
  SetStarMap(payload.lisStarMapVeryHard, 3);
  for (size_t i = 0; i < payload.lisLevelCannon.size(); ++i)
    Sub_DataCannon::SetLevelCannon(static_cast<int>(i) + 1, payload.lisLevelCannon[i]);
  for (const DataHeroFBase& hero : payload.lisDataHero) SetDataHero(hero);
  for (const DataItemFBase& item : payload.lisDataItem)
    Settings::SetInt(Data_Item::KeyNumberItem(item.indexItem), item.numberItem);
  payload.dataBackup.SetData();
}

std::string DataPlayerFB::GetStringMapMax(int /*difficulty*/) {
  // One highest map is kept for all three difficulties, so each shows that one.
  return std::to_string(Data_MapExpStar::GetMapMax());
}

std::string DataPlayerFB::GetNumberHero() {
  // Hero 1 is always there; every other owned hero counts too.
  int count = 1;
  // Any nonzero stored value counts as owned. With heroes 3 and 5 owned, the result is "3".
  for (int i = 2; i <= 6; ++i)
    if (Data_Hero_Parent::GetStored(Data_Hero_Parent::kKeyCanUseHero, i) != 0) ++count;
  return std::to_string(count);
}

namespace {

// A probe: the number read is thrown away, and only whether the value can be read as an int
// matters.
bool IsInt32(const JsonValue& v) {
  int out = 0;
  return engine::Json::Read(v, out);
}

// The first thing missing or of the wrong kind, empty when the member is sound.
std::string CheckIntList(const JsonValue& o, const char* name, bool needOne) {
  auto it = o.find(name);
  if (it == o.end() || !it->is_array()) return std::string(name) + " missing or not a list";
  // Exactly kMaxListLength entries still pass. The size is tested before the loop, so an oversized
  // list is refused without visiting its entries.
  if (it->size() > DataPlayerFB::kMaxListLength) return std::string(name) + " too long";
  if (needOne && it->empty()) return std::string(name) + " empty";
  for (const JsonValue& e : *it)
    if (!IsInt32(e)) return std::string(name) + " holds a value that is not an integer";
  return "";
}

// Checks that every entry is an object holding each named member as an integer. An empty list
// passes, and members outside the given names are not looked at.
std::string CheckRecordList(const JsonValue& o, const char* name, std::initializer_list<const char*> members) {
  auto it = o.find(name);
  if (it == o.end() || !it->is_array()) return std::string(name) + " missing or not a list";
  if (it->size() > DataPlayerFB::kMaxListLength) return std::string(name) + " too long";
  for (const JsonValue& e : *it) {
    if (!e.is_object()) return std::string(name) + " holds a value that is not a record";
    for (const char* m : members) {
      auto f = e.find(m);
      if (f == e.end() || !IsInt32(*f)) return std::string(name) + " record without integer " + m;
    }
  }
  return "";
}

// Returns the first fault found as text, or an empty string when the payload can be used. The
// argument is not const because ownership flags are rewritten in place, and the caller goes on to
// read that changed value.
std::string CheckPayload(JsonValue& o) {
  if (!o.is_object()) return "not an object";
  auto name = o.find("username");
  if (name == o.end() || !name->is_string()) return "username missing or not a text";
  for (const char* n : {"zulon", "exp"}) {
    auto f = o.find(n);
    if (f == o.end() || !IsInt32(*f)) return std::string(n) + " missing or not an integer";
  }
  for (auto [n, needOne] : {std::pair{"lisStarMapNormal", true}, std::pair{"lisStarMapHard", false},
                            std::pair{"lisStarMapVeryHard", false}, std::pair{"lisLevelCannon", false}}) {
    if (std::string why = CheckIntList(o, n, needOne); !why.empty()) return why;
  }
  // Ownership written elsewhere as true or false reads as 1 or 0.
  if (auto heroes = o.find("lisDataHero"); heroes != o.end() && heroes->is_array()) {
    for (JsonValue& h : *heroes) {
      // Left as it is here; CheckRecordList below refuses the whole list for it.
      if (!h.is_object()) continue;
      if (auto u = h.find("isUsed"); u != h.end() && u->is_boolean()) *u = u->get<bool>() ? 1 : 0;
    }
  }
  if (std::string why = CheckRecordList(o, "lisDataHero",
                                        {"indexHero", "isUsed", "levelHero", "expCurrent", "levelDamage", "numberToUp",
                                         "levelDamageSkill1", "levelDamageSkill2"});
      !why.empty())
    return why;
  // The record check above has already proved that the list exists and that indexHero is an
  // integer, so these reads must stay after it.
  for (const JsonValue& h : o["lisDataHero"]) {
    int index = h["indexHero"].get<int>();
    if (index < 1 || index > 6) return "hero number " + std::to_string(index) + " out of range";
  }
  if (std::string why = CheckRecordList(o, "lisDataItem", {"indexItem", "numberItem"}); !why.empty()) return why;
  // Only a lower bound is set, since the item number goes straight into a settings key.
  for (const JsonValue& i : o["lisDataItem"])
    if (i["indexItem"].get<int>() < 1) return "item number below 1";
  auto backup = o.find("dataBackup");
  if (backup == o.end() || !backup->is_object()) return "dataBackup missing or not a record";
  auto vip = backup->find("VipPoint");
  if (vip == backup->end() || !IsInt32(*vip)) return "VipPoint missing or not an integer";
  auto iap = backup->find("dataIAP");
  if (iap == backup->end() || !iap->is_object()) return "dataIAP missing or not a record";
  auto list = iap->find("listIAP");
  if (list == iap->end() || !list->is_array()) return "listIAP missing or not a list";
  if (list->size() > DataPlayerFB::kMaxListLength) return "listIAP too long";
  for (const JsonValue& e : *list)
    if (!e.is_string()) return "listIAP holds a value that is not a text";
  return "";
}

}  // namespace

std::optional<UserBackUp> DataPlayerFB::ParseUserBackUp(std::string_view json) {
  auto value = engine::Json::Parse(json);
  if (!value) {
    engine::Log::Warning("Backup payload is not JSON");
    return std::nullopt;
  }
  if (std::string why = CheckPayload(*value); !why.empty()) {
    engine::Log::Warning("Backup payload incomplete: " + why);
    return std::nullopt;
  }
  UserBackUp payload;
  // Reads the value CheckPayload has been through, so an isUsed that arrived as true is already 1
  // here.
  engine::Json::Read(*value, payload);
  return payload;
}

bool DataPlayerFB::RestoreBackUp(std::string_view json, bool keepLanguage, const std::function<void()>& ownSteps) {
  // Everything is checked before the first key changes: a bad payload must not cost the
  // player the progress already on the device.
  std::optional<UserBackUp> payload = ParseUserBackUp(json);
  if (!payload) return false;
  // Taken before DeleteAll, which would otherwise wipe the language along with everything else.
  int language = Tex::GetIndexLanguageStatic();
  // The wipe and every write are one transaction: a killed game or a failed write leaves
  // the old progress whole, never a part of the new one.
  Settings::Transaction restore;
  Settings::DeleteAll();
  if (keepLanguage) Tex::SetLanguage(language);
  SetUpDataRestore(*payload);
  // The wipe also removed the marks of finished first-run steps, so they are set again here;
  // otherwise a restored player would be treated as a new one.
  LoadSceneStart::OkFirstInstallApp();
  Tutorial_ChooseMap::SetTutorialChooseMapFinish();
  Sub_DailyGift::SetNextTimeReceiveGift();
  // This and the star gift check judge the restored stars, so both have to come after
  // SetUpDataRestore.
  Data_MapExpStar::CheckOpenNewMap();
  Sub_BoardGiftStar::CheckStarSetGiftOK();
  Data_CircleWhell::SetNumberTickit(0);
  if (ownSteps) ownSteps();
  // A failed commit gives the same false as a refused payload; in both cases the old progress
  // stays.
  if (!restore.Commit()) {
    // The store has logged the failed write; the screens go back to the kept balances.
    Data_MoneyGame::WhenChangeZulonChooseMap.Invoke(Data_MoneyGame::GetZulon());
    Data_MapExpStar::WhenChangeExp.Invoke(Data_MapExpStar::GetExp());
    return false;
  }
  return true;
}

std::string DataPlayerFB::GetIdUser() { return engine::Device::UniqueId(); }

// Reads slots FlowPlayer1 up to the stored count, in order. With no stored count only slot 1 is
// tried, and a count of zero or less gives an empty list.
std::vector<std::string> DataPlayerFB::LisFlow() {
  int count = Settings::GetInt(kKeyNumberFlow, 1);
  // The cap bounds the loop below, so a damaged count cannot cause a huge number of reads.
  if (count > kMaxFlow) {
    engine::Log::Warning("Followed players: stored count " + std::to_string(count) + " is out of range; reading " +
                         std::to_string(kMaxFlow));
    count = kMaxFlow;
  }
  std::vector<std::string> out;
  for (int n = 1; n <= count; ++n) {
    std::string id = Settings::GetString(kKeyFlowPlayer + std::to_string(n), "");
    // Empty slots are skipped, so the result can be shorter than the count: a count of 3 with slot
    // 2 empty gives two ids.
    if (!id.empty()) out.push_back(std::move(id));
  }
  return out;
}

void DataPlayerFB::AddFlow(const std::string& id) {
  // An empty list stands for "not loaded yet". Without this load the new id would take slot 1 and
  // set the count to 1, hiding the players already stored.
  if (lisIdFlow.empty()) lisIdFlow = LisFlow();
  if (lisIdFlow.size() >= static_cast<size_t>(kMaxFlow)) {
    engine::Log::Warning("Followed players: the list is full");
    return;
  }
  lisIdFlow.push_back(id);
  const int count = static_cast<int>(lisIdFlow.size());
  // The id and the count are written together, so the count does not grow without its slot being
  // filled.
  Settings::Transaction tx;
  Settings::SetString(kKeyFlowPlayer + std::to_string(count), id);
  Settings::SetInt(kKeyNumberFlow, count);
  tx.Commit();
}

// Takes out the first match and rewrites the rest from slot 1, leaving no gap. Removing B from A,
// B, C stores A and C in slots 1 and 2 with a count of 2. An id that is not found removes nothing,
// but the list is still written.
void DataPlayerFB::RemoveFlow(const std::string& id) {
  if (lisIdFlow.empty()) lisIdFlow = LisFlow();
  auto it = std::find(lisIdFlow.begin(), lisIdFlow.end(), id);
  if (it != lisIdFlow.end()) lisIdFlow.erase(it);
  Settings::Transaction tx;
  for (size_t i = 0; i < lisIdFlow.size(); ++i)
    Settings::SetString(kKeyFlowPlayer + std::to_string(i + 1), lisIdFlow[i]);
  Settings::SetInt(kKeyNumberFlow, static_cast<int>(lisIdFlow.size()));
  tx.Commit();
}

// Returns the shared list itself, so a caller's changes reach the other follow functions. The
// search keeps repeated calls from adding the own id twice.
std::vector<std::string>& DataPlayerFB::GetLisFlow() {
  if (lisIdFlow.empty()) lisIdFlow = LisFlow();
  const std::string own = GetIdUser();
  if (std::find(lisIdFlow.begin(), lisIdFlow.end(), own) == lisIdFlow.end()) lisIdFlow.push_back(own);
  return lisIdFlow;
}

}  // namespace game
