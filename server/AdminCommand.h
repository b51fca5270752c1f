#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace server {

// The operators' command: sends one admin request to a running server. The admin key comes
// from the environment ("TD_ADMIN_KEY"), never from the command line, so it stays out of
// shell histories and process lists. Answers 0 on success.
//   <url> title KEY VALUE | title KEY --delete
//   <url> code CODE END_DATE KIND=AMOUNT...
//   <url> mail PLAYER|* TITLE MESSAGE [KIND]
//   <url> halloffame PLAYER VALUE
//   <url> season-roll
//   <url> friends PLAYER FRIEND
//   <url> players
int RunAdminCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace server
