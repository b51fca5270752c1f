#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/RunTex.h"

namespace game {

// The new-version board of the title screen: on start it asks the server for the newest
// version and opens when this build is older.
class CheckVersionUpdate : public engine::Behaviour {
 public:
  static engine::Handle<CheckVersionUpdate> instan;
  // A newer version is known, and its text; both last for the run.
  static inline bool isNewVersion = false;
  static inline std::string versionNew;

  engine::Handle<MoveObjToPos> moveBoardScript;
  engine::Handle<engine::GameObject> objParentBoard;
  engine::Handle<RunTex> texContent;

  void Awake() override;
  void Start() override;
  void OnBoard();
  void OffBoard();
  // The board's update button: the app's store page.
  void UpdateNow();
  // The server's answer.
  void WhenVersionLoaded(const std::string& version);

  // The old eight-digit number: the digits without the dots, padded with "0" to 8.
  static int64_t VersionNumber(const std::string& version);
  // -1, 0 or 1 as version a is older than, the same as or newer than b, part by part as whole
  // numbers (1.10 is newer than 1.2; a missing part counts 0). A part that is no number
  // counts 0.
  static int CompareVersions(const std::string& a, const std::string& b);

 private:
  bool open_ = false;
};

// The title's button that stands while a newer version is known.
class Btn_UpdateVersion : public engine::Behaviour {
 public:
  engine::Vector3 tra_PosDefault;
  engine::Handle<engine::GameObject> objButton;

  void Start() override;
  void ChooseThis();
  void Check();
};

}  // namespace game
