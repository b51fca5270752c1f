#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "FuzzWorld.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "game/online/backend/BackendRecords.h"
#include "game/online/backend/MyPlayFabManager.h"

namespace {

// A loopback stand-in for the game server: a login gets a well-formed session (unless the
// input asks for its own login answer), every other request the input's status and body.
class AnswerServer {
 public:
  AnswerServer() {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (req.path.rfind("/api/login/", 0) == 0 && !fuzzLogin_) {
        res.status = 200;
        res.set_content(R"({"playerId":"P1","sessionTicket":"T1","newlyCreated":false,"expires":1767312000})",
                        "application/json");
        return;
      }
      res.status = status_;
      res.set_content(body_, "application/json");
    };
    server_.Get(".*", handler);
    server_.Post(".*", handler);
    server_.Put(".*", handler);
    server_.Patch(".*", handler);
    server_.Delete(".*", handler);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  void Answer(int status, std::string body, bool fuzzLogin) {
    std::lock_guard<std::mutex> lock(mutex_);
    status_ = status;
    body_ = std::move(body);
    fuzzLogin_ = fuzzLogin;
  }
  int Port() const { return port_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  int status_ = 200;
  std::string body_;
  bool fuzzLogin_ = false;
  int port_ = -1;
};

AnswerServer& TheServer() {
  static AnswerServer* server = new AnswerServer;
  return *server;
}

// Frames until every request has been answered (3 s of real time at most).
void UntilAnswered(fuzz::World& world) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  world.Engine().Step(0.0);
  while (engine::Web::PendingCount() > 0 && std::chrono::steady_clock::now() < until) {
    world.Engine().Step(0.0);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  world.Engine().Step(0.0);
}

}  // namespace

// The game's backend connection reading the server's answers: the first byte picks the
// status and whether the login's answer is the input's too; the rest is the answer's body,
// given to a login and then to every request the connection makes.
int ServerAnswerFuzz(const uint8_t* data, size_t size) {
  static constexpr int kStatus[] = {200, 200, 200, 200, 400, 401, 404, 409, 410, 429, 500, 503};
  const uint8_t first = size > 0 ? data[0] : 0;
  const std::string body = size > 1 ? fuzz::Text(data + 1, size - 1) : std::string();
  AnswerServer& server = TheServer();
  server.Answer(kStatus[(first & 0x7f) % std::size(kStatus)], body, (first & 0x80) != 0);

  fuzz::World world;
  engine::Settings::SetString(game::MyPlayFabManager::kKeyServerUrl,
                              "http://127.0.0.1:" + std::to_string(server.Port()));
  game::MyPlayFabManager::IsLoggedOnPlayFab = false;
  game::MyPlayFabManager::requestTimeoutSeconds = 2.0f;
  auto* manager = engine::GameObject::Create("MyPlayFabManager")->AddComponent<game::MyPlayFabManager>();
  manager->isAutoLoginDevice = false;
  world.Engine().Step(0.0);
  manager->LogOnPlayFabDevice(nullptr, nullptr, true);
  UntilAnswered(world);
  // Every request with its callers' callbacks, since some answers are read only for a caller.
  manager->GetTime([](int64_t) {}, [](const std::string&) {});
  game::MyPlayFabManager::PostScore("Tournament", 5, [](const std::string&, int) {});
  manager->GetLeaderboard("Tournament", false, 10, [](const auto&) {}, [](const auto*) {}, 0);
  manager->GetLeaderboardAroundMe("Tournament", 10, [](const auto&) {}, [](const auto*) {});
  manager->GetLeaderboardVersion("Tournament", 1, [](const auto&) {}, [] {});
  manager->GetUserData(false, "Data", [](bool, const auto&) {});
  // Redemptions left waiting by an earlier run, one of them damaged, are asked again.
  engine::Settings::SetString(game::MyPlayFabManager::kKeyPendingGiftCode,
                              R"([{"code":"CODE2","requestId":"R2"},{"code":7,"requestId":"R3"},"R4"])");
  manager->GetGiftCode();
  manager->CheckGiftCode("CODE1", [](const auto&) {}, [] {});
  manager->GetMail([] {});
  UntilAnswered(world);
  // The account service, the device link, the data and mail writes, the name and an image:
  // each reads the same answer in its own way.
  manager->RequestAccountSession("fuzz", "password", (first & 0x40) != 0, [](const auto&) {});
  manager->LinkDevice();
  manager->UpdateUserData(false, "Data", "text", [](bool) {});
  manager->UpdatePlayFabDisplayUserName();
  manager->DeleteMail(0);
  manager->DeleteMailAll();
  manager->DownloadOrCache("http://127.0.0.1:" + std::to_string(server.Port()) + "/picture.png", "fuzz",
                           [](const auto&) {});
  UntilAnswered(world);
  // The same text as the stored mail list and gift records the connection reads back.
  game::ParseMessageInfos(body);
  auto json = nlohmann::json::parse(body, nullptr, false);
  if (!json.is_discarded()) {
    game::ParseGiftList(json);
    game::ParseLeaderboardEntry(json);
  }
  game::MyPlayFabManager::IsLoggedOnPlayFab = false;
  game::MyPlayFabManager::PlayFabUserId.clear();
  game::MyPlayFabManager::requestTimeoutSeconds = 10.0f;
  return 0;
}
