/*
 * Runs the program in one of two modes: "admin" hands the remaining arguments to the admin
 * command, while "serve" reads its flags, opens the storage, starts the game server on it and
 * waits for a stop signal. Settings come from the flags first, then the environment, and all are
 * in place before the server is built. The exit code is 2 for wrong usage, 1 when the rules,
 * storage or port fail, and 0 after a requested stop.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/AdminCommand.h"
#include "server/GameServer.h"
#include "server/StorageAddress.h"

namespace {

// A type a signal handler may write; volatile makes the waiting loop read it afresh each round.
volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

int Usage() {
  std::cerr
      << "usage: tdserver serve [--db FILE|POSTGRES] [--host HOST] [--port PORT] [--season-seconds N] [--threads N]\n"
         "                      [--tournament DIR]   (the score caps and league table, as in the game's "
         "assets/online)\n"
         "       (the database address may come from TD_DATABASE instead, as a password should)\n"
         "       tdserver admin URL COMMAND ...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  if (args[0] == "admin") return server::RunAdminCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
  if (args[0] != "serve") return Usage();
  std::string db;
  std::string host = "127.0.0.1";
  int port = 8080;
  server::ServerConfig config;
  // Flags come in pairs after "serve", and a repeated flag takes its last value. A lone flag at
  // the end is not visited here; the size test below catches it.
  for (size_t i = 1; i + 1 < args.size(); i += 2) {
    const std::string& flag = args[i];
    const std::string& value = args[i + 1];
    try {
      if (flag == "--db") {
        db = value;
      } else if (flag == "--host") {
        host = value;
      } else if (flag == "--port") {
        port = std::stoi(value);
      } else if (flag == "--threads") {
        config.threads = std::stoi(value);
      } else if (flag == "--season-seconds") {
        config.seasonSeconds = std::stoll(value);
      } else if (flag == "--tournament") {
        std::string why;
        // Read at once, so bad rules end the program before any database is opened.
        if (!config.tournament.ReadFolder(value, &why)) {
          std::cerr << "tdserver: " << why << "\n";
          return 1;
        }
      } else {
        return Usage();
      }
    } catch (const std::exception&) {
      // stoi and stoll throw on text that is no number or is out of range.
      return Usage();
    }
  }
  if (db.empty()) {
    if (const char* fromEnv = std::getenv("TD_DATABASE")) db = fromEnv;
  }
  // "serve" plus whole pairs makes an odd count: "serve --db" has 2 arguments and is refused.
  if (db.empty() || args.size() % 2 == 0) return Usage();
  config.adminKey = server::GameServer::AdminKeyFromEnvironment();
  if (const char* flags = std::getenv("TD_FLAG_IMAGE_URL")) config.flagImageBase = flags;
  std::shared_ptr<server::Storage> storage;
  try {
    storage = server::OpenStorage(db);
  } catch (const std::exception& e) {
    // The address may carry a password, so it is masked before printing.
    std::cerr << "tdserver: " << server::RedactAddress(db) << ": " << e.what() << "\n";
    return 1;
  }
  server::GameServer gameServer(storage, config);
  int bound = gameServer.Start(host, port);
  if (bound < 0) {
    std::cerr << "tdserver: cannot listen on " << host << ":" << port << "\n";
    return 1;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // The bound port on its own line, so a script that asked for port 0 can read it.
  std::cout << "listening " << bound << std::endl;
  while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Reached within about 100 ms of the signal, as the handler only sets the flag and the stopping
  // happens here on the main thread.
  gameServer.Stop();
  return 0;
}
