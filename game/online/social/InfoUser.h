#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace game {

// A social user: name, picture and id.
struct InfoUser {
  std::string nameUser;
  std::shared_ptr<const engine::Sprite> avatar;
  std::string id;
};

// A friend list.
struct LisInfoFriend {
  std::vector<InfoUser> lisInfoUse;
  LisInfoFriend() = default;
  explicit LisInfoFriend(std::vector<InfoUser> list) : lisInfoUse(std::move(list)) {}
};

}  // namespace game
