/*
 * Splits CSV text into rows of string cells, with two independent readers. The quote-aware one
 * finds field borders in a single scan that tracks whether it is inside quotes, then passes each
 * raw slice to a helper that cleans up the quote marks. The simple one only cuts at line feeds and
 * commas. Neither reports errors: odd quoting still gives rows.
 */
#include "engine/codecs/Csv.h"

namespace engine {
namespace {

// Pairs collapse before the outer quotes go: "a ""b""" first becomes "a "b"" and then a "b".
std::string MakeField(std::string_view raw) {
  std::string field;
  field.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    field.push_back(raw[i]);
    if (raw[i] == '"' && i + 1 < raw.size() && raw[i + 1] == '"') ++i;
  }
  if (field.size() > 1 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
  return field;
}

}  // namespace

std::vector<CsvRow> Csv::Read(std::string_view text, char separator) {
  std::vector<CsvRow> rows;
  const size_t n = text.size();
  size_t pos = 0;
  // Each row consumes at least one character, so the loops end.
  while (pos < n) {
    CsvRow row;
    size_t fieldStart = pos;
    bool inQuotes = false;
    bool rowEnded = false;
    size_t i = pos;
    for (; i < n; ++i) {
      char c = text[i];
      if (inQuotes) {
        if (c != '"') continue;
        // Three marks must be tested before two, because three also begin with two. In "x""",b the
        // marks after x end the quotes, so the comma ends the field.
        if (i + 2 < n && text[i + 1] == '"' && text[i + 2] == '"') {
          inQuotes = false;
          i += 2;
        } else if (i + 1 < n && text[i + 1] == '"') {
          i += 1;
        } else {
          inQuotes = false;
        }
      } else if (c == '\n' || c == separator) {
        row.push_back(MakeField(text.substr(fieldStart, i - fieldStart)));
        fieldStart = i + 1;
        if (c == '\n') {
          rowEnded = true;
          break;
        }
      } else if (c == '"') {
        inQuotes = true;
      }
    }
    if (rowEnded) {
      pos = i + 1;
    } else {
      // Quotes left open make the rest of the text one field.
      if (fieldStart < n) row.push_back(MakeField(text.substr(fieldStart)));
      pos = n;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<CsvRow> Csv::ReadSimple(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (c != '\r') clean.push_back(c);

  auto split = [](std::string_view s, char sep) {
    CsvRow parts;
    size_t start = 0;
    for (;;) {
      size_t at = s.find(sep, start);
      // Even empty text gives one part, which is why cells[0] can be read below.
      parts.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
      if (at == std::string_view::npos) break;
      start = at + 1;
    }
    return parts;
  };

  std::vector<CsvRow> rows;
  for (const std::string& line : split(clean, '\n')) {
    CsvRow cells = split(line, ',');
    // The empty piece after a final line feed also stops here, so it adds no row.
    if (cells[0].empty()) break;
    rows.push_back(std::move(cells));
  }
  return rows;
}

}  // namespace engine
