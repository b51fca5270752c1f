#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

namespace engine {

struct WebCurlSink;

enum class WebResult {
  InProgress,
  Success,
  ConnectionError,  // no answer: refused, unknown host, bad address, broken transfer
  TimedOut,
  ProtocolError,  // the server answered with a status of 400 or more
  Cancelled,
};

enum class NetworkReachability { NotReachable, Reachable };

using WebFields = std::vector<std::pair<std::string, std::string>>;

struct WebOptions {
  static constexpr float kDefaultTimeoutSeconds = 30.0f;
  // Whole-request limit in seconds of real time; 0 or less means none. A request made with
  // default options never hangs for good on a server that stops answering.
  float timeoutSeconds = kDefaultTimeoutSeconds;
  // Request headers, sent as given.
  WebFields headers;
  // A larger answer fails instead of filling memory.
  size_t maxResponseBytes = 64u << 20;
};

// One transfer. It finishes during Web::Poll (never on another thread, never inside the
// call that started it), so a routine can await it. Errors and time-outs are results.
class WebRequest : public AsyncOperation {
 public:
  ~WebRequest() override;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  bool IsDone() const override { return done_; }
  float Progress() const override;

  WebResult Result() const { return result_; }
  bool Succeeded() const { return result_ == WebResult::Success; }
  // No usable answer came back: connection error, time-out or cancel.
  bool IsNetworkError() const {
    return result_ == WebResult::ConnectionError || result_ == WebResult::TimedOut || result_ == WebResult::Cancelled;
  }
  bool IsHttpError() const { return result_ == WebResult::ProtocolError; }
  // The HTTP status of the final answer after redirects; 0 without one (file:// addresses,
  // network errors).
  long StatusCode() const { return status_; }
  // Empty on success; otherwise a line fit for a log ("HTTP/1.1 404 Not Found", "Request timeout").
  const std::string& Error() const { return error_; }
  const std::string& Url() const { return url_; }

  // The body. Kept for an HTTP error page too; empty after a network error or a cancel.
  std::string_view Text() const { return {reinterpret_cast<const char*>(data_.data()), data_.size()}; }
  const std::vector<uint8_t>& Data() const { return data_; }

  // Headers of the final answer, names compared without regard to letter case; the last
  // one wins when a name repeats.
  std::optional<std::string> ResponseHeader(std::string_view name) const;
  const WebFields& ResponseHeaders() const { return responseHeaders_; }

  // Cancels a running transfer (the result becomes Cancelled) and drops the completion
  // callback in every case.
  void Dispose();

 private:
  friend class Web;
  friend struct WebCurlSink;
  struct Transfer;
  WebRequest();

  std::string url_;
  bool done_ = false;
  WebResult result_ = WebResult::InProgress;
  long status_ = 0;
  std::string error_;
  std::string statusLine_;
  std::vector<uint8_t> data_;
  WebFields responseHeaders_;
  int64_t expectedBytes_ = -1;
  size_t maxBytes_ = 0;
  bool tooLarge_ = false;
  ObjectRef owner_;
  std::function<void(const WebRequest&)> onDone_;
  std::unique_ptr<Transfer> transfer_;
};

// HTTP client on libcurl's non-blocking interface. Nothing runs on other threads: Poll
// drives every transfer and delivers finished ones. A request made while an engine is
// current registers Poll as that engine's frame poller (input phase, once per engine);
// without an engine, call Poll yourself.
class Web {
 public:
  using Callback = std::function<void(const WebRequest&)>;

  // Also reads "file://" + absolute path (no HTTP status; a missing file is a
  // ConnectionError).
  static std::shared_ptr<WebRequest> Get(const std::string& url, const WebOptions& options = {});
  // The callback runs during Poll when the request finishes, unless owner has been
  // destroyed by then (the answer is dropped) or the request was disposed. An unset owner
  // means "no owner": for static code only, the callback must not reach any object.
  static std::shared_ptr<WebRequest> Get(const std::string& url, const WebOptions& options, ObjectRef owner,
                                         Callback onDone);

  // A form POST (application/x-www-form-urlencoded) of named fields in the given order.
  static std::shared_ptr<WebRequest> PostForm(const std::string& url, const WebFields& fields,
                                              const WebOptions& options = {});
  static std::shared_ptr<WebRequest> PostForm(const std::string& url, const WebFields& fields,
                                              const WebOptions& options, ObjectRef owner, Callback onDone);

  // A JSON request: `method` ("GET", "POST", "PUT", "PATCH", "DELETE"), `body` sent as given
  // with "Content-Type: application/json" (no body for an empty one), the options' headers and
  // time-out. An unknown method fails at the next Poll without sending anything.
  static std::shared_ptr<WebRequest> SendJson(const std::string& method, const std::string& url,
                                              const std::string& body, const WebOptions& options, ObjectRef owner,
                                              Callback onDone);

  // Drives transfers and delivers finished requests; once a frame.
  static void Poll();
  // Transfers started and not yet delivered.
  static size_t PendingCount();
  // Cancels everything (scene teardown, tests).
  static void CancelAll();

  // Form-style escaping: letters, digits and "-_.*" stay, a space becomes "+", every other
  // byte becomes %XX.
  static std::string EscapeUrl(std::string_view text);
  static std::string FormBody(const WebFields& fields);

  // Reachable when some network interface other than loopback is up with an address.
  // Tests (and a player setting) can force the answer.
  static NetworkReachability Reachability();
  static void SetReachabilityOverride(std::optional<NetworkReachability> forced);

 private:
  static std::shared_ptr<WebRequest> Start(const std::string& url, const WebOptions& options, const std::string* post,
                                           ObjectRef owner, Callback onDone, const char* method = nullptr);
};

}  // namespace engine
