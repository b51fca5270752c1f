#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>

#include "FuzzWorld.h"
#include "server/GameServer.h"
#include "server/SqliteStorage.h"

namespace {

constexpr const char* kAdminKey = "fuzz-admin-key";

// Whether an answer has come whole: its headers and as much body as they announce.
bool Whole(const std::string& answer) {
  const size_t end = answer.find("\r\n\r\n");
  if (end == std::string::npos) return false;
  const size_t at = answer.find("Content-Length: ");
  if (at == std::string::npos || at > end) return true;
  return answer.size() - (end + 4) >= std::strtoull(answer.c_str() + at + 16, nullptr, 10);
}

// One exchange with the server on a loopback port: the request's bytes as they are, then
// its answer until it comes whole, the server closes, or nothing more comes for idleMs (a
// request that is not over yet is simply waited for by the server).
std::string Exchange(int port, const std::string& request, int idleMs) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return {};
  timeval limit{idleMs / 1000, (idleMs % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string answer;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    size_t sent = 0;
    while (sent < request.size()) {
      const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    char buf[4096];
    for (ssize_t n; answer.size() < (1u << 20) && !Whole(answer) && (n = ::recv(fd, buf, sizeof buf, 0)) > 0;)
      answer.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return answer;
}

std::string Post(const std::string& path, const std::string& body) {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The server over a scratch SQLite file, started once per process, with one logged-in player.
struct Running {
  std::shared_ptr<server::SqliteStorage> storage;
  std::unique_ptr<server::GameServer> server;
  int port = -1;
  std::string token;
};

Running& TheServer() {
  static Running* running = [] {
    auto* r = new Running;
    r->storage = std::make_shared<server::SqliteStorage>((fuzz::ScratchFolder() / "server.db").string());
    server::ServerConfig config;
    config.adminKey = kAdminKey;
    // A login costs one hash round, and no input is turned away for coming too often.
    config.passwordIterations = 1;
    config.ratePerSecond = 1.0e9;
    config.rateBurst = 1.0e9;
    config.now = [] { return int64_t{1'767'225'600}; };
    r->server = std::make_unique<server::GameServer>(r->storage, config);
    r->port = r->server->Start("127.0.0.1", 0);
    // The server may still be on its way to listening.
    std::string answer;
    for (int i = 0; i < 200 && answer.empty(); ++i) {
      if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      answer = Exchange(r->port, Post("/api/login/device", R"({"deviceId":"fuzz-device"})"), 2000);
    }
    const size_t body = answer.find("\r\n\r\n");
    if (body != std::string::npos) {
      auto j = nlohmann::json::parse(answer.substr(body + 4), nullptr, false);
      if (j.is_object() && j.contains("sessionTicket") && j["sessionTicket"].is_string())
        r->token = j["sessionTicket"].get<std::string>();
    }
    return r;
  }();
  return *running;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

// One HTTP request to the game server, as it comes off the network: request line, path,
// query, headers and body. "$TOKEN" stands for a logged-in player's session token and
// "$ADMIN" for the admin key, so the fuzzer reaches the session and admin handlers.
int ServerRequestFuzz(const uint8_t* data, size_t size) {
  Running& s = TheServer();
  fuzz::Check(s.port > 0 && !s.token.empty(), "server: it does not start or log a device in");
  std::string request = fuzz::Text(data, size);
  ReplaceAll(request, "$TOKEN", s.token);
  ReplaceAll(request, "$ADMIN", kAdminKey);
  Exchange(s.port, request, 20);
  // The check waits longer: a busy machine may keep a whole answer for a while.
  const std::string time =
      Exchange(s.port, "GET /api/time HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", 2000);
  if (time.rfind("HTTP/1.1 200", 0) != 0)
    fuzz::Fail("server: it stops answering after a request: " + time.substr(0, 200));
  return 0;
}
