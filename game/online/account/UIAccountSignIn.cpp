/*
 * Takes a name and a password, sends them to MyPlayFabManager and passes the outcome to the
 * callback given to Open. Both buttons go through Submit, where a refusal leaves the board up with
 * a status line and a success goes on to Finish. Closing also ends in Finish, with a cancelled
 * result. The password field is emptied on opening, after a refusal and on finishing, while the
 * name stays for the next try.
 */
#include "game/online/account/UIAccountSignIn.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/online/account/AccountTextField.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

engine::Handle<UIAccountSignIn> UIAccountSignIn::Ins;

void UIAccountSignIn::Awake() {
  if (!engine::Engine::KeepFirstInstance(Ins, this)) return;
}

bool UIAccountSignIn::IsOpen() const { return board && board->ActiveSelf(); }

void UIAccountSignIn::Open(std::function<void(const AccountResult&)> done) {
  // The callback in done_ belongs to the caller who opened the board, so the newcomer is answered
  // here without touching it.
  if (IsOpen()) {
    AccountResult cancelled;
    cancelled.cancelled = true;
    if (done) done(cancelled);
    return;
  }
  done_ = std::move(done);
  busy_ = false;
  if (fieldPassword) fieldPassword->SetText("");
  if (texStatus) texStatus->SetTex("");
  if (board) board->SetActive(true);
  if (fieldName) fieldName->Focus();
}

// Maps the server's word to a line for the player. The three input faults share one line, and a
// word not listed here, the empty one included, reads as a connection failure.
std::string UIAccountSignIn::StatusText(const std::string& errorWord) {
  if (errorWord == "WrongNameOrPassword") return "Wrong name or password";
  if (errorWord == "NameTaken") return "That name is taken";
  if (errorWord == "WeakPassword") return "The password needs 6 or more characters";
  if (errorWord == "RateLimited") return "Too many tries: wait a little";
  if (errorWord == "MissingField" || errorWord == "FieldTooLong" || errorWord == "BadName") {
    return "Type a name (up to 32) and a password";
  }
  return "No connection to the server";
}

void UIAccountSignIn::OnClickName() {
  // Each focused field reads the typed input for itself, so the other one loses focus first;
  // otherwise one key press would go into both.
  if (fieldPassword) fieldPassword->Unfocus();
  if (fieldName) fieldName->Focus();
}

void UIAccountSignIn::OnClickPassword() {
  if (fieldName) fieldName->Unfocus();
  if (fieldPassword) fieldPassword->Focus();
}

void UIAccountSignIn::OnClickSignIn() { Submit(false); }
void UIAccountSignIn::OnClickCreate() { Submit(true); }

void UIAccountSignIn::OnClickClose() {
  if (!IsOpen()) return;
  AccountResult cancelled;
  cancelled.cancelled = true;
  Finish(cancelled);
}

void UIAccountSignIn::Submit(bool create) {
  // busy_ holds back a second request while one is waiting. With no manager or a field missing,
  // the tap does nothing and the status line stays as it was.
  if (!IsOpen() || busy_ || !MyPlayFabManager::Instance || !fieldName || !fieldPassword) return;
  busy_ = true;
  if (texStatus) texStatus->SetTex("...");
  // The answer comes through a callback, and the handle lets it find out that the board was
  // destroyed in between.
  engine::Handle<UIAccountSignIn> self(this);
  MyPlayFabManager::Instance->RequestAccountSession(fieldName->Text(), fieldPassword->Text(), create,
                                                    [self](const AccountResult& result) {
                                                      if (!self) return;
                                                      self->busy_ = false;
                                                      if (!result.error.empty()) {
                                                        // The board stays for another try; the password is typed again.
                                                        if (self->texStatus)
                                                          self->texStatus->SetTex(StatusText(result.errorWord));
                                                        if (self->fieldPassword) self->fieldPassword->SetText("");
                                                        return;
                                                      }
                                                      self->Finish(result);
                                                    });
}

void UIAccountSignIn::Finish(const AccountResult& result) {
  if (fieldName) fieldName->Unfocus();
  if (fieldPassword) {
    fieldPassword->Unfocus();
    fieldPassword->SetText("");
  }
  if (board) board->SetActive(false);
  // done_ is emptied and the board hidden before the call, so the callback may call Open again:
  // IsOpen is already false, and the new callback is not wiped afterwards.
  auto done = std::move(done_);
  done_ = nullptr;
  if (done) done(result);
}

}  // namespace game
