#pragma once

#include <cstdlib>

// Requests go straight to the test's own loopback servers: no proxy from the environment and
// no game server address from it either.
inline void UseLoopbackOnly() {
  for (const char* v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
    unsetenv(v);
  unsetenv("TD_SERVER_URL");
}
