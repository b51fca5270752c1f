/*
 * Starts HTTP transfers and file reads and hands out their results from Poll. Start puts a
 * transfer into curl's multi handle and the inFlight list, while an outcome known at once goes to
 * the ready list. Poll lets curl advance, which fills requests through the WebCurlSink functions,
 * then moves finished ones from inFlight to ready and delivers that batch. Dispose takes an
 * undelivered request out of these lists and settles it as cancelled. The lists live in one shared
 * WebState without locks, so calls must stay on one thread.
 */
#include "engine/web/Web.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// What curl borrows for one transfer: it keeps pointers to the header list, the body and the error
// buffer, so these must outlive the easy handle.
struct WebRequest::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string postBody;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // The handle goes first because it still refers to the list. It must already be out of the multi
  // handle.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

namespace {

constexpr size_t kMaxResponseHeaders = 500;

struct WebState {
  CURLM* multi = nullptr;
  // Requests inside the multi handle.
  std::vector<std::shared_ptr<WebRequest>> inFlight;
  // Requests whose outcome is known, delivered at the next Poll.
  std::vector<std::shared_ptr<WebRequest>> ready;
  // Lives inside the engine's poller; expires when that engine (or hook) is gone.
  std::weak_ptr<int> pollerToken;
  std::optional<NetworkReachability> forcedReachability;
  bool polling = false;
};

WebState& State() {
  // Never freed: requests may be touched from static destructors at exit.
  static WebState* state = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    auto* s = new WebState();
    s->multi = curl_multi_init();
    return s;
  }();
  return *state;
}

// Registers Poll once per engine. The lambda owns the token, so when the engine drops its pollers
// the weak pointer expires and the next Start under an engine registers again. Without the check
// each request would add another Poll per frame.
void EnsurePoller() {
  WebState& s = State();
  if (!Engine::HasCurrent() || !s.pollerToken.expired()) return;
  auto token = std::make_shared<int>(0);
  s.pollerToken = token;
  Engine::AddFramePoller([token] {
    (void)token;
    Web::Poll();
  });
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string_view TrimLine(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// A line break would split one header into several, and a zero byte would cut it short at c_str().
bool SafeHeaderText(std::string_view s) {
  return s.find('\r') == std::string_view::npos && s.find('\n') == std::string_view::npos &&
         s.find('\0') == std::string_view::npos;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Turns "a%20b" into "a b" (2 * 16 + 0 = 32) and leaves "+" as it is. A cut-off or non-hex escape,
// as in "50%", gives no value at all.
std::optional<std::string> PercentDecoded(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out.push_back(s[i]);
      continue;
    }
    if (i + 2 >= s.size()) return std::nullopt;
    auto hex = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    int hi = hex(s[i + 1]), lo = hex(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// WebRequest

WebRequest::WebRequest() = default;
// Defined here because unique_ptr can only delete Transfer where its full type is known.
WebRequest::~WebRequest() = default;

// Stays 0 while the length is unknown. Received bytes can exceed the announced length when curl
// unpacks a compressed body, hence the cap: 1500 against 1000 gives 1. A value of 1 therefore does
// not prove that the request is done.
float WebRequest::Progress() const {
  if (done_) return 1.0f;
  if (expectedBytes_ <= 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(data_.size()) / static_cast<float>(expectedBytes_));
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
  for (auto it = responseHeaders_.rbegin(); it != responseHeaders_.rend(); ++it)
    if (EqualsIgnoreCase(it->first, name)) return it->second;
  return std::nullopt;
}

// Settles a running request on the spot: IsDone is true on return and no callback follows. On a
// finished request only the callback is dropped; its result and data stay.
void WebRequest::Dispose() {
  onDone_ = nullptr;
  if (done_) return;
  WebState& s = State();
  if (transfer_) {
    // The easy handle must leave the multi handle before reset() cleans it up.
    curl_multi_remove_handle(s.multi, transfer_->easy);
    transfer_.reset();
  }
  auto drop = [this](std::vector<std::shared_ptr<WebRequest>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& r) { return r.get() == this; }), list.end());
  };
  // Keep this object alive while removing the lists' references to it.
  std::shared_ptr<WebRequest> keep;
  for (auto& r : s.inFlight)
    if (r.get() == this) keep = r;
  for (auto& r : s.ready)
    if (r.get() == this) keep = r;
  drop(s.inFlight);
  drop(s.ready);
  result_ = WebResult::Cancelled;
  status_ = 0;
  error_ = "Request aborted";
  data_.clear();
  responseHeaders_.clear();
  done_ = true;
}

// ---------------------------------------------------------------------------------------
// Web

// curl hands these back the request it was given; they are friends through Web.
struct WebCurlSink {
  // An answer of exactly maxBytes_ passes. The flag lets Outcome tell this stop from other write
  // errors.
  static size_t Body(WebRequest& r, const char* ptr, size_t n) {
    if (r.data_.size() + n > r.maxBytes_) {
      r.tooLarge_ = true;
      return 0;  // makes curl stop with a write error
    }
    r.data_.insert(r.data_.end(), reinterpret_cast<const uint8_t*>(ptr), reinterpret_cast<const uint8_t*>(ptr) + n);
    return n;
  }
  // curl calls this once per header line, the status line and the closing blank line included.
  // Returning 0 for a line aborts the transfer.
  static size_t Header(WebRequest& r, const char* ptr, size_t n) {
    std::string_view line = TrimLine(std::string_view(ptr, n));
    if (line.empty()) return n;
    if (StartsWith(line, "HTTP/")) {
      // A new answer begins (after a redirect or "100 Continue"): only the last one counts.
      r.responseHeaders_.clear();
      r.statusLine_ = std::string(line);
      r.expectedBytes_ = -1;
      return n;
    }
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return n;
    if (r.responseHeaders_.size() >= kMaxResponseHeaders) return 0;
    std::string name(TrimLine(line.substr(0, colon)));
    std::string value(TrimLine(line.substr(colon + 1)));
    if (EqualsIgnoreCase(name, "content-length")) {
      // stoll throws on text without a number or out of range; the length then counts as unknown,
      // which affects only Progress.
      try {
        r.expectedBytes_ = std::stoll(value);
      } catch (...) {
        r.expectedBytes_ = -1;
      }
    }
    r.responseHeaders_.emplace_back(std::move(name), std::move(value));
    return n;
  }
};

namespace {

size_t WriteBody(char* ptr, size_t size, size_t count, void* user) {
  return WebCurlSink::Body(*static_cast<WebRequest*>(user), ptr, size * count);
}
size_t WriteHeader(char* ptr, size_t size, size_t count, void* user) {
  return WebCurlSink::Header(*static_cast<WebRequest*>(user), ptr, size * count);
}

}  // namespace

std::shared_ptr<WebRequest> Web::Get(const std::string& url, const WebOptions& options) {
  return Start(url, options, nullptr, ObjectRef(), nullptr);
}

std::shared_ptr<WebRequest> Web::Get(const std::string& url, const WebOptions& options, ObjectRef owner,
                                     Callback onDone) {
  return Start(url, options, nullptr, owner, std::move(onDone));
}

std::shared_ptr<WebRequest> Web::PostForm(const std::string& url, const WebFields& fields, const WebOptions& options) {
  std::string body = FormBody(fields);
  return Start(url, options, &body, ObjectRef(), nullptr);
}

std::shared_ptr<WebRequest> Web::PostForm(const std::string& url, const WebFields& fields, const WebOptions& options,
                                          ObjectRef owner, Callback onDone) {
  std::string body = FormBody(fields);
  return Start(url, options, &body, owner, std::move(onDone));
}

std::shared_ptr<WebRequest> Web::SendJson(const std::string& method, const std::string& url, const std::string& body,
                                          const WebOptions& options, ObjectRef owner, Callback onDone) {
  static constexpr const char* kMethods[] = {"GET", "POST", "PUT", "PATCH", "DELETE"};
  // Points to one of the literals above or stays empty. Matching is case-sensitive, so "post" is
  // unknown.
  const char* known = "";  // refused in Start
  for (const char* m : kMethods) {
    if (method == m) known = m;
  }
  WebOptions withType = options;
  bool hasType = false;
  for (const auto& [name, value] : options.headers) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    hasType = hasType || lower == "content-type";
  }
  const std::string_view m = method;
  // POST, PUT and PATCH pass a body pointer even when the text is empty, so Start sets a body of
  // length zero; without it an empty POST would go out as a GET.
  const bool sendsBody = !body.empty() || m == "POST" || m == "PUT" || m == "PATCH";
  if (sendsBody && !hasType) withType.headers.emplace_back("Content-Type", "application/json");
  withType.headers.emplace_back("Accept", "application/json");
  if (!*known) Log::Error("Web: unknown request method " + method + " for " + url);
  return Start(url, withType, sendsBody ? &body : nullptr, owner, std::move(onDone), known);
}

// A null `post` means no body, and a null `method` leaves the verb to curl: POST with a body, GET
// without. The caller gets a request object even when the start fails.
std::shared_ptr<WebRequest> Web::Start(const std::string& url, const WebOptions& options, const std::string* post,
                                       ObjectRef owner, Callback onDone, const char* method) {
  WebState& s = State();
  EnsurePoller();
  std::shared_ptr<WebRequest> r(new WebRequest());
  r->url_ = url;
  r->owner_ = owner;
  r->onDone_ = std::move(onDone);
  r->maxBytes_ = options.maxResponseBytes;

  // Outcomes known at once still arrive at the next Poll, like every other answer.
  auto failNow = [&](WebResult result, std::string error) {
    r->result_ = result;
    r->error_ = std::move(error);
    s.ready.push_back(r);
    return r;
  };

  if (method && !*method) return failNow(WebResult::ConnectionError, "Unknown request method");
  if (StartsWith(url, "file://")) {
    if (post) return failNow(WebResult::ConnectionError, "Cannot post to a file address");
    // The game builds these as "file://" + a plain path; a percent-escaped path is read too.
    std::string path = url.substr(7);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      if (auto decoded = PercentDecoded(path)) in.open(*decoded, std::ios::binary);
    }
    if (!in) return failNow(WebResult::ConnectionError, "Cannot read file: " + path);
    std::vector<uint8_t> bytes;
    char buf[65536];
    // A short last read sets the fail state, so gcount decides: 100000 bytes come as 65536, then
    // 34464, then 0, which ends the loop.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
      if (bytes.size() + static_cast<size_t>(in.gcount()) > r->maxBytes_)
        return failNow(WebResult::ConnectionError, "File larger than the answer limit: " + path);
      bytes.insert(bytes.end(), buf, buf + in.gcount());
    }
    // Reaching the end of the file also stops the loop; bad() singles out a real read error.
    if (in.bad()) return failNow(WebResult::ConnectionError, "Cannot read file: " + path);
    r->data_ = std::move(bytes);
    // Despite its name the helper also carries success: it files a settled request under ready,
    // with status 0.
    return failNow(WebResult::Success, "");
  }

  for (const auto& [name, value] : options.headers) {
    if (name.empty() || name.find(':') != std::string::npos || !SafeHeaderText(name) || !SafeHeaderText(value)) {
      Log::Error("Web: refused a request header with line breaks or a bad name for " + url);
      return failNow(WebResult::ConnectionError, "Invalid request header");
    }
  }

  auto t = std::make_unique<WebRequest::Transfer>();
  t->easy = curl_easy_init();
  if (!t->easy || !s.multi) return failNow(WebResult::ConnectionError, "Cannot start a transfer");
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, r.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
  // inFlight keeps the request alive while curl writes to it, so a raw pointer will do even if the
  // caller drops its own.
  curl_easy_setopt(e, CURLOPT_WRITEDATA, r.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &WriteHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, r.get());
  if (options.timeoutSeconds > 0.0f) {
    // Capped at a day, 86400000 ms, so that the value fits a long. Anything below 1 ms, such as
    // 0.0004 s, is raised to 1, because curl takes 0 as no limit.
    long ms = static_cast<long>(std::min(options.timeoutSeconds, 86400.0f) * 1000.0f);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(ms, 1L));
  }
  for (const auto& [name, value] : options.headers) {
    // "Name:" alone would make curl drop the header; "Name;" sends it empty.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    t->headers = curl_slist_append(t->headers, line.c_str());
  }
  if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  if (post) {
    // curl does not copy POSTFIELDS, so the text lives in Transfer. The explicit size keeps a zero
    // byte in the body from ending it.
    t->postBody = *post;
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.c_str());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
  }
  if (method && std::string_view(method) != "GET" && std::string_view(method) != "POST") {
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method);
  }
  if (curl_multi_add_handle(s.multi, e) != CURLM_OK)
    return failNow(WebResult::ConnectionError, "Cannot start a transfer");
  r->transfer_ = std::move(t);
  s.inFlight.push_back(r);
  return r;
}

namespace {

// Any status below 400 counts as success, 304 included. The size limit is tested before falling
// back on curl's own text, which would speak only of a failed write.
std::pair<WebResult, std::string> Outcome(CURLcode code, const char* errorBuffer, long status,
                                          const std::string& statusLine, bool tooLarge) {
  if (code == CURLE_OK) {
    if (status < 400) return {WebResult::Success, ""};
    return {WebResult::ProtocolError, statusLine.empty() ? "HTTP error " + std::to_string(status) : statusLine};
  }
  if (code == CURLE_OPERATION_TIMEDOUT) return {WebResult::TimedOut, "Request timeout"};
  if (tooLarge) return {WebResult::ConnectionError, "Answer larger than the limit"};
  return {WebResult::ConnectionError, errorBuffer[0] ? errorBuffer : curl_easy_strerror(code)};
}

}  // namespace

void Web::Poll() {
  WebState& s = State();
  if (s.polling) return;  // a callback polling again would deliver out of order
  s.polling = true;
  if (!s.inFlight.empty()) {
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      // Copied out now, because the message becomes invalid once the handle is removed.
      CURLcode code = msg->data.result;
      auto it = std::find_if(s.inFlight.begin(), s.inFlight.end(),
                             [easy](const auto& r) { return r->transfer_ && r->transfer_->easy == easy; });
      if (it == s.inFlight.end()) {
        curl_multi_remove_handle(s.multi, easy);
        continue;
      }
      std::shared_ptr<WebRequest> r = *it;
      s.inFlight.erase(it);
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      // Must run before transfer_ is reset, since the error buffer lives there.
      std::tie(r->result_, r->error_) = Outcome(code, r->transfer_->errorBuffer, status, r->statusLine_, r->tooLarge_);
      r->status_ = r->result_ == WebResult::Success || r->result_ == WebResult::ProtocolError ? status : 0;
      if (r->IsNetworkError()) {
        // Part of an answer is no answer.
        r->data_.clear();
        r->responseHeaders_.clear();
      }
      curl_multi_remove_handle(s.multi, easy);
      r->transfer_.reset();
      s.ready.push_back(std::move(r));
    }
  }

  std::vector<std::shared_ptr<WebRequest>> due;
  // A request that a callback starts and that fails at once lands in the emptied ready list and
  // waits for the next Poll.
  due.swap(s.ready);
  // The whole batch is marked first, so a callback that looks at a later request finds it done;
  // disposing of that one then only drops its callback.
  for (auto& r : due) r->done_ = true;
  for (auto& r : due) {
    // Moved out so that a callback may dispose of its own request without destroying the function
    // that is running.
    auto fn = std::move(r->onDone_);
    r->onDone_ = nullptr;
    if (!fn) continue;
    if (r->owner_.IsSet() && !r->owner_.Get()) continue;  // the owner is gone: drop the answer
    fn(*r);
  }
  s.polling = false;
}

// During delivery the current batch is in neither list and is not counted.
size_t Web::PendingCount() {
  WebState& s = State();
  return s.inFlight.size() + s.ready.size();
}

void Web::CancelAll() {
  WebState& s = State();
  // Dispose edits both lists, so the loop walks a copy. Called from a callback, this does not
  // reach the rest of the batch being delivered.
  std::vector<std::shared_ptr<WebRequest>> all = s.inFlight;
  all.insert(all.end(), s.ready.begin(), s.ready.end());
  for (auto& r : all) r->Dispose();
}

std::string Web::EscapeUrl(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '*') {
      out.push_back(ch);
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      // The unsigned value keeps both indexes in 0..15 even for bytes above 127: 0xE9 gives "%E9".
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

std::string Web::FormBody(const WebFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Each field writes at least "=", so the body is empty only before the first one and "&" lands
    // between fields: "a=1&b=2".
    if (!body.empty()) body.push_back('&');
    body += EscapeUrl(name);
    body.push_back('=');
    body += EscapeUrl(value);
  }
  return body;
}

NetworkReachability Web::Reachability() {
  WebState& s = State();
  if (s.forcedReachability) return *s.forcedReachability;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool reachable = false;
  for (ifaddrs* a = list; a && !reachable; a = a->ifa_next) {
    // An entry may come without an address; of the others only IPv4 and IPv6 ones count.
    if (!a->ifa_addr) continue;
    int family = a->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    unsigned flags = a->ifa_flags;
    reachable = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return reachable ? NetworkReachability::Reachable : NetworkReachability::NotReachable;
}

void Web::SetReachabilityOverride(std::optional<NetworkReachability> forced) { State().forcedReachability = forced; }

}  // namespace engine
