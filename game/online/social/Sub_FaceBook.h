#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/online/social/InfoUser.h"

namespace game {

// The social records of the player and the friends, as the account service knows them.
class Sub_FaceBook : public engine::Behaviour {
 public:
  static engine::Handle<Sub_FaceBook> instan;
  // Raised by nothing: the account service has no such events.
  static inline std::function<void()> WhenInitGetInforUserSuccess;
  static inline std::function<void()> WhenInitGetLisFriendSuccess;
  static inline std::function<void()> WhenInitGetInforUserFalse;
  static inline std::function<void()> WhenInitGetLisFriendFalse;
  static inline std::function<void()> ShareSuccess;

  engine::Vector2 sizeAvata{128, 128};
  InfoUser inforMeData;
  std::vector<InfoUser> lisInfoFriendsData;

  void Awake() override;
  // An analytics event without parameters.
  static void LogEvent(const std::string& name);
  // The player's record (the signed-in account's name and player id); `callBack` gets whether
  // it has a picture.
  InfoUser GetInfoUser(std::function<void(bool)> callBack = nullptr);
  // The friends' records; `callBack` gets whether there are any.
  std::vector<InfoUser> GetLisInfoFriend(std::function<void(bool)> callBack = nullptr);
};

// The invite button: no behaviour.
class Btn_InviteFriends : public engine::Behaviour {};

}  // namespace game
