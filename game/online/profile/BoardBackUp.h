#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

class BoardProfileAppear;
class Sub_BoardOKBackUp;

// The profile board's access point: opens and closes the board.
class Sub_BoardBackUp : public engine::Behaviour {
 public:
  static engine::Handle<Sub_BoardBackUp> instan;
  engine::Handle<MoveObjToPos> boardMove;
  engine::Handle<BoardProfileAppear> boardProfile;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnBoard();
  void OffBoard();

 private:
  bool isOffing_ = false;
};

// The profile board's content: the player's figures, the account it is connected to, the
// last backup, Back Up (after a confirmation) and Restore.
class BoardProfileAppear : public engine::Behaviour {
 public:
  static engine::Handle<BoardProfileAppear> instan;
  // The backend player id at the last Back Up or Restore tap of the run.
  static inline std::string idUserFBase;
  // A backup or restore through the board succeeded in this run.
  static inline bool isOkBackUpSuccess = false;

  bool isRunBackUp = false;
  engine::Handle<Sub_BoardOKBackUp> boardOkBackUp;
  engine::Handle<engine::SpriteRenderer> srBtnRestore;
  engine::Handle<TextInObj> texProfile, texNameBoardPlayer, texNameMaps, texNameMaps1, texNameMaps2, texNameHeros,
      texNameZulons, texNameExps, texMap, texMap1, texMap2, texNumberHero, texNumberZulon, texNumberExp, texBtnName,
      texNameBoardCound, texNameConnectAss, texNameConnectAs, texNameLastBackups, texDateBackUp, texBtnBackUp,
      texBtnRestore, texStatus;

  static constexpr float kAutoBackUpDelay = 2.0f;
  static constexpr const char* kKeyCanClickRestoreBtn = "CanClickRestoreBtn";
  static constexpr const char* kKeyBackUpOk = "BackUpOKOKOKOKOKOK";
  static constexpr const char* kKeyNamePlayerBackUp = "NamePlayerBackUp";
  static constexpr const char* kKeyDayBackUp = "DayBackUp";
  // The colour of a Restore that does nothing.
  static constexpr engine::Color kGrey{0.45f, 0.45f, 0.45f, 1};

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Each time the board opens: the figures, the account and the last backup.
  void AppearBoard();
  // The board's buttons.
  void BackUp();
  void OkBackUp();
  void Restore();

  // The automatic backup, when a backup succeeded before on this install and a tap of this
  // run gave the backend id.
  void CheckAutoBackUp();
  // Runs the restore of a backup text; false (nothing changed) for a text that is not a
  // whole backup.
  bool RestoreFromText(const std::string& text);
  static bool IsRestoreEnabled();
  // What a successful backup stores, with or without the board.
  static void StoreBackUpSuccess();
  // The status line: heading, ":\n", result.
  static std::string StatusLine(const std::string& heading, bool ok);

 private:
  void ShowInfoPlayer();
  void DrawRestore();
  void SetStatus(const std::string& text);
};

// The backup confirmation; the back key leaves it open.
class Sub_BoardOKBackUp : public engine::Behaviour {
 public:
  static engine::Handle<Sub_BoardOKBackUp> instan;
  engine::Handle<MoveObjToPos> boardMove;
  engine::Handle<TextInObj> texContent;

  void Start() override;
  void OnDestroy() override;
  void OnBoard();
  void OffBoard();
};

}  // namespace game
