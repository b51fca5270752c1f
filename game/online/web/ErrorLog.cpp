/*
 * Turns error and exception lines of the log into reports and posts them to a web form. Awake
 * settles the address and field names, and a routine begun in Start attaches the log listener
 * after a delay. From then on the listener follows the component's enabled state. For a line,
 * OnLog builds the text, masks it, cuts it to size, drops repeats and posts it with a header that
 * tells where the game was.
 */
#include "game/online/web/ErrorLog.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/web/ServerAddress.h"
#include "game/presentation/text/Tex.h"

namespace game {

engine::Handle<ErrorLog> ErrorLog::Ins;

namespace {

bool IsTokenChar(char c) {
  // The cast matters: isalnum is undefined for a negative char, which bytes of UTF-8 text can be.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '+' || c == '=';
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // An empty search text matches everywhere and the loop would never end; an id or ticket that is
  // still empty is passed over here.
  if (what.empty()) return;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

void ErrorLog::Awake() {
  if (!engine::Engine::KeepFirstInstance(Ins, this)) return;
  // A value already in the field wins over the stored setting.
  if (url.empty()) url = engine::Settings::GetString(kKeyUrl, "");
  if (idForm.empty()) idForm = {"header", "text"};
}

void ErrorLog::Start() {
  if (Ins.Get() != this) return;
  StartRoutine(ListenLater());
}

engine::Routine ErrorLog::ListenLater() {
  // Lines logged during this wait are not reported.
  co_await engine::WaitForSeconds(2.0f);
  started_ = true;
  Listen();
}

void ErrorLog::OnEnable() {
  // Until the wait in ListenLater is over, enabling must not attach the listener early; afterwards
  // this restores it after a disable.
  if (started_) Listen();
}
void ErrorLog::OnDisable() { StopListening(); }
void ErrorLog::OnDestroy() { StopListening(); }

void ErrorLog::Listen() {
  // 0 means no listener. The test keeps a second call from attaching another one, which
  // StopListening could not remove.
  if (listener_ != 0) return;
  engine::Handle<ErrorLog> self(this);
  listener_ =
      engine::Log::AddListener([self](const std::string& condition, const std::string& stack, engine::LogKind kind) {
        if (ErrorLog* log = self.Get()) log->OnLog(condition, stack, kind);
      });
}

// May be called twice in a row, by OnDisable and then OnDestroy; the second call finds 0 and does
// nothing.
void ErrorLog::StopListening() {
  if (listener_ == 0) return;
  engine::Log::RemoveListener(listener_);
  listener_ = 0;
}

std::string ErrorLog::Level() {
  if (engine::Engine::ActiveSceneName() != "PlayGame") return "";
  if (Data_MapExpStar::GetIsPlayMapGift()) return Tex::GIFT();
  if (Data_MapExpStar::GetIsMapBranch()) return Data_MapExpStar::nameMapBranch;
  return std::to_string(Data_MapExpStar::GetMapCurrent());
}

std::string ErrorLog::Header() {
  nlohmann::ordered_json header;
  header["version"] = engine::Application::Version();
  header["scene"] = engine::Engine::ActiveSceneName();
  header["level"] = Level();
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them. ordered_json
  // keeps the fields in the order written above.
  return header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ErrorLog::ReportText(const std::string& condition, const std::string& stackTrace, engine::LogKind kind) {
  std::string text =
      kind == engine::LogKind::Exception ? "receive an Exception log,condition=" : "receive an Error log,condition=";
  return text + condition + ",stackTrace=" + stackTrace;
}

// Works in three steps: known values are replaced first, then values that follow a telling key,
// then long runs that look like tokens. `token=abc123, x` becomes `token=***, x`.
std::string ErrorLog::MaskSecrets(const std::string& input) {
  std::string text = input;
  ReplaceAll(text, MyPlayFabManager::DeviceUniqueIdentifier(), "***");
  if (MyPlayFabManager* m = MyPlayFabManager::Instance.Get()) ReplaceAll(text, m->SessionTicket(), "***");

  // key=value, key: value and "key":"value" for keys that name a secret.
  static const char* const kSecretWords[] = {"password", "passwd",    "pwd",           "token",   "ticket",
                                             "secret",   "session",   "apikey",        "api_key", "admin",
                                             "deviceid", "device_id", "authorization", "bearer"};
  // Lowercased byte by byte, so an index means the same place in `lower` and `text`. Words are
  // matched in the first, output is copied from the second with its case kept.
  std::string lower = Lower(text);
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    bool masked = false;
    for (const char* word : kSecretWords) {
      const size_t n = std::char_traits<char>::length(word);
      if (lower.compare(i, n, word) != 0) continue;
      // The rest of the key, then its separator.
      size_t j = i + n;
      while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_' || text[j] == '-'))
        ++j;
      size_t k = j;
      while (k < text.size() && (text[k] == '"' || text[k] == '\'' || text[k] == ' ')) ++k;
      // These two words may be followed by a mere space, as in "Bearer abc"; the others need "="
      // or ":".
      const bool bearer = std::string_view(word) == "bearer" || std::string_view(word) == "authorization";
      if (k < text.size() && (text[k] == '=' || text[k] == ':' || (bearer && k > j))) {
        if (text[k] == '=' || text[k] == ':') ++k;
        while (k < text.size() && (text[k] == ' ' || text[k] == '"' || text[k] == '\'')) ++k;
        // In "Authorization: Bearer abc" the scheme word is stepped over, so that "abc" is masked
        // and not the word "Bearer".
        if (bearer && lower.compare(k, 6, "bearer") == 0) {
          k += 6;
          while (k < text.size() && text[k] == ' ') ++k;
        }
        size_t end = k;
        while (end < text.size() && !std::strchr(" ,;&\"'()[]{}<>\n\r\t", text[end])) ++end;
        // An empty value is not masked, and the scan goes on as if no key had been found.
        if (end > k) {
          out.append(text, i, k - i);
          out += "***";
          i = end;
          masked = true;
        }
      }
      // The first word that fits settles this position. If nothing was masked, the shape test
      // below takes over.
      break;
    }
    if (masked) continue;
    // A long run of letters and digits holding both is shaped like a token or an id.
    if (IsTokenChar(text[i]) && (i == 0 || !IsTokenChar(text[i - 1]))) {
      size_t end = i;
      bool digit = false, alpha = false;
      while (end < text.size() && IsTokenChar(text[end])) {
        digit = digit || std::isdigit(static_cast<unsigned char>(text[end]));
        alpha = alpha || std::isalpha(static_cast<unsigned char>(text[end]));
        ++end;
      }
      // Both kinds are required, so a long plain function name stays readable, while 20 mixed
      // characters such as "a1b2c3d4e5f6a7b8c9d0" are masked.
      if (end - i >= 20 && digit && alpha) {
        out += "***";
        i = end;
        continue;
      }
      out.append(text, i, end - i);
      i = end;
      continue;
    }
    out += text[i++];
  }
  return out;
}

void ErrorLog::OnLog(const std::string& condition, const std::string& stackTrace, engine::LogKind kind) {
  if (kind != engine::LogKind::Error && kind != engine::LogKind::Exception) return;
  // Masking comes before the cut: a secret cut in half might no longer be recognised.
  std::string text = MaskSecrets(ReportText(condition, stackTrace, kind));
  if (text.size() > kMaxTextBytes) {
    // Steps back from a continuation byte so that no character is split. If a three-byte character
    // starts at 1998, the text is cut to 1998 bytes.
    size_t cut = kMaxTextBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
  }
  // Repeats are judged on the masked and cut text, so lines that differ only in a masked value
  // count as one.
  if (reported_.count(text) || reported_.size() >= kMaxReportsPerRun) return;
  // Recorded before the address is known to exist: a line that finds no address is not sent later
  // in the run.
  reported_.insert(text);
  message = text;
  std::string target = url.empty() ? ServerAddress::Known() : url;
  if (target.empty() || idForm.size() < 2) return;
  // The path is added only to the game server's address; a configured url is used as it stands.
  if (url.empty()) target += "/forms/report";
  engine::WebOptions options;
  options.timeoutSeconds = MyPlayFabManager::requestTimeoutSeconds;
  options.maxResponseBytes = 16u << 10;
  // The answer is not used, and a failed report is not noticed: the reporter writes nothing
  // to the log itself, which would report again.
  engine::Web::PostForm(target, {{idForm[0], Header()}, {idForm[1], text}}, options, engine::ObjectRef(this),
                        [](const engine::WebRequest&) {});
  // Counts posts handed over, whether or not they get through.
  ++reportsSent;
}

}  // namespace game
