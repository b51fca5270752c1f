#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/online/backend/BackendRecords.h"

namespace game {

class AccountTextField;
class TextInObj;

// The account service's own sign-in board: a name, a password, sign in or create the
// account, or close. It stays open over a refused sign-in (the reason shown) and answers
// once: the signed-in account, or a cancel when closed.
class UIAccountSignIn : public engine::Behaviour {
 public:
  static engine::Handle<UIAccountSignIn> Ins;

  engine::Handle<engine::GameObject> board;
  engine::Handle<AccountTextField> fieldName;
  engine::Handle<AccountTextField> fieldPassword;
  engine::Handle<TextInObj> texStatus;

  void Awake() override;

  // Opens the board; `done` gets the one answer. A second open while it is open replaces
  // nothing and answers the new caller as cancelled.
  void Open(std::function<void(const AccountResult&)> done);
  bool IsOpen() const;

  // The board's buttons.
  void OnClickSignIn();
  void OnClickCreate();
  void OnClickClose();
  void OnClickName();
  void OnClickPassword();

  // The line shown for a refusal word of the server.
  static std::string StatusText(const std::string& errorWord);

 private:
  void Submit(bool create);
  void Finish(const AccountResult& result);

  std::function<void(const AccountResult&)> done_;
  bool busy_ = false;
};

}  // namespace game
