/*
 * Hands out the social records of the player and friends, copying each into DataPlayerFB on every
 * request. Both getters answer at once, running the optional callback before they return.
 */
#include "game/online/social/Sub_FaceBook.h"

#include "engine/core/Engine.h"
#include "engine/storage/Settings.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/online/FirebaseControll.h"
#include "game/online/backend/MyPlayFabManager.h"

namespace game {

engine::Handle<Sub_FaceBook> Sub_FaceBook::instan;

void Sub_FaceBook::Awake() { engine::Engine::KeepFirstInstance(instan, this); }

void Sub_FaceBook::LogEvent(const std::string& name) { FirebaseControll::LogEvent(name); }

InfoUser Sub_FaceBook::GetInfoUser(std::function<void(bool)> callBack) {
  // The signed-in account is the player's social record.
  if (MyPlayFabManager::IsLoggedOnPlayFab && engine::Settings::GetInt(MyPlayFabManager::kKeyLoggedOnFacebook, 0) == 1) {
    // Without a signed-in account these lines are skipped and the record keeps its earlier values;
    // the picture is never filled in here.
    inforMeData.nameUser = MyPlayFabManager::FacebookUserName();
    inforMeData.id = MyPlayFabManager::PlayFabUserId;
  }
  DataPlayerFB::infoPlayerFB = inforMeData;
  if (callBack) callBack(inforMeData.avatar != nullptr);
  return inforMeData;
}

std::vector<InfoUser> Sub_FaceBook::GetLisInfoFriend(std::function<void(bool)> callBack) {
  DataPlayerFB::lisInfoFriendFB = LisInfoFriend(lisInfoFriendsData);
  // False means an empty list, not a failed request.
  if (callBack) callBack(!lisInfoFriendsData.empty());
  return lisInfoFriendsData;
}

}  // namespace game
