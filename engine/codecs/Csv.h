#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

using CsvRow = std::vector<std::string>;

// Spreadsheet exports as CSV.
class Csv {
 public:
  // Rows of fields with quoted fields (separators and line feeds inside quotes). The quote
  // rules are those of the sheets the game reads, not RFC 4180 in every corner:
  //  - inside quotes, three quote marks end the quotes and skip two; two skip one and stay
  //    inside; a quote mark before anything else (or at the end of the text) ends them;
  //  - outside quotes, a quote mark starts quotes, a line feed or the separator ends the
  //    field, and a line feed also ends the row;
  //  - at the end of the text a last field is formed only if characters follow the last
  //    field start ("a,b," gives a and b; "a,b,\n" gives a, b and an empty field);
  //  - each field's quote pairs collapse to one, then outer quotes are stripped when the
  //    field is longer than one character;
  //  - a carriage return is an ordinary character (it stays at the end of a row's last field).
  static std::vector<CsvRow> Read(std::string_view text, char separator = ',');

  // The plain sheet reading: drop every "\r", split at "\n" and ",", no quote handling, and
  // stop at the first line whose first cell is empty.
  static std::vector<CsvRow> ReadSimple(std::string_view text);
};

}  // namespace engine
