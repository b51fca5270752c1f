/*
 * Serves a game's backend over HTTP with JSON answers: logins, player data, leaderboards,
 * tournaments, mail, gift codes, operator calls and a few public pages. The constructor registers
 * the routes; Start() then binds a port and runs the listener on its own thread until Stop() joins
 * it. Most requests pass through a wrapper that checks a session, an admin key or a rate limit,
 * runs the handler and turns a thrown ApiError into a JSON refusal. Handlers read the body through
 * a Call and keep lasting state in the shared Storage, while one RateLimiter serves players,
 * devices, accounts and addresses under differently prefixed keys.
 */
#include "server/GameServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "server/Crypto.h"
#include "server/RateLimiter.h"
#include "server/RecordCheck.h"
#include "server/Storage.h"

namespace server {

namespace {

using nlohmann::json;

// The one statistic a client may write, and the one with seasons. The name below it, the hall of
// fame, is written by an operator route alone.
constexpr const char* kTournament = "Tournament";
constexpr const char* kHallOfFame = "HallOfFame";
// A title data key: /api/title/get removes it from its answer, so codes reach players through the
// redeem route instead.
constexpr const char* kGiftCode = "GiftCode";
// Names the internal player value that holds a player's mail as the text {"list": [...]}.
constexpr const char* kMessage = "Message";

// A refused request: status, a short machine word and a sentence for the log.
struct ApiError {
  int status;
  std::string error;
  std::string message;
};

// Dumps the body compactly. The replace handler puts a substitute character in place of broken
// UTF-8, where the default handler would throw and turn a good answer into a 500.
void SendJson(httplib::Response& res, int status, const json& body) {
  res.status = status;
  res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

// Gives refusals one shape, {"error", "message"}. ApiError does not derive from std::exception, so
// one thrown outside the wrappers that catch it would end in the exception handler as a plain 500.
void SendError(httplib::Response& res, const ApiError& e) {
  SendJson(res, e.status, json{{"error", e.error}, {"message", e.message}});
}

// Nesting depth of a JSON text, strings skipped; stops counting past `limit`.
bool DepthWithin(const std::string& text, int limit) {
  // Works on the raw text so that a deeply nested body is refused before the parser builds values
  // for it. With limit 2, "[[1]]" passes and "[[[" stops at the third bracket. Surplus closing
  // brackets push the depth below zero, and the parse that follows rejects such a text.
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped whatever it is, so the quote in "a\"[" does not
      // end the string and the bracket after it is not counted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

// Characters of a UTF-8 text (the parser has checked it is UTF-8).
size_t Characters(const std::string& text) {
  // Continuation bytes have the form 10xxxxxx and are not counted, so each character counts once,
  // at its first byte: "é" is the two bytes C3 A9 and gives 1.
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// The UTC day of a Unix time: 0 and 86399 both give 1970-01-01, 86400 gives 1970-01-02. Event
// counts and code redemption use this text as their day, so the two change day at UTC midnight.
std::string UtcDate(int64_t unix) {
  std::time_t t = static_cast<std::time_t>(unix);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

// The same conversion with the time of day, so 0 gives 1970-01-01T00:00:00Z. gmtime_r fills a
// local tm, because handlers run on several threads and gmtime would share one buffer between
// them.
std::string UtcTime(int64_t unix) {
  std::time_t t = static_cast<std::time_t>(unix);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

// Checks the shape alone: ten characters, dashes at places 4 and 7, digits elsewhere. That is the
// form UtcDate() writes, so days given by operators and days made here are spelled alike.
bool IsDate(const std::string& s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

json RowJson(const LeaderboardRow& r) {
  return json{{"playerId", r.playerId}, {"displayName", r.displayName}, {"position", r.position},
              {"value", r.value},       {"avatarUrl", r.avatarUrl},     {"country", r.country}};
}

// One request in flight: the parsed body and the checks every handler shares.
class Call {
 public:
  // Keeps references to the request and the settings, so a Call must not outlive the handler it
  // was made for. Nothing is parsed yet; a handler that reads no field never pays for a parse.
  Call(const httplib::Request& req, const ServerConfig& config) : req_(req), config_(config) {}

  // The body as a JSON object; an empty body is an empty object.
  const json& Body() {
    if (parsed_) return body_;
    // Set before the checks, so the work is done once per request. A refusal leaves by exception
    // and is meant to end the request: a second Body() after one would return the null body_
    // without repeating the checks.
    parsed_ = true;
    // The cheap checks come first: size, then nesting, then the parse. Handlers can rely on
    // getting an object from here, which is why they call find() and value() on it without a type
    // check.
    if (req_.body.size() > config_.maxBodyBytes) throw ApiError{413, "TooLarge", "request body over the limit"};
    if (req_.body.empty()) {
      body_ = json::object();
      return body_;
    }
    if (!DepthWithin(req_.body, config_.maxJsonDepth)) throw ApiError{400, "TooDeep", "request nested too deeply"};
    // With false as the last argument the parser reports bad input as a discarded value rather
    // than throwing, so it becomes a 400 here and not a 500 from the exception handler.
    body_ = json::parse(req_.body, nullptr, false);
    if (body_.is_discarded() || !body_.is_object()) throw ApiError{400, "BadJson", "request body is not a JSON object"};
    return body_;
  }

  // Returns a text field of at most max bytes, not characters. A null counts as absent. A required
  // field must also be non-empty, while an optional one comes back as "" whether it was absent or
  // sent empty; use OptionalText() where that difference matters.
  std::string Text(const char* name, size_t max, bool required = true) {
    const json& b = Body();
    auto it = b.find(name);
    if (it == b.end() || it->is_null()) {
      if (required) throw ApiError{400, "MissingField", std::string("missing field ") + name};
      return {};
    }
    if (!it->is_string()) throw ApiError{400, "BadField", std::string("field ") + name + " is not text"};
    std::string v = it->get<std::string>();
    if (v.size() > max) throw ApiError{400, "FieldTooLong", std::string("field ") + name + " too long"};
    if (required && v.empty()) throw ApiError{400, "MissingField", std::string("empty field ") + name};
    return v;
  }

  std::optional<std::string> OptionalText(const char* name, size_t max) {
    // The contains() test has to come first: Body() is const, and the const operator[] of the JSON
    // library may not be used with a key that is absent.
    if (!Body().contains(name) || Body()[name].is_null()) return std::nullopt;
    return Text(name, max, false);
  }

  // Returns a whole number in lo..hi, both ends included. An absent or null field gives the
  // fallback if there is one, and the fallback itself is not range checked.
  int64_t Int(const char* name, int64_t lo, int64_t hi, std::optional<int64_t> fallback = std::nullopt) {
    const json& b = Body();
    auto it = b.find(name);
    if (it == b.end() || it->is_null()) {
      if (fallback) return *fallback;
      throw ApiError{400, "MissingField", std::string("missing field ") + name};
    }
    // A value such as 5.0 or 1e3 is parsed as floating point and so is refused here, even though
    // it is whole.
    if (!it->is_number_integer())
      throw ApiError{400, "BadField", std::string("field ") + name + " is not a whole number"};
    // An unsigned number above the int64_t range wraps: 18446744073709551615 becomes -1. The
    // callers here pass a lower bound of 0 or 1, so the wrapped value fails the next check; a
    // negative lower bound would need a check before this conversion.
    int64_t v = it->get<int64_t>();
    if (v < lo || v > hi) throw ApiError{400, "OutOfRange", std::string("field ") + name + " out of range"};
    return v;
  }

 private:
  const httplib::Request& req_;
  const ServerConfig& config_;
  json body_;
  bool parsed_ = false;
};

// Time for the rate limiter. The steady clock does not jump when the system time is set, and it is
// independent of Now(), which the settings can replace.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The result of CheckMailWrite(). The list is complete when ok is true; after a refusal it holds
// just the mails matched up to that point and must not be stored.
struct MailCheck {
  bool ok = false;
  json list;
};

// The written list must be the stored one with mails removed or marked opened: same mails in
// the same order, nothing added, nothing changed but "isOpen" going from false to true.
MailCheck CheckMailWrite(const json& stored, const json& written) {
  MailCheck out;
  out.list = json::array();
  // Position in the stored list, which moves forward alone. Stored [A, B, C] and written [A, C]
  // match, with B skipped as removed; written [C, A] fails, because finding C has already used up
  // A.
  size_t j = 0;
  for (const auto& mail : written) {
    if (!mail.is_object()) return out;
    bool matched = false;
    while (j < stored.size() && !matched) {
      // Advances whether or not the mail matches, so a stored mail can be matched once at most and
      // a duplicated mail in the written list is refused.
      const json& s = stored[j++];
      bool same = s.is_object();
      for (const char* field : {"id", "content", "date", "message", "title", "endDate"}) {
        // A field absent on one side equals an empty text on the other, so a client may leave out
        // empty fields.
        same = same && s.value(field, json("")) == mail.value(field, json(""));
      }
      bool storedOpen = s.value("isOpen", false);
      bool open = mail.contains("isOpen") && mail["isOpen"].is_boolean() ? mail["isOpen"].get<bool>() : false;
      // The pair (stored open, written closed) is the one refused: a mail can be marked opened but
      // not closed again.
      if (same && (open || !storedOpen)) {
        // The result is a copy of the stored mail, not of the client's, so additional fields sent
        // by the client do not reach storage. The index is renumbered to the place in the
        // shortened list.
        json kept = s;
        kept["isOpen"] = open;
        kept["index"] = static_cast<int>(out.list.size());
        out.list.push_back(std::move(kept));
        matched = true;
      }
    }
    if (!matched) return out;
  }
  out.ok = true;
  return out;
}

// Reads the mails out of a player's internal values. An absent key, an empty text and a text that
// is not an object with a list all give an empty array, so callers need no case for a player
// without mail.
json StoredMailList(const std::map<std::string, std::string>& internal) {
  auto it = internal.find(kMessage);
  if (it == internal.end() || it->second.empty()) return json::array();
  json parsed = json::parse(it->second, nullptr, false);
  if (parsed.is_object() && parsed.contains("list") && parsed["list"].is_array()) return parsed["list"];
  return json::array();
}

// Title data key of the game's newest version. /admin/version writes it after a check, and the
// version lookup in RouteWeb() reads it.
constexpr const char* kAppVersion = "AppVersion";

// A version text: digits in up to 8 parts split by ".".
bool IsVersionText(const std::string& v) {
  // Refusing a leading dot here is what lets the loop look at v[i - 1]: a dot can then only be met
  // at i >= 1.
  if (v.empty() || v.size() > 32 || v.front() == '.' || v.back() == '.') return false;
  int parts = 1;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '.') {
      // Two dots in a row would make an empty part. "1.20.3" passes with 3 parts; "1..3" stops
      // here.
      if (v[i - 1] == '.') return false;
      ++parts;
    } else if (v[i] < '0' || v[i] > '9') {
      return false;
    }
  }
  return parts <= 8;
}

// Event and parameter names: letters, digits, "_" and ".", as the game's events are named.
bool IsEventName(const std::string& n, bool allowEmpty) {
  // An event must have a name, but its parameter is optional, so the caller says whether an empty
  // text is allowed.
  if (n.empty()) return allowEmpty;
  if (n.size() > 64) return false;
  return std::all_of(n.begin(), n.end(), [](char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '.';
  });
}

// Takes lower-case digits alone and an exact length, so one id has one spelling: the same batch id
// in capitals is refused instead of being taken for another batch.
bool IsHex(const std::string& s, size_t length) {
  return s.size() == length &&
         std::all_of(s.begin(), s.end(), [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'); });
}

// For text placed between tags or inside double quotes. Single quotes pass through unchanged, so
// the result does not belong in a single-quoted attribute.
std::string HtmlEscape(const std::string& text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

// Escapes the title but inserts the body as it is, since the body is markup; a caller must escape
// foreign text before putting it in there.
std::string HtmlPage(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + HtmlEscape(title) +
         "</title></head>\n<body>\n<h1>" + HtmlEscape(title) + "</h1>\n" + body + "\n</body></html>\n";
}

// ---- Cross-promotion

const char* const kApiInfo = "APIInfo";
// Title data key whose text, when set and not empty, replaces the sample sheet as a whole.
const char* const kCrossPromotionSheet = "CrossPromotionSheet";

// This server's address as the caller reached it; a Host header of other characters gives
// the loopback address.
std::string BaseOf(const httplib::Request& req) {
  // The host ends up in the links of a CSV sheet. The allowed characters cover names, ports and
  // bracketed IPv6 addresses, and leave out the comma, quote and line break that would change the
  // sheet's columns or rows.
  std::string host = req.get_header_value("Host");
  const bool plain = !host.empty() && host.size() <= 255 && std::all_of(host.begin(), host.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == ':' || c == '-' || c == '[' || c == ']';
  });
  return "http://" + (plain ? host : std::string("127.0.0.1"));
}

// Made-up games of the studio, marked as samples, with icons this server draws.
std::string SampleSheet(const std::string& base) {
  struct Row {
    const char* name;
    const char* package;
    const char* shown;
    bool pngInLink;
  };
  const Row rows[] = {{"Star Orchard (sample)", "com.kp31.sample.starorchard", "TRUE", true},
                      {"Harbour Lights (sample)", "com.kp31.sample.harbourlights", "true", false},
                      {"Moss Runner (sample)", "com.kp31.sample.mossrunner", "True", true},
                      {"Cloud Ferry (sample)", "com.kp31.sample.cloudferry", "false", true}};
  // Fields are joined without quoting, so neither the rows above nor the base address may hold a
  // comma or a line break; BaseOf() sees to that for the address.
  std::string csv = "GameName,GameLink,IconLink,Show,FullLink\n";
  for (const Row& r : rows) {
    // The comma after the Show value leaves FullLink empty, which keeps five columns in each row
    // as in the header.
    csv += std::string(r.name) + "," + base + "/store/details?id=" + r.package + "," + base + "/promo/icons/" +
           r.package + (r.pngInLink ? ".png" : "") + "," + r.shown + ",\n";
  }
  return csv;
}

// The CRC-32 that PNG uses, computed bit by bit without a table. Since the value is inverted on
// the way in and out, passing an earlier result as crc continues it over further data.
uint32_t Crc32(const unsigned char* data, size_t n, uint32_t crc = 0) {
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied for a 1 bit without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Highest byte first, as PNG lengths and checksums and the zlib trailer need it: 64 is written as
// 00 00 00 40.
void PutBe32(std::string& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
}

// Writes one PNG chunk: length, four-letter type, data, checksum. The length counts the data
// alone, while the checksum covers type and data together, which is why those two are joined
// first.
void PngChunk(std::string& out, const char* type, const std::string& data) {
  PutBe32(out, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  PutBe32(out, Crc32(reinterpret_cast<const unsigned char*>(body.data()), body.size()));
}

// A 64 x 64 icon in colours taken from the name: a plain field, a lighter band and a frame.
// Written with stored (uncompressed) deflate blocks, so it needs no compressor.
std::string IconPng(const std::string& name) {
  constexpr int kSide = 64;
  uint32_t h = 2166136261u;
  // A 32-bit FNV-1a hash of the name, so a name gets the same picture on each request and nothing
  // has to be stored.
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  // Seven bits of the hash per channel give 60 to 187, which leaves room above for the lighter
  // band and the near-white frame.
  const unsigned char base[3] = {static_cast<unsigned char>(60 + (h & 0x7F)),
                                 static_cast<unsigned char>(60 + ((h >> 8) & 0x7F)),
                                 static_cast<unsigned char>(60 + ((h >> 16) & 0x7F))};
  std::string raw;
  for (int y = 0; y < kSide; ++y) {
    // Each PNG row begins with a filter byte, and 0 means unfiltered. The raw data is therefore 64
    // * (1 + 64 * 3) = 12352 bytes.
    raw.push_back(0);
    for (int x = 0; x < kSide; ++x) {
      const bool frame = x < 3 || y < 3 || x >= kSide - 3 || y >= kSide - 3;
      const bool band = std::abs(x - y) < 9;
      for (unsigned char c : base) {
        // The frame wins over the band. Adding 80 to a channel of 187 gives 267, more than a byte
        // holds, so the next line limits the value to 255.
        int v = frame ? 245 : band ? c + 80 : c;
        raw.push_back(static_cast<char>(std::min(v, 255)));
      }
    }
  }
  // The two-byte zlib header. PNG image data must be a zlib stream even when nothing is
  // compressed.
  std::string z = "\x78\x01";
  size_t pos = 0;
  while (pos < raw.size()) {
    // A stored block has a 16-bit length, so it carries at most 65535 bytes. The 12352 bytes of
    // this icon fit in one block; the loop matters if the side grows.
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    // The block's first byte: 1 marks the last block, and the zero bits above it mean stored data.
    // Then come the length and its complement, low byte first: 12352 is 0x3040, written 40 30 BF
    // CF.
    z.push_back(pos + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<char>(n & 0xFF));
    z.push_back(static_cast<char>(n >> 8));
    z.push_back(static_cast<char>(~n & 0xFF));
    z.push_back(static_cast<char>((~n >> 8) & 0xFF));
    z.append(raw, pos, n);
    pos += n;
  }
  // Adler-32 over the uncompressed bytes, which ends a zlib stream. Unlike the block lengths it is
  // written highest byte first.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  PutBe32(z, (b << 16) | a);
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  PutBe32(ihdr, kSide);
  PutBe32(ihdr, kSide);
  // Eight bits per channel, RGB colour, then the standard compression and filter methods and no
  // interlacing. The explicit length of 5 is needed because the text holds zero bytes, at which a
  // plain literal would end.
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);
  PngChunk(png, "IHDR", ihdr);
  PngChunk(png, "IDAT", z);
  PngChunk(png, "IEND", "");
  return png;
}

}  // namespace

// limiter_ is built from config_, not from the parameter, which has been moved from by then.
// Members are initialised in the order the class declares them, so config_ has to stay declared
// before limiter_. The routes are registered here, before a listener can exist.
GameServer::GameServer(std::shared_ptr<Storage> storage, ServerConfig config)
    : storage_(std::move(storage)),
      config_(std::move(config)),
      http_(std::make_unique<httplib::Server>()),
      limiter_(std::make_unique<RateLimiter>(config_.ratePerSecond, config_.rateBurst)) {
  Route();
  RouteWeb();
}

// The listener thread and the handlers use the members through this, so the thread must be joined
// before they are destroyed. Destroying a std::thread that is still joinable would also end the
// program.
GameServer::~GameServer() { Stop(); }

// getenv() returns null for an unset variable, which must not be turned into a std::string; it
// becomes an empty key. The admin wrappers refuse each request while the configured key is empty.
std::string GameServer::AdminKeyFromEnvironment() {
  const char* key = std::getenv("TD_ADMIN_KEY");
  return key ? key : "";
}

// Unix seconds from the clock in the settings if there is one, else from the system. Sessions,
// seasons, battles and day names all go by this one clock, so replacing it moves them together.
int64_t GameServer::Now() const {
  if (config_.now) return config_.now();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Returns the port in use, or -1 if binding fails. Port 0 lets the system pick a free one. A call
// while the listener thread exists changes nothing and returns the earlier port.
int GameServer::Start(const std::string& host, int port) {
  if (thread_.joinable()) return port_;
  // The HTTP library enforces this limit while it reads a request; Call::Body() checks the same
  // limit again on the finished body.
  http_->set_payload_max_length(config_.maxBodyBytes);
  http_->set_read_timeout(10, 0);
  http_->set_write_timeout(10, 0);
  // A short keep-alive, so a stop never waits long for an idle connection.
  http_->set_keep_alive_timeout(1);
  if (config_.threads > 0) {
    size_t threads = static_cast<size_t>(config_.threads);
    // The library takes ownership of the pool returned here and deletes it when listening ends.
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  }
  int listening = -1;
  // Notes the listening socket as the library creates it, since it is needed below for the longer
  // queue. The lambda replaces the library's default options, so it has to apply them itself.
  http_->set_socket_options([&listening](socket_t sock) {
    httplib::default_socket_options(sock);
    listening = sock;
  });
  // Binding happens on the calling thread, so a port already taken is reported by the return value
  // and not lost in the listener thread.
  int bound = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
  http_->set_socket_options(httplib::default_socket_options);  // drops the reference to `listening`
  if (bound < 0) return -1;
  // The library listens with a queue of 5: a burst of players connecting at once would wait
  // out the kernel's retries. Listening again on the socket lengthens its queue.
  if (listening >= 0) ::listen(listening, SOMAXCONN);
  port_ = bound;
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Waits until the accept loop runs, so that a client connecting, or a Stop() called, directly
  // after Start() meets a running server. After five seconds the wait gives up and the port is
  // returned all the same.
  while (!http_->is_running() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return port_;
}

// Does nothing unless a listener thread exists, so it may be called before Start() and repeatedly,
// as happens when the destructor follows an explicit call. stop() makes the accept loop return,
// and the join waits for that.
void GameServer::Stop() {
  if (!thread_.joinable()) return;
  http_->stop();
  thread_.join();
}

// Registers the game's API and most operator calls. The wrappers and helpers below are copied into
// the handlers; they must not capture this function's locals by reference, as they run long after
// it has returned.
void GameServer::Route() {
  auto& http = *http_;
  http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // The library calls this for handlers' own error answers too. A body means the reason has
    // already been written, and it must not be replaced by the general text.
    if (!res.body.empty()) return;
    std::string word = res.status == 413 ? "TooLarge" : res.status == 404 ? "NotFound" : "BadRequest";
    SendJson(res, res.status,
             json{{"error", word}, {"message", "request refused (" + std::to_string(res.status) + ")"}});
  });
  // Receives what the wrappers do not catch, such as storage errors or a JSON type error from a
  // field of the wrong kind.
  http.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
    // The text of a storage failure stays in the server's log; the client gets a plain answer.
    try {
      std::rethrow_exception(ep);
    } catch (const std::exception& e) {
      std::cerr << "server: " << req.path << " failed: " << e.what() << "\n";
    } catch (...) {
      std::cerr << "server: " << req.path << " failed\n";
    }
    SendJson(res, 500, json{{"error", "Internal"}, {"message", "the server failed"}});
  });

  // Wraps a handler: JSON errors, rate limits, the session's player.
  using Handler = std::function<json(Call&, const std::string& player)>;
  // Order matters: the token's shape is checked before it is hashed and looked up, and the limit
  // is applied once the player is known. The body is parsed later still, when the handler asks for
  // it.
  auto authed = [this](Handler h) {
    return [this, h](const httplib::Request& req, httplib::Response& res) {
      try {
        std::string auth = req.get_header_value("Authorization");
        const std::string prefix = "Bearer ";
        // A token is RandomHex(16), which is 32 digits. Changing the token's size in startSession
        // means changing this number as well.
        if (auth.rfind(prefix, 0) != 0 || auth.size() - prefix.size() != 32) {
          throw ApiError{401, "NotLoggedIn", "missing session"};
        }
        // Storage knows the digest of a token, not the token, so the lookup must hash in the same
        // way as startSession.
        auto player = storage_->SessionPlayer(Sha256Hex(auth.substr(prefix.size())), Now());
        if (!player) throw ApiError{401, "NotLoggedIn", "unknown or expired session"};
        // The prefixes "p:", "d:", "a:" and "r:" keep players, devices, account names and
        // addresses in separate buckets of the one limiter, even if two of the texts were equal.
        if (!limiter_->Allow("p:" + *player, SteadySeconds())) throw ApiError{429, "RateLimited", "too many requests"};
        Call call(req, config_);
        SendJson(res, 200, h(call, *player));
      } catch (const ApiError& e) {
        SendError(res, e);
      }
    };
  };
  using OpenHandler = std::function<json(Call&)>;
  // For requests made before a session exists. It applies no limit of its own, so a handler
  // wrapped in it must do that, as both logins do.
  auto open = [this](OpenHandler h) {
    return [this, h](const httplib::Request& req, httplib::Response& res) {
      try {
        Call call(req, config_);
        SendJson(res, 200, h(call));
      } catch (const ApiError& e) {
        SendError(res, e);
      }
    };
  };
  // An empty configured key refuses everyone; without that test a request with no X-Admin-Key
  // header would compare equal to it.
  auto admin = [this](OpenHandler h) {
    return [this, h](const httplib::Request& req, httplib::Response& res) {
      try {
        if (config_.adminKey.empty() || !ConstantTimeEquals(req.get_header_value("X-Admin-Key"), config_.adminKey)) {
          throw ApiError{403, "Forbidden", "admin key refused"};
        }
        Call call(req, config_);
        SendJson(res, 200, h(call));
      } catch (const ApiError& e) {
        SendError(res, e);
      }
    };
  };

  // Opens a session and builds the login answer. The plain token goes to the client alone and
  // storage gets its digest, so a token cannot be read back and a lost one means a new login.
  auto startSession = [this](const std::string& player, bool created) {
    std::string token = RandomHex(16);
    int64_t expires = Now() + config_.sessionSeconds;
    storage_->AddSession(Sha256Hex(token), player, expires);
    return json{
        {"playerId", player}, {"sessionTicket", token}, {"newlyCreated", created}, {"expires", UtcTime(expires)}};
  };
  // The login and link routes must derive the same digest for a device, so both use this. The
  // "device:" prefix keeps it different from the digest of a session token with the same text.
  auto deviceDigest = [](const std::string& deviceId) { return Sha256Hex("device:" + deviceId); };

  http.Post("/api/login/device", open([this, startSession, deviceDigest](Call& c) {
              std::string digest = deviceDigest(c.Text("deviceId", config_.maxFieldBytes));
              // Limited before storage is touched, since a login with an unknown device can create
              // a player.
              if (!limiter_->Allow("d:" + digest, SteadySeconds()))
                throw ApiError{429, "RateLimited", "too many logins"};
              LoginOutcome login = storage_->LoginDevice(digest, Now());
              return startSession(login.playerId, login.newlyCreated);
            }));

  http.Post("/api/login/account", open([this, startSession](Call& c) {
              // Limits count characters, as the board's fields do: 32 for a name, 128 for a password.
              std::string name = c.Text("name", 32 * 4);
              // A UTF-8 character takes up to 4 bytes, so the byte limit is four times the
              // character limit. 32 four-byte characters make 128 bytes and pass; 33 plain letters
              // are within the bytes but fail the character count below.
              std::string password = c.Text("password", 128 * 4);
              if (Characters(name) > 32) throw ApiError{400, "FieldTooLong", "field name too long"};
              if (Characters(password) > 128) throw ApiError{400, "FieldTooLong", "field password too long"};
              bool create = c.Body().value("create", false);
              // Counted per account name and placed before the password work, which is slow by
              // design, so repeated guesses at one name are cut off before they cost a hash.
              if (!limiter_->Allow("a:" + name, SteadySeconds())) throw ApiError{429, "RateLimited", "too many logins"};
              for (char ch : name) {
                if (static_cast<unsigned char>(ch) < 32)
                  throw ApiError{400, "BadName", "name holds control characters"};
              }
              if (create) {
                if (Characters(password) < 6) throw ApiError{400, "WeakPassword", "password shorter than 6"};
                // Asked first so that a taken name costs no hash and creates no player. Two
                // requests can still both pass it, so the result of CreateAccount() decides who
                // gets the name.
                if (storage_->FindAccount(name)) throw ApiError{409, "NameTaken", "that name is taken"};
                std::string player = storage_->NewPlayer(Now());
                if (!storage_->CreateAccount(name, HashPassword(password, config_.passwordIterations), player, Now())) {
                  throw ApiError{409, "NameTaken", "that name is taken"};
                }
                storage_->UpdateProfile(player, name, std::nullopt, std::nullopt);
                json out = startSession(player, true);
                out["name"] = name;
                return out;
              }
              auto account = storage_->FindAccount(name);
              // An unknown name and a wrong password give the same answer. The test for the
              // account must stay on the left, as the stored hash is read through it.
              if (!account || !VerifyPassword(password, account->first)) {
                throw ApiError{401, "WrongNameOrPassword", "wrong name or password"};
              }
              json out = startSession(account->second, false);
              out["name"] = name;
              return out;
            }));

  http.Post("/api/link/device", authed([this, deviceDigest](Call& c, const std::string& player) {
              storage_->LinkDevice(deviceDigest(c.Text("deviceId", config_.maxFieldBytes)), player);
              return json::object();
            }));

  http.Get("/api/time", [this](const httplib::Request&, httplib::Response& res) {
    // Read once, so that the text and the number in the answer name the same second.
    int64_t now = Now();
    SendJson(res, 200, json{{"time", UtcTime(now)}, {"unix", now}});
  });

  // The address's country; a loopback or private address has none.
  http.Get("/json/", [](const httplib::Request&, httplib::Response& res) {
    SendJson(res, 200, json{{"countryCode", ""}});
  });

  // Picture addresses are the server's own: a client sets no address others would fetch.
  http.Get(R"(/flags/([A-Za-z]{1,3})/flat/64\.png)", [this](const httplib::Request& req, httplib::Response& res) {
    if (config_.flagImageBase.empty()) {
      SendError(res, ApiError{404, "NotFound", "no flag pictures here"});
      return;
    }
    // The route's pattern lets one to three letters through, and nothing else from the request
    // enters the address. The parts are simply joined, so flagImageBase must bring its own closing
    // slash.
    res.set_redirect(config_.flagImageBase + req.matches[1].str() + "/flat/64.png");
  });

  http.Post("/api/profile/update", authed([this](Call& c, const std::string& player) {
              // Absent fields stay nullopt instead of becoming "", so that storage can tell a
              // field that was not sent from one sent empty.
              auto name = c.OptionalText("displayName", 64);
              auto country = c.OptionalText("country", 3);
              if (country && !std::all_of(country->begin(), country->end(), [](char ch) {
                    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
                  })) {
                throw ApiError{400, "BadField", "country must be letters"};
              }
              storage_->UpdateProfile(player, name, std::nullopt, country);
              return json::object();
            }));

  http.Post(
      "/api/statistics/update", authed([this](Call& c, const std::string& player) {
        // value() returns a copy, which the reference keeps alive to the end of the handler. A
        // missing field gives null and fails the array test, so it needs no case of its own.
        const json& list = c.Body().value("statistics", json());
        if (!list.is_array() || list.size() != 1) throw ApiError{400, "BadField", "statistics must be one entry"};
        const json& e = list[0];
        if (!e.is_object() || !e.value("name", json()).is_string() || !e.value("value", json()).is_number_integer()) {
          throw ApiError{400, "BadField", "a statistic needs a name and a whole value"};
        }
        std::string name = e["name"];
        if (name != kTournament) throw ApiError{403, "NotWritable", "statistic " + name + " is not writable"};
        // Overflowing numbers arrive as unsigned or floating values and are refused above.
        int64_t value =
            e["value"].is_number_unsigned() && e["value"].get<uint64_t>() > INT64_MAX ? -1 : e["value"].get<int64_t>();
        // A score belongs to a battle this server opened for this player, once.
        std::string battleId = c.Text("battleId", 64);
        // Another player's battle is answered exactly like an unknown one.
        auto battle = storage_->FindBattle(battleId);
        if (!battle || battle->playerId != player) throw ApiError{404, "NoBattle", "no such battle of this player"};
        // The cap follows from the map and the seconds since the server opened the battle, both
        // kept in storage, so nothing the client sends can raise it. No cap means the map has no
        // tournament.
        std::optional<int64_t> cap = config_.tournament.ScoreCap(battle->map, Now() - battle->started);
        // A number too large for int64_t was turned into -1 above and is refused here together
        // with real negatives.
        if (value < 0 || !cap || value > *cap || value > config_.maxScore)
          throw ApiError{400, "OutOfRange", "score out of range for its map and time"};
        Season season = storage_->CurrentSeason(name, Now(), config_.seasonSeconds);
        // Storage posts the score and uses up the battle in one call, so sending the same battle
        // again ends in AlreadyScored. NoBattle leaves the switch for the 404 below.
        switch (storage_->PostBattleScore(battleId, player, name, season.version, value)) {
          case BattleScoreResult::Posted:
            return json::object();
          case BattleScoreResult::AlreadyScored:
            throw ApiError{409, "AlreadyScored", "this battle's score was taken"};
          case BattleScoreResult::NoBattle:
            break;
        }
        throw ApiError{404, "NoBattle", "no such battle of this player"};
      }));

  http.Post("/api/tournament/start", authed([this](Call& c, const std::string& player) {
              int map = static_cast<int>(c.Int("map", 0, 1'000'000));
              // Used purely as a test that the map has a cap; the elapsed time of 0 does not
              // matter. The start time recorded next is what a later score is measured against.
              if (!config_.tournament.ScoreCap(map, 0)) throw ApiError{404, "NoSuchMap", "map has no tournament waves"};
              TournamentBattle battle{RandomHex(16), player, map, Now()};
              storage_->OpenBattle(battle);
              return json{{"battleId", battle.battleId}, {"map", map}, {"started", UtcTime(battle.started)}};
            }));

  http.Post("/api/tournament/claim", authed([this](Call& c, const std::string& player) {
              Season season = storage_->CurrentSeason(kTournament, Now(), config_.seasonSeconds);
              // Must precede the next line, whose upper bound would be -1 in season 0. With the
              // current season at 3, versions 0 to 2 can be claimed; the running season cannot.
              if (season.version < 1) throw ApiError{404, "NoSeason", "no season has ended yet"};
              int version = static_cast<int>(c.Int("version", 0, season.version - 1));
              std::string requestId = c.Text("requestId", 64);
              // The league comes from the score this server holds, never from the client.
              auto own = storage_->LeaderboardEntry(kTournament, version, player);
              if (!own || own->value <= 0) throw ApiError{404, "NoScore", "no score in that season"};
              json prizes = json::array();
              json out{{"version", version}, {"score", own->value}};
              // A score below every league still goes on to be claimed, with an empty prize list
              // and no league in the answer.
              if (const League* league = config_.tournament.LeagueOf(own->value)) {
                out["league"] = league->name;
                for (const auto& p : league->prizes) prizes.push_back(json{{"PrizeType", p.kind}, {"value", p.value}});
              }
              out["prizes"] = prizes;
              std::string recorded;
              // The proposed answer is handed in, and the client gets what storage recorded. A
              // request repeated after a lost answer thus receives the first answer again, even if
              // the leagues have changed since.
              switch (storage_->ClaimSeason(player, kTournament, version, requestId, out.dump(), recorded)) {
                case SeasonClaimResult::Claimed:
                case SeasonClaimResult::Replayed: {
                  json answer = json::parse(recorded, nullptr, false);
                  if (answer.is_object()) return answer;
                  throw ApiError{500, "Internal", "recorded claim unreadable"};
                }
                case SeasonClaimResult::AlreadyClaimed:
                  throw ApiError{409, "SeasonClaimed", "that season's prizes were claimed"};
                case SeasonClaimResult::OtherRequest:
                  break;
              }
              throw ApiError{409, "RequestReused", "request id used for another claim"};
            }));

  // The hall of fame has the single version 0 and no reset; /admin/halloffame posts to that same
  // version. A nextReset of 0 means the field is left out of the answer.
  auto seasonOf = [this](const std::string& name) {
    if (name == kHallOfFame) return Season{0, 0};
    return storage_->CurrentSeason(name, Now(), config_.seasonSeconds);
  };
  // Call this before seasonOf, which would otherwise ask storage for the season of whatever name
  // the client sent.
  auto checkStatistic = [](const std::string& name) {
    if (name != kTournament && name != kHallOfFame) throw ApiError{404, "NoSuchStatistic", "unknown statistic"};
  };

  http.Post("/api/leaderboard", authed([this, seasonOf, checkStatistic](Call& c, const std::string& player) {
              std::string name = c.Text("name", 64);
              checkStatistic(name);
              int start = static_cast<int>(c.Int("start", 0, 1'000'000, 0));
              int max = static_cast<int>(c.Int("max", 1, config_.maxLeaderboardRows, 10));
              bool friendsOnly = c.Body().value("friendsOnly", false);
              Season season = seasonOf(name);
              std::vector<std::string> friends;
              // The player is added to the friends so that the board includes the player's own
              // row. A null list, passed otherwise, stands for the whole board.
              if (friendsOnly) {
                friends = storage_->Friends(player);
                friends.push_back(player);
              }
              json entries = json::array();
              for (const auto& r :
                   storage_->Leaderboard(name, season.version, start, max, friendsOnly ? &friends : nullptr)) {
                entries.push_back(RowJson(r));
              }
              return json{{"entries", entries}, {"version", season.version}};
            }));

  http.Post("/api/leaderboard/around", authed([this, seasonOf, checkStatistic](Call& c, const std::string& player) {
              std::string name = c.Text("name", 64);
              checkStatistic(name);
              int max = static_cast<int>(c.Int("max", 1, config_.maxLeaderboardRows, 1));
              Season season = seasonOf(name);
              // Defaults to the current season and allows earlier ones, but none that has not
              // begun.
              int version = static_cast<int>(c.Int("version", 0, season.version, season.version));
              json entries = json::array();
              // A player without an entry in that season gets an empty list, not an error.
              if (auto own = storage_->LeaderboardEntry(name, version, player)) {
                if (max == 1) {
                  // The own entry alone: no walk down the board to the player's place.
                  entries.push_back(RowJson(*own));
                } else {
                  // Puts the player in the middle. Positions count from 1 and the start from 0:
                  // position 10 with max 5 gives 10 - 1 - 2 = 7, which is positions 8 to 12.
                  // Position 2 would give -1 and is raised to 0.
                  int from = std::max(0, own->position - 1 - (max - 1) / 2);
                  for (const auto& r : storage_->Leaderboard(name, version, from, max, nullptr))
                    entries.push_back(RowJson(r));
                }
              }
              json out{{"entries", entries}, {"version", version}};
              if (season.nextReset > 0) out["nextReset"] = UtcTime(season.nextReset);
              return out;
            }));

  http.Post("/api/data/get", authed([this](Call& c, const std::string& player) {
              // The flag false picks the player's ordinary values. Mail is kept under true, so
              // this route does not return it.
              auto all = storage_->PlayerData(player, false);
              json data = json::object();
              // Without a list of keys the answer holds all values; with one, unknown keys are
              // left out silently, and an empty list gives empty data.
              const json& keys = c.Body().value("keys", json());
              if (keys.is_array()) {
                for (const auto& k : keys) {
                  if (k.is_string() && all.count(k.get<std::string>()))
                    data[k.get<std::string>()] = all[k.get<std::string>()];
                }
              } else {
                for (const auto& [k, v] : all) data[k] = v;
              }
              return json{{"data", data}};
            }));

  http.Post("/api/data/update", authed([this](Call& c, const std::string& player) {
              const json& data = c.Body().value("data", json());
              if (!data.is_object() || data.empty() || data.size() > config_.maxKeysPerWrite) {
                throw ApiError{400, "BadField", "data must be a short map of texts"};
              }
              // Entries are collected here and stored after the loop, so a refusal at a later
              // entry leaves the earlier ones unwritten too.
              std::map<std::string, std::string> values;
              for (const auto& [k, v] : data.items()) {
                if (k.empty() || k.size() > config_.maxKeyBytes)
                  throw ApiError{400, "BadKey", "key length out of range"};
                if (!v.is_string()) throw ApiError{400, "BadField", "value of " + k + " is not text"};
                if (v.get_ref<const std::string&>().size() > config_.maxValueBytes) {
                  throw ApiError{413, "TooLarge", "value of " + k + " over the limit"};
                }
                const std::string& text = v.get_ref<const std::string&>();
                if (text.find('\0') != std::string::npos)
                  throw ApiError{400, "BadField", "value of " + k + " holds a NUL character"};
                if (std::find(config_.wholeRecordKeys.begin(), config_.wholeRecordKeys.end(), k) !=
                    config_.wholeRecordKeys.end()) {
                  // The check returns the reason as text, and an empty text means the record is
                  // whole. It applies to the keys listed in the settings; other values are opaque
                  // text to the server.
                  if (std::string why = WholeRecordProblem(text, config_.maxRecordTextBytes); !why.empty())
                    throw ApiError{400, "BadRecord", "value of " + k + " is not a whole record: " + why};
                }
                values[k] = text;
              }
              // Every value of the write is stored or none is.
              storage_->SetPlayerData(player, false, values);
              return json::object();
            }));

  http.Post("/api/title/get", authed([this](Call& c, const std::string&) {
              auto all = storage_->TitleData();
              all.erase(kGiftCode);  // codes are checked here, never handed out
              json data = json::object();
              const json& keys = c.Body().value("keys", json());
              for (const auto& [k, v] : all) {
                bool wanted = !keys.is_array();
                if (keys.is_array()) {
                  // Compares a JSON value with a text, so an entry that is not text matches
                  // nothing and needs no error.
                  for (const auto& want : keys) wanted = wanted || want == k;
                }
                if (wanted) data[k] = v;
              }
              return json{{"data", data}};
            }));

  http.Post("/api/codes/redeemed", authed([this](Call&, const std::string& player) {
              return json{{"keys", storage_->RedeemedCodes(player)}};
            }));

  http.Post("/api/codes/redeem", authed([this](Call& c, const std::string& player) {
              std::string code = c.Text("code", 64);
              // Identifies one attempt to redeem. Storage can then tell a repeat of the same
              // request, answered again as Replayed, from a second use of the code.
              std::string requestId = c.Text("requestId", 64);
              std::string answer;
              switch (storage_->Redeem(player, code, requestId, UtcDate(Now()), answer)) {
                case RedeemResult::Redeemed:
                case RedeemResult::Replayed: {
                  json gifts = json::parse(answer, nullptr, false);
                  // A recorded answer that cannot be read as a list gives an empty gift list, so
                  // the field keeps its type for the client.
                  return json{{"code", code}, {"listGift", gifts.is_array() ? gifts : json::array()}};
                }
                case RedeemResult::AlreadyUsed:
                  throw ApiError{409, "CodeUsed", "code already redeemed"};
                case RedeemResult::Expired:
                  throw ApiError{410, "CodeExpired", "code has ended"};
                case RedeemResult::Unknown:
                  break;
              }
              throw ApiError{404, "CodeInvalid", "no such code"};
            }));

  http.Post("/api/mail/get", authed([this](Call&, const std::string& player) {
              auto internal = storage_->PlayerData(player, true);
              json out = json::object();
              // Hands out the stored text as it is, so the client receives JSON inside a JSON
              // string. The field is absent for a player who has had no mail.
              if (auto it = internal.find(kMessage); it != internal.end()) out[kMessage] = it->second;
              return out;
            }));

  http.Post("/api/mail/update", authed([this](Call& c, const std::string& player) {
              const json& list = c.Body().value("list", json());
              if (!list.is_array()) throw ApiError{400, "MissingField", "mail write needs its list"};
              auto internal = storage_->PlayerData(player, true);
              std::optional<std::string> before;
              // Remembers the exact text that was read, or nullopt for none. ReplaceInternal()
              // stores the new text only if this is still the current one, so a mail sent by an
              // operator in between is not overwritten; the client gets a 409.
              if (auto it = internal.find(kMessage); it != internal.end()) before = it->second;
              MailCheck check = CheckMailWrite(StoredMailList(internal), list);
              if (!check.ok) throw ApiError{403, "MailRefused", "mail write is not the stored list"};
              // A list with no mails left is stored as an empty text, which StoredMailList() reads
              // back as an empty list.
              std::string text = check.list.empty() ? std::string() : json{{"list", check.list}}.dump();
              if (!storage_->ReplaceInternal(player, kMessage, before, text)) {
                throw ApiError{409, "MailChanged", "mail changed meanwhile"};
              }
              return json::object();
            }));

  // Operators only.
  http.Post("/admin/title", admin([this](Call& c) {
              std::string key = c.Text("key", config_.maxKeyBytes);
              // A missing or null value reaches storage as nullopt, which is distinct from setting
              // an empty text.
              storage_->SetTitleData(key, c.OptionalText("value", config_.maxValueBytes));
              return json::object();
            }));
  http.Post("/admin/code", admin([this](Call& c) {
              std::string code = c.Text("code", 64);
              std::string endDate = c.Text("endDate", 10);
              if (!IsDate(endDate)) throw ApiError{400, "BadField", "endDate must be yyyy-MM-dd"};
              const json& gifts = c.Body().value("listGift", json());
              if (!gifts.is_array()) throw ApiError{400, "BadField", "listGift must be a list"};
              // The gifts are checked before anything is stored, because the list is kept as one
              // dumped text.
              for (const auto& g : gifts) {
                if (!g.is_object() || !g.value("key", json()).is_string() || !g.value("value", json()).is_string()) {
                  throw ApiError{400, "BadField", "a gift needs a key and a value text"};
                }
              }
              storage_->PutGiftCode(GiftCodeRecord{code, endDate, gifts.dump()});
              return json::object();
            }));
  http.Post("/admin/mail", admin([this](Call& c) {
              const json& mail = c.Body().value("mail", json());
              if (!mail.is_object()) throw ApiError{400, "BadField", "mail must be an object"};
              // Builds the mail from known fields, so others in the request are dropped. These six
              // are the fields CheckMailWrite() compares; a new field has to be added in both
              // places.
              json m = json::object();
              for (const char* f : {"id", "content", "date", "message", "title", "endDate"}) {
                json v = mail.value(f, json(""));
                if (!v.is_string()) throw ApiError{400, "BadField", std::string(f) + " is not text"};
                m[f] = v;
              }
              m["isOpen"] = false;
              std::string to = c.Text("playerId", 64);
              // "*" addresses every player, and any other text is taken as one player's id.
              std::vector<std::string> players = to == "*" ? storage_->AllPlayers() : std::vector<std::string>{to};
              int sent = 0;
              for (const auto& p : players) {
                if (!storage_->FindPlayer(p)) throw ApiError{404, "NoSuchPlayer", "unknown player"};
                // A player may change the mail between the read and the write, and then the write
                // is refused. Each try reads the list afresh and appends again; a player for whom
                // five tries fail is not counted in "sent".
                for (int attempt = 0; attempt < 5; ++attempt) {
                  auto internal = storage_->PlayerData(p, true);
                  std::optional<std::string> before;
                  if (auto it = internal.find(kMessage); it != internal.end()) before = it->second;
                  json list = StoredMailList(internal);
                  json added = m;
                  added["index"] = static_cast<int>(list.size());
                  list.push_back(added);
                  if (storage_->ReplaceInternal(p, kMessage, before, json{{"list", list}}.dump())) {
                    ++sent;
                    break;
                  }
                }
              }
              return json{{"sent", sent}};
            }));
  http.Post("/admin/halloffame", admin([this](Call& c) {
              std::string player = c.Text("playerId", 64);
              if (!storage_->FindPlayer(player)) throw ApiError{404, "NoSuchPlayer", "unknown player"};
              storage_->PostStatistic(kHallOfFame, 0, player, c.Int("value", 0, config_.maxScore));
              return json::object();
            }));
  http.Post("/admin/season/roll", admin([this](Call& c) {
              std::string name = c.Text("name", 64);
              if (name != kTournament) throw ApiError{404, "NoSuchStatistic", "only Tournament has seasons"};
              // A reset time still ahead is kept for the new season. If it has already passed, the
              // new season gets a full length counted from now.
              Season now = storage_->CurrentSeason(name, Now(), config_.seasonSeconds);
              // An early roll keeps the schedule: the new season ends when the old one would have.
              int64_t nextReset = now.nextReset > Now() ? now.nextReset : Now() + config_.seasonSeconds;
              Season next = storage_->RollSeason(name, nextReset);
              return json{{"version", next.version}, {"nextReset", UtcTime(next.nextReset)}};
            }));
  http.Post("/admin/friends", admin([this](Call& c) {
              std::string a = c.Text("playerId", 64);
              std::string b = c.Text("friendId", 64);
              if (!storage_->FindPlayer(a) || !storage_->FindPlayer(b))
                throw ApiError{404, "NoSuchPlayer", "unknown player"};
              storage_->AddFriend(a, b);
              return json::object();
            }));
  http.Post("/admin/players", admin([this](Call&) {
              json out = json::array();
              for (const auto& id : storage_->AllPlayers()) {
                auto p = storage_->FindPlayer(id);
                // The player is looked up separately from the list of ids, so a missing result is
                // allowed for and shown with an empty name.
                out.push_back(json{{"playerId", id}, {"displayName", p ? p->displayName : ""}});
              }
              return json{{"players", out}};
            }));
}

void GameServer::RouteWeb() {
  auto& http = *http_;
  // Checks the stored text again, because /admin/title can write this key without the version
  // check. What comes back is empty or just digits and dots, which is why the store page can
  // insert it unescaped.
  auto version = [this] {
    auto title = storage_->TitleData();
    auto it = title.find(kAppVersion);
    return it != title.end() && IsVersionText(it->second) ? it->second : std::string();
  };
  // For routes without a session, which are limited by the caller's address. Unlike the wrappers
  // in Route(), it leaves the answer to the handler, so these can also send CSV or pictures.
  auto guard = [this](std::function<void(const httplib::Request&, httplib::Response&)> h) {
    return [this, h](const httplib::Request& req, httplib::Response& res) {
      try {
        if (!limiter_->Allow("r:" + req.remote_addr, SteadySeconds()))
          throw ApiError{429, "RateLimited", "too many requests"};
        h(req, res);
      } catch (const ApiError& e) {
        SendError(res, e);
      }
    };
  };

  // The newest version of the game, set by the operators; "" while none is set.
  http.Get("/api/version", [version](const httplib::Request&, httplib::Response& res) {
    SendJson(res, 200, json{{"version", version()}});
  });

  // The store's page of the app: what the store would show, with its "Current Version".
  http.Get("/store/details", [version](const httplib::Request& req, httplib::Response& res) {
    std::string id = req.get_param_value("id");
    // The id is echoed into the page, so it is cut to 128 bytes here and escaped below.
    if (id.size() > 128) id.resize(128);
    std::string v = version();
    std::string body = "<div class=\"app\">" + HtmlEscape(id) +
                       "</div>\n<div class=\"info\"><div class=\"label\">Updated</div>"
                       "<span>by the game's server</span></div>\n"
                       "<div class=\"info\"><div class=\"label\">Current Version</div><span class=\"value\">" +
                       (v.empty() ? std::string("Varies with device") : v) +
                       "</span></div>\n<div class=\"info\"><div class=\"label\">Requires</div>"
                       "<span>a desktop with a window or none</span></div>";
    res.set_content(HtmlPage("Store page", body), "text/html; charset=utf-8");
  });
  http.Get("/store/apps", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(HtmlPage("More games", "<p>Every game of this maker is served here.</p>"),
                    "text/html; charset=utf-8");
  });
  // The game's ad settings ("APIInfo", title data the operators set): the remote settings
  // and the remote configuration both serve them; none while none is set.
  auto remoteValues = [this](const httplib::Request&, httplib::Response& res) {
    auto title = storage_->TitleData();
    json values = json::object();
    // An empty text counts as not set, and then "values" is an empty object.
    if (auto it = title.find(kApiInfo); it != title.end() && !it->second.empty()) values[kApiInfo] = it->second;
    SendJson(res, 200, json{{"values", values}});
  };
  http.Get("/api/remote-settings", guard(remoteValues));
  http.Get("/api/remote-config", guard(remoteValues));

  // The cross-promotion list as a published spreadsheet's CSV export: the operators' sheet
  // ("CrossPromotionSheet" title data), else a few made-up sample games on this server.
  http.Get("/sheets/export", guard([this](const httplib::Request& req, httplib::Response& res) {
             if (req.get_param_value("output") != "csv") throw ApiError{400, "BadField", "only csv is exported"};
             auto title = storage_->TitleData();
             auto it = title.find(kCrossPromotionSheet);
             const std::string sheet = it != title.end() && !it->second.empty() ? it->second : SampleSheet(BaseOf(req));
             res.set_content(sheet, "text/csv; charset=utf-8");
           }));
  // The name is used for nothing but the hash that picks the colours. No file is looked up, so
  // each name that fits the pattern gets a picture.
  http.Get(R"(/promo/icons/([a-z0-9._-]{1,64})\.png)", guard([](const httplib::Request& req, httplib::Response& res) {
             res.set_content(IconPng(req.matches[1].str()), "image/png");
           }));

  http.Get(R"(/community/(page|group))", [](const httplib::Request& req, httplib::Response& res) {
    bool group = req.matches[1].str() == "group";
    res.set_content(HtmlPage(group ? "Players' group" : "The game's page",
                             group ? "<p>Players meet and share their battles here.</p>"
                                   : "<p>News of the game and its updates.</p>"),
                    "text/html; charset=utf-8");
  });

  // Analytics: a batch of events, stored once by its id, so a batch sent again after a lost
  // answer is counted once.
  http.Post("/api/events", guard([this](const httplib::Request& req, httplib::Response& res) {
              // Batches have a limit of their own, checked before the body is parsed. Call::Body()
              // still applies the general limit afterwards, so the smaller of the two counts.
              if (req.body.size() > config_.maxEventBatchBytes) throw ApiError{413, "TooLarge", "batch over the limit"};
              Call c(req, config_);
              std::string batchId = c.Text("batchId", 32);
              if (!IsHex(batchId, 32)) throw ApiError{400, "BadField", "batchId must be 32 hex digits"};
              const json& list = c.Body().value("events", json());
              if (!list.is_array() || list.size() > config_.maxEventsPerBatch)
                throw ApiError{400, "BadField",
                               "events must be a list of at most " + std::to_string(config_.maxEventsPerBatch)};
              int64_t dropped = c.Int("dropped", 0, 1'000'000'000, 0);
              // The whole batch is checked before anything is recorded, so one bad event refuses
              // the batch and its id stays unused.
              std::vector<EventRecord> events;
              for (const auto& e : list) {
                if (!e.is_object()) throw ApiError{400, "BadField", "an event is an object"};
                EventRecord r;
                const json& name = e.value("name", json());
                // A missing parameter becomes an empty text, which is allowed; an explicit null is
                // not text and is refused.
                const json& param = e.value("param", json(""));
                if (!name.is_string() || !IsEventName(name.get<std::string>(), false))
                  throw ApiError{400, "BadField", "an event needs a name of letters, digits, _ and ."};
                if (!param.is_string() || !IsEventName(param.get<std::string>(), true))
                  throw ApiError{400, "BadField", "a parameter name of letters, digits, _ and ."};
                r.name = name.get<std::string>();
                r.param = param.get<std::string>();
                if (e.contains("value") && !e["value"].is_null()) {
                  if (!e["value"].is_number_integer()) throw ApiError{400, "BadField", "an event value is whole"};
                  r.value = e["value"].get<int64_t>();
                }
                events.push_back(std::move(r));
              }
              // The client dropped its oldest events to stay small; the loss is counted too.
              if (dropped > 0) events.push_back(EventRecord{"EventsDropped", "count", dropped});
              // Tested after the loss record has been added, so a batch with no events but a
              // dropped count above zero is still accepted.
              if (events.empty()) throw ApiError{400, "BadField", "an empty batch"};
              // Returns false when this batch id was recorded earlier; the client is told
              // "replayed" and can discard the batch either way. "accepted" counts the events
              // sent, without the added loss record.
              bool stored = storage_->RecordEvents(batchId, UtcDate(Now()), events);
              SendJson(res, 200, json{{"batchId", batchId}, {"accepted", list.size()}, {"replayed", !stored}});
            }));

  // The error-report form: a header (version, scene, level) and the log line.
  http.Post("/forms/report", guard([this](const httplib::Request& req, httplib::Response& res) {
              if (req.body.size() > config_.maxReportBytes) throw ApiError{413, "TooLarge", "report over the limit"};
              // Compares the beginning alone, so a charset after the type is accepted. The library
              // fills the parameters read below from the body when it is a form of this type.
              if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0)
                throw ApiError{400, "BadForm", "a report is a form post"};
              if (!req.has_param("header") || !req.has_param("text"))
                throw ApiError{400, "MissingField", "a report needs its header and text"};
              std::string header = req.get_param_value("header");
              std::string text = req.get_param_value("text");
              if (text.empty() || text.size() > config_.maxReportTextBytes)
                throw ApiError{400, "BadField", "report text empty or too long"};
              // Kept in the order the game wrote it.
              nlohmann::ordered_json h = nlohmann::ordered_json::parse(header, nullptr, false);
              // Exactly three fields here, and the loop then asks for three names, so no other
              // field can be present. Unparsable text is not an object and is refused here as
              // well.
              if (!h.is_object() || h.size() != 3)
                throw ApiError{400, "BadField", "header must be version, scene, level"};
              for (const char* f : {"version", "scene", "level"}) {
                if (!h.contains(f) || !h[f].is_string() || h[f].get_ref<const std::string&>().size() > 64)
                  throw ApiError{400, "BadField", std::string("header field ") + f + " must be short text"};
              }
              // Stores the header as dumped from the parsed value, so what is kept is valid JSON
              // in a compact form.
              storage_->AddReport(ReportRecord{Now(), h.dump(), text});
              SendJson(res, 200, json::object());
            }));

  // Follows the same rules as the admin wrapper in Route(), which is local to that function; a
  // change to the key check has to be made in both.
  auto admin = [this](std::function<json(Call&)> h) {
    return [this, h](const httplib::Request& req, httplib::Response& res) {
      try {
        if (config_.adminKey.empty() || !ConstantTimeEquals(req.get_header_value("X-Admin-Key"), config_.adminKey)) {
          throw ApiError{403, "Forbidden", "admin key refused"};
        }
        Call call(req, config_);
        SendJson(res, 200, h(call));
      } catch (const ApiError& e) {
        SendError(res, e);
      }
    };
  };
  http.Post("/admin/version", admin([this](Call& c) {
              std::string v = c.Text("version", 32);
              if (!IsVersionText(v)) throw ApiError{400, "BadField", "a version is digits split by ."};
              storage_->SetTitleData(kAppVersion, v);
              return json{{"version", v}};
            }));
  http.Post("/admin/events", admin([this](Call& c) {
              std::string day = c.Text("day", 10, false);
              // Without a day the answer is for today in UTC, the same day name under which the
              // events route records its batches.
              if (day.empty()) day = UtcDate(Now());
              if (!IsDate(day)) throw ApiError{400, "BadField", "day must be yyyy-MM-dd"};
              json counts = json::object();
              for (const auto& [name, n] : storage_->EventCounts(day)) counts[name] = n;
              return json{{"day", day}, {"counts", counts}};
            }));
  http.Post("/admin/reports", admin([this](Call& c) {
              int max = static_cast<int>(c.Int("max", 1, 1000, 20));
              json out = json::array();
              for (const auto& r : storage_->LatestReports(max)) {
                out.push_back(json{{"received", UtcTime(r.received)}, {"header", r.header}, {"text", r.text}});
              }
              return json{{"reports", out}};
            }));
}

}  // namespace server
