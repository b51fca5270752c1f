/*
 * Checks what remains in storage after a hard stop and after a schema change. One test runs the
 * real server program as a child process, kills it under load and reads the database directly; the
 * other opens one database first with the old schema and then with the latest.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "ServerFixture.h"

// POSIX leaves this declaration to the program; it passes the test's environment on to the server.
extern char** environ;

namespace servertest {
namespace {

class ServerDurability : public EngineTest {};
class ServerStorage : public EngineTest {};

TEST_P(ServerDurability, KilledInABurstOfWritesKeepsEveryAcknowledgedWriteWhole) {
  std::string db = DbAddress();

  int out[2];
  ASSERT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // Port 0 lets the system pick a free port, so the number has to be read from the server's first
  // output through the pipe.
  std::vector<std::string> args{TD_SERVER_EXE, "serve", "--db", db, "--port", "0"};
  // These pointers refer to the strings in args, which must stay unchanged until the spawn. The
  // list has to end with a null pointer.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, TD_SERVER_EXE, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // With this end still open here, a server that died early would leave the read below waiting
  // forever instead of reaching end of file.
  close(out[1]);
  FILE* from = fdopen(out[0], "r");
  int port = 0;
  ASSERT_EQ(fscanf(from, "listening %d", &port), 1);
  fclose(from);

  httplib::Client login("127.0.0.1", port);
  auto res = login.Post("/api/login/device", R"({"deviceId":"kill-test"})", "application/json");
  ASSERT_TRUE(res);
  json session = json::parse(res->body);
  std::string token = session["sessionTicket"], player = session["playerId"];

  // Four writers; each write holds two keys that must land together. The server is killed
  // while they run.
  std::atomic<int> acked{0};
  std::mutex ackMutex;
  std::set<int> acknowledged;
  std::vector<std::thread> writers;
  std::atomic<bool> stop{false};
  for (int w = 0; w < 4; ++w) {
    writers.emplace_back([&, w] {
      httplib::Client client("127.0.0.1", port);
      client.set_read_timeout(2, 0);
      httplib::Headers headers{{"Authorization", "Bearer " + token}};
      // Writer 1 sends 1, 5, 9 and so on, so no two writers share a number or a key.
      for (int i = w; !stop && i < 100'000; i += 4) {
        std::string v = "value-" + std::to_string(i);
        json body{{"data", {{"a" + std::to_string(i), v}, {"b" + std::to_string(i), v}}}};
        auto r = client.Post("/api/data/update", headers, body.dump(), "application/json");
        // No answer means the server is gone. This write may or may not have been stored, so it
        // isn't counted as acknowledged.
        if (!r) break;
        if (r->status == 200) {
          std::lock_guard lock(ackMutex);
          acknowledged.insert(i);
          ++acked;
        }
      }
    });
  }
  while (acked < 40) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // SIGKILL can't be caught, so the server gets no chance to flush or close. Waiting for the child
  // ensures it has ended before the database is opened here.
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  stop = true;
  for (auto& t : writers) t.join();

  auto data = OpenStorage()->PlayerData(player, false);
  for (int i : acknowledged) {
    ASSERT_EQ(data.count("a" + std::to_string(i)), 1u) << "acknowledged write " << i << " lost";
  }
  for (const auto& [key, value] : data) {
    // The twin of a17 is b17, and the other way round.
    std::string twin = (key[0] == 'a' ? "b" : "a") + key.substr(1);
    ASSERT_EQ(data.count(twin), 1u) << "half of write " << key << " stored";
    EXPECT_EQ(data[twin], value);
    EXPECT_EQ(value, "value-" + key.substr(1));
  }
  // Every acknowledged write left two keys, so 40 of them mean at least 80. There may be more, as
  // a write can be stored although its answer never arrived.
  EXPECT_GE(data.size(), 2 * acknowledged.size());
}

TEST_P(ServerStorage, MigratesADatabaseOfTheFirstSchemaInPlaceKeepingItsRows) {
  std::string player;
  {
    // The inner block closes this old-schema storage before the same database is opened again.
    auto first = OpenStorage(1);
    player = first->LoginDevice("digest", 100).playerId;
    first->SetPlayerData(player, false, {{"K", "V"}});
    first->PostStatistic("Tournament", 0, player, 42);
    EXPECT_THROW(first->Friends(player), std::runtime_error);  // no friends table in the first schema
  }
  {
    auto storage = OpenStorage();
    storage->AddFriend(player, "other");
    EXPECT_EQ(storage->Friends(player), std::vector<std::string>{"other"});
    EXPECT_EQ(storage->PlayerData(player, false).at("K"), "V");
    EXPECT_EQ(storage->LeaderboardEntry("Tournament", 0, player)->value, 42);
    EXPECT_EQ(storage->LoginDevice("digest", 200).playerId, player);
  }
  if (IsPostgres()) {
    EXPECT_EQ(server::PgStorage(DbAddress()).SchemaVersion(), LatestSchemaVersion());
    ExecRaw("UPDATE schema_version SET version = 99");
  } else {
    EXPECT_EQ(server::SqliteStorage(DbPath()).SchemaVersion(), LatestSchemaVersion());
    ExecRaw("PRAGMA user_version=99");
  }
  // A database from a newer server is refused rather than written with an older schema.
  EXPECT_THROW(OpenStorage(), std::runtime_error);
}

SERVER_TEST_ON_BOTH_ENGINES(ServerDurability);
SERVER_TEST_ON_BOTH_ENGINES(ServerStorage);

}  // namespace
}  // namespace servertest
