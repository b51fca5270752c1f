/*
 * Turns command-line words into one JSON POST to an admin route of a running server and prints the
 * reply. Each branch checks its number of arguments and fills path and body; input that fits no
 * branch gets the usage text before any connection is made. The exit value is 2 for a bad call or
 * an unset key, 1 when no reply comes or its status is not 200, and 0 otherwise.
 */
#include "server/AdminCommand.h"

#include <httplib.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace server {

namespace {

using nlohmann::json;

int Usage(std::ostream& err) {
  err << "usage: tdserver admin URL (title KEY VALUE|--delete | code CODE END_DATE KIND=AMOUNT... |\n"
         "       mail PLAYER|* TITLE MESSAGE [KIND] | halloffame PLAYER VALUE | season-roll |\n"
         "       friends PLAYER FRIEND | players | version VERSION | events [DAY] | reports [MAX])\n"
         "       (admin key in TD_ADMIN_KEY)\n";
  return 2;
}

}  // namespace

int RunAdminCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return Usage(err);
  const char* key = std::getenv("TD_ADMIN_KEY");
  // A variable that is set but empty counts as unset.
  if (!key || !*key) {
    err << "TD_ADMIN_KEY is not set\n";
    return 2;
  }
  const std::string& url = args[0];
  const std::string& command = args[1];
  // Counts the arguments after URL and command; the size check above keeps this unsigned
  // subtraction from wrapping.
  auto n = args.size() - 2;
  std::string path;
  json body = json::object();
  if (command == "title" && n == 2) {
    path = "/admin/title";
    // The word --delete goes out as a JSON null, so this command cannot set a title to that very
    // text.
    body = {{"key", args[2]}, {"value", args[3] == "--delete" ? json() : json(args[3])}};
  } else if (command == "code" && n >= 2) {
    path = "/admin/code";
    json gifts = json::array();
    for (size_t i = 4; i < args.size(); ++i) {
      // The split is at the first equals sign: A=5=6 gives key A and value 5=6. The value is sent
      // as text.
      auto eq = args[i].find('=');
      if (eq == std::string::npos) return Usage(err);
      gifts.push_back({{"key", args[i].substr(0, eq)}, {"value", args[i].substr(eq + 1)}});
    }
    body = {{"code", args[2]}, {"endDate", args[3]}, {"listGift", gifts}};
  } else if (command == "mail" && (n == 3 || n == 4)) {
    path = "/admin/mail";
    body = {{"playerId", args[2]}, {"mail", {{"title", args[3]}, {"message", args[4]}, {"id", n == 4 ? args[5] : ""}}}};
  } else if (command == "halloffame" && n == 2) {
    path = "/admin/halloffame";
    char* end = nullptr;
    long long value = std::strtoll(args[3].c_str(), &end, 10);
    // Parsing stops at the first character that is no digit, so leftover text as in 12x is
    // refused.
    if (!end || *end) return Usage(err);
    body = {{"playerId", args[2]}, {"value", value}};
  } else if (command == "season-roll" && n == 0) {
    path = "/admin/season/roll";
    body = {{"name", "Tournament"}};
  } else if (command == "friends" && n == 2) {
    path = "/admin/friends";
    body = {{"playerId", args[2]}, {"friendId", args[3]}};
  } else if (command == "players" && n == 0) {
    path = "/admin/players";
  } else if (command == "version" && n == 1) {
    path = "/admin/version";
    body = {{"version", args[2]}};
  } else if (command == "events" && n <= 1) {
    path = "/admin/events";
    if (n == 1) body = {{"day", args[2]}};
  } else if (command == "reports" && n <= 1) {
    path = "/admin/reports";
    char* end = nullptr;
    long long max = n == 1 ? std::strtoll(args[2].c_str(), &end, 10) : 20;
    // The end pointer is set only when an argument was parsed, so the default of 20 must skip this
    // test.
    if (n == 1 && (!end || *end)) return Usage(err);
    body = {{"max", max}};
  } else {
    return Usage(err);
  }
  httplib::Client client(url);
  client.set_connection_timeout(5, 0);
  client.set_read_timeout(10, 0);
  httplib::Headers headers{{"X-Admin-Key", key}};
  auto res = client.Post(path, headers, body.dump(), "application/json");
  // An empty result means no usable HTTP reply, such as a refused connection or a timeout; a reply
  // with an error status is handled below.
  if (!res) {
    err << "no answer from " << url << ": " << httplib::to_string(res.error()) << "\n";
    return 1;
  }
  (res->status == 200 ? out : err) << res->body << "\n";
  return res->status == 200 ? 0 : 1;
}

}  // namespace server
