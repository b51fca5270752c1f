#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace engine {
class Component;
}

namespace game {

// The geolocation record of the country lookup; only countryCode is used.
struct IpLocation {
  std::string countryCode;
};

// The country lookup of the caller's own address: the game server answers "/json/".
class CheckIPInternet {
 public:
  // Runs the lookup as a routine on `target`; `callback` gets the country code, or "" when
  // the lookup fails. An answer that is not JSON ends the lookup without a callback.
  static void CheckIPCountry(engine::Component* target, std::function<void(const std::string&)> callback);

 private:
  static engine::Routine Lookup(std::function<void(const std::string&)> callback);
};

}  // namespace game
