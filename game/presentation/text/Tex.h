#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/presentation/text/TexTable.h"

namespace game {

// The game's text table: one getter per text id (from TexTable), each answering in the
// stored language at the moment of the call. The localisation package's translation of
// the English cell wins; then the language's own cell; an empty or missing cell gives English.
class Tex : public TexTable {
 public:
  static constexpr const char* kKeyLanguage = "TypeLanguageGame";
  // The package's language name of each language index.
  static constexpr std::array<const char*, 8> kLanguageNames = {"English", "Vietnamese", "Russian", "French",
                                                                "Korean",  "Portuguese", "Spanish", "German"};

  // The text of an entry's cells (cell i for language index i, cell 0 English).
  static std::string Tl(const std::vector<std::string>& cells);
  // NameItem1 .. NameItem14 for 1 .. 14; the empty string for any other number.
  static std::string GetNameItem(int number);
  // InforItem1 .. InforItem14 for 1 .. 14; the empty string for any other number.
  static std::string GetInforItem(int number);
  // Stores the index and switches the package language when the package has it.
  static void SetLanguage(int index);
  // The stored language index, 0 when none is stored.
  static int GetIndexLanguageStatic();
};

}  // namespace game
