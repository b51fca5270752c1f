/*
 * Resolves game text in the stored language and changes that language. The index is kept in
 * Settings and read again on each lookup, so a change shows in the next getter call without any
 * cache to clear. SetLanguage keeps the Settings index and the localisation package in step where
 * the package has the language, and Tl consults both.
 */
#include "game/presentation/text/Tex.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/storage/Settings.h"

namespace game {

std::string Tex::Tl(const std::vector<std::string>& cells) {
  if (cells.empty()) {
    engine::Log::Error("Tex::Tl: an entry without cells");
    return "";
  }
  const int index = GetIndexLanguageStatic();
  // The English cell doubles as the package key, so editing that cell also changes which
  // translation is found.
  const auto translated = engine::Localization::GetTranslation(cells[0]);
  if (translated) return *translated;
  // A negative index is never stored by the game; it reads like a language without cells.
  if (index >= 0 && static_cast<size_t>(index) < cells.size() && !cells[static_cast<size_t>(index)].empty()) {
    return cells[static_cast<size_t>(index)];
  }
  // At index 2, an entry with only two cells and no package translation ends here in English.
  return cells[0];
}

// The table holds functions, not strings, so the name is built in the language of the call. Number
// 14 calls kItems[13]; 0 and 15 give the empty string.
std::string Tex::GetNameItem(int number) {
  static constexpr std::array<std::string (*)(), 14> kItems = {
      &NameItem1, &NameItem2, &NameItem3,  &NameItem4,  &NameItem5,  &NameItem6,  &NameItem7,
      &NameItem8, &NameItem9, &NameItem10, &NameItem11, &NameItem12, &NameItem13, &NameItem14};
  if (number < 1 || number > static_cast<int>(kItems.size())) return "";
  return kItems[static_cast<size_t>(number - 1)]();
}

std::string Tex::GetInforItem(int number) {
  static constexpr std::array<std::string (*)(), 14> kItems = {
      &InforItem1, &InforItem2, &InforItem3,  &InforItem4,  &InforItem5,  &InforItem6,  &InforItem7,
      &InforItem8, &InforItem9, &InforItem10, &InforItem11, &InforItem12, &InforItem13, &InforItem14};
  if (number < 1 || number > static_cast<int>(kItems.size())) return "";
  return kItems[static_cast<size_t>(number - 1)]();
}

void Tex::SetLanguage(int index) {
  // Stored whether or not the package has the language, so Tl can still pick that language's own
  // cell.
  engine::Settings::SetInt(kKeyLanguage, index);
  if (index < 0 || index >= static_cast<int>(kLanguageNames.size())) {
    engine::Log::Error("SetLanguage=" + engine::Localization::CurrentLanguage());
    return;
  }
  const std::string name = kLanguageNames[static_cast<size_t>(index)];
  if (engine::Localization::HasLanguage(name)) engine::Localization::SetCurrentLanguage(name);
  engine::Log::Error("SetLanguage=" + engine::Localization::CurrentLanguage());
}

int Tex::GetIndexLanguageStatic() { return engine::Settings::GetInt(kKeyLanguage, 0); }

}  // namespace game
