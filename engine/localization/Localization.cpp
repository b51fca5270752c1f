/*
 * Holds one table of translated terms and looks texts up in the current language. Reading methods
 * go through Loaded, which loads the default resource on first use; loading parses into a fresh
 * package and then replaces the shared one, so old and new data never mix.
 */
#include "engine/localization/Localization.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Language {
  std::string name;
  bool enabled = true;
};

struct Package {
  // Set after a failed load too, so Loaded does not try again on each lookup.
  bool loaded = false;
  std::vector<Language> languages;
  // term -> language name -> text
  std::map<std::string, std::map<std::string, std::string>> terms;
  std::string current;
};

Package& ThePackage() {
  static Package p;
  return p;
}

// "English (Canada)" -> "English".
std::string BaseName(const std::string& name) {
  // Without a parenthesis, find gives npos and substr keeps the whole name.
  std::string base = name.substr(0, name.find('('));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  return base;
}

// An exact match wins; otherwise names are compared without their bracketed part, so "English
// (Canada)" can find "English (US)". Disabled languages never match. The pointer is valid only
// until the package is replaced.
const Language* Find(const Package& p, const std::string& name) {
  for (const auto& l : p.languages) {
    if (l.enabled && l.name == name) return &l;
  }
  const std::string base = BaseName(name);
  if (base.empty()) return nullptr;
  for (const auto& l : p.languages) {
    if (l.enabled && BaseName(l.name) == base) return &l;
  }
  return nullptr;
}

// May leave `out` half filled when it returns false; LoadData then discards it.
bool Parse(const nlohmann::json& data, Package& out) {
  if (!data.is_object()) return false;
  if (data.contains("languages")) {
    const auto& langs = data["languages"];
    if (!langs.is_array()) return false;
    for (const auto& l : langs) {
      Language lang;
      if (l.is_string()) {
        lang.name = l.get<std::string>();
      } else if (l.is_object() && l.contains("name") && l["name"].is_string()) {
        lang.name = l["name"].get<std::string>();
        if (l.contains("enabled")) {
          if (!l["enabled"].is_boolean()) return false;
          lang.enabled = l["enabled"].get<bool>();
        }
      } else {
        return false;
      }
      if (lang.name.empty()) return false;
      out.languages.push_back(std::move(lang));
    }
  }
  if (data.contains("terms")) {
    const auto& terms = data["terms"];
    if (!terms.is_object()) return false;
    for (const auto& [term, byLanguage] : terms.items()) {
      if (!byLanguage.is_object()) return false;
      auto& row = out.terms[term];
      for (const auto& [language, text] : byLanguage.items()) {
        if (!text.is_string()) return false;
        row[language] = text.get<std::string>();
      }
    }
  }
  std::string start;
  if (data.contains("startLanguage")) {
    if (!data["startLanguage"].is_string()) return false;
    start = data["startLanguage"].get<std::string>();
  }
  // A missing or unknown start language falls back to the first enabled one. If none is enabled,
  // `current` stays empty and no term translates.
  if (const Language* l = Find(out, start)) {
    out.current = l->name;
  } else {
    for (const auto& l : out.languages) {
      if (l.enabled) {
        out.current = l.name;
        break;
      }
    }
  }
  return true;
}

Package& Loaded() {
  Package& p = ThePackage();
  if (!p.loaded) Localization::Load();
  return p;
}

}  // namespace

bool Localization::Load(const std::string& resourcePath) {
  auto data = Assets::LoadJson(resourcePath);
  if (!data) {
    // A resource that cannot be loaded also clears translations loaded earlier.
    ThePackage() = Package{};
    ThePackage().loaded = true;
    return false;
  }
  if (!LoadData(*data)) {
    Log::Warning("localisation data \"" + resourcePath + "\" is malformed; no translations are used");
    return false;
  }
  return true;
}

bool Localization::LoadData(const nlohmann::json& data) {
  Package fresh;
  const bool ok = Parse(data, fresh);
  if (!ok) fresh = Package{};
  fresh.loaded = true;
  ThePackage() = std::move(fresh);
  return ok;
}

// Clears `loaded` as well, so the next read loads the default resource again.
void Localization::Reset() { ThePackage() = Package{}; }

std::optional<std::string> Localization::GetTranslation(const std::string& term) {
  const Package& p = Loaded();
  if (p.current.empty()) return std::nullopt;
  auto row = p.terms.find(term);
  if (row == p.terms.end()) return std::nullopt;
  auto cell = row->second.find(p.current);
  // An empty text counts as missing, which lets the caller tell it apart from a real translation.
  if (cell == row->second.end() || cell->second.empty()) return std::nullopt;
  return cell->second;
}

bool Localization::HasLanguage(const std::string& name) { return Find(Loaded(), name) != nullptr; }

std::string Localization::CurrentLanguage() { return Loaded().current; }

bool Localization::SetCurrentLanguage(const std::string& name) {
  Package& p = Loaded();
  const Language* l = Find(p, name);
  if (!l) return false;
  // Stores the name found, not the one asked for, because GetTranslation uses it as an exact key.
  // On failure the current language is unchanged.
  p.current = l->name;
  return true;
}

std::vector<std::string> Localization::Languages() {
  std::vector<std::string> out;
  for (const auto& l : Loaded().languages) {
    if (l.enabled) out.push_back(l.name);
  }
  return out;
}

}  // namespace engine
